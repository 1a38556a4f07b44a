/*
 * Turns matrix cells into blocks of 4-bit DIB pixels. A matrix value goes through interiorOf,
 * which picks three pixel pairs, then buildCell, which repeats them inside the frame, and the
 * finished cell is copied into the caller's rows. ZoomInExtent has to fill the extent before
 * BuildZoomInBlocks can use it; BuildZoomInView runs both around one allocation. ZoomCellInterior
 * uses the same pairs without a frame, so the two outputs agree. No state is kept here between
 * calls.
 */
#include "zoom_view.h"

#include "core/message_box.h"
#include "engine/render/grid.h"
#include "engine/render/palette.h"

#include <algorithm>
#include <cstring>

namespace {

// One zoomed cell as 8 DIB rows (bottom row first) of 4 bytes.
using ZoomCell = BYTE[kZoomFactor][kZoomFactor / 2];

// The left pixel takes the high nibble, so pack(9, 3) gives 0x93. right must stay below 16 or it
// spills into left.
BYTE pack(BYTE left, BYTE right) { return static_cast<BYTE>(left << 4 | right); }

void buildCell(ZoomCell& cell, const BYTE (&interiorRows)[3][2], BYTE leftEdge, BYTE rightEdge, BYTE bottomEdge,
               BYTE topEdge)
{
    // Interior rows from the bottom of the block up are A, B, C, A, B, C.
    for (int r = 1; r <= 6; ++r) {
        const BYTE* pair = interiorRows[(r - 1) % 3];
        // The edge takes the first pixel, so the pairs straddle byte boundaries: across the row
        // the pixels are edge, p0, p1, p0, p1, p0, p1, edge.
        cell[r][0] = pack(leftEdge, pair[0]);
        cell[r][1] = pack(pair[1], pair[0]);
        cell[r][2] = pack(pair[1], pair[0]);
        cell[r][3] = pack(pair[1], rightEdge);
    }
    // A corner is red when either of its edges is.
    const auto frameRow = [&](BYTE (&row)[4], BYTE edge) {
        // Black is 0, so a red edge wins the corner and otherwise the side's colour stands; a
        // vertical grid line thus runs unbroken through all 8 rows.
        const BYTE left = edge ? edge : leftEdge;
        const BYTE right = edge ? edge : rightEdge;
        row[0] = pack(left, edge);
        row[1] = pack(edge, edge);
        row[2] = pack(edge, edge);
        row[3] = pack(edge, right);
    };
    frameRow(cell[0], bottomEdge);
    frameRow(cell[7], topEdge);
}

// The three pixel pairs of a cell's interior, bottom row first: the depth view's dither of the
// cell's intensity, or the strip colour throughout.
void interiorOf(const DRAW_STATE& DrawState, bool depthView, int colors, BYTE v, BYTE (&interior)[3][2])
{
    if (depthView) {
        // The value is mapped to an intensity first; each dither holds six pixels, two per row.
        const std::int8_t* dither = gcPixels[DrawState.lpColorMap[v]];
        for (int k = 0; k < 3; ++k) {
            interior[k][0] = static_cast<BYTE>(dither[2 * k]);
            interior[k][1] = static_cast<BYTE>(dither[2 * k + 1]);
        }
    } else {
        const BYTE colour = stripPixel(v, colors);
        for (auto& pair : interior) {
            pair[0] = pair[1] = colour;
        }
    }
}

}  // namespace

void ZoomCellInterior(const DRAW_STATE& DrawState, BYTE value, BYTE (&bits)[kZoomInteriorSide][4])
{
    BYTE interior[3][2];
    interiorOf(DrawState, DrawState.Display == TWOD_BM, usableColorCount(DrawState.nNumColors), value, interior);
    for (int r = 0; r < kZoomInteriorSide; ++r) {
        const BYTE* pair = interior[r % 3];
        // With no frame the pairs fall on whole bytes, unlike in buildCell.
        bits[r][0] = pack(pair[0], pair[1]);
        bits[r][1] = pack(pair[0], pair[1]);
        bits[r][2] = pack(pair[0], pair[1]);
        bits[r][3] = 0;
    }
}

