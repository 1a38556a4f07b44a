#pragma once
// Keeping the screen in step with edits: dabs collected and their rectangle rendered again into
// the view bitmap and repainted, and the magnified view's dabs redrawn cell by cell.
#include "engine/data/draw_state.h"
#include "win16.h"

// Applies one dab centred at matrix point (nXLoc, nYLoc) when nStrokes != 0 and redraws the dabs
// collected so far every nStrokes dabs; nStrokes = 0 only redraws what is pending (a flush).
// (nStartX, nStartY) is the view origin, which turns the redrawn rectangle into client coordinates.
// 1, or 0 after a reported failure.
int DRAWTOSCREEN(HWND hWnd, DRAW_STATE& DrawState, int nXLoc, int nYLoc, int nStartX, int nStartY, int nStrokes);

// Renders the rectangle (matrix coordinates) of the edited matrix into the normal-size view bitmap.
// On return the four values hold the rectangle actually rendered (widened to whole blocks of the
// depth view, limited to 280 x 280 and clipped). 1, or 0 after a reported failure.
int UPDATEBITMAP(HWND hWnd, DRAW_STATE& DrawState, int& nXLoc, int& nYLoc, int& nWidth, int& nHeight);

// Applies one dab of the magnified view at cell (nBMX, nBMY) and redraws its cells. 1, or 0 after a
// reported failure.
int DRAWZOOMTOSCREEN(HWND hWnd, DRAW_STATE& DrawState, int nBMX, int nBMY);
