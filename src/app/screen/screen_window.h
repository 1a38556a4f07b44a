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
#include "app/screen/screen_attr.h"
#include "app/screen/screen_cursors.h"
#include "win16.h"

struct DRAW_STATE;

// Class name of the screen window.
inline constexpr char gszScreenName[] = "Screen";

// To the screen window. wParam: the SCREENATTR handle. Takes the (new) view bitmap, updates the
// scroll ranges and repaints everything.
inline constexpr UINT kScreenAttach = WM_USER;
// To the screen window. wParam 0: repaint the whole client area now. Otherwise width in the low
// byte and height in the high byte of wParam, left and top in the low and high word of lParam:
// repaint that client rectangle now.
inline constexpr UINT kScreenRepaint = WM_USER + 1;
// From the screen window to its parent: a button went down on the design. wParam 1 left,
// 2 middle, 3 right; lParam the client position (x low word, y high word).
inline constexpr UINT kScreenPress = WM_USER + 2;
// To the screen window: show the cursor whose index is in word 12 at once.
inline constexpr UINT kScreenApplyCursor = WM_USER + 3;

inline constexpr WPARAM kPressLeft = 1;
inline constexpr WPARAM kPressMiddle = 2;
inline constexpr WPARAM kPressRight = 3;

// wParam of kScreenRepaint for a rectangle of 1..255 x 1..255 pixels.
constexpr WPARAM screenRepaintSize(int width, int height)
{
    return static_cast<WPARAM>(((height & 0xFF) << 8) | (width & 0xFF));
}

// Registers the class "Screen". The result of the registration.
BOOL REGISTERSCREENCLASS(HINSTANCE hInstance);
LRESULT SCREENWNDFN(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// Stores a cursor index in word 12 and applies it at once; returns the index that was there, so
// a long operation can show the hourglass and put the old cursor back afterwards.
int SetScreenCursorCode(HWND hScreen, int index);

// The part of the text tool that the screen window calls while it scrolls. It is handed the
// screen window and the design state and returns 1, or 0 after reporting a failure. When it is not
// installed it is skipped.
struct ScreenCallbacks {
    // Moves the text caret with the view.
    int (*UpdateCaret)(HWND hWnd, DRAW_STATE& DrawState) = nullptr;
};
// Installs the callbacks (the program does this once at start-up) and returns the previous ones.
ScreenCallbacks SetScreenCallbacks(const ScreenCallbacks& callbacks);
