// Painting: the invalid area of each window, WM_PAINT with BeginPaint/EndPaint, and device
// contexts that draw straight into a window's backing surface.
#include "user_state.h"

#include "../gdi.h"

namespace platform::user {
namespace {

// Lets drawing code reach a window's pixels by handle at the moment it needs them. A null handle
// stands for the desktop, an unknown one yields nullptr, and changed areas are passed on to the
// backend.
class SurfaceHost final : public WindowSurfaceHost {
public:
    Surface* clientSurface(HWND window) override
    {
        if (!window) {
            Surface& desktop = state().desktop;
            // The desktop surface is kept between calls and rebuilt only when its size differs
            // from the screen's; a rebuild drops what was drawn on it and starts again from the
            // background colour.
            if (desktop.width != state().screenWidth || desktop.height != state().screenHeight) {
                desktop = Surface(state().screenWidth, state().screenHeight, GetSysColor(COLOR_BACKGROUND));
            }
            return &desktop;
        }
        Window* found = findWindow(window);
        return found ? &found->surface : nullptr;
    }

    void surfaceChanged(HWND window, const RECT& client) override
    {
        // Changes to the desktop (null window) are not reported, and without a backend there is
        // nobody to tell.
        if (window && state().backend && findWindow(window)) {
            state().backend->surfaceChanged(window, client);
        }
    }
};

bool findPaintWindowIn(const std::vector<HWND>& windows, HWND* found)
{
    for (HWND handle : windows) {
        const Window* window = findWindow(handle);
        // Skipping happens before the descent below, so a hidden or dying window takes its whole
        // subtree out of the search.
        if (!window || !(window->style & WS_VISIBLE) || window->destroying) {
            continue;
        }
        // A parent is found before its children, so it paints first.
        if (!isEmpty(window->update)) {
            *found = handle;
            return true;
        }
        if (findPaintWindowIn(window->children, found)) {
            return true;
        }
    }
    return false;
}

RECT wholeClient(const Window& window)
{
    return RECT{0, 0, static_cast<std::int16_t>(window.surface.width), static_cast<std::int16_t>(window.surface.height)};
}

}  // namespace

void installSurfaceHost()
{
    static SurfaceHost host;
    setWindowSurfaceHost(&host);
}

void invalidateClient(Window& window, const RECT& rect, bool erase)
{
    // Clipping keeps the update area inside the surface: on a 100x50 client area, (80,40,200,200)
    // becomes (80,40,100,50).
    const RECT clipped = intersect(rect, wholeClient(window));
    if (isEmpty(clipped)) {
        return;
    }
    window.update = unite(window.update, clipped);
    // The erase request is sticky: a later call without erase does not cancel an earlier one still
    // waiting to be painted.
    window.eraseOnPaint = window.eraseOnPaint || erase;
}

bool findPaintWindow(HWND filter, HWND* found)
{
    if (filter) {
        const Window* window = findWindow(filter);
        // With a filter only that window itself is considered, not its children.
        if (window && IsWindowVisible(filter) && !isEmpty(window->update)) {
            *found = filter;
            return true;
        }
        return false;
    }
    return findPaintWindowIn(state().topLevel, found);
}

}  // namespace platform::user

using namespace platform::user;

void InvalidateRect(HWND window, const RECT* rect, BOOL erase)
{
    Window* found = findWindow(window);
    if (!found) {
        return;
    }
    invalidateClient(*found, rect ? *rect : wholeClient(*found), erase != FALSE);
}

void ValidateRect(HWND window, const RECT* rect)
{
    Window* found = findWindow(window);
    if (!found) {
        return;
    }
    if (!rect) {
        found->update = RECT{};
        found->eraseOnPaint = false;
        return;
    }
    // The invalid area is kept as one rectangle: validating a part that covers it whole clears it.
    const RECT& update = found->update;
    // A partial validation changes nothing: with (10,10,50,50) invalid, validating (0,0,50,30)
    // leaves the area as it was.
    if (rect->left <= update.left && rect->top <= update.top && rect->right >= update.right &&
        rect->bottom >= update.bottom) {
        found->update = RECT{};
        found->eraseOnPaint = false;
    }
}

BOOL GetUpdateRect(HWND window, RECT* rect, BOOL erase)
{
    Window* found = findWindow(window);
    if (!found) {
        return FALSE;
    }
    if (rect) {
        *rect = found->update;
    }
    // Erasing here leaves the update area in place, unlike BeginPaint. If the window procedure
    // answers 0, the flag stays set and BeginPaint asks again.
    if (erase && found->eraseOnPaint && !isEmpty(found->update)) {
        const HDC dc = platform::openWindowDC(window, &found->update);
        found->eraseOnPaint = SendMessage(window, WM_ERASEBKGND, static_cast<WPARAM>(dc), 0) == 0;
        platform::closeWindowDC(dc);
    }
    return isEmpty(found->update) ? FALSE : TRUE;
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint)
{
    Window* found = findWindow(window);
    if (!found || !paint) {
        return HDC{};
    }
    *paint = PAINTSTRUCT{};
    paint->rcPaint = found->update;
    const bool erase = found->eraseOnPaint;
    // The area is validated before WM_ERASEBKGND is sent, so whatever the handler invalidates is
    // kept for the next WM_PAINT instead of being wiped.
    found->update = RECT{};
    found->eraseOnPaint = false;
    paint->hdc = platform::openWindowDC(window, &paint->rcPaint);
    if (erase && !isEmpty(paint->rcPaint)) {
        // TRUE tells the caller that the procedure returned 0 and the background is still to be
        // erased.
        paint->fErase = SendMessage(window, WM_ERASEBKGND, static_cast<WPARAM>(paint->hdc), 0) ? FALSE : TRUE;
    }
    return paint->hdc;
}

// Only closes the device context; BeginPaint has already validated the area.
void EndPaint(HWND, const PAINTSTRUCT* paint)
{
    if (paint && paint->hdc) {
        platform::closeWindowDC(paint->hdc);
    }
}

HDC GetDC(HWND window)
{
    // Null is let through as a request for the screen, while a stale handle gets no device
    // context.
    if (window && !IsWindow(window)) {
        return HDC{};
    }
    return platform::openWindowDC(window, nullptr);
}

int ReleaseDC(HWND, HDC dc)
{
    if (!dc) {
        return 0;
    }
    platform::closeWindowDC(dc);
    return 1;
}

void UpdateWindow(HWND window)
{
    Window* found = findWindow(window);
    // WM_PAINT is sent directly, so painting is finished on return without passing through the
    // queue.
    if (found && IsWindowVisible(window) && !isEmpty(found->update)) {
        SendMessage(window, WM_PAINT, 0, 0);
    }
}
