#pragma once
// How the rest of the program talks to the screen window: its private messages, the cursor
// indices other parts store in its word 12, and the call that shows one of them. The window itself
// (class, procedure, scrolling, painting) lives in app/screen; only this protocol is shared.
#include "app/common/screen_attr.h"
#include "win16.h"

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

// Cursor indices (the screen window's cursor table, loaded by app/screen).
inline constexpr int kCursorArrow = 0;         // normal state, arrow tool
inline constexpr int kCursorHourglass = 1;     // long operations
inline constexpr int kCursorFill = 2;          // "fillcur"
inline constexpr int kCursorSquareBrush = 3;   // "sqrcur1".."sqrcur8": 3 + brush size index
inline constexpr int kCursorRoundBrush = 11;   // "rndcur1".."rndcur8": 11 + brush size index
inline constexpr int kCursorZoomBrush = 19;    // "zbrush"
inline constexpr int kCursorZoomKnife = 20;    // "zknife"
inline constexpr int kCursorZoomBigBrush = 21; // "zbigbr"
inline constexpr int kCursorZoomBigKnife = 22; // "zbigkn"
inline constexpr int kCursorText = 23;         // "text"
inline constexpr int kCursorSizeNS = 24;       // top or bottom edge of a selected area
inline constexpr int kCursorSizeWE = 25;       // left or right edge
inline constexpr int kCursorSizeNESW = 26;     // top-right or bottom-left corner
inline constexpr int kCursorSizeNWSE = 27;     // top-left or bottom-right corner
inline constexpr int kCursorHand = 28;         // inside a selected area: move it

// Stores a cursor index in word 12 and applies it at once; returns the index that was there, so
// a long operation can show the hourglass and put the old cursor back afterwards.
int SetScreenCursorCode(HWND hScreen, int index);
