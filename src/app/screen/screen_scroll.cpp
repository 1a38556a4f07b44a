// Scrolling the screen window: the ranges follow the bitmap (or, zoomed, the matrix shown) and the
// client size; the arrows move by 9 and a released thumb jumps. A click in the track (and Page
// Up/Down) moves by what the window shows, a notch of the mouse wheel by three arrow steps, and
// the thumbs are as long as the part shown. Thumb tracking is ignored.
#include "app/views/views.h"
#include "app/editor/text_tool.h"
#include "app/screen/screen_operations.h"
#include "engine/data/draw_state.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace {

// Pixels (or zoomed cells) moved by one click on a scroll arrow.
constexpr int kLineStep = 9;
// Zoomed, one matrix cell is this many client pixels across and down.
constexpr int kZoomDivider = 8;
// Every pass of the scroll sizing but the last shows or hides one bar; they settle within a few.
constexpr int kMaxSizingPasses = 6;
// Arrow steps moved by one notch of the mouse wheel.
constexpr int kWheelLines = 3;

struct ScrollAxis {
    int bar;
    int positionWord;
    int maximumWord;
    std::int16_t SCREENATTR::*start;
};
constexpr ScrollAxis kHorizontal{SB_HORZ, kScreenWordHScrollPos, kScreenWordHScrollMax, &SCREENATTR::nStartX};
constexpr ScrollAxis kVertical{SB_VERT, kScreenWordVScrollPos, kScreenWordVScrollMax, &SCREENATTR::nStartY};

bool isZoomed(const DRAW_STATE* DrawState)
{
    return DrawState && DrawState->DisplaySize == ZOOM_IN;
}

struct ClientSize {
    int width = 0;
    int height = 0;
    friend bool operator==(ClientSize, ClientSize) = default;
};

ClientSize clientSize(HWND hWnd)
{
    RECT client;
    GetClientRect(hWnd, &client);
    return ClientSize{client.right - client.left, client.bottom - client.top};
}

int wordValue(HWND hWnd, int index)
{
    return static_cast<std::int16_t>(GetWindowWord(hWnd, index));
}

void setWordValue(HWND hWnd, int index, int value)
{
    SetWindowWord(hWnd, index, static_cast<WORD>(static_cast<std::int16_t>(value)));
}

struct Maxima {
    int horizontal = 0;
    int vertical = 0;
};

Maxima scrollMaxima(const SCREENATTR& view, ClientSize client)
{
    Maxima maxima{view.nBMWidth - client.width, view.nBMHeight - client.height};
    if (isZoomed(view.DrawState)) {
        const DRAW_STATE& state = *view.DrawState;
        const DATA_MATRIX* shown = state.Display == TWOD_BM ? state.RelivoData : state.RandomDots;
        const int columns = shown ? static_cast<int>(shown->uWidth) : 0;
        const int rows = shown ? static_cast<int>(shown->uHeight) : 0;
        maxima = Maxima{columns - client.width / kZoomDivider, rows - client.height / kZoomDivider};
    }
    maxima.horizontal = std::max(maxima.horizontal, 0);
    maxima.vertical = std::max(maxima.vertical, 0);
    return maxima;
}

// The order the two ranges are set in: the horizontal one first when there is nothing to scroll
// vertically, or when it went first last time and still has something to scroll. Keeping the
// order keeps repeated sizings of the same bitmap stable.
bool horizontalGoesFirst(HWND hWnd, Maxima maxima)
{
    return maxima.vertical == 0 ||
           (GetWindowWord(hWnd, kScreenWordRangeOrder) == 1 && maxima.horizontal != 0);
}

// Sets one range; true when that showed or hid its bar and so changed the client size. The size
// message this sends is left to the sizing under way.
bool setRangeChangesClient(HWND hWnd, int bar, int maximum)
{
    const ClientSize before = clientSize(hWnd);
    auto& module = screen_detail::screenModule();
    const bool wasSetting = std::exchange(module.settingScrollRanges, true);
    SetScrollRange(hWnd, bar, 0, maximum, TRUE);
    module.settingScrollRanges = wasSetting;
    return clientSize(hWnd) != before;
}

