#include "two_dim_view.h"

#include "engine/render/grid.h"

#include <cstring>

void FillIntensityMap(std::int8_t* map, int low, int high)
{
    for (int h = 0; h < kColorMapEntries; ++h) {
        int intensity;
        if (h <= low) {
            intensity = 0;
        } else if (h >= high) {
            intensity = kIntensities - 1;
        } else {
            intensity = (h - low) * 17 / (high - low) + 1;
        }
        map[h] = static_cast<std::int8_t>(intensity);
    }
}

void FillColorMap(DRAW_STATE& DrawState)
{
    FillIntensityMap(DrawState.lpColorMap, DrawState.nLowShow, DrawState.nHighShow);
}

void GET2DBYTES(BYTE& cTopByte, BYTE& cMiddleByte, BYTE& cBottomByte, BYTE cTopLeft, BYTE cTopRight,
                BYTE cMiddleLeft, BYTE cMiddleRight, BYTE cBottomLeft, BYTE cBottomRight, const DRAW_STATE& DrawState)
{
    if (DrawState.Display == TWOD_BM) {
        const TwoDimBytes bytes = depthBlockBytes(DrawState.lpColorMap, cTopLeft, cTopRight, cMiddleLeft,
                                                  cMiddleRight, cBottomLeft, cBottomRight);
        cTopByte = bytes.top;
        cMiddleByte = bytes.middle;
        cBottomByte = bytes.bottom;
        return;
    }
    const int colors = usableColorCount(DrawState.nNumColors);
    const auto pair = [colors](BYTE left, BYTE right) {
        return static_cast<BYTE>(stripPixel(left, colors) << 4 | stripPixel(right, colors));
    };
    cTopByte = pair(cTopLeft, cTopRight);
    cMiddleByte = pair(cMiddleLeft, cMiddleRight);
    cBottomByte = pair(cBottomLeft, cBottomRight);
}

int BuildTwoDimView(HWND hWnd, const DRAW_STATE& DrawState, BIT_MAP& bitmap)
{
    const DATA_MATRIX& data = *DrawState.RelivoData;
    const int width = data.uWidth;
    const int height = data.uHeight;
    if (!bitmap.AllocBM(hWnd, data.uWidth, data.uHeight, 4)) {
        return 0;
    }
    const std::size_t rowBytes = dibRowBytes(data.uWidth, 4);
    const std::size_t pixelBytes = static_cast<std::size_t>(width / 2 + width % 2);
    const GridRule grid(DrawState.bGridOn, DrawState.nGridDistance);
    const std::int8_t* colorMap = DrawState.lpColorMap;
    const BYTE* cells = data.cells();

    for (int y = height - 1; y >= 0; y -= 3) {
        BYTE* rows[3];
        rows[0] = bitmap.lpBitdata + static_cast<std::size_t>(height - 1 - y) * rowBytes;
        rows[1] = rows[0] + rowBytes;
        rows[2] = rows[1] + rowBytes;
        const int rowsInBlock = y >= 2 ? 3 : y + 1;
        // The row of the block that the grid paints whole, if any: Top, Middle or Bottom.
        const int gridRow = grid.rowInBlock(y);

        BYTE* out[3] = {rows[0], rows[1], rows[2]};
        for (int x = 0; x < width; x += 2) {
            const BYTE* left = cells + static_cast<std::size_t>(x) * height;
            const bool hasRight = x + 1 < width;
            const BYTE* right = left + height;
            const BYTE tl = left[y];
            const BYTE ml = y >= 1 ? left[y - 1] : 0;
            const BYTE bl = y >= 2 ? left[y - 2] : 0;
            const BYTE tr = hasRight ? right[y] : 0;
            const BYTE mr = hasRight && y >= 1 ? right[y - 1] : 0;
            const BYTE br = hasRight && y >= 2 ? right[y - 2] : 0;
            const TwoDimBytes block = depthBlockBytes(colorMap, tl, tr, ml, mr, bl, br);
            BYTE bytes[3] = {block.top, block.middle, block.bottom};
            if (grid.on) {
                grid.markColumns(x, bytes);
                if (gridRow >= 0) {
                    bytes[gridRow] = kGridByte;
                }
            }
            // Beyond the last column of an odd-width row the nibble stays 0, grid or not.
            const BYTE mask = hasRight ? 0xFF : 0xF0;
            for (int r = 0; r < rowsInBlock; ++r) {
                *out[r]++ = bytes[r] & mask;
            }
        }
        for (int r = 0; r < rowsInBlock; ++r) {
            std::memset(rows[r] + pixelBytes, 0, rowBytes - pixelBytes);
        }
    }
    return 1;
}
