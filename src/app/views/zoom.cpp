// ZoomIn's band, Zoom Out and the zoomed display's menu.
#include "zoom.h"

#include "app/views/view_menu.h"
#include "app/views/views.h"
#include "app/common/screen_attr.h"
#include "app/common/screen_protocol.h"
#include "app/common/command_ids.h"
#include "engine/render/zoom_view.h"

#include <algorithm>

namespace {

constexpr COLORREF kBandColour = RGB(0, 255, 255);
constexpr int kLargestPastedSide = 100; // larger copied areas are not pasted into a zoomed view

bool leftButtonDown()
{
    return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0;
}

// Down now, or pressed since the last look: a click quicker than one poll still counts.
bool leftButtonPressed()
{
    return (GetAsyncKeyState(VK_LBUTTON) & 0x8001) != 0;
}

// The band's left (or top) edge for the cursor at `position`: kept inside the client area and on
// the picture shown from `pictureLeft` on.
int bandStart(int position, int bandSize, int clientEnd, int pictureEnd)
{
    int start = position;
    if (start + bandSize > clientEnd) {
        start = clientEnd - bandSize;
    }
    if (start + bandSize > pictureEnd) {
        start = pictureEnd - bandSize;
    }
    return std::max(start, 0);
}

// The screen window repaints the band's area from its bitmap.
void eraseBand(HWND screen, POINT band, int width, int height)
{
    if (width > 255 || height > 255) {
        SendMessage(screen, kScreenRepaint, 0, 0);
        return;
    }
    SendMessage(screen, kScreenRepaint, static_cast<WPARAM>(height * 256 + width),
                MAKELONG(static_cast<WORD>(band.x), static_cast<WORD>(band.y)));
}

void removePendingClicks(HWND window)
{
    MSG message;
    while (PeekMessage(&message, window, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE)) {
    }
}

struct PictureShown {
    int startX;
    int startY;
    int width;
    int height;
};

} // namespace

int ZoomIn(HWND hWnd, DRAW_STATE& DrawState)
{
    const auto* attributes = static_cast<const SCREENATTR*>(GlobalLock(DrawState.hScreenMem));
    if (!attributes) {
        MessageBox(hWnd, "Can't lock memory for screen attributes", "Memory Error", MB_OK | MB_ICONSTOP);
        return 0;
    }
    const PictureShown picture{attributes->nStartX, attributes->nStartY, attributes->nBMWidth,
                               attributes->nBMHeight};
    GlobalUnlock(DrawState.hScreenMem);

    const HWND screen = DrawState.hScreen;
    RECT client;
    GetClientRect(screen, &client);
    const int bandWidth = (client.right - client.left) / kZoomFactor;
    const int bandHeight = (client.bottom - client.top) / kZoomFactor;

    while (leftButtonDown()) {
    }
    const HDC dc = GetDC(screen);
    const HPEN pen = CreatePen(PS_SOLID, 1, kBandColour);
    const HPEN oldPen = SelectObject(dc, pen);
    const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
    bool drawn = false;
    POINT band;
    while (!leftButtonPressed()) {
        POINT cursor;
        GetCursorPos(&cursor);
        ScreenToClient(screen, &cursor);
        const bool inside = cursor.x >= client.left && cursor.x <= client.right && cursor.y >= client.top &&
                            cursor.y <= client.bottom;
        if (inside) {
            // One pixel of the unmagnified picture is one cell: the band stays on the picture.
            POINT placed;
            placed.x = static_cast<std::int16_t>(
                bandStart(cursor.x, bandWidth, client.right, picture.width - picture.startX));
            placed.y = static_cast<std::int16_t>(
                bandStart(cursor.y, bandHeight, client.bottom, picture.height - picture.startY));
            if (!drawn || placed.x != band.x || placed.y != band.y) {
                if (drawn) {
                    eraseBand(screen, band, bandWidth, bandHeight);
                }
                Rectangle(dc, placed.x, placed.y, placed.x + bandWidth, placed.y + bandHeight);
                band = placed;
                drawn = true;
            }
        } else if (drawn) {
            eraseBand(screen, band, bandWidth, bandHeight);
            drawn = false;
        }
    }
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    ReleaseDC(screen, dc);
    DeleteObject(pen);

    // The click that placed (or cancelled) the band is not a press on the design or the window.
    removePendingClicks(hWnd);
    removePendingClicks(screen);
    if (!drawn) {
        return 1;
    }
    DrawState.DisplaySize = ZOOM_IN;
    if (!DrawZoomIn(hWnd, DrawState, picture.startX + band.x, picture.startY + band.y)) {
        return 0;
    }
    SetZoomedMenu(DrawState);
    return 1;
}

int ZoomOut(HWND hWnd, DRAW_STATE& DrawState)
{
    DrawState.DisplaySize = NORMAL;
    return DrawUpdate(hWnd, DrawState);
}

void SetZoomedMenu(const DRAW_STATE& DrawState)
{
    using namespace command;
    using view_menu::setItems;
    setItems(DrawState.hMenu, {{kResize, false},
                               {kThreeDStrip, true},
                               {kAsTwoDimensions, true},
                               {kAsThreeDimensions, true},
                               {kZoomIn, false},
                               {kZoomOut, true},
                               {kFullView, false},
                               {kSetDisplayFocus, DrawState.Display == TWOD_BM},
                               {kGrid, true}});
    const COPY_PASTE& copy = DrawState.CopyPaste;
    // The size that counts is the copy's own: the floating area's fields describe whatever floats
    // now, or floated last.
    if (copy.bCopyArea &&
        (copy.CopyData.uWidth > kLargestPastedSide || copy.CopyData.uHeight > kLargestPastedSide)) {
        setItems(DrawState.hMenu, {{kPaste, false}});
    }
}

void KeepZoomOriginInside(DRAW_STATE& DrawState)
{
    if (DrawState.DisplaySize != ZOOM_IN) {
        return;
    }
    const DATA_MATRIX& shown = DrawState.Display == TWOD_BM ? *DrawState.RelivoData : *DrawState.RandomDots;
    const auto lastCell = [](int start, UINT side) {
        return static_cast<std::int16_t>(std::clamp(start, 0, static_cast<int>(side) - 1));
    };
    DrawState.nZoomStartX = lastCell(DrawState.nZoomStartX, shown.uWidth);
    DrawState.nZoomStartY = lastCell(DrawState.nZoomStartY, shown.uHeight);
}
