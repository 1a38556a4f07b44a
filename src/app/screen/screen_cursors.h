#pragma once
// The screen window's cursor table: the index other parts of the program store in window word 12
// (kScreenWordCursor) and the cursor each index stands for.
#include "win16.h"

struct DRAW_STATE;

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
inline constexpr int kLoadedCursors = 29;      // indices 0..28 are loaded
inline constexpr int kCursorTableSize = 30;

// Loads the 29 cursors into phCursor: the system's own and the program's cursor resources of
// `instance` by name. A resource that cannot be loaded is replaced by the arrow, so a cursor
// index never leaves the mouse without a cursor.
void LoadScreenCursors(HINSTANCE instance, HCURSOR (&phCursor)[kCursorTableSize]);

// The cursor index for matrix point (bx, by) over the selected area of COPY_PASTE: a sizing
// cursor within 2 cells of an edge, the hand further inside, `outsideIndex` outside the area.
int ChooseAreaCursor(const DRAW_STATE& DrawState, int bx, int by, int outsideIndex);

// Sets the cursor for client point (nXLoc, nYLoc) while an area is selected. 1, or 0 (after a
// message) when the attributes cannot be locked; the cursor is then left as it was.
int SetScreenCursor(HWND hWnd, DRAW_STATE& DrawState, int nXLoc, int nYLoc,
                    const HCURSOR (&phCursor)[kCursorTableSize]);

// The cursor of a table index; indices outside the loaded ones give the arrow.
HCURSOR ScreenCursorAt(const HCURSOR (&phCursor)[kCursorTableSize], int index);
