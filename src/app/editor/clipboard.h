#pragma once
// The copy buffer of the design state: Copy and Cut take the floating area into it, Paste lets
// the user place the copy (or a loaded object) as a new floating area.
//
// hWnd is the main window. Every function returns 1, or 0 after reporting a failure.
#include "engine/data/draw_state.h"
#include "win16.h"

// Copies the floating area (with every transform applied so far) into the copy buffer and
// enables Paste. Nothing when no area floats.
int COPYAREA(HWND hWnd, DRAW_STATE& DrawState);

// Copies the floating area and discards it, so its hole remains. Nothing when no area floats.
int CUTAREA(HWND hWnd, DRAW_STATE& DrawState);

// Makes the copy buffer (bIsObject 0) or the loaded object (1) the floating area with its top-left
// at matrix cell (nXLoc, nYLoc), undoably. A strip source is not pasted into the depth view. The
// area's picture has been made by the caller.
int PASTEAREA(HWND hWnd, DRAW_STATE& DrawState, int nXLoc, int nYLoc, BOOL bIsObject);

// The interactive paste: the picture of the copy buffer (bIsObject 0) or of the loaded object (1)
// follows the mouse over the screen window until a click places it. 1 when placed or abandoned.
int Paste(HWND hWnd, DRAW_STATE& DrawState, BOOL bIsObject);
