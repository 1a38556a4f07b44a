// Default processing of window messages.
#include "user_state.h"

#include "../gdi.h"

#include <algorithm>
#include <cstring>

namespace platform::user {
namespace {

// A class background of HBRUSH(COLOR_xxx + 1) names a system colour; real GDI handles start
// above that range.
bool isSystemColourBrush(HBRUSH brush)
{
    // Zero means no brush, so the range starts at 1.
    const WORD value = static_cast<WORD>(brush);
    return value >= 1 && value <= COLOR_BTNHIGHLIGHT + 1;
}

// Fills the client area with the class background and returns 1, or returns 0 when there is no
// brush or no DC, which tells the sender that nothing was erased.
LRESULT eraseBackground(HWND window, HDC dc)
{
    const Window* found = findWindow(window);
    if (!found || !found->windowClass->background || !dc) {
        return 0;
    }
    RECT client;
    GetClientRect(window, &client);
    const HBRUSH background = found->windowClass->background;
    if (isSystemColourBrush(background)) {
        // The class stores the colour number plus one, so a value of 6 asks for system colour 5.
        // This brush is made for one fill and must be deleted here; a real class brush is used as
        // it is and stays alive.
        const HBRUSH brush = CreateSolidBrush(GetSysColor(static_cast<WORD>(background) - 1));
        FillRect(dc, &client, brush);
        DeleteObject(brush);
    } else {
        FillRect(dc, &client, background);
    }
    return 1;
}

// Picks the cursor from the hit-test code in the low word of lParam. A child asks its parent
// first, and since a parent that uses default processing asks its own parent in turn, the question
// climbs the chain. TRUE from above ends the search, and the child's own choice is then not
// applied.
LRESULT setCursorByDefault(HWND window, WPARAM wParam, LPARAM lParam)
{
    const Window* found = findWindow(window);
    if (!found) {
        return FALSE;
    }
    // A parent may choose the cursor for its children first.
    if ((found->style & WS_CHILD) && found->parent && SendMessage(found->parent, WM_SETCURSOR, wParam, lParam)) {
        return TRUE;
    }
    const int hit = static_cast<SHORT>(LOWORD(static_cast<std::uint32_t>(lParam)));
    switch (hit) {
    case HTCLIENT:
        if (found->windowClass->cursor) {
            SetCursor(found->windowClass->cursor);
            return TRUE;
        }
        return FALSE;
    case HTLEFT: case HTRIGHT: SetCursor(LoadCursor(HINSTANCE{}, IDC_SIZEWE)); return TRUE;
    case HTTOP: case HTBOTTOM: SetCursor(LoadCursor(HINSTANCE{}, IDC_SIZENS)); return TRUE;
    case HTTOPLEFT: case HTBOTTOMRIGHT: SetCursor(LoadCursor(HINSTANCE{}, IDC_SIZENWSE)); return TRUE;
    case HTTOPRIGHT: case HTBOTTOMLEFT: SetCursor(LoadCursor(HINSTANCE{}, IDC_SIZENESW)); return TRUE;
    default: SetCursor(LoadCursor(HINSTANCE{}, IDC_ARROW)); return FALSE;
    }
}

}  // namespace
}  // namespace platform::user

using namespace platform::user;

// Handles what a window procedure passes on; the control classes end their switches here too. A
// message without a case returns 0, as does a handle with no window.
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* found = findWindow(window);
    if (!found) {
        return 0;
    }
    switch (message) {
    case WM_NCCREATE:
        return TRUE;
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_SYSCOMMAND:
        // Windows uses the low four bits of a system command internally, so they are masked off:
        // 0xF063 still counts as SC_CLOSE, 0xF060.
        switch (wParam & 0xFFF0) {
        // Closing goes through WM_CLOSE so that the window's own procedure can answer it, for
        // example by asking to save, before DestroyWindow is reached.
        case SC_CLOSE: SendMessage(window, WM_CLOSE, 0, 0); break;
        case SC_MAXIMIZE: ShowWindow(window, SW_MAXIMIZE); break;
        case SC_RESTORE: ShowWindow(window, SW_RESTORE); break;
        default: break;
        }
        return 0;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        // A child window that does not scroll passes the wheel on to its parent.
        if ((found->style & WS_CHILD) && found->parent) {
            return SendMessage(found->parent, message, wParam, lParam);
        }
        return 0;
    case WM_NCLBUTTONDOWN: {
        // Screen coordinates are signed 16-bit halves; 0xFFF6 must become -10 for points left of
        // or above the origin.
        const POINT screen{static_cast<std::int16_t>(LOWORD(static_cast<std::uint32_t>(lParam))),
                           static_cast<std::int16_t>(HIWORD(static_cast<std::uint32_t>(lParam)))};
        defaultNonClientPress(window, static_cast<int>(wParam), screen);
        return 0;
    }
    case WM_PAINT: {
        // Nothing is drawn, but the BeginPaint and EndPaint pair is still needed: in Win32 it is
        // what validates the window, and without it the paint request would remain pending.
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return eraseBackground(window, HDC(wParam));
    case WM_SETCURSOR:
        return setCursorByDefault(window, wParam, lParam);
    case WM_SETTEXT: {
        const char* text = platform::paramPointer<const char>(lParam);
        // A null pointer sets empty text. The edit control relies on this case to store its text
        // before it moves the caret to the end.
        found->text = text ? text : "";
        notifyChanged(window);
        return TRUE;
    }
    case WM_GETTEXT: {
        char* buffer = platform::paramPointer<char>(lParam);
        if (!buffer || wParam == 0) {
            return 0;
        }
        // wParam is the buffer size including the terminator: a size of 5 with the text "Cancel"
        // copies "Canc" and returns 4. The test for zero above keeps the subtraction from wrapping
        // round.
        const std::size_t count = std::min<std::size_t>(found->text.size(), wParam - 1u);
        std::memcpy(buffer, found->text.data(), count);
        buffer[count] = '\0';
        return static_cast<LRESULT>(count);
    }
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(found->text.size());
    case WM_NCHITTEST: {
        const POINT screen{static_cast<std::int16_t>(LOWORD(static_cast<std::uint32_t>(lParam))),
                           static_cast<std::int16_t>(HIWORD(static_cast<std::uint32_t>(lParam)))};
        return hitTest(window, screen);
    }
    case WM_ACTIVATE:
        // A nonzero wParam means the window is being activated, not deactivated; only then does it
        // take the focus, and child windows do not.
        if (wParam != 0 && !(found->style & WS_CHILD)) {
            SetFocus(window);
        }
        return 0;
    case WM_MOUSEACTIVATE:
        return 1;
    default:
        return 0;
    }
}

void MessageBeep(UINT) {}
