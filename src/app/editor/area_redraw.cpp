#include "area_redraw.h"

#include "app/views/views.h"

namespace area_redraw {

int redrawCells(HWND hWnd, DRAW_STATE& DrawState, const RECT& /*changed*/)
{
    if (DrawState.DisplaySize == ZOOM_IN) {
        return DrawZoomIn(hWnd, DrawState, DrawState.nZoomStartX, DrawState.nZoomStartY);
    }
    // FIXME: a rectangle of at most 280 x 280 cells is to be rendered on its own (UPDATEBITMAP)
    // once the stroke redraw exists; until then the whole view is rebuilt, which gives the same
    // pixels.
    return DrawUpdate(hWnd, DrawState);
}

} // namespace area_redraw
