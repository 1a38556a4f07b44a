#pragma once
// The line tools' segments: dabs stamped along a straight line from one vertex to the next, with
// the height running linearly from the start vertex's height to the end vertex's.
#include <functional>

struct LineVertex {
    int x = 0;
    int y = 0;
    int height = 0;
};

// A segment whose ends lie within 5 cells of each other both ways is not drawn: such a click ends
// the line instead.
bool IsLineEndClick(const LineVertex& start, const LineVertex& end);

// Calls dab(x, y, height) for each position of the segment from start to end, stepping one cell
// along the longer axis (the vertical one when both are equal), or two cells when doubledStep is
// set; the last dab is the one that reaches or passes the end. The shorter coordinate and the
// height are start + extent x t truncated, with t = k / major extent as a 32-bit float.
// Stops at the first dab that returns 0 and returns 0; otherwise 1. Segments that
// IsLineEndClick refuses stamp nothing and return 1.
int StampLineSegment(const LineVertex& start, const LineVertex& end, bool doubledStep,
                     const std::function<int(int x, int y, int height)>& dab);

struct DRAW_STATE;

// Stamps one segment of the line tool with the current tool (Tool is BRUSH or KNIFE by now): dab
// is called at each position with nHeight set to that position's height, and nHeight is restored
// afterwards. At normal size brushes above size index 3 dab every second position. 1, or 0 when a
// dab failed.
int StampLineWithTool(DRAW_STATE& DrawState, const LineVertex& start, const LineVertex& end,
                      const std::function<int(int x, int y)>& dab);