// What one page is along an axis: the client's width or height, in pixels or, zoomed, in cells;
// never less than a line.
int pageOf(const SCREENATTR& view, ClientSize client, int bar)
{
    const int pixels = bar == SB_HORZ ? client.width : client.height;
    const int page = isZoomed(view.DrawState) ? pixels / kZoomDivider : pixels;
    return std::max(page, kLineStep);
}

// Where a scroll code moves the position: the arrows by a line, the track by a page, a released
// thumb to its place. Thumb tracking and the other codes do not move it.
std::optional<int> scrolledPosition(WPARAM code, int current, int maximum, int thumb, int page)
{
    switch (code) {
    case SB_LINEUP:
        return std::max(current - kLineStep, 0);
    case SB_LINEDOWN:
        return std::min(current + kLineStep, maximum);
    case SB_PAGEUP:
        return std::max(current - page, 0);
    case SB_PAGEDOWN:
        return std::min(current + page, std::max(maximum, 0));
    case SB_THUMBPOSITION:
        return std::clamp(thumb, 0, std::max(maximum, 0));
    default:
        return std::nullopt;
    }
}

int scrollTo(HWND hWnd, const ScrollAxis& axis, int next);

int processScroll(HWND hWnd, const ScrollAxis& axis, WPARAM code, int position)
{
    const int current = wordValue(hWnd, axis.positionWord);
    int page = kLineStep;
    if (const SCREENATTR* attributes = LockScreenAttr(hWnd)) {
        page = pageOf(*attributes, clientSize(hWnd), axis.bar);
        UnLockScreenAttr(hWnd);
    }
    const std::optional<int> moved =
        scrolledPosition(code, current, wordValue(hWnd, axis.maximumWord), position, page);
    if (!moved) {
        return 1;
    }
    return scrollTo(hWnd, axis, *moved);
}

// Moves the view to `next` along the axis and shows it there.
int scrollTo(HWND hWnd, const ScrollAxis& axis, int next)
{
    const int current = wordValue(hWnd, axis.positionWord);
    if (next == current) {
        return 1;
    }
    SetScrollPos(hWnd, axis.bar, next, TRUE);
    setWordValue(hWnd, axis.positionWord, next);

    SCREENATTR* attributes = LockScreenAttr(hWnd);
    if (!attributes) {
        return 0;
    }
    attributes->*axis.start = static_cast<std::int16_t>(next);
    DRAW_STATE* DrawState = attributes->DrawState;
    UnLockScreenAttr(hWnd);

    if (isZoomed(DrawState)) {
        if (!screen_detail::redrawZoomedView(hWnd, *DrawState)) {
            return 0;
        }
    } else {
        SendMessage(hWnd, kScreenRepaint, 0, 0);
    }
    // An open text entry's caret moves with the view.
    if (DrawState && DrawState->bTextOn && !UpdateCaret(hWnd, *DrawState)) {
        return 0;
    }
    return 1;
}

} // namespace

