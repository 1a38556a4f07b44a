#pragma once
// The tool panel's commands applied to the design state: the tool, the drawing height, the brush
// shape, size and height (or colour), the brush footprint rebuilt for brush-type tools, and the
// screen window's cursor for the chosen tool.
#include "engine/data/draw_state.h"
#include "win16.h"

// The cursor index for a brush-type tool (BRUSH, KNIFE, LINEBRUSH, LINEKNIFE) with the current
// brush shape and size in the current display size.
int BrushCursorCode(const DRAW_STATE& DrawState);

// Applies a panel command (WM_USER from the panel: the command in wParam, the value in the low
// word of lParam). 1, or 0 when ending a text entry or dropping a floating area failed; the main window then ends the program.
int PROCESSPANELCOMMAND(HWND hWnd, WPARAM wParam, LPARAM lParam, DRAW_STATE& DrawState);
