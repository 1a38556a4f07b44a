/*
 * Converts between matrix cells and screen pixels for the area's drag loops, and puts temporary
 * marks on the screen window. An origin is a snapshot, so a loop that scrolls has to read it again
 * before converting another point or drawing a band. Bands are drawn straight onto the window and
 * never enter the view bitmap, which is why a repaint from that bitmap is enough to remove them.
 */
#include "area_screen.h"

#include "app/common/attribute_block.h"
#include "app/common/screen_protocol.h"
#include "engine/render/zoom_view.h"

namespace area_screen {

bool readOrigin(HWND hWnd, const DRAW_STATE& DrawState, ViewOrigin& origin, LPCSTR lockFailedText)
{
    if (DrawState.DisplaySize == ZOOM_IN) {
        // The zoomed origin needs no lock. With nZoomStartX 100, client x 20 falls in cell 20 / 8
        // + 100 = 102.
        origin = ViewOrigin{kZoomFactor, DrawState.nZoomStartX, DrawState.nZoomStartY};
        return true;
    }
    const auto* attributes = LockAttributeBlock<SCREENATTR>(
        hWnd, DrawState.hScreenMem, "Invalid screen attribute handle during Lock.", lockFailedText);
    if (!attributes) {
        return false;
    }
    origin = ViewOrigin{1, attributes->nStartX, attributes->nStartY};
    GlobalUnlock(DrawState.hScreenMem);
    return true;
}

bool leftButtonDown()
{
    return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0;
}

bool leftButtonPressed()
{
    return (GetAsyncKeyState(VK_LBUTTON) & 0x8001) != 0;
}

bool keyDown(int virtualKey)
{
    return (GetAsyncKeyState(virtualKey) & 0x8000) != 0;
}

void repaintAll(const DRAW_STATE& DrawState)
{
    SendMessage(DrawState.hScreen, kScreenRepaint, 0, 0);
}

void repaintClient(const DRAW_STATE& DrawState, int left, int top, int width, int height)
{
    if (width >= 256 || height >= 256) {
        repaintAll(DrawState);
        return;
    }
    SendMessage(DrawState.hScreen, kScreenRepaint, screenRepaintSize(width, height),
                MAKELPARAM(static_cast<WORD>(left), static_cast<WORD>(top)));
}

bool bandLargeEnough(const Band& band)
{
    // A band of 5 x 1 cells passes; 4 x 4 and 10 x 0 do not.
    return band.width > 0 && band.height > 0 && (band.width > 4 || band.height > 4);
}

void drawBand(const DRAW_STATE& DrawState, const ViewOrigin& origin, HPEN pen, const Band& band)
{
    const int d = origin.divider;
    const HDC dc = GetDC(DrawState.hScreen);
    const HPEN oldPen = SelectObject(dc, pen);
    // With the null brush Rectangle draws only the outline, so the design stays visible inside the
    // band.
    const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, d * (band.left - origin.x), d * (band.top - origin.y),
              d * (band.left + band.width - origin.x), d * (band.top + band.height - origin.y));
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    ReleaseDC(DrawState.hScreen, dc);
}

void eraseBand(const DRAW_STATE& DrawState, const ViewOrigin& origin, const Band& band)
{
    const int d = origin.divider;
    // When zoomed, a band 32 cells wide is already 256 pixels, so erasing it repaints the whole
    // client area.
    repaintClient(DrawState, d * (band.left - origin.x), d * (band.top - origin.y), d * band.width,
                  d * band.height);
}

HPEN createBandPen()
{
    return CreatePen(PS_SOLID, 1, RGB(0, 255, 255));
}

// Hourglasses may nest: an inner one saves the hourglass as its previous cursor, and only the
// outermost brings back the original.
Hourglass::Hourglass(const DRAW_STATE& DrawState)
    : hScreen_(DrawState.hScreen), previous_(SetScreenCursorCode(DrawState.hScreen, kCursorHourglass))
{
}

Hourglass::~Hourglass()
{
    SetScreenCursorCode(hScreen_, previous_);
}

} // namespace area_screen
