/*
 * Draws the cells of an area, copy or object into a newly allocated 4-bit bitmap. Depths at normal
 * size go through fillDepthBlocks, which converts two columns by three rows at a time; the zoomed
 * views and the strip view ask pixelAt for one pixel after another. Both paths store the bottom
 * row first and put the left pixel of each pair in the high nibble.
 */
#include "area_picture.h"

#include "engine/render/palette.h"
#include "engine/render/two_dim_view.h"
#include "engine/render/zoom_view.h"

#include <cstring>

namespace {

// Depth view at normal size: blocks of two columns by three rows counted upward from the bottom
// row of the area, rendered as the depth view renders them but without grid lines.
void fillDepthBlocks(const DRAW_STATE& DrawState, const DATA_MATRIX& data, BIT_MAP& bits)
{
    const int width = static_cast<int>(data.uWidth);
    const int height = static_cast<int>(data.uHeight);
    const std::size_t rowBytes = dibRowBytes(data.uWidth, 4);
    std::memset(bits.lpBitdata, 0, rowBytes * height);
    for (int y = height - 1; y >= 0; y -= 3) {
        BYTE* rows[3];
        rows[0] = bits.lpBitdata + static_cast<std::size_t>(height - 1 - y) * rowBytes;
        rows[1] = rows[0] + rowBytes;
        rows[2] = rows[1] + rowBytes;
        // A height of 7 gives blocks starting at y = 6, 3 and 0. The last one has a single row,
        // and its rows[1] and rows[2] lie beyond the bitmap, so they must not be written.
        const int rowsInBlock = y >= 2 ? 3 : y + 1;
        for (int x = 0; x < width; x += 2) {
            const BYTE* left = data.X[x].Y;
            const bool hasRight = x + 1 < width;
            const BYTE* right = hasRight ? data.X[x + 1].Y : nullptr;
            const BYTE tl = left[y];
            // Cells above the top row or right of the last column count as height 0 in the block.
            const BYTE ml = y >= 1 ? left[y - 1] : 0;
            const BYTE bl = y >= 2 ? left[y - 2] : 0;
            const BYTE tr = hasRight ? right[y] : 0;
            const BYTE mr = hasRight && y >= 1 ? right[y - 1] : 0;
            const BYTE br = hasRight && y >= 2 ? right[y - 2] : 0;
            const TwoDimBytes block = depthBlockBytes(DrawState.lpColorMap, tl, tr, ml, mr, bl, br);
            const BYTE bytes[3] = {block.top, block.middle, block.bottom};
            // With an odd width the last byte holds one real pixel, and the mask clears the
            // padding nibble beside it.
            const BYTE mask = hasRight ? 0xFF : 0xF0;
            for (int r = 0; r < rowsInBlock; ++r) {
                rows[r][x / 2] = bytes[r] & mask;
            }
        }
    }
}

// Every other case, one pixel at a time; (x, y) counted from the picture's top-left.
BYTE pixelAt(const DRAW_STATE& DrawState, const DATA_MATRIX& data, BOOL bStripCopy, int x, int y)
{
    const bool stripView = DrawState.Display != TWOD_BM;
    const BYTE brushColour = static_cast<BYTE>(DrawState.nBrushHeight);
    int p;
    if (DrawState.DisplaySize == ZOOM_IN) {
        const int cx = x % kZoomFactor;
        const int cy = y % kZoomFactor;
        if (cx == 0 || cx == kZoomFactor - 1 || cy == 0 || cy == kZoomFactor - 1) {
            return 0;
        }
        const BYTE v = data.X[x / kZoomFactor].Y[y / kZoomFactor];
        if (!stripView) {
            // The table index is two entries per pattern row, plus 1 for an even x: pixel (2, 3)
            // gives 2 * 2 + 1 = 5. The frame test has already returned for y = 0, so y - 1 is not
            // negative. The pattern runs on through the picture instead of restarting in each
            // cell, since the zoom factor 8 is no multiple of 3.
            return static_cast<BYTE>(
                gcPixels[DrawState.lpColorMap[v]][2 * ((y - 1) % 3) + (x % 2 == 0 ? 1 : 0)]);
        }
        // Zoomed, a transparent cell takes colour 0 whatever the brush colour is; the normal-size
        // branch picks its background by the brush.
        if (bStripCopy) {
            p = v == 255 ? 0 : v;
        } else {
            p = v != 0 ? brushColour : 0;
        }
    } else {
        // Transparent cells show in a colour the brush colour is not.
        const int background = DrawState.nBrushHeight == 0 ? 1 : 0;
        const BYTE v = data.X[x].Y[y];
        if (bStripCopy) {
            p = v == 255 ? background : v;
        } else {
            p = v != 0 ? brushColour : background;
        }
    }
    return stripPixel(static_cast<BYTE>(p), usableColorCount(DrawState.nNumColors));
}

} // namespace

int BuildAreaPicture(HWND hWnd, const DRAW_STATE& DrawState, const DATA_MATRIX& data, BOOL bStripCopy,
                     BIT_MAP& bits)
{
    const UINT divider = DrawState.DisplaySize == ZOOM_IN ? kZoomFactor : 1;
    const UINT width = data.uWidth * divider;
    const UINT height = data.uHeight * divider;
    if (!bits.AllocBM(hWnd, width, height, 4)) {
        return 0;
    }
    // fillDepthBlocks derives its row length from data's own width, which equals the bitmap's
    // width only while divider is 1.
    if (DrawState.Display == TWOD_BM && DrawState.DisplaySize != ZOOM_IN) {
        fillDepthBlocks(DrawState, data, bits);
        return 1;
    }
    const std::size_t rowBytes = dibRowBytes(width, 4);
    for (UINT y = 0; y < height; ++y) {
        BYTE* row = bits.lpBitdata + static_cast<std::size_t>(height - 1 - y) * rowBytes;
        std::memset(row, 0, rowBytes);
        for (UINT x = 0; x < width; ++x) {
            const BYTE p = pixelAt(DrawState, data, bStripCopy, static_cast<int>(x), static_cast<int>(y));
            // Each pixel replaces its own nibble and keeps the other. At width 5 the third byte
            // receives pixel 4 alone, and its low nibble stays at the 0 from memset.
            row[x / 2] =
                static_cast<BYTE>(x % 2 == 0 ? (row[x / 2] & 0x0F) | p << 4 : (row[x / 2] & 0xF0) | p);
        }
    }
    return 1;
}
