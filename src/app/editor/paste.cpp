// Placing a copy or an object with the mouse: its picture follows the pointer over the screen
// window until a click drops it there as a new floating area.
#include "app/editor/area.h"
#include "app/editor/area_screen.h"
#include "app/editor/screen_pointer.h"
#include "app/editor/clipboard.h"

#include <algorithm>

using namespace area_screen;

namespace {

// The click that placed the picture is not also a press on the design or the main window.
void removePendingClicks(HWND window)
{
    MSG message;
    // The filter takes only left-button presses and the loop runs until none is queued, so other
    // messages stay where they are.
    while (PeekMessage(&message, window, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE)) {
    }
}

} // namespace

// Runs its own loop that polls the mouse: the picture is drawn straight onto the screen window,
// follows the pointer, and on the next left press PASTEAREA gets the cell last under it. Returns 1
// also when nothing was placed, 0 only after a failure.
int Paste(HWND hWnd, DRAW_STATE& DrawState, BOOL bIsObject)
{
    COPY_PASTE& area = DrawState.CopyPaste;
    const DATA_MATRIX& data = bIsObject ? area.ObjectData : area.CopyData;
    const BOOL stripData = bIsObject ? area.bStripObject : area.bStripCopy;
    ViewOrigin origin;
    if (!readOrigin(hWnd, DrawState, origin, "Can't lock memory for screen attributes")) {
        return 0;
    }
    const DATA_MATRIX& design = DrawState.Display == TWOD_BM ? *DrawState.RelivoData : *DrawState.RandomDots;
    const int designWidth = design.uWidth;
    const int designHeight = design.uHeight;
    if (!MAKEBITMAP(hWnd, DrawState, data, stripData)) {
        return 0;
    }
    RECT client;
    GetClientRect(DrawState.hScreen, &client);
    const int d = origin.divider;
    // Size in pixels, cut to the client area: 100 cells at a divider of 8 want 800, but a client
    // 640 wide gives 641.
    const int w = std::min(static_cast<int>(data.uWidth) * d, client.right - client.left + 1);
    const int h = std::min(static_cast<int>(data.uHeight) * d, client.bottom - client.top + 1);

    // The button may still be down on entry; without this wait that press would place the picture
    // at once.
    while (leftButtonDown()) {
    }
    const HDC screenDc = GetDC(DrawState.hScreen);
    const HDC imageDc = CreateCompatibleDC(screenDc);
    const HBITMAP oldBitmap = SelectObject(imageDc, area.hBitmap);
    const DWORD rop = DrawState.Display == TWOD_BM ? SRCPAINT : SRCCOPY;
    bool shown = false;
    // Until the pointer has entered the window once, a position outside it does not scroll the
    // view.
    bool beenInside = false;
    POINT old{};
    int cellX = 0;
    int cellY = 0;
    bool failed = false;
    while (!leftButtonPressed()) {
        POINT p = ScreenPointer(DrawState);
        if (d > 1) {
            // Snaps to a multiple of the cell size: with d at 8, pixel 29 becomes 24.
            p.x = static_cast<std::int16_t>(p.x / d * d);
            p.y = static_cast<std::int16_t>(p.y / d * d);
        }
        if (InsideClient(client, p)) {
            beenInside = true;
            cellX = origin.cellX(p.x);
            cellY = origin.cellY(p.y);
            if (!shown || p.x != old.x || p.y != old.y) {
                if (shown) {
                    repaintClient(DrawState, old.x, old.y, w, h);
                }
                BitBlt(screenDc, p.x, p.y, w, h, imageDc, 0, 0, rop);
                old = p;
                shown = true;
            }
        } else if (beenInside) {
            // Erased before the scroll, because old is a client position and would not match the
            // moved view.
            if (shown) {
                repaintClient(DrawState, old.x, old.y, w, h);
                shown = false;
            }
            ScrollToward(DrawState, client, p);
            if (!readOrigin(hWnd, DrawState, origin)) {
                // Leaves the loop instead of returning, so that the device contexts below are
                // still released.
                failed = true;
                break;
            }
        }
    }
    if (shown && DrawState.Display == TWOD_BM) {
        BitBlt(screenDc, old.x, old.y, w, h, imageDc, 0, 0, SRCCOPY);
    }
    SelectObject(imageDc, oldBitmap);
    DeleteDC(imageDc);
    ReleaseDC(DrawState.hScreen, screenDc);
    if (failed) {
        return 0;
    }
    // A press while the pointer is outside finds the picture already erased, so nothing is placed.
    if (shown) {
        if (cellX > designWidth || cellY > designHeight) {
            repaintAll(DrawState);
        } else {
            const Hourglass hourglass(DrawState);
            if (!PASTEAREA(hWnd, DrawState, cellX, cellY, bIsObject)) {
                return 0;
            }
        }
        removePendingClicks(hWnd);
        removePendingClicks(DrawState.hScreen);
    }
    return 1;
}
