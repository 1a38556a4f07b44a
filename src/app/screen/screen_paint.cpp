// Painting the screen window from the view bitmap: at once on request (ProcessUpdate) and for
// WM_PAINT. Whatever lies beyond the bitmap's right and bottom edges is painted white.
#include "app/editor/area.h"
#include "app/screen/screen_operations.h"
#include "engine/data/draw_state.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr int kInt16Max = std::numeric_limits<std::int16_t>::max();

// Copies from (bx, by) of the bitmap to (x, y) of the window. A failure leaves the rectangle
// unpainted and is not passed on, so PaintScreen can still return 1.
void copyFromBitmap(HDC dc, HBITMAP bitmap, int x, int y, int width, int height, int bx, int by)
{
    const HDC memoryDC = CreateCompatibleDC(dc);
    if (!memoryDC) {
        return;
    }
    const HBITMAP previous = SelectObject(memoryDC, bitmap);
    if (previous) {
        BitBlt(dc, x, y, width, height, memoryDC, bx, by, SRCCOPY);
        // The previous bitmap goes back in before the DC is deleted, so that the view bitmap is no
        // longer selected anywhere by this function.
        SelectObject(memoryDC, previous);
    }
    DeleteDC(memoryDC);
}

} // namespace

int PaintScreen(HWND hWnd, const RECT& rUpdateRect)
{
    const SCREENATTR* attributes = LockScreenAttr(hWnd);
    if (!attributes) {
        return 0;
    }
    // Working on a copy lets the block be unlocked before any drawing starts.
    const SCREENATTR view = *attributes;
    UnLockScreenAttr(hWnd);
    if (!view.hBitmap) {
        return 1;
    }

    const int x = rUpdateRect.left;
    const int y = rUpdateRect.top;
    const int fullWidth = rUpdateRect.right - rUpdateRect.left;
    int w = fullWidth;
    int h = rUpdateRect.bottom - rUpdateRect.top;
    if (w <= 0 || h <= 0) {
        return 1;
    }
    const int bx = x + view.nStartX;
    const int by = y + view.nStartY;

    const HDC dc = GetDC(hWnd);
    // With a bitmap 100 wide, no scroll offset, x 80 and w 40, the right edge is 120: 20 columns
    // from 100 on turn white and w shrinks to 20. The min covers a rectangle wholly beyond the
    // edge, which leaves w at 0.
    if (bx + w > view.nBMWidth) {
        const int beyond = std::min(w, bx + w - view.nBMWidth);
        PatBlt(dc, x + w - beyond, y, beyond, h, WHITENESS);
        w -= beyond;
    }
    if (by + h > view.nBMHeight) {
        const int beyond = std::min(h, by + h - view.nBMHeight);
        // The white strip takes the full width, because w may already have been cut; here the
        // strip also covers the bottom right corner.
        PatBlt(dc, x, y + h - beyond, fullWidth, beyond, WHITENESS);
        h -= beyond;
    }
    if (w > 0 && h > 0) {
        copyFromBitmap(dc, view.hBitmap, x, y, w, h, bx, by);
    }
    ReleaseDC(hWnd, dc);

    // The border comes last, since the copy has just painted over it.
    if (view.DrawState && view.DrawState->CopyPaste.bAreaSelected) {
        if (!REDRAWAREABORDER(hWnd, *view.DrawState, 0)) {
            return 0;
        }
    }
    return 1;
}

int ProcessUpdate(HWND hWnd, WPARAM wParam, LPARAM lParam)
{
    RECT rectangle;
    if (wParam == 0) {
        GetClientRect(hWnd, &rectangle);
    } else {
        // A nonzero wParam holds the width in its low byte and the height in its high byte, so
        // 0x1020 means 32 by 16 and neither side can exceed 255. lParam holds the signed left and
        // top.
        const auto position = static_cast<DWORD>(lParam);
        const int left = static_cast<std::int16_t>(LOWORD(position));
        const int top = static_cast<std::int16_t>(HIWORD(position));
        rectangle.left = static_cast<std::int16_t>(left);
        rectangle.top = static_cast<std::int16_t>(top);
        // Without the min, a left of 32760 plus a width of 20 would give 32780, which wraps to
        // -32756 in 16 bits and makes the rectangle look empty.
        rectangle.right = static_cast<std::int16_t>(std::min(left + LOBYTE(wParam), kInt16Max));
        rectangle.bottom = static_cast<std::int16_t>(std::min(top + HIBYTE(wParam), kInt16Max));
    }
    if (!PaintScreen(hWnd, rectangle)) {
        screen_detail::reportPaintProblem(hWnd);
        return 0;
    }
    return 1;
}

namespace screen_detail {

void reportPaintProblem(HWND hWnd)
{
    MessageBox(hWnd, "Problem Painting Screen", "Program Error", MB_OK | MB_ICONSTOP);
}

} // namespace screen_detail