int ZoomInExtent(HWND hWnd, const DRAW_STATE& DrawState, int nStartX, int nStartY, int clientWidth, int clientHeight,
                 ZoomExtent& extent)
{
    const DATA_MATRIX& source = DrawState.Display == TWOD_BM ? *DrawState.RelivoData : *DrawState.RandomDots;
    const int width = source.uWidth;
    const int height = source.uHeight;
    if (nStartX < 0 || nStartY < 0 || nStartX >= width || nStartY >= height) {
        MessageBox(hWnd, "Zoom origin lies outside the matrix", "Program Error", MB_OK | MB_ICONSTOP);
        return 0;
    }
    extent.startX = nStartX;
    extent.startY = nStartY;
    // The extra cell covers a partly visible one: 100 pixels give 12 + 1 = 13 cells. The origin
    // check above keeps the upper limit at 1 or more.
    extent.across = std::clamp(clientWidth / kZoomFactor + 1, 0, width - nStartX);
    extent.down = std::clamp(clientHeight / kZoomFactor + 1, 0, height - nStartY);
    return 1;
}

// The run must stay within blocks 0 to extent.down - 1, because block numbers become matrix rows
// unchecked.
void BuildZoomInBlocks(const DRAW_STATE& DrawState, const ZoomExtent& extent, int firstBlock, int blockCount, BYTE* rows)
{
    const bool depthView = DrawState.Display == TWOD_BM;
    const DATA_MATRIX& source = depthView ? *DrawState.RelivoData : *DrawState.RandomDots;
    const std::size_t rowBytes = static_cast<std::size_t>(extent.across) * (kZoomFactor / 2);
    const GridRule grid(DrawState.bGridOn, DrawState.nGridDistance);
    const int colors = usableColorCount(DrawState.nNumColors);

    for (int i = firstBlock; i < firstBlock + blockCount; ++i) {
        // DIB rows run upwards while matrix rows run down: with startY 5 and down 4, block 0 is
        // row 8 and block 3 is row 5.
        const int cy = extent.startY + extent.down - 1 - i;
        BYTE* blockRows = rows + static_cast<std::size_t>(i - firstBlock) * kZoomFactor * rowBytes;
        // A grid line is two pixels thick, one from each neighbour: at distance 10, row 9 colours
        // its bottom edge and row 10 its top edge. Row 0 has no top line.
        const BYTE bottomEdge = grid.on && (cy + 1) % grid.distance == 0 ? kGridColor : 0;
        const BYTE topEdge = grid.on && cy % grid.distance == 0 && cy != 0 ? kGridColor : 0;
        for (int j = 0; j < extent.across; ++j) {
            const int cx = extent.startX + j;
            const BYTE v = source.X[cx].Y[cy];
            BYTE interior[3][2];
            interiorOf(DrawState, depthView, colors, v, interior);
            const BYTE leftEdge = grid.on && cx % grid.distance == 0 && cx != 0 ? kGridColor : 0;
            const BYTE rightEdge = grid.on && (cx + 1) % grid.distance == 0 ? kGridColor : 0;
            ZoomCell cell;
            buildCell(cell, interior, leftEdge, rightEdge, bottomEdge, topEdge);
            for (int r = 0; r < kZoomFactor; ++r) {
                std::memcpy(blockRows + r * rowBytes + static_cast<std::size_t>(j) * 4, cell[r], 4);
            }
        }
    }
}

int BuildZoomInView(HWND hWnd, const DRAW_STATE& DrawState, int nStartX, int nStartY, int clientWidth,
                    int clientHeight, BIT_MAP& bitmap)
{
    ZoomExtent extent;
    // The extent comes first because it sizes the bitmap; if it fails, nothing is allocated.
    if (!ZoomInExtent(hWnd, DrawState, nStartX, nStartY, clientWidth, clientHeight, extent) ||
        !bitmap.AllocBM(hWnd, static_cast<UINT>(extent.across * kZoomFactor),
                        static_cast<UINT>(extent.down * kZoomFactor), 4)) {
        return 0;
    }
    BuildZoomInBlocks(DrawState, extent, 0, extent.down, bitmap.lpBitdata);
    return 1;
}
