#include "area_redraw.h"

#include "app/views/views.h"
#include "area_screen.h"
#include "view_redraw.h"

namespace area_redraw {

namespace {

// The largest rectangle the view update renders in one go; a larger one rebuilds the whole view.
constexpr int kLargestUpdateSide = 280;

} // namespace

int redrawCells(HWND hWnd, DRAW_STATE& DrawState, const RECT& changed)
{
    if (DrawState.DisplaySize == ZOOM_IN) {
        return DrawZoomIn(hWnd, DrawState, DrawState.nZoomStartX, DrawState.nZoomStartY);
    }
    int x = changed.left;
    int y = changed.top;
    int width = changed.right - changed.left;
    int height = changed.bottom - changed.top;
    if (width <= 0 || height <= 0) {
        return 1;
    }
    if (width > kLargestUpdateSide || height > kLargestUpdateSide) {
        return DrawUpdate(hWnd, DrawState);
    }
    // Rendering only the changed cells keeps a drop on a large design as quick as on a small one.
    area_screen::ViewOrigin origin;
    if (!UPDATEBITMAP(hWnd, DrawState, x, y, width, height) || !area_screen::readOrigin(hWnd, DrawState, origin)) {
        return 0;
    }
    area_screen::repaintClient(DrawState, x - origin.x, y - origin.y, width, height);
    return 1;
}

} // namespace area_redraw
