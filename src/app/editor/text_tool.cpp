// Opening and closing a text entry, and the caret that shows where the next character goes.
#include "app/editor/text_tool.h"
#include "app/common/attribute_block.h"
#include "app/common/screen_protocol.h"

#include <string>

namespace {

constexpr int kZoomDivider = 8;
constexpr int kZoomedCaretSize = 200;

bool isZoomed(const DRAW_STATE& DrawState) { return DrawState.DisplaySize == ZOOM_IN; }

// The scroll origin of the normal-size view, or false after the lock's report.
bool screenOrigin(const DRAW_STATE& DrawState, POINT* origin)
{
    // Used only at normal size; the zoomed view keeps its origin in DrawState and needs no lock.
    const SCREENATTR* attributes = LockScreenAttr(DrawState.hScreen);
    if (!attributes) {
        return false;
    }
    *origin = POINT{attributes->nStartX, attributes->nStartY};
    UnLockScreenAttr(DrawState.hScreen);
    return true;
}

// Loads the caret picture of this size and makes it the screen window's caret.
bool loadCaret(HWND hWnd, DRAW_STATE& DrawState, int size)
{
    // A size of 48 loads the bitmap resource named "crt48".
    const std::string name = "crt" + std::to_string(size);
    const HBITMAP picture = LoadBitmap(DrawState.hInstance, name.c_str());
    if (!picture) {
        ReportStop(hWnd, ("Can't load bitmap " + name).c_str(), "Program Error");
        return false;
    }
    // DrawState keeps the bitmap for as long as the caret uses it; releaseCaret deletes it.
    DrawState.TextAttr.hBitmap = picture;
    DrawState.TextAttr.nCaretSize = static_cast<std::int16_t>(size);
    // A caret made from a bitmap takes its size from it, so width and height are 0. It starts
    // hidden until ShowCaret.
    CreateCaret(DrawState.hScreen, picture, 0, 0);
    return true;
}

void releaseCaret(DRAW_STATE& DrawState)
{
    // The caret goes before the bitmap it is drawn from. Clearing the handle afterwards makes the
    // next UpdateCaret load a picture again.
    DestroyCaret();
    if (DrawState.TextAttr.hBitmap) {
        DeleteObject(DrawState.TextAttr.hBitmap);
    }
    DrawState.TextAttr.hBitmap = HBITMAP{};
}

}  // namespace

int CaretSize(const DRAW_STATE& DrawState)
{
    if (isZoomed(DrawState)) {
        return kZoomedCaretSize;
    }
    // A font size of 50 gives 48, 20 gives 16 and is raised to 32, and 150 gives 144 and is held
    // to 128.
    const int size = DrawState.TextAttr.nFontSize / 16 * 16;
    if (size < 32) {
        return 32;
    }
    return size >= 144 ? 128 : size;
}

int StartText(HWND hWnd, DRAW_STATE& DrawState, int nXLoc, int nYLoc)
{
    int x = 0;
    int y = 0;
    if (isZoomed(DrawState)) {
        x = nXLoc / kZoomDivider + DrawState.nZoomStartX;
        y = nYLoc / kZoomDivider + DrawState.nZoomStartY;
    } else {
        POINT origin;
        if (!screenOrigin(DrawState, &origin)) {
            return 0;
        }
        x = nXLoc + origin.x;
        y = nYLoc + origin.y;
    }
    const DATA_MATRIX& matrix = DrawState.Display == TWOD_BM ? *DrawState.RelivoData : *DrawState.RandomDots;
    // The casts turn a negative cell into a huge unsigned number, so one comparison per axis
    // covers both ends.
    if (static_cast<UINT>(x) >= matrix.uWidth || static_cast<UINT>(y) >= matrix.uHeight) {
        return 1;
    }
    // An entry may still be open here. Its caret is dropped so that UpdateCaret creates a fresh
    // one, shown once below.
    if (DrawState.TextAttr.hBitmap) {
        releaseCaret(DrawState);
    }
    TEXT_ATTR& text = DrawState.TextAttr;
    text.nCurXLoc = static_cast<std::int16_t>(x);
    text.nCurYLoc = static_cast<std::int16_t>(y);
    text.nLength = 0;
    // Must be set before UpdateCaret, which does nothing while no entry is open.
    DrawState.bTextOn = 1;
    if (!UpdateCaret(hWnd, DrawState)) {
        return 0;
    }
    ShowCaret(DrawState.hScreen);
    return 1;
}

int EndText(HWND /*hWnd*/, DRAW_STATE& DrawState)
{
    if (!DrawState.bTextOn) {
        return 1;
    }
    releaseCaret(DrawState);
    DrawState.bTextOn = 0;
    SendMessage(DrawState.hScreen, kScreenRepaint, 0, 0);
    return 1;
}

int UpdateCaret(HWND hWnd, DRAW_STATE& DrawState)
{
    if (!DrawState.bTextOn) {
        return 1;
    }
    const TEXT_ATTR& text = DrawState.TextAttr;
    POINT client;
    if (isZoomed(DrawState)) {
        // Cell 15 in a view starting at cell 10 lands at pixel (15 - 10) * 8 = 40.
        client.x = static_cast<std::int16_t>((text.nCurXLoc - DrawState.nZoomStartX) * kZoomDivider);
        client.y = static_cast<std::int16_t>((text.nCurYLoc - DrawState.nZoomStartY) * kZoomDivider);
    } else {
        POINT origin;
        if (!screenOrigin(DrawState, &origin)) {
            return 0;
        }
        client.x = static_cast<std::int16_t>(text.nCurXLoc - origin.x);
        client.y = static_cast<std::int16_t>(text.nCurYLoc - origin.y);
    }
    const int size = CaretSize(DrawState);
    // Only a new entry comes here without a picture, and StartText shows that caret itself after
    // this call.
    if (!text.hBitmap) {
        if (!loadCaret(hWnd, DrawState, size)) {
            return 0;
        }
    } else if (text.nCaretSize != size) {
        releaseCaret(DrawState);
        if (!loadCaret(hWnd, DrawState, size)) {
            return 0;
        }
        // The replacement caret is a new, hidden one, so it has to be shown again.
        ShowCaret(DrawState.hScreen);
    }
    SetCaretPos(client.x, client.y);
    SendMessage(DrawState.hScreen, kScreenRepaint, 0, 0);
    return 1;
}
