#pragma once
// The screen window's cursor table: the index other parts of the program store in window word 12
// (kScreenWordCursor) and the cursor each index stands for.
#include "app/common/screen_protocol.h"
#include "win16.h"

struct DRAW_STATE;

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
