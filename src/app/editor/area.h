#pragma once
// The arrow tool's floating area on the screen: selecting a rectangle (or asking a pixel's
// height), dragging and resizing the area, flipping, rotating, inverting and re-heighting it, its
// picture over the view, and dropping it back into the design. The matrix work is the engine's
// (engine/editor/area.h); the floating state itself is app/common/floating_area.h.
//
// hWnd is the main window (message boxes, bitmaps); client coordinates are the screen window's.
// Every function returns 1, or 0 after reporting a failure (fatal to the main window).
#include "app/common/floating_area.h"
#include "engine/editor/area.h"

// An arrow-tool press at client point (nXLoc, nYLoc): inside a floating area it moves the area,
// within 2 cells of its edges it resizes it; anywhere else it starts a new selection.
int DOARROW(HWND hWnd, DRAW_STATE& DrawState, int nXLoc, int nYLoc);

// Drops a floating area, then follows the drag with a cyan band and lifts the rectangle out of the
// matrix; a click that hardly moves reports the clicked pixel's height in the depth view.
int NEWAREA(HWND hWnd, DRAW_STATE& DrawState, int nXLoc, int nYLoc);

// Lifts nAreaX, nAreaY, nAreaWidth x nAreaHeight out of the edited matrix (undoably, leaving a
// hole of height 0), redraws the view and shows the area's picture.
int SELECTAREA(HWND hWnd, DRAW_STATE& DrawState);

// Drags the area with the mouse; Up and Down held during the drag raise or lower it. Released
// outside the screen window, the area is discarded.
int MOVEAREA(HWND hWnd, DRAW_STATE& DrawState, int nXLoc, int nYLoc);

// Drags the edges near the press with a band and resamples the area to the last band shown.
int RESIZEAREA(HWND hWnd, DRAW_STATE& DrawState, int nXLoc, int nYLoc);

// Resamples AreaData from OriginalData under the hourglass.
int MODIFYAREA(HWND hWnd, DRAW_STATE& DrawState);

// Menu commands 54 to 58 on the floating area: flip, rotate or invert, then show it anew.
int FLIPROTATEORINVERTAREA(HWND hWnd, DRAW_STATE& DrawState, WPARAM wParam);

// Merges a floating area into the matrix with the paste mode, discards it and redraws what it
// covered. 1 also when no area floats.
int REMOVEAREA(HWND hWnd, DRAW_STATE& DrawState);

// Copies CopyPaste.hBitmap onto the screen window at the area's place: ORed onto the view while it
// is dragged in the depth view (bIsMove 1), copied otherwise.
int REDRAWAREABORDER(HWND hWnd, DRAW_STATE& DrawState, int bIsMove);

// Builds CopyPaste.hBitmap, the picture of `Data` (the area, the copy buffer or an object) for the
// current view and size, framed in cyan. bStripCopy: Data holds strip colours (1) or depths (0).
int MAKEBITMAP(HWND hWnd, DRAW_STATE& DrawState, const DATA_MATRIX& Data, BOOL bStripCopy);
