#pragma once
// The main window: its class and its window procedure, the program's dispatcher.
#include "engine/data/draw_state.h"
#include "win16.h"

// Registers the main window class "relivo" for hInstance; the result of the registration.
BOOL RegisterMainWindowClass(HINSTANCE hInstance);

// The window procedure. Its namespace keeps its name apart from the window system's WNDPROC type.
namespace main_window {
LRESULT WNDPROC(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
}

// A key pressed on the main or the screen window: the up and down arrows step the drawing height
// while either is held; other keys go to a text entry in progress. 1, or 0 when the text tool
// failed fatally.
int ProcessKeyDown(HWND hWnd, HWND hPanel, DRAW_STATE& DrawState, WPARAM key, LPARAM keyData);
