#pragma once
// One dab of the brush or knife: the footprint cDepthArray stamped into the edited matrix at normal
// size, or an n x n block of cells in the magnified view. Every changed cell flags its undo section.
// The pending-redraw record collects the rectangles of several dabs so that the screen is redrawn
// once for a group of them.
#include "engine/data/draw_state.h"

// A rectangle of matrix cells; right and bottom are exclusive.
struct CellRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// Applies one footprint dab centred at matrix point (nXLoc, nYLoc). In the depth view the brush
// only raises cells to footprint + nHeight - 127 and the knife only lowers them to it; in the strip
// view the brush paints nBrushHeight and the knife 0. Only cells inside the matrix are touched.
// Returns false when the footprint lies wholly outside the matrix (such a dab does not count);
// otherwise true with the footprint's rectangle clipped to the matrix in rect.
bool ApplyDab(DRAW_STATE& DrawState, int nXLoc, int nYLoc, CellRect& rect);

// Applies one dab of the magnified view at cell (nBMX, nBMY): a square of 1 cell (size index 0) or
// 2 x 2 cells (any larger size) with that cell at its top left, raised or lowered to nHeight in the
// depth view, painted in the strip view; the footprint is not used. Returns false when the cell
// lies outside the matrix; otherwise true with the block clipped to the matrix in rect.
bool ApplyZoomedDab(DRAW_STATE& DrawState, int nBMX, int nBMY, CellRect& rect);

// The dabs applied since the screen was last updated and the union of their rectangles.
struct PendingRedraw {
    int nCurStroke = 0;
    CellRect rUpdateRect;

    void add(const CellRect& rect);
    // True when the pending dabs are to be drawn now: every nStrokes dabs, or at a flush
    // (nStrokes = 0) when any are pending.
    bool due(int nStrokes) const { return nCurStroke != 0 && (nStrokes == 0 || nCurStroke == nStrokes); }
    void clear() { nCurStroke = 0; }
};
