/*
 * Turns the pointer into client points and matrix cells for loops that track the mouse themselves.
 * A ScreenView is a snapshot, so a caller must read it again after ScrollToward has moved the
 * view.
 */
#include "screen_pointer.h"

#include "app/common/screen_attr.h"

int ReadScreenView(const DRAW_STATE& DrawState, ScreenView& view)
{
    GetClientRect(DrawState.hScreen, &view.client);
    if (DrawState.DisplaySize == ZOOM_IN) {
        view.nStartX = DrawState.nZoomStartX;
        view.nStartY = DrawState.nZoomStartY;
        view.nDivider = 8;
        return 1;
    }
    // The attributes are held only while the origin is copied; each successful lock needs the
    // unlock below.
    const SCREENATTR* attr = LockScreenAttr(DrawState.hScreen);
    if (attr == nullptr) {
        return 0;  // reported by the lock
    }
    view.nStartX = attr->nStartX;
    view.nStartY = attr->nStartY;
    view.nDivider = 1;
    UnLockScreenAttr(DrawState.hScreen);
    return 1;
}

POINT ScreenPointer(const DRAW_STATE& DrawState)
{
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(DrawState.hScreen, &point);
    return point;
}

bool InsideClient(const RECT& client, POINT point)
{
    return point.x >= client.left && point.x <= client.right && point.y >= client.top && point.y <= client.bottom;
}

Cell CellAt(const ScreenView& view, POINT point)
{
    // With a zoomed view starting at cell 10, pixel 45 gives 45 / 8 + 10 = 15.
    return Cell{(point.x - view.client.left) / view.nDivider + view.nStartX,
                (point.y - view.client.top) / view.nDivider + view.nStartY};
}

void ScrollToward(const DRAW_STATE& DrawState, const RECT& client, POINT point)
{
    // The axes are tested separately, so a pointer past a corner scrolls both ways. The strict
    // comparisons complement InsideClient: a point on an edge does not scroll.
    if (point.x < client.left) {
        SendMessage(DrawState.hScreen, WM_HSCROLL, SB_LINEUP, 0);
    } else if (point.x > client.right) {
        SendMessage(DrawState.hScreen, WM_HSCROLL, SB_LINEDOWN, 0);
    }
    if (point.y < client.top) {
        SendMessage(DrawState.hScreen, WM_VSCROLL, SB_LINEUP, 0);
    } else if (point.y > client.bottom) {
        SendMessage(DrawState.hScreen, WM_VSCROLL, SB_LINEDOWN, 0);
    }
}
