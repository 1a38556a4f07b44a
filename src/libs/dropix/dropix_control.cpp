// The "Dropix" pull-down control: a caption button over a white box with the chosen item's
// picture. A press released on the button opens the pop-up (dropix_popup.cpp); a confirmed new
// choice comes back as the pop-up's command 100, after which the control shows the new picture and
// notifies its parent.
//
// What it does not do: no keyboard input (the dialog manager treats it as a static control), no
// focus mark, no tracking of the pointer while the button is held.
#include "dropix_library.h"

#include <algorithm>
#include <cstring>

namespace dropix {
namespace {

constexpr UINT kControlClassStyle = CS_VREDRAW | CS_HREDRAW | CS_GLOBALCLASS;

// The caption button: drawn at (1, 1), 40 x 21; a press counts on it within these inclusive
// bounds.
constexpr int kButtonX = 1;
constexpr int kButtonY = 1;
constexpr int kButtonWidth = 40;
constexpr int kButtonHeight = 21;
constexpr int kButtonHitRight = 41;
constexpr int kButtonHitBottom = 22;
// The caption moves one pixel right and down while the button is held.
constexpr RECT kCaptionUp{2, 2, 40, 21};
constexpr RECT kCaptionDown{3, 3, 41, 22};
// Top-left of the item picture: the centre of the white box.
constexpr int kItemX = 13;
constexpr int kItemY = 26;

// Copies a block of `bitmap` to the control's window.
void drawBitmap(HWND control, HBITMAP bitmap, int x, int y, int width, int height, int xSrc, int ySrc)
{
    const HDC dc = GetDC(control);
    const HDC memory = CreateCompatibleDC(dc);
    if (const HBITMAP previous = SelectObject(memory, bitmap)) {
        BitBlt(dc, x, y, width, height, memory, xSrc, ySrc, SRCCOPY);
        SelectObject(memory, previous);
    }
    DeleteDC(memory);
    ReleaseDC(control, dc);
}

// Draws the chosen item's picture into the box. Fails only when the attributes cannot be read; an
// index without a picture leaves the box white.
BOOL PAINTITEM(HWND control)
{
    const DROPIXATTR* attributes = LOCKDROPIXATTR(control);
    if (!attributes) {
        return FALSE;
    }
    const int count = std::clamp<int>(attributes->nNumItems, 0, DROPIX_MAX_ITEMS);
    const int value = attributes->nValue;
    const HBITMAP picture = value >= 0 && value < count ? attributes->hBitmaps[value] : HBITMAP{};
    UNLOCKDROPIXATTR(control);
    if (picture) {
        drawBitmap(control, picture, kItemX, kItemY, DROPIX_ITEM_PICTURE_SIZE, DROPIX_ITEM_PICTURE_SIZE, 0,
                   0);
    }
    return TRUE;
}

BOOL PAINTBUTTON(HWND control, BOOL up)
{
    if (up) {
        drawBitmap(control, GHDROPIXBM, kButtonX, kButtonY, kButtonWidth, kButtonHeight, kButtonX, kButtonY);
    } else {
        drawBitmap(control, GHPULLSELBM, kButtonX, kButtonY, kButtonWidth, kButtonHeight, 0, 0);
    }
    const DROPIXATTR* attributes = LOCKDROPIXATTR(control);
    if (!attributes) {
        return FALSE;
    }
    // The caption is at most 9 characters; one that lacks its terminating zero is cut there.
    char caption[sizeof attributes->pzName + 1] = {};
    std::memcpy(caption, attributes->pzName, sizeof attributes->pzName);
    UNLOCKDROPIXATTR(control);

    const HDC dc = GetDC(control);
    SetBkMode(dc, TRANSPARENT);
    const HFONT previousFont = SelectObject(dc, fromGdiObject<HFONT>(GetStockObject(SYSTEM_FIXED_FONT)));
    RECT where = up ? kCaptionUp : kCaptionDown;
    DrawText(dc, caption, -1, &where, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    if (previousFont) {
        SelectObject(dc, previousFont);
    }
    ReleaseDC(control, dc);
    return TRUE;
}

// Always draws the whole face into the window, whatever part of it was invalid.
BOOL PAINTDROPIXCTL(HWND control)
{
    drawBitmap(control, GHDROPIXBM, 0, 0, DROPIX_FACE_WIDTH, DROPIX_FACE_HEIGHT, 0, 0);
    if (!PAINTITEM(control)) {
        reportFailure(control, "Problem painting Item", "Program Error");
        return FALSE;
    }
    return PAINTBUTTON(control, TRUE);
}

bool onButton(POINT point)
{
    return point.x >= kButtonX && point.x <= kButtonHitRight && point.y >= kButtonY &&
           point.y <= kButtonHitBottom;
}

POINT cursorInClient(HWND control)
{
    POINT point;
    GetCursorPos(&point);
    ScreenToClient(control, &point);
    return point;
}

// Shows the button held until the left button is released (no messages are handled meanwhile),
// then opens the pop-up if it was released on the button.
BOOL PROCESSMOUSEDOWN(HWND control)
{
    SetCapture(control);
    if (!onButton(cursorInClient(control))) {
        ReleaseCapture();
        return TRUE;
    }
    if (!PAINTBUTTON(control, FALSE)) {
        return FALSE;
    }
    while (GetAsyncKeyState(VK_LBUTTON) < 0) {
    }
    if (!PAINTBUTTON(control, TRUE)) {
        return FALSE;
    }
    const POINT release = cursorInClient(control);
    ReleaseCapture();
    if (!onButton(release)) {
        return TRUE;
    }
    if (GetFocus() != control) {
        SetFocus(control);
    }
    return STARTPOPUP(control);
}

// The pop-up confirmed a new item and has already stored it in nValue.
BOOL PROCESSPOPUPCMD(HWND control)
{
    if (!PAINTITEM(control)) {
        reportFailure(control, "Problem Painting Item in ProcessPopUpCmd()", "Program Error");
        return FALSE;
    }
    const DROPIXATTR* attributes = LOCKDROPIXATTR(control);
    if (!attributes) {
        reportFailure(control, "Problem getting attributes in ProcessPopUpCmd()", "Program Error");
        return FALSE;
    }
    const std::int16_t value = attributes->nValue;
    UNLOCKDROPIXATTR(control);
    SendMessage(GetParent(control), WM_COMMAND, GetWindowWord(control, GWW_ID), dropixChoice(value));
    return TRUE;
}

LRESULT onCreate(HWND control)
{
    if (!GHDROPIXBM || !GHPULLSELBM) {
        reportFailure(control, "Can't open custom control bit maps.", "Program Error");
        DestroyWindow(control);
        return 0;
    }
    SetWindowWord(control, DROPIX_WORD_ATTR, 0);
    return 0;
}

LRESULT onPaint(HWND control)
{
    PAINTSTRUCT paint;
    BeginPaint(control, &paint);
    const BOOL painted = PAINTDROPIXCTL(control);
    EndPaint(control, &paint);
    if (!painted) {
        reportFailure(control, "Problem Painting Pull Down Control", "Program Error");
        DestroyWindow(control);
    }
    return 0;
}

} // namespace

LRESULT DROPIXWNDFN(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        return onCreate(control);
    case WM_USER:
        SetWindowWord(control, DROPIX_WORD_ATTR, wParam);
        InvalidateRect(control, nullptr, TRUE);
        return 0;
    case WM_PAINT:
        return onPaint(control);
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_LBUTTONDOWN:
        if (!PROCESSMOUSEDOWN(control)) {
            DestroyWindow(control);
        }
        return 0;
    case WM_COMMAND:
        // Only the pop-up's confirmation; its lParam repeats the choice, which nValue already holds.
        if (wParam == kPopUpChoiceCommand && !PROCESSPOPUPCMD(control)) {
            reportFailure(control, "Problem processing pop up command.", "Program Error");
            DestroyWindow(control);
        }
        return 0;
    case WM_DESTROY:
        // The owner frees the attribute block and the item bitmaps. An open pop-up would be left
        // pointing at a control that no longer exists, so it goes too.
        closePopUpOf(control);
        return 0;
    default:
        return DefWindowProc(control, message, wParam, lParam);
    }
}

BOOL REGISTERCONTROLCLASS(HINSTANCE instance)
{
    WNDCLASS windowClass;
    windowClass.style = kControlClassStyle;
    windowClass.lpfnWndProc = DROPIXWNDFN;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = DROPIX_EXTRA_BYTES;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(HINSTANCE{}, IDC_ARROW);
    windowClass.hbrBackground = HBRUSH(static_cast<WORD>(COLOR_WINDOW + 1));
    windowClass.lpszClassName = DROPIX_CLASS_NAME;
    return RegisterClass(&windowClass);
}

} // namespace dropix
