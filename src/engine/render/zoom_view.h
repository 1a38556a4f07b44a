#pragma once
// The zoomed view: each matrix cell becomes an 8 x 8 block, a one-pixel frame (black, or red where
// a grid line passes) around a 6 x 6 interior in the cell's colour or depth dither.
#include "engine/data/bit_map.h"
#include "engine/data/draw_state.h"

constexpr int kZoomFactor = 8;

// Builds the zoomed view of the current matrix (RelivoData when Display is TWOD_BM, else
// RandomDots) with cell (nStartX, nStartY) at the top left, for a client area of clientWidth x
// clientHeight pixels: as many cells as fill it plus one, but no more than the matrix has left.
// The bitmap is allocated here, 4 bits. 1 on success, 0 after a message on hWnd.
int BuildZoomInView(HWND hWnd, const DRAW_STATE& DrawState, int nStartX, int nStartY, int clientWidth,
                    int clientHeight, BIT_MAP& bitmap);

// The zoomed view in parts, for a view too large to hold whole: its extent in cells, then any run
// of its 8-row blocks (block 0 is the bottom one, first in memory), byte for byte as above.
struct ZoomExtent {
    int startX = 0;
    int startY = 0;
    int across = 0;  // cells across; the view is across x 8 pixels wide
    int down = 0;    // cells down; the view is down x 8 rows high
};

// The extent BuildZoomInView would build. 1, or 0 after its message on hWnd.
int ZoomInExtent(HWND hWnd, const DRAW_STATE& DrawState, int nStartX, int nStartY, int clientWidth, int clientHeight,
                 ZoomExtent& extent);

// Fills rows (blockCount x 8 rows of across x 4 bytes) with blocks firstBlock .. firstBlock + blockCount - 1.
void BuildZoomInBlocks(const DRAW_STATE& DrawState, const ZoomExtent& extent, int firstBlock, int blockCount, BYTE* rows);

// The side of a zoomed cell's coloured interior, one pixel inside its frame.
constexpr int kZoomInteriorSide = 6;

// The interior of one zoomed cell showing value in the current view, as 4-bit DIB bits: six rows
// of four bytes (three bytes of pixels and one of padding), bottom row first, exactly as the zoomed
// view draws it.
void ZoomCellInterior(const DRAW_STATE& DrawState, BYTE value, BYTE (&bits)[kZoomInteriorSide][4]);
