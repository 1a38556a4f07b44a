// The area's picture over the view, and the commands that resample or transform it.
#include "app/views/live_view.h"
#include "app/editor/area.h"
#include "app/editor/area_redraw.h"
#include "app/editor/area_screen.h"
#include "app/views/views.h"
#include "engine/editor/area_picture.h"

#include <algorithm>

using namespace area_screen;

// Builds the pixels first, so a failure there leaves the earlier picture in place. The frame is
// drawn into the bitmap itself and therefore travels with the picture whenever it is copied to the
// screen.
int MAKEBITMAP(HWND hWnd, DRAW_STATE& DrawState, const DATA_MATRIX& Data, BOOL bStripCopy)
{
    const Hourglass hourglass(DrawState);
    BIT_MAP bits;
    if (!BuildAreaPicture(hWnd, DrawState, Data, bStripCopy, bits)) {
        return 0;
    }
    COPY_PASTE& area = DrawState.CopyPaste;
    if (area.hBitmap) {
        DeleteObject(area.hBitmap);
        // Cleared before the new bitmap is created: if that fails, no deleted handle stays behind,
        // and REDRAWAREABORDER finds nothing to draw.
        area.hBitmap = HBITMAP{};
    }
    HBITMAP created;
    if (!CREATE16COLORBM(hWnd, created, bits.uWidth, bits.uHeight, 4, bits.lpBitdata, DrawState)) {
        return 0;
    }
    area.hBitmap = created;
    const HDC screenDc = GetDC(hWnd);
    const HDC dc = CreateCompatibleDC(screenDc);
    ReleaseDC(hWnd, screenDc);
    const HBITMAP oldBitmap = SelectObject(dc, created);
    const HPEN pen = createBandPen();
    const HPEN oldPen = SelectObject(dc, pen);
    const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, 0, 0, bits.uWidth, bits.uHeight);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    // The bitmap must leave this device context before REDRAWAREABORDER can select it into its
    // own, and the pen must be deselected before it is deleted.
    SelectObject(dc, oldBitmap);
    DeleteObject(pen);
    DeleteDC(dc);
    return 1;
}

int REDRAWAREABORDER(HWND hWnd, DRAW_STATE& DrawState, int bIsMove)
{
    // The live stereogram shows the area where it is now, as dropping it would put it.
    LiveStereogramAreaMoved();
    const COPY_PASTE& area = DrawState.CopyPaste;
    if (!area.hBitmap) {
        return 1;
    }
    ViewOrigin origin;
    if (!readOrigin(hWnd, DrawState, origin)) {
        return 0;
    }
    const int d = origin.divider;
    RECT client;
    GetClientRect(DrawState.hScreen, &client);
    // With nAreaX 5, origin.x 8 and divider 8, left is -24. Then skipX is 24, left becomes 0, and
    // a 160 pixel wide picture is copied from its column 24 with at most 136 pixels.
    int left = (area.nAreaX - origin.x) * d;
    int top = (area.nAreaY - origin.y) * d;
    int width = area.nAreaWidth * d;
    int height = area.nAreaHeight * d;
    // What hangs over the left or top edge is cut off.
    const int skipX = left < 0 ? -left : 0;
    const int skipY = top < 0 ? -top : 0;
    left += skipX;
    top += skipY;
    width = std::min(width - skipX, client.right - left + 1);
    height = std::min(height - skipY, client.bottom - top + 1);
    // An area scrolled wholly out of view ends here, which counts as success.
    if (width <= 0 || height <= 0) {
        return 1;
    }
    const DWORD rop = bIsMove && DrawState.Display == TWOD_BM ? SRCPAINT : SRCCOPY;
    const HDC screenDc = GetDC(DrawState.hScreen);
    const HDC dc = CreateCompatibleDC(screenDc);
    const HBITMAP oldBitmap = SelectObject(dc, area.hBitmap);
    BitBlt(screenDc, left, top, width, height, dc, skipX, skipY, rop);
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
    ReleaseDC(DrawState.hScreen, screenDc);
    return 1;
}

int MODIFYAREA(HWND hWnd, DRAW_STATE& DrawState)
{
    const Hourglass hourglass(DrawState);
    return ResampleArea(hWnd, DrawState);
}

int FLIPROTATEORINVERTAREA(HWND hWnd, DRAW_STATE& DrawState, WPARAM wParam)
{
    // The menu command number is itself the AreaTransform value, so this range check has to
    // precede the cast. Other commands change nothing and return 1.
    if (wParam < static_cast<WPARAM>(AreaTransform::FlipVertically) ||
        wParam > static_cast<WPARAM>(AreaTransform::Invert)) {
        return 1;
    }
    const Hourglass hourglass(DrawState);
    if (!TransformArea(hWnd, DrawState, static_cast<AreaTransform>(wParam)) ||
        !MAKEBITMAP(hWnd, DrawState, DrawState.CopyPaste.AreaData, 1) ||
        !REDRAWAREABORDER(hWnd, DrawState, 0)) {
        return 0;
    }
    // Clears what the previous picture left where the new one does not cover it, in case the
    // transform changed the area's shape.
    repaintAll(DrawState);
    return 1;
}

int REMOVEAREA(HWND hWnd, DRAW_STATE& DrawState)
{
    if (!DrawState.CopyPaste.bAreaSelected) {
        return 1;
    }
    RECT changed;
    // Fills changed with the cells to redraw, so it must run before redrawCells.
    MergeFloatingArea(DrawState, changed);
    if (!area_redraw::redrawCells(hWnd, DrawState, changed)) {
        return 0;
    }
    // At normal size redrawCells may repaint only the changed cells, or nothing if there are none.
    // The full repaint also removes the parts of the picture and its frame that lay elsewhere.
    repaintAll(DrawState);
    return 1;
}
