// The eight-times magnified view.
#include "engine/render/zoom_view.h"

#include "views.h"

int DrawZoomIn(HWND hWnd, DRAW_STATE& DrawState, int nStartX, int nStartY)
{
    RECT client;
    GetClientRect(DrawState.hScreen, &client);
    if (!BuildZoomInView(hWnd, DrawState, nStartX, nStartY, client.right - client.left,
                         client.bottom - client.top, DrawState.BitMap)) {
        return 0;
    }
    // Origin and display size are stored only after a successful build, so a failed one leaves
    // them as the caller had them. DrawBitmapScreen then runs with the new values in place.
    DrawState.nZoomStartX = static_cast<std::int16_t>(nStartX);
    DrawState.nZoomStartY = static_cast<std::int16_t>(nStartY);
    DrawState.DisplaySize = ZOOM_IN;
    const int shown = DrawBitmapScreen(hWnd, DrawState);
    DrawState.BitMap.DeallocBM();
    return shown;
}
