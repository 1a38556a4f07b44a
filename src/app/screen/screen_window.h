#pragma once
// The screen window: the child of the main window that shows the current view bitmap, scrolls it,
// repaints parts of it on request, chooses the mouse cursor and passes presses and keys to the
// main window. It never changes the design.
//
// How the rest of the program talks to it:
//   - start-up registers the class, allocates the SCREENATTR block, creates the window and sends
//     kScreenAttach with the block's handle;
//   - a view renderer fills nBMWidth, nBMHeight and hBitmap of SCREENATTR and sends kScreenAttach;
//   - painters send kScreenRepaint (whole client, or one rectangle);
//   - cursor changes go through SetScreenCursorCode (or word 12 and kScreenApplyCursor);
//   - the main window receives kScreenPress for every button press and the screen's key-downs.
#include "app/common/screen_attr.h"
#include "app/common/screen_protocol.h"
#include "app/screen/screen_cursors.h"
#include "win16.h"

struct DRAW_STATE;

// Class name of the screen window.
inline constexpr char gszScreenName[] = "Screen";

// Registers the class "Screen". The result of the registration.
BOOL REGISTERSCREENCLASS(HINSTANCE hInstance);
LRESULT SCREENWNDFN(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
