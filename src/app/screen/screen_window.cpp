// The screen window's class and procedure: it shows the view bitmap, keeps the scroll bars, sets
// the cursor, and hands every button press and key-down to the main window. Any failure to reach
// its attributes, to scroll or to paint ends the screen window; the program goes on without it.
#include "app/screen/screen_operations.h"
#include "engine/data/draw_state.h"

#include <cstdint>

namespace screen_detail {

ScreenModule& screenModule()
{
    static ScreenModule module;
    return module;
}

} // namespace screen_detail

namespace {

using screen_detail::screenModule;

void applyCursorOfWord(HWND hWnd)
{
    const int index = static_cast<std::int16_t>(GetWindowWord(hWnd, kScreenWordCursor));
    SetCursor(ScreenCursorAt(screenModule().phCursor, index));
}

LRESULT onCreate(HWND hWnd)
{
    for (int word = kScreenWordAttr; word <= kScreenWordRangeOrder; word += 2) {
        SetWindowWord(hWnd, word, 0);
    }
    auto& module = screenModule();
    module.DrawState = nullptr;
    const HINSTANCE instance(GetWindowWord(hWnd, GWW_HINSTANCE));
    LoadScreenCursors(instance, module.phCursor);
    SetWindowWord(hWnd, kScreenWordCursor, kCursorArrow);
    return 0;
}

void onSize(HWND hWnd)
{
    auto& module = screenModule();
    if (!module.DrawState || module.settingScrollRanges) {
        return;
    }
    bool zoomedViewStale = false;
    if (!screen_detail::updateScrollBars(hWnd, &zoomedViewStale)) {
        DestroyWindow(hWnd);
        return;
    }
    if (module.DrawState->DisplaySize == ZOOM_IN) {
        screen_detail::redrawZoomedView(hWnd, *module.DrawState);
    }
}

void onPaint(HWND hWnd)
{
    PAINTSTRUCT paint;
    BeginPaint(hWnd, &paint);
    const int painted = PaintScreen(hWnd, paint.rcPaint);
    EndPaint(hWnd, &paint);
    if (!painted) {
        screen_detail::reportPaintProblem(hWnd);
        DestroyWindow(hWnd);
    }
}

// Inside the client rectangle, its right and bottom edges included, the screen chooses the cursor.
bool cursorInClient(HWND hWnd, POINT* client)
{
    GetCursorPos(client);
    ScreenToClient(hWnd, client);
    RECT area;
    GetClientRect(hWnd, &area);
    return client->x >= area.left && client->x <= area.right && client->y >= area.top &&
           client->y <= area.bottom;
}

LRESULT onSetCursor(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    POINT client;
    if (!cursorInClient(hWnd, &client)) {
        return DefWindowProc(hWnd, message, wParam, lParam);
    }
    auto& module = screenModule();
    if (module.DrawState && module.DrawState->CopyPaste.bAreaSelected) {
        // A failure has been reported and leaves the cursor as it was.
        SetScreenCursor(hWnd, *module.DrawState, client.x, client.y, module.phCursor);
    } else {
        applyCursorOfWord(hWnd);
    }
    return TRUE;
}

void onAttach(HWND hWnd, WPARAM hScreenMem)
{
    SetWindowWord(hWnd, kScreenWordAttr, static_cast<WORD>(hScreenMem));
    if (!UpdateScrollSize(hWnd)) {
        DestroyWindow(hWnd);
        return;
    }
    const SCREENATTR* attributes = LockScreenAttr(hWnd);
    if (!attributes) {
        DestroyWindow(hWnd);
        return;
    }
    screenModule().DrawState = attributes->DrawState;
    UnLockScreenAttr(hWnd);
    SendMessage(hWnd, kScreenRepaint, 0, 0);
}

void forwardPress(HWND hWnd, WPARAM button, LPARAM position)
{
    SendMessage(GetParent(hWnd), kScreenPress, button, position);
}

} // namespace

BOOL REGISTERSCREENCLASS(HINSTANCE hInstance)
{
    WNDCLASS windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = SCREENWNDFN;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = kScreenWindowExtraBytes;
    windowClass.hInstance = hInstance;
    windowClass.hIcon = HICON{};
    windowClass.hCursor = HCURSOR{}; // the window sets the cursor itself
    windowClass.hbrBackground = HBRUSH(static_cast<WORD>(COLOR_WINDOW + 1));
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = gszScreenName;
    return RegisterClass(&windowClass);
}

LRESULT SCREENWNDFN(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        return onCreate(hWnd);
    case WM_DESTROY:
        // The design state outlives the window only in the main window's hands.
        screenModule().DrawState = nullptr;
        return 0;
    case WM_SIZE:
        onSize(hWnd);
        return 0;
    case WM_PAINT:
        onPaint(hWnd);
        return 0;
    case WM_SETCURSOR:
        return onSetCursor(hWnd, message, wParam, lParam);
    case WM_GETDLGCODE:
        return DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
        return SendMessage(GetParent(hWnd), WM_KEYDOWN, wParam, lParam);
    case WM_HSCROLL:
    case WM_VSCROLL: {
        const int position = static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(lParam)));
        const int scrolled = message == WM_HSCROLL ? ProcessHScroll(hWnd, wParam, position)
                                                   : ProcessVScroll(hWnd, wParam, position);
        if (!scrolled) {
            DestroyWindow(hWnd);
        }
        return 0;
    }
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        if (!ProcessWheel(hWnd, static_cast<SHORT>(wParam), message == WM_MOUSEHWHEEL)) {
            DestroyWindow(hWnd);
        }
        return 0;
    case WM_LBUTTONDOWN:
        // Taking the focus tells the window that had it (a panel control, say) that it lost it.
        if (GetFocus() != hWnd) {
            SetFocus(hWnd);
        }
        forwardPress(hWnd, kPressLeft, lParam);
        return 0;
    case WM_MBUTTONDOWN:
        forwardPress(hWnd, kPressMiddle, lParam);
        return 0;
    case WM_RBUTTONDOWN:
        forwardPress(hWnd, kPressRight, lParam);
        return 0;
    case kScreenAttach:
        onAttach(hWnd, wParam);
        return 0;
    case kScreenRepaint:
        if (!ProcessUpdate(hWnd, wParam, lParam)) {
            DestroyWindow(hWnd);
        }
        return 0;
    case kScreenApplyCursor:
        applyCursorOfWord(hWnd);
        return 0;
    default:
        return DefWindowProc(hWnd, message, wParam, lParam);
    }
}

