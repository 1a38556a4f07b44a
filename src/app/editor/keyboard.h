#pragma once
// The keys the main and the screen window pass on to the editor.
#include "engine/data/draw_state.h"
#include "win16.h"

// A key pressed on the main or the screen window: the up and down arrows step the drawing height
// while either is held; other keys go to a text entry in progress. 1, or 0 when the text tool
// failed fatally.
int ProcessKeyDown(HWND hWnd, HWND hPanel, DRAW_STATE& DrawState, WPARAM key, LPARAM keyData);
