#pragma once
// Rendering part of the depth or strip view again after an edit: a rectangle of the edited matrix
// becomes 4-bit device-independent bits (bottom row first, rows padded to 4 bytes) that replace
// the same rectangle of the normal-size view bitmap. The pixels are those the full view shows.
#include "engine/data/draw_state.h"

#include <cstddef>

// A rectangle of matrix cells as left, top, width and height.
struct ViewUpdateRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The largest side one update renders; the part of a larger rectangle beyond it keeps its old
// pixels until the view is drawn again.
constexpr int kViewUpdateLargestSide = 280;

// Limits the rectangle to 280 x 280 from its top-left corner, widens it in the depth view to whole
// blocks of 2 columns (from even columns) by 3 rows (counted from the matrix's bottom row), and
// clips it to the edited matrix. False when nothing of it lies in the matrix.
bool AlignViewUpdate(const DRAW_STATE& DrawState, ViewUpdateRect& rect);

// Bytes of the bits of an aligned rectangle.
std::size_t ViewUpdateBytes(const ViewUpdateRect& rect);

// Writes the bits of an aligned rectangle, grid included, into bits (ViewUpdateBytes long).
void RenderViewUpdate(const DRAW_STATE& DrawState, const ViewUpdateRect& rect, BYTE* bits);
