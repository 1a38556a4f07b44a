#pragma once
// The display focus: the range of heights the depth view spreads over its grey ramp, chosen in
// the height range dialog over the template "FOCUS" with two spins of 0..255 (heights at or below
// LOW show black, at or above HIGH white).
#include "app/common/height_range_dialog.h"
#include "engine/data/draw_state.h"
#include "win16.h"

namespace focus_dialog = height_range_dialog;

// Runs the dialog over the design state's nLowShow and nHighShow. (Not the window manager's
// SetFocus(HWND): this one takes the design state.) 1 when OK changed the focus, 0 when it did
// not, -1 after a memory failure (reported), which ends the program.
int SetFocus(HWND hWnd, HINSTANCE hInstance, DRAW_STATE& DrawState);
