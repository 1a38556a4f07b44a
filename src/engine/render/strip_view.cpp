/*
 * Draws the whole strip as a 4-bit bitmap, two cells to a byte. Cell values go through a lookup
 * table to palette indices, the grid is laid over them, and rows are written from the last matrix
 * row to the first because the bitmap is stored bottom-up.
 */
#include "strip_view.h"

#include "engine/render/grid.h"
#include "engine/render/palette.h"

#include <cstring>

int BuildStripView(HWND hWnd, const DRAW_STATE& DrawState, BIT_MAP& bitmap)
{
    const DATA_MATRIX& strip = *DrawState.RandomDots;
    const int width = strip.uWidth;
    const int height = strip.uHeight;
    if (!bitmap.AllocBM(hWnd, strip.uWidth, strip.uHeight, 4)) {
        return 0;
    }
    const std::size_t rowBytes = dibRowBytes(strip.uWidth, 4);
    // An odd width needs a half-used last byte: 5 cells take 3 bytes.
    const std::size_t pixelBytes = static_cast<std::size_t>(width / 2 + width % 2);
    const GridRule grid(DrawState.bGridOn, DrawState.nGridDistance);
    const int colors = usableColorCount(DrawState.nNumColors);
    BYTE pixelOf[256];
    for (int v = 0; v < 256; ++v) {
        pixelOf[v] = stripPixel(static_cast<BYTE>(v), colors);
    }
    const BYTE* cells = strip.cells();

    BYTE* out = bitmap.lpBitdata;
    for (int y = height - 1; y >= 0; --y) {
        BYTE* row = out;
        const bool gridRow = grid.isGridRow(y);
        for (int x = 0; x < width; x += 2) {
            // Cells lie column by column, so the right-hand neighbour is height bytes further on;
            // hasRight keeps the last column from reading past the end.
            const BYTE* left = cells + static_cast<std::size_t>(x) * height + y;
            const bool hasRight = x + 1 < width;
            BYTE bytes[1] = {static_cast<BYTE>(pixelOf[*left] << 4 | (hasRight ? pixelOf[left[height]] : 0))};
            if (grid.on) {
                grid.markColumns(x, bytes);
                if (gridRow) {
                    bytes[0] = kGridByte;
                }
            }
            // Beyond the last column of an odd-width row the nibble stays 0, grid or not.
            *row++ = hasRight ? bytes[0] : static_cast<BYTE>(bytes[0] & 0xF0);
        }
        std::memset(out + pixelBytes, 0, rowBytes - pixelBytes);
        out += rowBytes;
    }
    return 1;
}
