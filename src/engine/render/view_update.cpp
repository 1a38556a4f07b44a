/*
 * Redraws part of the current view into a small 4-bit buffer instead of rebuilding the whole
 * bitmap. AlignViewUpdate comes first: it clips the rectangle and, in the depth view, widens it to
 * whole dither blocks. ViewUpdateBytes then gives the buffer size for that adjusted rectangle, and
 * RenderViewUpdate fills the buffer bottom row first.
 */
#include "view_update.h"

#include "engine/render/grid.h"
#include "engine/render/palette.h"
#include "engine/render/two_dim_view.h"

#include <algorithm>
#include <cstring>

namespace {

// The matrix the view shows: the depth map in the depth view, the strip otherwise.
const DATA_MATRIX& viewedMatrix(const DRAW_STATE& DrawState)
{
    return DrawState.Display == TWOD_BM ? *DrawState.RelivoData : *DrawState.RandomDots;
}

}  // namespace

bool AlignViewUpdate(const DRAW_STATE& DrawState, ViewUpdateRect& rect)
{
    const DATA_MATRIX& data = viewedMatrix(DrawState);
    const int matrixWidth = static_cast<int>(data.uWidth);
    const int matrixHeight = static_cast<int>(data.uHeight);
    if (rect.x < 0) {
        // The part left of the matrix is taken off the width: x -3 with width 10 becomes x 0 with
        // width 7. A rectangle wholly outside ends with no width and is refused below.
        rect.width += rect.x;
        rect.x = 0;
    }
    if (rect.y < 0) {
        rect.height += rect.y;
        rect.y = 0;
    }
    if (rect.x >= matrixWidth || rect.y >= matrixHeight || rect.width <= 0 || rect.height <= 0) {
        return false;
    }
    // The cap comes before the alignment, which may still add a few cells, so buffers must be
    // sized from the final rectangle.
    rect.width = std::min(rect.width, kViewUpdateLargestSide);
    rect.height = std::min(rect.height, kViewUpdateLargestSide);
    const bool depthView = DrawState.Display == TWOD_BM;
    if (depthView) {
        // Depth blocks start at even columns: x 5 with width 3 becomes x 4 with width 4.
        if (rect.x % 2 != 0) {
            --rect.x;
            ++rect.width;
        }
        rect.width += rect.width % 2;
    }
    rect.width = std::min(rect.width, matrixWidth - rect.x);
    rect.height = std::min(rect.height, matrixHeight - rect.y);
    if (depthView) {
        // Grow down to the bottom of a block, then up to its top; blocks count from the bottom row.
        rect.height += (matrixHeight - rect.y - rect.height) % 3;
        // In a matrix of 100 rows, y 50 and height 4 leave 46 rows below, so height grows to 5;
        // the remainder 2 then moves y to 49 and height to 6. The topmost block may be cut off by
        // the matrix, so y is brought back to 0 if it goes negative.
        const int partial = rect.height % 3;
        if (partial != 0) {
            rect.y -= 3 - partial;
            rect.height += 3 - partial;
            if (rect.y < 0) {
                rect.height += rect.y;
                rect.y = 0;
            }
        }
    }
    return true;
}

std::size_t ViewUpdateBytes(const ViewUpdateRect& rect)
{
    return static_cast<std::size_t>(dibRowBytes(static_cast<std::uint32_t>(rect.width), 4)) *
           static_cast<std::size_t>(rect.height);
}

void RenderViewUpdate(const DRAW_STATE& DrawState, const ViewUpdateRect& rect, BYTE* bits)
{
    const DATA_MATRIX& data = viewedMatrix(DrawState);
    const int matrixWidth = static_cast<int>(data.uWidth);
    const std::size_t rowBytes = dibRowBytes(static_cast<std::uint32_t>(rect.width), 4);
    const std::size_t pixelBytes = static_cast<std::size_t>(rect.width / 2 + rect.width % 2);
    const GridRule grid(DrawState.bGridOn, DrawState.nGridDistance);
    const int bottom = rect.y + rect.height - 1;
    // Cells right of the matrix or above its top row read as 0; the other two sides are not
    // checked and rely on the rectangle being clipped.
    const auto cell = [&data, matrixWidth](int x, int y) -> BYTE {
        return x < matrixWidth && y >= 0 ? data.X[x].Y[y] : BYTE{0};
    };
    for (int i = bottom; i >= rect.y; i -= 3) {
        // Buffer rows of matrix rows i, i - 1 and i - 2; those above the rectangle are not stored.
        const int rowsInBlock = std::min(3, i - rect.y + 1);
        BYTE* out[3];
        for (int r = 0; r < rowsInBlock; ++r) {
            out[r] = bits + static_cast<std::size_t>(bottom - (i - r)) * rowBytes;
        }
        const int gridRow = grid.rowInBlock(i);
        for (int c = rect.x; c < rect.x + rect.width; c += 2) {
            BYTE bytes[3];
            GET2DBYTES(bytes[0], bytes[1], bytes[2], cell(c, i), cell(c + 1, i), cell(c, i - 1), cell(c + 1, i - 1),
                       cell(c, i - 2), cell(c + 1, i - 2), DrawState);
            if (grid.on) {
                grid.markColumns(c, bytes);
                if (gridRow >= 0) {
                    bytes[gridRow] = kGridByte;
                }
            }
            for (int r = 0; r < rowsInBlock; ++r) {
                *out[r]++ = bytes[r];
            }
        }
        for (int r = 0; r < rowsInBlock; ++r) {
            // Each pointer has moved on by pixelBytes by now, so this clears just the padding up
            // to the row's full length.
            std::memset(out[r], 0, rowBytes - pixelBytes);
        }
    }
}
