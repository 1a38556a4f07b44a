#pragma once
// The animation: an ordered table of up to 200 frames, each a bitmap file's name with the device
// bitmap made from it. The table lives in one movable block (DRAW_STATE::hAnimateMem); frames
// 0 .. nNumFrames - 1 are in use.
#include "core/handles.h"
#include "engine/data/draw_state.h"

#include <cstdint>
#include <vector>

constexpr int kMaxFrames = 200;
constexpr int kFrameNameLength = 200;  // terminator included, so names of at most 199 characters

struct BM_FRAME {
    char lpzFileName[kFrameNameLength];
    HBITMAP hBitmap;  // 0 = no bitmap could be made
    std::int16_t nStartX;
    std::int16_t nStartY;
    std::int16_t nWidth;
    std::int16_t nHeight;
    std::int16_t bCompressed;
};
static_assert(sizeof(BM_FRAME) == 212);

struct ANIMATION {
    BM_FRAME Frames[kMaxFrames];
};
static_assert(sizeof(ANIMATION) == 42400);

// Moves frames index .. count - 1 one place up (the last one first) to free the place index.
// The caller makes sure count < kMaxFrames and 0 <= index <= count.
void OpenFrameGap(ANIMATION& animation, int count, int index);
// Moves frames index + 1 .. count - 1 one place down over frame index.
void CloseFrameGap(ANIMATION& animation, int count, int index);

// Milliseconds between two frames at a play speed of 1 .. 100: 2040 - 20 x speed from 80 up,
// that base times the square root of (80 - speed) below 80 (100 gives 40, 79 gives 460, 1 gives
// 17954). Speeds outside 1 .. 100 are taken as the nearest end.
std::uint32_t FrameInterval(int speed);

// Where playback stands: the frame to show next and the direction (+1, -1, or 0 for a single
// frame).
struct PlayPosition {
    int nCurFrame = 0;
    int nStep = 0;
    bool operator==(const PlayPosition&) const = default;
};

// The first frame and direction of a style: the first frame forwards for FORWARD, FORWARD_LOOP and
// BACK_AND_FORTH, the last frame backwards for BACKWARD and BACKWARD_LOOP, standing still on a
// single frame.
PlayPosition FirstPlayPosition(PLAY_STYLE style, int frameCount);

// Moves on after the frame nCurFrame has been shown. At the end of a run FORWARD and BACKWARD
// rewind and pause (the result is true), BACK_AND_FORTH turns round without showing the end frame
// twice, and the loops start again from their first frame.
bool AdvancePlayPosition(PlayPosition& position, PLAY_STYLE style, int frameCount);

// The frames one pass of the style shows in order, and whether that pass repeats for ever.
struct PlaySequence {
    std::vector<int> frames;
    bool loops = false;
};
PlaySequence PlaySequenceOf(PLAY_STYLE style, int frameCount);
