#pragma once
// The fill tool clicked on the design: the hole or colour region under the pointer is filled and
// the view drawn again, under the hourglass; Escape during the fill puts every cell back.
#include "engine/data/draw_state.h"
#include "win16.h"

// (nXLoc, nYLoc) is the pointer in the screen window's client coordinates. 1, or 0 after a reported
// failure.
int DrawFill(HWND hWnd, DRAW_STATE& DrawState, int nXLoc, int nYLoc);
