#pragma once
// The screen window's attribute record SCREENATTR, kept in a movable block whose handle is the
// window's word 0, and the seven words of the window's extra bytes. Whoever reads or writes the
// record locks it with LockScreenAttr, copies what it needs and unlocks at once.
#include "win16.h"

#include <cstdint>

struct DRAW_STATE;

struct SCREENATTR {
    std::int16_t nBMWidth = 0;  // width in pixels of the bitmap shown
    std::int16_t nBMHeight = 0; // height in pixels of the bitmap shown
    std::int16_t nStartX = 0;   // bitmap column at the client area's left edge (normal display)
    std::int16_t nStartY = 0;   // bitmap row at the client area's top edge (normal display)
    DRAW_STATE* DrawState = nullptr;
    HBITMAP hBitmap; // the view bitmap; owned by the design state, never deleted here
};

// Byte offsets of the window words (GetWindowWord / SetWindowWord on the screen window).
inline constexpr int kScreenWordAttr = 0;        // handle of the SCREENATTR block
inline constexpr int kScreenWordHScrollMax = 2;  // horizontal scroll maximum
inline constexpr int kScreenWordVScrollMax = 4;  // vertical scroll maximum
inline constexpr int kScreenWordHScrollPos = 6;  // horizontal position: pixels, or columns when zoomed
inline constexpr int kScreenWordVScrollPos = 8;  // vertical position: pixels, or rows when zoomed
inline constexpr int kScreenWordRangeOrder = 10; // 1 when the horizontal range was set first last time
inline constexpr int kScreenWordCursor = 12;     // index into the cursor table (screen_cursors.h)
inline constexpr int kScreenWindowExtraBytes = 14;

// The locked record of the screen window, or null after a message box ("Program Error" for a
// zero handle, "Memory Error" when the block cannot be locked).
SCREENATTR* LockScreenAttr(HWND hWnd);
// 1, or 0 after a message box when word 0 holds no handle.
int UnLockScreenAttr(HWND hWnd);