namespace screen_detail {

int updateScrollBars(HWND hWnd, bool* zoomedViewStale)
{
    *zoomedViewStale = false;
    Maxima maxima;
    // Showing or hiding one bar changes the client size and so both maxima: once a bar comes or
    // goes, start again from the new client size, so that ranges, words and client agree at the
    // end. Each bar changes at most twice before the sizes settle.
    for (int pass = 0; pass < kMaxSizingPasses; ++pass) {
        const SCREENATTR* attributes = LockScreenAttr(hWnd);
        if (!attributes) {
            return 0;
        }
        maxima = scrollMaxima(*attributes, clientSize(hWnd));
        UnLockScreenAttr(hWnd);
        setWordValue(hWnd, kScreenWordHScrollMax, maxima.horizontal);
        setWordValue(hWnd, kScreenWordVScrollMax, maxima.vertical);
        const bool horizontalFirst = horizontalGoesFirst(hWnd, maxima);
        SetWindowWord(hWnd, kScreenWordRangeOrder, horizontalFirst ? 1 : 0);
        const int firstBar = horizontalFirst ? SB_HORZ : SB_VERT;
        const int secondBar = horizontalFirst ? SB_VERT : SB_HORZ;
        const int firstMaximum = horizontalFirst ? maxima.horizontal : maxima.vertical;
        const int secondMaximum = horizontalFirst ? maxima.vertical : maxima.horizontal;
        if (setRangeChangesClient(hWnd, firstBar, firstMaximum) ||
            setRangeChangesClient(hWnd, secondBar, secondMaximum)) {
            *zoomedViewStale = true;
            continue;
        }
        break;
    }

    SCREENATTR* attributes = LockScreenAttr(hWnd);
    if (!attributes) {
        return 0;
    }
    int x = 0;
    int y = 0;
    if (isZoomed(attributes->DrawState)) {
        DRAW_STATE& state = *attributes->DrawState;
        x = std::clamp<int>(state.nZoomStartX, 0, maxima.horizontal);
        y = std::clamp<int>(state.nZoomStartY, 0, maxima.vertical);
        if (x != state.nZoomStartX || y != state.nZoomStartY) {
            *zoomedViewStale = true;
        }
        state.nZoomStartX = static_cast<std::int16_t>(x);
        state.nZoomStartY = static_cast<std::int16_t>(y);
    } else {
        x = std::clamp<int>(attributes->nStartX, 0, maxima.horizontal);
        y = std::clamp<int>(attributes->nStartY, 0, maxima.vertical);
        attributes->nStartX = static_cast<std::int16_t>(x);
        attributes->nStartY = static_cast<std::int16_t>(y);
    }
    const ClientSize client = clientSize(hWnd);
    const int horizontalPage = pageOf(*attributes, client, SB_HORZ);
    const int verticalPage = pageOf(*attributes, client, SB_VERT);
    UnLockScreenAttr(hWnd);
    SetScrollPage(hWnd, SB_HORZ, horizontalPage, TRUE);
    SetScrollPage(hWnd, SB_VERT, verticalPage, TRUE);
    SetScrollPos(hWnd, SB_HORZ, x, TRUE);
    SetScrollPos(hWnd, SB_VERT, y, TRUE);
    setWordValue(hWnd, kScreenWordHScrollPos, x);
    setWordValue(hWnd, kScreenWordVScrollPos, y);
    return 1;
}

int redrawZoomedView(HWND hWnd, DRAW_STATE& DrawState)
{
    return DrawZoomIn(hWnd, DrawState, wordValue(hWnd, kScreenWordHScrollPos),
                      wordValue(hWnd, kScreenWordVScrollPos));
}

} // namespace screen_detail

int UpdateScrollSize(HWND hWnd)
{
    bool zoomedViewStale = false;
    if (!screen_detail::updateScrollBars(hWnd, &zoomedViewStale)) {
        return 0;
    }
    if (!zoomedViewStale) {
        return 1;
    }
    const SCREENATTR* attributes = LockScreenAttr(hWnd);
    if (!attributes) {
        return 0;
    }
    DRAW_STATE* DrawState = attributes->DrawState;
    UnLockScreenAttr(hWnd);
    if (isZoomed(DrawState)) {
        // A failed redraw has reported itself; the scroll bars are right all the same.
        screen_detail::redrawZoomedView(hWnd, *DrawState);
    }
    return 1;
}

int ProcessHScroll(HWND hWnd, WPARAM code, int position)
{
    return processScroll(hWnd, kHorizontal, code, position);
}

int ProcessVScroll(HWND hWnd, WPARAM code, int position)
{
    return processScroll(hWnd, kVertical, code, position);
}

int ProcessWheel(HWND hWnd, int delta, bool horizontal)
{
    // A turn away from the user (positive) scrolls up, or to the left with Shift held; a wheel
    // tilted to the right (positive) scrolls right.
    const bool sideways = horizontal || (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    const ScrollAxis& axis = sideways ? kHorizontal : kVertical;
    const int lines = delta * kWheelLines / WHEEL_DELTA;
    const int towardsEnd = horizontal ? lines : -lines;
    const int current = wordValue(hWnd, axis.positionWord);
    const int maximum = std::max(wordValue(hWnd, axis.maximumWord), 0);
    return scrollTo(hWnd, axis, std::clamp(current + towardsEnd * kLineStep, 0, maximum));
}
