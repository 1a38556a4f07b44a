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

namespace {

// The matrix is stored column by column and the DIB row by row, so the view is built in bands of
// columns: a band's columns stay in the cache while its blocks are written from the top of the
// matrix down, and each band writes a few whole cache lines of every DIB row.
constexpr int kBandColumns = 256;

// Writes the bytes of the blocks of columns [firstX, endX) (firstX even) for every block of rows.
void writeColumnBand(const DRAW_STATE& DrawState, BIT_MAP& bitmap, int firstX, int endX)
{
    const DATA_MATRIX& data = *DrawState.RelivoData;
    const int width = data.uWidth;
    const int height = data.uHeight;
    const std::size_t rowBytes = dibRowBytes(data.uWidth, 4);
    const GridRule grid(DrawState.bGridOn, DrawState.nGridDistance);
    const std::int8_t* colorMap = DrawState.lpColorMap;
    const BYTE* cells = data.cells();

    for (int y = height - 1; y >= 0; y -= 3) {
        BYTE* out[3];
        out[0] = bitmap.lpBitdata + static_cast<std::size_t>(height - 1 - y) * rowBytes + firstX / 2;
        out[1] = out[0] + rowBytes;
        out[2] = out[1] + rowBytes;
        const int rowsInBlock = y >= 2 ? 3 : y + 1;
        // The row of the block that the grid paints whole, if any: Top, Middle or Bottom.
        const int gridRow = grid.rowInBlock(y);

        int x = firstX;
        if (rowsInBlock == 3) {
            // Nearly every block is whole, with both columns: its three cells of each column lie
            // together, lowest row first.
            const int wholeEnd = endX < width - width % 2 ? endX : width - width % 2;
            int phase = grid.on ? grid.columnPhase(x) : 0;
            for (; x < wholeEnd; x += 2) {
                const BYTE* left = cells + static_cast<std::size_t>(x) * height + (y - 2);
                const BYTE* right = left + height;
                const TwoDimBytes block = depthBlockBytes(colorMap, left[2], right[2], left[1], right[1], left[0], right[0]);
                BYTE bytes[3] = {block.top, block.middle, block.bottom};
                if (grid.on) {
                    grid.markColumnsAtPhase(phase, bytes);
                    phase = grid.nextPhase(phase);
                    if (gridRow >= 0) {
                        bytes[gridRow] = kGridByte;
                    }
                }
                *out[0]++ = bytes[0];
                *out[1]++ = bytes[1];
                *out[2]++ = bytes[2];
            }
        }
        for (; x < endX; x += 2) {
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
    }
}

}  // namespace

int BuildTwoDimView(HWND hWnd, const DRAW_STATE& DrawState, BIT_MAP& bitmap)
{
    const DATA_MATRIX& data = *DrawState.RelivoData;
    const int width = data.uWidth;
    const int height = data.uHeight;
    if (!bitmap.AllocBM(hWnd, data.uWidth, data.uHeight, 4)) {
        return 0;
    }
    for (int x = 0; x < width; x += kBandColumns) {
        writeColumnBand(DrawState, bitmap, x, x + kBandColumns < width ? x + kBandColumns : width);
    }
    // The padding at the end of each row is zero.
    const std::size_t rowBytes = dibRowBytes(data.uWidth, 4);
    const std::size_t pixelBytes = static_cast<std::size_t>(width / 2 + width % 2);
    for (int row = 0; row < height; ++row) {
        std::memset(bitmap.lpBitdata + static_cast<std::size_t>(row) * rowBytes + pixelBytes, 0, rowBytes - pixelBytes);
    }
    return 1;
}
