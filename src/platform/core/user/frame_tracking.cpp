// Captioned child windows inside their parent, as a person expects of them: a press on the caption
// moves the window, a press on a thick frame resizes it, and the maximize box fills the parent's
// client area with it and restores it again. A maximized child follows its parent's size.
// The drags poll the mouse like every modal loop here, so the screen keeps up and a test script
// drives them exactly as a hand does.
#include "user_state.h"

#include <algorithm>

namespace platform::user {

// The maximize box sits at the right end of the caption, a square as high as the caption less a
// pixel above and below.
RECT maximizeBoxInWindow(const Window& window)
{
    const int frame = (window.style & WS_THICKFRAME) ? GetSystemMetrics(SM_CXFRAME) : GetSystemMetrics(SM_CXBORDER);
    const int size = GetSystemMetrics(SM_CXSIZE);
    const int right = (window.rect.right - window.rect.left) - frame - 1;
    const int top = ((window.style & WS_THICKFRAME) ? GetSystemMetrics(SM_CYFRAME) : GetSystemMetrics(SM_CYBORDER)) + 1;
    return RECT{static_cast<std::int16_t>(right - size), static_cast<std::int16_t>(top), static_cast<std::int16_t>(right),
                static_cast<std::int16_t>(top + size)};
}

namespace {

RECT parentClient(const Window& window)
{
    RECT client{};
    GetClientRect(window.parent, &client);
    return client;
}

// The window rectangle a drag from `start` to `now` gives, for the part of the frame pressed.
RECT trackedRect(const RECT& start, int hit, int dx, int dy)
{
    RECT rect = start;
    if (hit == HTCAPTION) {
        rect.left = static_cast<std::int16_t>(rect.left + dx);
        rect.right = static_cast<std::int16_t>(rect.right + dx);
        rect.top = static_cast<std::int16_t>(rect.top + dy);
        rect.bottom = static_cast<std::int16_t>(rect.bottom + dy);
        return rect;
    }
    const bool left = hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT;
    const bool right = hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT;
    const bool top = hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT;
    const bool bottom = hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT;
    const int minWidth = GetSystemMetrics(SM_CXMINTRACK);
    const int minHeight = GetSystemMetrics(SM_CYMINTRACK);
    if (left) {
        rect.left = static_cast<std::int16_t>(std::min(start.left + dx, start.right - minWidth));
    }
    if (right) {
        rect.right = static_cast<std::int16_t>(std::max(start.right + dx, start.left + minWidth));
    }
    if (top) {
        rect.top = static_cast<std::int16_t>(std::min(start.top + dy, start.bottom - minHeight));
    }
    if (bottom) {
        rect.bottom = static_cast<std::int16_t>(std::max(start.bottom + dy, start.top + minHeight));
    }
    return rect;
}

bool isFramePart(int hit) { return hit == HTCAPTION || (hit >= HTLEFT && hit <= HTBOTTOMRIGHT); }

// Follows the mouse until the button is released.
void trackFrame(HWND handle, int hit, POINT start)
{
    const Window* window = findWindow(handle);
    if (!window) {
        return;
    }
    const RECT startRect = window->rect;
    RECT shown = startRect;
    while (IsWindow(handle) && (GetAsyncKeyState(VK_LBUTTON) & 0x8000)) {
        POINT now;
        GetCursorPos(&now);
        const RECT next = trackedRect(startRect, hit, now.x - start.x, now.y - start.y);
        if (next.left != shown.left || next.top != shown.top || next.right != shown.right || next.bottom != shown.bottom) {
            shown = next;
            MoveWindow(handle, next.left, next.top, next.right - next.left, next.bottom - next.top, TRUE);
        }
    }
}

}  // namespace

int captionBoxHit(const Window& window, int x, int y)
{
    if (!(window.style & WS_CHILD) || !(window.style & WS_MAXIMIZEBOX) || (window.style & WS_CAPTION) != WS_CAPTION) {
        return HTNOWHERE;
    }
    return contains(maximizeBoxInWindow(window), POINT{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)})
               ? HTMAXBUTTON
               : HTNOWHERE;
}

void maximizeChild(HWND handle, bool maximize)
{
    Window* window = findWindow(handle);
    if (!window || !(window->style & WS_CHILD) || maximize == ((window->style & WS_MAXIMIZE) != 0)) {
        return;
    }
    RECT target;
    if (maximize) {
        window->restoreRect = window->rect;
        window->style |= WS_MAXIMIZE;
        target = parentClient(*window);
    } else {
        window->style &= ~WS_MAXIMIZE;
        target = window->restoreRect;
    }
    MoveWindow(handle, target.left, target.top, target.right - target.left, target.bottom - target.top, TRUE);
}

void fitMaximizedChildren(const Window& parent)
{
    const std::vector<HWND> children = parent.children;
    for (HWND child : children) {
        const Window* window = findWindow(child);
        if (window && (window->style & WS_MAXIMIZE)) {
            const RECT target = parentClient(*window);
            MoveWindow(child, target.left, target.top, target.right - target.left, target.bottom - target.top, TRUE);
        }
    }
}

bool defaultNonClientPress(HWND handle, int hit, POINT screen)
{
    const Window* window = findWindow(handle);
    if (!window || !(window->style & WS_CHILD)) {
        return false;
    }
    if (hit == HTMAXBUTTON) {
        SendMessage(handle, WM_SYSCOMMAND, (window->style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, 0);
        return true;
    }
    if (!isFramePart(hit) || (window->style & WS_MAXIMIZE)) {
        return false;
    }
    if (hit != HTCAPTION && !(window->style & WS_THICKFRAME)) {
        return false;
    }
    trackFrame(handle, hit, screen);
    return true;
}

}  // namespace platform::user

namespace platform {

RECT maximizeBox(HWND handle)
{
    const user::Window* window = user::findWindow(handle);
    if (!window || !(window->style & WS_CHILD) || !(window->style & WS_MAXIMIZEBOX) ||
        (window->style & WS_CAPTION) != WS_CAPTION) {
        return RECT{};
    }
    return user::maximizeBoxInWindow(*window);
}

}  // namespace platform
