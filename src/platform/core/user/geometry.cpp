// Window geometry: frames, captions, menu bars and scroll bars around the client area, system
// metrics and colours, and what happens when a window's client area changes size.
#include "user_state.h"

#include "../gdi.h"

#include <algorithm>
#include <array>

namespace platform::user {
namespace {

// Fixed metrics of the window frames, the same on every machine (the screen size may change).
constexpr int kFrame = 4;
constexpr int kDialogFrame = 4;
constexpr int kBorder = 1;
constexpr int kCaption = 20;
constexpr int kMenu = 18;
constexpr int kScrollBar = 17;

// The pixels that borders, caption, menu bar and scroll bars take from each side of the window
// rectangle.
struct Frame {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Adds up the parts from the styles and the visible bars. A top-level window with a thick frame,
// caption and menu has 4 + 20 + 18 = 42 pixels at the top, and a vertical scroll bar makes its
// right side 4 + 17 = 21.
Frame frameOf(const Window& window)
{
    Frame frame;
    const DWORD style = window.style;
    int border = 0;
    if (style & WS_THICKFRAME) {
        border = kFrame;
    } else if (((style & WS_CAPTION) == WS_DLGFRAME) || (window.exStyle & WS_EX_DLGMODALFRAME)) {
        // A caption brings a thin border; the dialog frame is for captionless dialog-frame windows
        // and modal dialogs.
        border = kDialogFrame;
    } else if (style & WS_BORDER) {
        border = kBorder;
    }
    frame.left = frame.right = frame.top = frame.bottom = border;
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME combined, so both bits must be compared; a plain
    // nonzero test would also accept a window with one of them.
    if ((style & WS_CAPTION) == WS_CAPTION) {
        frame.top += kCaption;
    }
    // For a child the menu argument carries the control id, as createDialog passes it, so it must
    // not be counted as a menu bar.
    if (!(style & WS_CHILD) && window.menu) {
        frame.top += kMenu;
    }
    if (window.vertical.visible) {
        frame.right += kScrollBar;
    }
    if (window.horizontal.visible) {
        frame.bottom += kScrollBar;
    }
    return frame;
}

}  // namespace

// Right and bottom are exclusive, so equal edges mean no pixels; inverted rectangles count as
// empty too.
bool isEmpty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

// Empty rectangles are left out, because uniting (0, 0, 0, 0) with (10, 10, 20, 20) by plain
// minimum would stretch the result to the origin.
RECT unite(const RECT& a, const RECT& b)
{
    if (isEmpty(a)) {
        return b;
    }
    if (isEmpty(b)) {
        return a;
    }
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

RECT intersect(const RECT& a, const RECT& b)
{
    RECT result{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
    // Rectangles that do not overlap would give inverted edges; they are returned as all zeros
    // instead.
    return isEmpty(result) ? RECT{} : result;
}

// A rectangle from 0 to 10 holds 0 to 9, so a point on the shared edge of two neighbours belongs
// to just one.
bool contains(const RECT& rect, POINT point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

// The result is relative to the window's own top left corner. The limits keep a window smaller
// than its frame from getting a negative client: with a height of 20 and a top frame of 24, top
// and bottom both become 20.
RECT clientRectInWindow(const Window& window)
{
    const Frame frame = frameOf(window);
    const int width = window.rect.right - window.rect.left;
    const int height = window.rect.bottom - window.rect.top;
    RECT client;
    client.left = static_cast<std::int16_t>(std::min(frame.left, width));
    client.top = static_cast<std::int16_t>(std::min(frame.top, height));
    client.right = static_cast<std::int16_t>(std::max<int>(client.left, width - frame.right));
    client.bottom = static_cast<std::int16_t>(std::max<int>(client.top, height - frame.bottom));
    return client;
}

int clientWidth(const Window& window)
{
    const RECT client = clientRectInWindow(window);
    return client.right - client.left;
}

int clientHeight(const Window& window)
{
    const RECT client = clientRectInWindow(window);
    return client.bottom - client.top;
}

// A child's rectangle is relative to its parent's client area, so the origins are summed up to the
// top-level window. A parent at x 100 with a 4 pixel frame and a child at 10 with a 1 pixel border
// give 100 + 4 + 10 + 1 = 115.
POINT clientOriginOnScreen(const Window& window)
{
    const RECT client = clientRectInWindow(window);
    int x = window.rect.left + client.left;
    int y = window.rect.top + client.top;
    if ((window.style & WS_CHILD) && window.parent) {
        if (const Window* parent = findWindow(window.parent)) {
            const POINT origin = clientOriginOnScreen(*parent);
            x += origin.x;
            y += origin.y;
        }
    }
    return POINT{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

// Stores the rectangle, resizes the surface, marks what needs painting and then sends WM_SIZE and
// WM_MOVE. Handlers run inside those calls and may destroy the window, so the window reference
// must not be relied on afterwards.
void applyGeometry(Window& window, const RECT& newRect)
{
    // Taken before the rectangle is replaced, to decide later whether WM_MOVE is due.
    const POINT oldOrigin{static_cast<std::int16_t>(window.rect.left + clientRectInWindow(window).left),
                          static_cast<std::int16_t>(window.rect.top + clientRectInWindow(window).top)};
    window.rect = newRect;
    const RECT client = clientRectInWindow(window);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    // The old size is read from the surface, not worked out from the old rectangle.
    // setScrollBarVisible changes the frame and then passes the same rectangle, so a recomputed
    // size would show no difference.
    const int oldWidth = window.surface.width;
    const int oldHeight = window.surface.height;
    const bool sizeChanged = width != oldWidth || height != oldHeight;
    if (sizeChanged) {
        Surface resized(width, height, 0x00FFFFFF);
        // The area common to both sizes keeps its pixels; without this the strips marked below
        // would not be enough to repaint.
        for (int y = 0; y < std::min(height, oldHeight); ++y) {
            for (int x = 0; x < std::min(width, oldWidth); ++x) {
                resized.at(x, y) = window.surface.at(x, y);
            }
        }
        window.surface = std::move(resized);
        const UINT classStyle = window.windowClass->style;
        // These class styles ask for a full repaint when the width or the height changes,
        // typically because the content is laid out to fit.
        const bool redrawAll = ((classStyle & CS_HREDRAW) && width != oldWidth) ||
                               ((classStyle & CS_VREDRAW) && height != oldHeight);
        const RECT whole{0, 0, static_cast<std::int16_t>(width), static_cast<std::int16_t>(height)};
        if (redrawAll) {
            invalidateClient(window, whole, true);
        } else {
            // Only the newly uncovered strips need painting.
            if (width > oldWidth) {
                // Growing from 100 by 50 to 120 by 60 marks columns 100 to 119 over the full
                // height here, and rows 50 to 59 over the full width below.
                invalidateClient(window, RECT{static_cast<std::int16_t>(oldWidth), 0, whole.right, whole.bottom}, true);
            }
            if (height > oldHeight) {
                invalidateClient(window, RECT{0, static_cast<std::int16_t>(oldHeight), whole.right, whole.bottom}, true);
            }
            // After shrinking, an area still waiting to be painted could reach beyond the new
            // client, so it is cut to fit.
            window.update = intersect(window.update, whole);
        }
    }
    // Computed before any message is sent, so the WM_MOVE step needs nothing from the window
    // itself.
    const POINT newOrigin{static_cast<std::int16_t>(window.rect.left + client.left),
                          static_cast<std::int16_t>(window.rect.top + client.top)};
    const HWND handle = window.handle;
    notifyChanged(handle);
    // While the window is still being created its geometry is set without WM_SIZE or WM_MOVE.
    if (!window.created) {
        return;
    }
    if (sizeChanged) {
        const bool maximized = (window.style & WS_MAXIMIZE) != 0;
        SendMessage(handle, WM_SIZE, maximized ? SIZE_MAXIMIZED : SIZE_RESTORED,
                    MAKELONG(static_cast<WORD>(width), static_cast<WORD>(height)));
        // Looked up anew in case the WM_SIZE handler destroyed the window. Maximized children
        // follow after the parent has handled its own new size.
        if (const Window* resized = findWindow(handle)) {
            fitMaximizedChildren(*resized);
        }
    }
    if (newOrigin.x != oldOrigin.x || newOrigin.y != oldOrigin.y) {
        // Reports the client area's corner, not the window's; for a child it is relative to the
        // parent's client area.
        SendMessage(handle, WM_MOVE, 0, MAKELONG(static_cast<WORD>(newOrigin.x), static_cast<WORD>(newOrigin.y)));
    }
}

void setScrollBarVisible(Window& window, int bar, bool visible)
{
    ScrollBar& scrollBar = bar == SB_HORZ ? window.horizontal : window.vertical;
    // Also stops recursion: the flag is set before applyGeometry sends WM_SIZE, so a handler
    // asking for the same state returns here.
    if (scrollBar.visible == visible) {
        return;
    }
    scrollBar.visible = visible;
    // The outer rectangle stays the same and the bar takes its 17 pixels from the client, so a
    // client 200 wide becomes 183 and WM_SIZE is sent.
    applyGeometry(window, window.rect);
}

}  // namespace platform::user

using namespace platform::user;

namespace platform {

void setScreenSize(int width, int height)
{
    // Coordinates are stored as signed 16-bit values, so 40000 is held to 32767; zero and negative
    // sizes become 1.
    state().screenWidth = std::clamp(width, 1, 32767);
    state().screenHeight = std::clamp(height, 1, 32767);
    DeviceDescription display = displayDescription();
    display.horzRes = state().screenWidth;
    display.vertRes = state().screenHeight;
    // The display description must change along with the state, or device queries and
    // GetSystemMetrics would disagree about the screen.
    setDisplayDescription(display);
}

}  // namespace platform

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXSCREEN: case SM_CXFULLSCREEN: return state().screenWidth;
    case SM_CYSCREEN: return state().screenHeight;
    // The height left under a caption: 480 gives 460.
    case SM_CYFULLSCREEN: return state().screenHeight - kCaption;
    case SM_CXVSCROLL: case SM_CYHSCROLL: case SM_CYVSCROLL: case SM_CXHSCROLL: return kScrollBar;
    case SM_CYVTHUMB: case SM_CXHTHUMB: return kScrollBar;
    case SM_CYCAPTION: return kCaption;
    case SM_CXBORDER: case SM_CYBORDER: return kBorder;
    case SM_CXDLGFRAME: case SM_CYDLGFRAME: return kDialogFrame;
    case SM_CXFRAME: case SM_CYFRAME: return kFrame;
    case SM_CXICON: case SM_CYICON: case SM_CXCURSOR: case SM_CYCURSOR: return 32;
    case SM_CYMENU: return kMenu;
    case SM_MOUSEPRESENT: return 1;
    case SM_SWAPBUTTON: return 0;
    case SM_CXMIN: return 100;
    case SM_CYMIN: return 28;
    // 18 pixels, which leaves the one pixel above and below that maximizeBoxInWindow counts on
    // within the caption.
    case SM_CXSIZE: case SM_CYSIZE: return kCaption - 2;
    // The smallest size to which trackedRect lets a window be dragged, together with the height
    // below.
    case SM_CXMINTRACK: return 100;
    case SM_CYMINTRACK: return 28;
    case SM_CXDOUBLECLK: case SM_CYDOUBLECLK: return 4;
    default: return 0;
    }
}

COLORREF GetSysColor(int index)
{
    // The classic default scheme.
    static constexpr std::array<COLORREF, 21> colours = {
        RGB(192, 192, 192),  // scroll bar
        RGB(192, 192, 192),  // background
        RGB(0, 0, 128),      // active caption
        RGB(255, 255, 255),  // inactive caption
        RGB(255, 255, 255),  // menu
        RGB(255, 255, 255),  // window
        RGB(0, 0, 0),        // window frame
        RGB(0, 0, 0),        // menu text
        RGB(0, 0, 0),        // window text
        RGB(255, 255, 255),  // caption text
        RGB(192, 192, 192),  // active border
        RGB(192, 192, 192),  // inactive border
        RGB(255, 255, 232),  // application workspace
        RGB(0, 0, 128),      // highlight
        RGB(255, 255, 255),  // highlight text
        RGB(192, 192, 192),  // button face
        RGB(128, 128, 128),  // button shadow
        RGB(128, 128, 128),  // grey text
        RGB(0, 0, 0),        // button text
        RGB(0, 0, 0),        // inactive caption text
        RGB(255, 255, 255),  // button highlight
    };
    // An index outside 0 to 20 gives 0, which is also black, so callers cannot tell an unknown
    // index from a black entry.
    return index >= 0 && index < static_cast<int>(colours.size()) ? colours[static_cast<std::size_t>(index)] : 0;
}

void AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle)
{
    if (!rect) {
        return;
    }
    // A stand-alone window with just these fields goes through frameOf, so the result agrees with
    // the frames of real windows. The scroll bar styles add nothing, since frameOf looks at the
    // bars' visible flags.
    Window probe;
    probe.style = style;
    probe.exStyle = exStyle;
    // frameOf tests merely whether a menu is there, so any nonzero handle will do. With WS_CHILD
    // it is ignored.
    probe.menu = menu ? HMENU(1) : HMENU{};
    const Frame frame = frameOf(probe);
    // The edges move outward, so a client at the origin gets negative ones: (0, 0, 200, 100) with
    // a caption and thin border becomes (-1, -21, 201, 101).
    rect->left = static_cast<std::int16_t>(rect->left - frame.left);
    rect->top = static_cast<std::int16_t>(rect->top - frame.top);
    rect->right = static_cast<std::int16_t>(rect->right + frame.right);
    rect->bottom = static_cast<std::int16_t>(rect->bottom + frame.bottom);
}

void AdjustWindowRect(RECT* rect, DWORD style, BOOL menu) { AdjustWindowRectEx(rect, style, menu, 0); }
