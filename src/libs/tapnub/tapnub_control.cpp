// The "Tapnub" picture push button: a white field with a centred picture, inverted as a whole
// while selected. The button never clears its own selection when another one is clicked; its
// parent selects and deselects it with WM_ENABLE. A press is decided on where the button is
// released: inside, the parent hears WM_COMMAND; outside, the button ends unselected.
//
// What it does not do (on purpose): no bevel, border or focus mark (a border comes from the
// creator's window style), no keyboard input, no tracking of the pointer while the button is held.
#include "tapnub_control.h"

#include "tapnub.h"

namespace tapnub {
namespace {

constexpr UINT kClassStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_GLOBALCLASS;

void reportFailure(HWND button, LPCSTR text, LPCSTR caption)
{
    MessageBox(button, text, caption, MB_OK | MB_ICONSTOP);
}

WORD selectionState(HWND button)
{
    return GetWindowWord(button, TAPNUB_WORD_STATE);
}
void setSelectionState(HWND button, WORD state)
{
    SetWindowWord(button, TAPNUB_WORD_STATE, state);
}

TAPNUBATTR* LOCKTAPNUBATTR(HWND button)
{
    const HGLOBAL block(GetWindowWord(button, TAPNUB_WORD_ATTR));
    // A block too small for the record is no attribute block: reading it would run past its end.
    if (!block || GlobalSize(block) < sizeof(TAPNUBATTR)) {
        reportFailure(button, "Invalid push button attribute handle during Lock.", "Program Error");
        return nullptr;
    }
    auto* attributes = static_cast<TAPNUBATTR*>(GlobalLock(block));
    if (!attributes) {
        reportFailure(button, "Can't lock push button attribute memory.", "Memory Error");
        return nullptr;
    }
    return attributes;
}

BOOL UNLOCKTAPNUBATTR(HWND button)
{
    const HGLOBAL block(GetWindowWord(button, TAPNUB_WORD_ATTR));
    if (!block) {
        reportFailure(button, "Invalid push button attribute handle during Unlock.", "Program Error");
        return FALSE;
    }
    GlobalUnlock(block);
    return TRUE;
}

// Locks, copies and unlocks at once, so the block is never held while drawing or waiting.
bool copyAttributes(HWND button, TAPNUBATTR* copy)
{
    const TAPNUBATTR* attributes = LOCKTAPNUBATTR(button);
    if (!attributes) {
        return false;
    }
    *copy = *attributes;
    UNLOCKTAPNUBATTR(button);
    return true;
}

BOOL HIGHLIGHTTAPNUBCTL(HWND button)
{
    TAPNUBATTR attributes{};
    if (!copyAttributes(button, &attributes)) {
        return FALSE;
    }
    const HDC dc = GetDC(button);
    PatBlt(dc, 0, 0, attributes.nWidth, attributes.nHeight, DSTINVERT);
    ReleaseDC(button, dc);
    return TRUE;
}

// Always draws the whole field into the window, whatever part of it was invalid.
BOOL PAINTTAPNUBCTL(HWND button)
{
    TAPNUBATTR attributes{};
    if (!copyAttributes(button, &attributes)) {
        return FALSE;
    }
    const HDC dc = GetDC(button);
    PatBlt(dc, 0, 0, attributes.nWidth, attributes.nHeight, WHITENESS);
    // A picture larger than the field gets a negative offset and is clipped; the division
    // truncates, so an odd spare pixel goes to the right and bottom.
    const int nStartX = (attributes.nWidth - attributes.nBMWidth) / 2;
    const int nStartY = (attributes.nHeight - attributes.nBMHeight) / 2;
    const HDC memory = CreateCompatibleDC(dc);
    // A picture that cannot be selected (no bitmap given) leaves the field white.
    if (const HBITMAP previous = SelectObject(memory, attributes.hBitmap)) {
        BitBlt(dc, nStartX, nStartY, attributes.nBMWidth, attributes.nBMHeight, memory, 0, 0, SRCCOPY);
        SelectObject(memory, previous);
    }
    DeleteDC(memory);
    ReleaseDC(button, dc);
    if (selectionState(button) == TAPNUB_SELECTED) {
        return HIGHLIGHTTAPNUBCTL(button);
    }
    return TRUE;
}

bool insideField(const TAPNUBATTR& attributes, POINT point)
{
    // Both bounds count as inside.
    return point.x >= 0 && point.x <= attributes.nWidth && point.y >= 0 && point.y <= attributes.nHeight;
}

POINT cursorInClient(HWND button)
{
    POINT point;
    GetCursorPos(&point);
    ScreenToClient(button, &point);
    return point;
}

// Selects the button while it is held, then decides on the release point. No messages are handled
// while the button is held and the picture does not follow the pointer.
BOOL PROCESSMOUSEDOWN(HWND button)
{
    TAPNUBATTR attributes{};
    if (!copyAttributes(button, &attributes)) {
        return FALSE;
    }
    SetCapture(button);
    if (!insideField(attributes, cursorInClient(button))) {
        ReleaseCapture();
        return TRUE;
    }
    if (selectionState(button) == TAPNUB_NOT_SELECTED) {
        setSelectionState(button, TAPNUB_SELECTED);
        if (!HIGHLIGHTTAPNUBCTL(button)) {
            return FALSE;
        }
    }
    while (GetAsyncKeyState(VK_LBUTTON) < 0) {
    }
    if (insideField(attributes, cursorInClient(button))) {
        // The state is already 1, so the parent finds the clicked button selected.
        SendMessage(GetParent(button), WM_COMMAND, GetWindowWord(button, GWW_ID), TAPNUB_CLICKED);
    } else if (selectionState(button) != TAPNUB_NOT_SELECTED) {
        // Also clears a selection the button had before the press.
        setSelectionState(button, TAPNUB_NOT_SELECTED);
        if (!PAINTTAPNUBCTL(button)) {
            return FALSE;
        }
    }
    ReleaseCapture();
    return TRUE;
}

LRESULT onEnable(HWND button, WPARAM select)
{
    const WORD state = selectionState(button);
    const WORD wanted = select != 0 ? TAPNUB_SELECTED : TAPNUB_NOT_SELECTED;
    if (state == wanted) {
        return 0;
    }
    setSelectionState(button, wanted);
    if (!PAINTTAPNUBCTL(button)) {
        DestroyWindow(button);
    }
    return 0;
}

LRESULT onPaint(HWND button)
{
    PAINTSTRUCT paint;
    BeginPaint(button, &paint);
    const BOOL painted = PAINTTAPNUBCTL(button);
    EndPaint(button, &paint);
    if (!painted) {
        reportFailure(button, "Problem Painting Push Button Control", "Program Error");
        DestroyWindow(button);
    }
    return 0;
}

LRESULT onDoubleClick(HWND button)
{
    const HWND parent = GetParent(button);
    if (!PROCESSMOUSEDOWN(button)) {
        // The destruction also releases a capture the failed tracking still held.
        DestroyWindow(button);
        return 0;
    }
    PostMessage(parent, WM_LBUTTONDBLCLK, 0, 0);
    return 0;
}

} // namespace

LRESULT TAPNUBWNDFN(HWND button, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        SetWindowWord(button, TAPNUB_WORD_ATTR, 0);
        setSelectionState(button, TAPNUB_NOT_SELECTED);
        return 0;
    case WM_USER:
        SetWindowWord(button, TAPNUB_WORD_ATTR, wParam);
        InvalidateRect(button, nullptr, TRUE);
        return 0;
    case WM_ENABLE:
        // A selection command from the parent; the window's input is never disabled by it.
        return onEnable(button, wParam);
    case WM_PAINT:
        return onPaint(button);
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_LBUTTONDOWN:
        if (!PROCESSMOUSEDOWN(button)) {
            DestroyWindow(button);
        }
        return 0;
    case WM_LBUTTONDBLCLK:
        return onDoubleClick(button);
    case WM_DESTROY:
        // The creator owns the attribute block and the bitmap and frees them.
        return 0;
    default:
        return DefWindowProc(button, message, wParam, lParam);
    }
}

BOOL REGISTERCONTROLCLASS(HINSTANCE instance)
{
    WNDCLASS windowClass;
    windowClass.style = kClassStyle;
    windowClass.lpfnWndProc = TAPNUBWNDFN;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = TAPNUB_EXTRA_BYTES;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(HINSTANCE{}, IDC_ARROW);
    windowClass.hbrBackground = HBRUSH(static_cast<WORD>(COLOR_WINDOW + 1));
    windowClass.lpszClassName = TAPNUB_CLASS_NAME;
    return RegisterClass(&windowClass);
}

BOOL unregisterControlClass(HINSTANCE instance)
{
    return UnregisterClass(TAPNUB_CLASS_NAME, instance);
}

} // namespace tapnub
