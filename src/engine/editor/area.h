#pragma once
// The matrix side of a floating area (COPY_PASTE of the design state): lifting a rectangle out of
// the edited matrix, resampling it from the resolution it had when it was lifted, flipping,
// rotating and inverting it, merging it back with the paste mode, and the copy buffer. Nothing
// here touches a window; the editor's area module adds the screen, the menu and the panel.
#include "core/win16_types.h"
#include "engine/data/draw_state.h"

// A selection, a resize and a paste into the zoomed view are limited to this many screen pixels
// in each direction: 800 cells at normal size, 100 zoomed.
constexpr int kLargestAreaPixels = 800;

// The menu commands that transform a floating area; their values are the command ids.
enum class AreaTransform : WORD {
    FlipVertically = 54,   // mirror left and right
    FlipHorizontally = 55, // mirror top and bottom
    RotateLeft = 56,       // a quarter turn counter-clockwise
    RotateRight = 57,      // a quarter turn clockwise
    Invert = 58,           // heights mirrored within their range
};

// True when the rectangle nAreaX, nAreaY, nAreaWidth x nAreaHeight lies inside the edited matrix
// and is at least one cell wide and high.
bool AreaRectangleInsideMatrix(const DRAW_STATE& DrawState);

// Lifts the rectangle nAreaX, nAreaY, nAreaWidth x nAreaHeight out of the edited matrix into
// AreaData, sets nAreaLowHeight / nAreaHighHeight to its lowest and highest non-zero byte, and
// leaves a hole of height 0 with its undo sections flagged. The rectangle must lie inside the
// matrix (a "Program Error" otherwise). 1, or 0 after a message on hWnd.
int LiftArea(HWND hWnd, DRAW_STATE& DrawState);

// Rebuilds AreaData at nAreaWidth x nAreaHeight from OriginalData (made from AreaData first when
// it does not exist yet), the nearest source pixel for each cell; in the depth view the non-zero
// heights of OriginalData are mapped linearly onto nAreaLowHeight..nAreaHighHeight. 1, or 0 after
// a message on hWnd.
int ResampleArea(HWND hWnd, DRAW_STATE& DrawState);

// Flips, rotates or inverts OriginalData (the area at its first resolution) and resamples AreaData
// from it; a rotation swaps nAreaWidth and nAreaHeight and keeps the top-left corner. 1, or 0
// after a message on hWnd.
int TransformArea(HWND hWnd, DRAW_STATE& DrawState, AreaTransform transform);

// Merges AreaData into the edited matrix at nAreaX, nAreaY with the paste mode (depth view: Brush
// raises only, Knife lowers only, Replace writes every non-zero cell; strip view: every cell but
// the transparent 255, colour 3 only with Replace), flagging the undo sections it changes. The part
// outside the matrix is cut off. `changed` receives the clipped rectangle (left, top, right and
// bottom exclusive), empty when the area lies wholly outside. Does not discard the area.
void MergeArea(DRAW_STATE& DrawState, RECT& changed);

// Whether a cell m of a depth area is written over the design cell d when the area is merged with
// the paste mode of `area`: 0 is transparent; Brush raises only, Knife lowers only, Replace writes
// every other cell.
inline bool DepthAreaCellWritten(const COPY_PASTE& area, BYTE m, BYTE d)
{
    return m != 0 && ((area.bBrush != 0 && m > d) || (area.bKnife != 0 && m < d) || area.bReplace != 0);
}

// Releases AreaData and OriginalData and marks that no area floats.
void DiscardArea(DRAW_STATE& DrawState);

// Puts a copy of AreaData into the copy buffer, noting whether it holds strip colours (any view
// but the depth view). 1, or 0 after a message on hWnd (the buffer is then empty).
int CopyAreaToBuffer(HWND hWnd, DRAW_STATE& DrawState);

// True when the copy buffer (bIsObject 0) or the loaded object (1) can be pasted into the current
// view: strip colours never go into the depth view.
bool PasteSourceFitsView(const DRAW_STATE& DrawState, BOOL bIsObject);

// Builds AreaData from the copy buffer (bIsObject 0) or the loaded object (1) with its top-left at
// matrix cell (nXLoc, nYLoc): depths unchanged in the depth view, with their lowest and highest
// non-zero height; in the strip view strip colours unchanged, and depths as the brush colour
// nBrushHeight where non-zero and transparent (255) elsewhere. 1, or 0 after a message on hWnd.
int FillAreaFromSource(HWND hWnd, DRAW_STATE& DrawState, int nXLoc, int nYLoc, BOOL bIsObject);
