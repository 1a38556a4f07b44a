// The caret: one per program, owned by a window, shown over its backing surface by inversion and
// blinking on the platform clock (the virtual clock under the test driver). A backend asks for it
// with caretInfo / drawCaretOver and calls caretTimerTick from its timer so the blink is seen.
#include "user_state.h"

#include "../gdi.h"
#include "../kernel.h"

namespace platform::user {
namespace {

constexpr UINT kDefaultBlinkMs = 530;

struct Caret {
    bool exists = false;
    HWND window;
    POINT position;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // XOR values
    int hideCount = 1;                  // a new caret is hidden until ShowCaret
    DWORD blinkStart = 0;               // the blink restarts "on" whenever the caret moves or shows
    bool lastReportedVisible = false;
    UINT blinkMs = kDefaultBlinkMs;
};

Caret& caret()
{
    static Caret instance;
    return instance;
}

RECT caretRect(const Caret& c)
{
    return RECT{c.position.x, c.position.y, static_cast<std::int16_t>(c.position.x + c.width),
                static_cast<std::int16_t>(c.position.y + c.height)};
}

bool visibleNow(const Caret& c)
{
    if (!c.exists || c.hideCount > 0) {
        return false;
    }
    const DWORD elapsed = GetTickCount() - c.blinkStart;
    return c.blinkMs == 0 || (elapsed / c.blinkMs) % 2 == 0;
}

// Tells the backend that the caret's rectangle must be shown again.
void reportCaretArea(const Caret& c)
{
    if (c.exists && state().backend && findWindow(c.window) && c.width > 0 && c.height > 0) {
        state().backend->surfaceChanged(c.window, caretRect(c));
    }
    caret().lastReportedVisible = visibleNow(c);
}

void restartBlink(Caret& c) { c.blinkStart = GetTickCount(); }

bool ownsCaret(HWND window) { return caret().exists && (!window || caret().window == window); }

}  // namespace

// A window that goes takes its caret with it.
void forgetCaretOf(HWND window)
{
    if (caret().exists && caret().window == window) {
        DestroyCaret();
    }
}

}  // namespace platform::user

using namespace platform::user;

BOOL CreateCaret(HWND window, HBITMAP bitmap, int width, int height)
{
    if (!findWindow(window)) {
        return FALSE;
    }
    Caret fresh;
    fresh.window = window;
    fresh.blinkMs = caret().blinkMs;
    if (bitmap) {
        const platform::Surface* picture = platform::bitmapSurface(bitmap);
        if (!picture) {
            return FALSE;
        }
        fresh.width = picture->width;
        fresh.height = picture->height;
        fresh.pixels = picture->pixels;
    } else {
        if (width <= 0 || height <= 0) {
            return FALSE;
        }
        // A solid caret inverts every pixel it covers.
        fresh.width = width;
        fresh.height = height;
        fresh.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0x00FFFFFFu);
    }
    DestroyCaret();
    fresh.exists = true;
    restartBlink(fresh);
    caret() = std::move(fresh);
    return TRUE;
}

BOOL DestroyCaret()
{
    Caret& c = caret();
    if (!c.exists) {
        return FALSE;
    }
    const bool wasShown = c.hideCount == 0;
    if (wasShown) {
        reportCaretArea(c);
    }
    const UINT blinkMs = c.blinkMs;
    c = Caret{};
    c.blinkMs = blinkMs;
    return TRUE;
}

BOOL SetCaretPos(int x, int y)
{
    Caret& c = caret();
    if (!c.exists) {
        return FALSE;
    }
    reportCaretArea(c);
    c.position = POINT{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    restartBlink(c);
    reportCaretArea(c);
    return TRUE;
}

void GetCaretPos(POINT* point)
{
    if (point) {
        *point = caret().position;
    }
}

BOOL ShowCaret(HWND window)
{
    Caret& c = caret();
    if (!ownsCaret(window) || c.hideCount == 0) {
        return FALSE;
    }
    if (--c.hideCount == 0) {
        restartBlink(c);
        reportCaretArea(c);
    }
    return TRUE;
}

BOOL HideCaret(HWND window)
{
    Caret& c = caret();
    if (!ownsCaret(window)) {
        return FALSE;
    }
    if (c.hideCount++ == 0) {
        reportCaretArea(c);
    }
    return TRUE;
}

UINT GetCaretBlinkTime() { return caret().blinkMs; }

void SetCaretBlinkTime(UINT milliseconds)
{
    caret().blinkMs = milliseconds;
    restartBlink(caret());
}

namespace platform {

bool caretInfo(CaretInfo* info)
{
    const Caret& c = caret();
    if (!c.exists || !info) {
        return false;
    }
    info->window = c.window;
    info->rect = caretRect(c);
    info->shown = c.hideCount == 0;
    info->visibleNow = visibleNow(c);
    info->width = c.width;
    info->height = c.height;
    info->pixels = c.pixels;
    return true;
}

void drawCaretOver(HWND window, Surface& pixels, int originX, int originY)
{
    const Caret& c = caret();
    if (c.window != window || !visibleNow(c)) {
        return;
    }
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            const int px = c.position.x + x - originX;
            const int py = c.position.y + y - originY;
            if (pixels.contains(px, py)) {
                pixels.at(px, py) ^= c.pixels[static_cast<std::size_t>(y) * c.width + x] & 0x00FFFFFFu;
            }
        }
    }
}

void caretTimerTick()
{
    const Caret& c = caret();
    if (c.exists && visibleNow(c) != c.lastReportedVisible) {
        reportCaretArea(c);
    }
}

}  // namespace platform
