#pragma once
// Full View: the picture the screen window shows, scaled to fit the screen in a temporary window
// of the class "FullView", until the user clicks.
#include "app/common/fit_to_screen.h"
#include "engine/data/draw_state.h"
#include "win16.h"

// The full view's client size and position on the screen (see FitToScreen).
using FullViewPlacement = ScreenPlacement;

// Shows the full view (with the grid's lines at their scaled places over the depth and strip
// views) and waits for a click. A selected area is merged first. 1, or 0 after a message.
int FullView(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance);
