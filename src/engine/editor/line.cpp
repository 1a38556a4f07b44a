/*
 * Turns a pair of line vertices into a run of dab calls whose position and height are interpolated
 * between them. StampLineWithTool wraps the caller's dab so that each interpolated height is in
 * DrawState.nHeight before the call, and StampLineSegment does the stepping. IsLineEndClick comes
 * first there, which also rules out a zero length to divide by.
 */
#include "line.h"

#include "engine/data/draw_state.h"

#include <cstdlib>

namespace {

constexpr int kEndClickDistance = 5;

int truncatedSum(int start, int extent, float t)
{
    return static_cast<int>(static_cast<double>(start) + static_cast<double>(extent) * static_cast<double>(t));
}

}  // namespace

bool IsLineEndClick(const LineVertex& start, const LineVertex& end)
{
    return std::abs(start.x - end.x) <= kEndClickDistance && std::abs(start.y - end.y) <= kEndClickDistance;
}

int StampLineSegment(const LineVertex& start, const LineVertex& end, bool doubledStep,
                     const std::function<int(int x, int y, int height)>& dab)
{
    if (IsLineEndClick(start, end)) {
        return 1;
    }
    const int w = start.x - end.x;
    const int h = start.y - end.y;
    const int dh = start.height - end.height;
    const bool xMajor = std::abs(w) > std::abs(h);
    const int majorStart = xMajor ? start.x : start.y;
    const int majorEnd = xMajor ? end.x : end.y;
    const int majorExtent = xMajor ? w : h;
    const int minorStart = xMajor ? start.y : start.x;
    const int minorExtent = xMajor ? h : w;
    int step = majorEnd > majorStart ? 1 : -1;
    if (doubledStep) {
        step *= 2;
    }
    for (int k = 0;; k += step) {
        // t runs from 0 towards -1: k and the extent (start minus end) have opposite signs.
        const float t = static_cast<float>(k) / static_cast<float>(majorExtent);
        const int major = majorStart + k;
        // From (10, 0) at height 100 to (20, 5) at height 120, k = 4 gives t = -0.4, minor = 0 +
        // (-5)(-0.4) = 2 and height = 108.
        const int minor = truncatedSum(minorStart, minorExtent, t);
        const int height = truncatedSum(start.height, dh, t);
        if (!(xMajor ? dab(major, minor, height) : dab(minor, major, height))) {
            return 0;
        }
        // Tested after the dab so that the end itself is stamped. A doubled step over an odd
        // length overshoots by one: 10 to 17 stamps 10, 12, 14, 16 and 18.
        if (step > 0 ? major >= majorEnd : major <= majorEnd) {
            return 1;
        }
    }
}

int StampLineWithTool(DRAW_STATE& DrawState, const LineVertex& start, const LineVertex& end,
                      const std::function<int(int x, int y)>& dab)
{
    const std::int16_t heightBefore = DrawState.nHeight;
    const bool doubledStep = DrawState.DisplaySize == NORMAL && DrawState.nBrushSize > 3;
    const int result = StampLineSegment(start, end, doubledStep, [&](int x, int y, int height) {
        DrawState.nHeight = static_cast<std::int16_t>(height);
        return dab(x, y);
    });
    // Reached after a refused dab too, so the last interpolated height does not stay as the tool's
    // height.
    DrawState.nHeight = heightBefore;
    return result;
}
