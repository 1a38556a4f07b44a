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
