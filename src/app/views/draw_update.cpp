// Redrawing whichever view is current, under the hourglass.
#include "app/common/screen_protocol.h"
#include "live_view.h"
#include "views.h"

namespace {

int drawCurrentView(HWND hWnd, DRAW_STATE& DrawState)
{
    if (DrawState.DisplaySize == ZOOM_IN) {
        return DrawZoomIn(hWnd, DrawState, DrawState.nZoomStartX, DrawState.nZoomStartY);
    }
    switch (DrawState.Display) {
    case TWOD_BM:
        return DrawTwoDim(hWnd, DrawState);
    case RELIVO_BM:
        return DrawThreeDim(hWnd, DrawState);
    case STRIP_BM:
        return DrawRandom(hWnd, DrawState);
    case NONE:
        break;
    }
    return 1;
}

} // namespace

int DrawUpdate(HWND hWnd, DRAW_STATE& DrawState)
{
    const int savedCursor = SetScreenCursorCode(DrawState.hScreen, kCursorHourglass);
    const int drawn = drawCurrentView(hWnd, DrawState);
    SetScreenCursorCode(DrawState.hScreen, savedCursor);
    // Whatever made the whole view be drawn again may have changed the design.
    LiveStereogramDesignChanged();
    return drawn;
}
