#pragma once
// Presses on the design: the screen window reports a button press to the main window, which hands
// it here to start the current tool's interaction.
#include "engine/data/draw_state.h"
#include "win16.h"

// wParam is the button (1 left, 2 middle, 3 right); only the left button does anything. lParam is
// not used: the tools read the pointer themselves. hPanel is the tool panel. With an editing tool
// in the depth or strip view the state before the press becomes undoable first. 1, or 0 after a
// reported failure (the main window then ends the program).
int PROCESSSCREENACTION(HWND hWnd, WPARAM wParam, LPARAM lParam, DRAW_STATE& DrawState, HWND hPanel);
