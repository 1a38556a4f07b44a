#pragma once
// The screen window's own operations and the state its module keeps. Internal to app/screen:
// the rest of the program reaches the window through its messages (screen_window.h).
#include "app/screen/screen_cursors.h"
#include "app/screen/screen_window.h"
#include "win16.h"

struct DRAW_STATE;

// Paints the client rectangle from the view bitmap, white beyond it, then the selected area.
// 1, or 0 when the attributes cannot be locked or the area cannot be drawn.
int PaintScreen(HWND hWnd, const RECT& rUpdateRect);
// Repaints now: the whole client for wParam 0, else the rectangle wParam and lParam describe.
// 1, or 0 after reporting "Problem Painting Screen".
int ProcessUpdate(HWND hWnd, WPARAM wParam, LPARAM lParam);
// Sets the scroll ranges and positions for the bitmap (or zoomed matrix) and the client size.
// 1, or 0 when the attributes cannot be locked.
int UpdateScrollSize(HWND hWnd);
// Line, page and thumb-position scrolling. 1, or 0 on failure.
int ProcessHScroll(HWND hWnd, WPARAM code, int position);
int ProcessVScroll(HWND hWnd, WPARAM code, int position);
// The mouse wheel: `delta` as WM_MOUSEWHEEL gives it (120 a notch), sideways for WM_MOUSEHWHEEL or
// with Shift held. 1, or 0 on failure.
int ProcessWheel(HWND hWnd, int delta, bool horizontal);

namespace screen_detail {

// The module's state. There is one screen window; its creation loads the cursors and forgets any
// earlier design state, its attachment (kScreenAttach) takes the design state.
struct ScreenModule {
    DRAW_STATE* DrawState = nullptr;
    HCURSOR phCursor[kCursorTableSize] = {};
    // Set while UpdateScrollSize changes the ranges: the size messages that showing or hiding a
    // bar sends then are the scroll sizing's own business.
    bool settingScrollRanges = false;
};
ScreenModule& screenModule();

// Sets the scroll bars as UpdateScrollSize does, without redrawing. `zoomedViewStale` tells
// whether the zoomed view needs drawing again: a bar came or went (so the client size changed)
// or a zoom start was clamped.
int updateScrollBars(HWND hWnd, bool* zoomedViewStale);
// Redraws the zoomed view at the scroll position of words 6 and 8. 1, or 0 on failure.
int redrawZoomedView(HWND hWnd, DRAW_STATE& DrawState);
// Reports a paint failure on the screen window.
void reportPaintProblem(HWND hWnd);

} // namespace screen_detail
