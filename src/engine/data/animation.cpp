/*
 * Shifts entries of the frame table and works out the order and pace of playback. The two gap
 * functions move frames only; the caller keeps the frame count and fills the freed place. Playback
 * starts from FirstPlayPosition and calls AdvancePlayPosition after each frame shown, and
 * PlaySequenceOf runs that same pair to list one pass.
 */
#include "animation.h"

#include <algorithm>
#include <cmath>

void OpenFrameGap(ANIMATION& animation, int count, int index)
{
    // Runs from the top so that no frame is overwritten before it is copied. The place index still
    // holds its old frame, bitmap handle included, until the caller fills it.
    for (int i = count; i > index; --i) {
        animation.Frames[i] = animation.Frames[i - 1];
    }
}

void CloseFrameGap(ANIMATION& animation, int count, int index)
{
    // Overwrites frame index without releasing its bitmap. The old last place keeps a copy: with
    // count 4 and index 1, frames 2 and 3 move to 1 and 2, and place 3 is unchanged.
    for (int i = index; i + 1 < count; ++i) {
        animation.Frames[i] = animation.Frames[i + 1];
    }
}

std::uint32_t FrameInterval(int speed)
{
    speed = std::clamp(speed, 1, 100);
    const int base = 2040 - 20 * speed;
    if (speed >= 80) {
        return static_cast<std::uint32_t>(base);
    }
    // The root would be 0 at speed 80 and undefined above it, hence the separate branch. Speed 79
    // gives 460 x 1 = 460.
    return static_cast<std::uint32_t>(std::trunc(base * std::sqrt(static_cast<double>(80 - speed))));
}

PlayPosition FirstPlayPosition(PLAY_STYLE style, int frameCount)
{
    if (frameCount <= 1) {
        return {0, 0};
    }
    if (style == BACKWARD || style == BACKWARD_LOOP) {
        return {frameCount - 1, -1};
    }
    return {0, 1};
}

bool AdvancePlayPosition(PlayPosition& position, PLAY_STYLE style, int frameCount)
{
    bool pause = false;
    // A single frame has step 0, which matches neither end, so its position never changes.
    const bool endOfRun = (position.nCurFrame == 0 && position.nStep == -1) ||
                          (position.nCurFrame == frameCount - 1 && position.nStep == 1);
    if (endOfRun) {
        switch (style) {
        case FORWARD:
            pause = true;
            // One place before the start; adding the step below brings it to frame 0. The backward
            // styles use frameCount in the same way.
            position.nCurFrame = -1;
            break;
        case BACKWARD:
            pause = true;
            position.nCurFrame = frameCount;
            break;
        case BACK_AND_FORTH: position.nStep = -position.nStep; break;
        case FORWARD_LOOP: position.nCurFrame = -1; break;
        case BACKWARD_LOOP: position.nCurFrame = frameCount; break;
        }
    }
    position.nCurFrame += position.nStep;
    return pause;
}

// BACK_AND_FORTH with 3 frames gives 0, 1, 2, 1 and loops; FORWARD gives 0, 1, 2 and stops at the
// pause.
PlaySequence PlaySequenceOf(PLAY_STYLE style, int frameCount)
{
    PlaySequence sequence;
    if (frameCount <= 0) {
        return sequence;
    }
    PlayPosition position = FirstPlayPosition(style, frameCount);
    PlayPosition afterFirst;
    // A pass ends where the first frame comes round again with the same continuation; no style's
    // pass is longer than twice the frames, and the bound only guards the loop.
    for (int shown = 0; shown < 2 * frameCount + 3; ++shown) {
        const int frame = position.nCurFrame;
        const bool pause = AdvancePlayPosition(position, style, frameCount);
        if (shown == 0) {
            afterFirst = position;
        } else if (frame == sequence.frames.front() && position == afterFirst) {
            sequence.loops = true;
            return sequence;
        }
        sequence.frames.push_back(frame);
        // A single frame never pauses, so it ends here, with loops false even for the loop styles.
        if (pause || frameCount == 1) {
            return sequence;
        }
    }
    return sequence;
}
