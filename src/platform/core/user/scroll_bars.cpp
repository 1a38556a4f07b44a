// The standard scroll bars of a window. A range of min == max hides the bar, which gives its room
// to the client area (and sends WM_SIZE); any other range shows it.
#include "user_state.h"

#include <algorithm>

namespace platform::user {
namespace {

// Accepts a single bar only: SB_BOTH, like an unknown window, gives nullptr. The result points
// into the Window and must not be kept beyond its life.
ScrollBar* scrollBarOf(HWND window, int bar)
{
    Window* found = findWindow(window);
    if (!found || (bar != SB_HORZ && bar != SB_VERT)) {
        return nullptr;
    }
    return bar == SB_HORZ ? &found->horizontal : &found->vertical;
}

}  // namespace
}  // namespace platform::user

using namespace platform::user;

void SetScrollRange(HWND window, int bar, int minPos, int maxPos, BOOL)
{
    ScrollBar* scrollBar = scrollBarOf(window, bar);
    if (!scrollBar) {
        return;
    }
    scrollBar->minPos = minPos;
    // A maximum below the minimum is raised to it (10 to 5 is stored as 10 to 10), because
    // std::clamp below requires ordered bounds.
    scrollBar->maxPos = std::max(minPos, maxPos);
    scrollBar->pos = std::clamp(scrollBar->pos, scrollBar->minPos, scrollBar->maxPos);
    Window* found = findWindow(window);
    const bool visible = minPos != maxPos;
    // The new range and position are stored first, so a WM_SIZE handler run by the visibility
    // change already reads them.
    if (scrollBar->visible != visible) {
        setScrollBarVisible(*found, bar, visible);
    } else {
        notifyChanged(window);
    }
}

void GetScrollRange(HWND window, int bar, int* minPos, int* maxPos)
{
    const ScrollBar* scrollBar = scrollBarOf(window, bar);
    // Either pointer may be null; an unknown window or bar reports 0 for both limits.
    if (minPos) {
        *minPos = scrollBar ? scrollBar->minPos : 0;
    }
    if (maxPos) {
        *maxPos = scrollBar ? scrollBar->maxPos : 0;
    }
}

int SetScrollPos(HWND window, int bar, int pos, BOOL)
{
    ScrollBar* scrollBar = scrollBarOf(window, bar);
    if (!scrollBar) {
        return 0;
    }
    const int old = scrollBar->pos;
    // Out-of-range positions are clamped, not refused: in a range of 0 to 100, 150 is stored as
    // 100. The caller gets the previous position.
    scrollBar->pos = std::clamp(pos, scrollBar->minPos, scrollBar->maxPos);
    notifyChanged(window);
    return old;
}

int GetScrollPos(HWND window, int bar)
{
    const ScrollBar* scrollBar = scrollBarOf(window, bar);
    return scrollBar ? scrollBar->pos : 0;
}

void ShowScrollBar(HWND window, int bar, BOOL show)
{
    Window* found = findWindow(window);
    if (!found) {
        return;
    }
    if (bar == SB_HORZ || bar == SB_BOTH) {
        setScrollBarVisible(*found, SB_HORZ, show != FALSE);
    }
    // Looked up again because changing the horizontal bar can send WM_SIZE, and its handler may
    // destroy the window.
    if ((found = findWindow(window)) && (bar == SB_VERT || bar == SB_BOTH)) {
        setScrollBarVisible(*found, SB_VERT, show != FALSE);
    }
}

void SetScrollPage(HWND window, int bar, int page, BOOL)
{
    ScrollBar* scrollBar = scrollBarOf(window, bar);
    // Negative pages count as 0, and an unchanged page returns early to spare the backend a
    // needless notification.
    if (!scrollBar || scrollBar->page == std::max(page, 0)) {
        return;
    }
    scrollBar->page = std::max(page, 0);
    notifyChanged(window);
}

int GetScrollPage(HWND window, int bar)
{
    const ScrollBar* scrollBar = scrollBarOf(window, bar);
    return scrollBar ? scrollBar->page : 0;
}
