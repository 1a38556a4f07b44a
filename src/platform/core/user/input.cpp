// Input: raw mouse and key input from the backend becomes queued messages and the asynchronous
// state; focus, capture, activation and the system-modal window decide who receives it.
#include "user_state.h"

#include "../kernel.h"

#include <algorithm>
#include <cstdlib>

namespace platform::user {
namespace {

// Keeps two pictures of keys and buttons in the shared state: the asynchronous one changes as soon
// as the backend reports an event, the synchronous one follows messages as they leave the queue. A
// mouse event passes through the choice of target (the capture window, or the one under the
// pointer), the takesInput test and hitTest before postInput queues it, while a key is queued
// without a window. Focus and activation change the state first and send their messages
// afterwards, so window procedures can call back into these functions and see the new values.
constexpr DWORD kDoubleClickTime = 500;

// IsChild does not count a window as its own child, so the root is compared separately.
bool withinTree(HWND root, HWND window) { return window == root || IsChild(root, window); }

bool takesInput(HWND window)
{
    // A window takes input when it and all its ancestors are enabled and the system-modal window,
    // if any, contains it.
    for (const Window* found = findWindow(window); found; found = findWindow(found->parent)) {
        if (found->style & WS_DISABLED) {
            return false;
        }
        // Stop at the first window without WS_CHILD. A dialog must go on taking input while a
        // window above it is disabled.
        if (!(found->style & WS_CHILD)) {
            break;
        }
    }
    return !state().sysModal || withinTree(state().sysModal, window);
}

RECT screenRectOf(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    return rect;
}

// Descends to the deepest visible child under the point and gives the parent itself when no child
// matches. Disabled children are not skipped: a click on one finds it and is then dropped by
// takesInput, instead of falling through to the parent.
HWND childAt(HWND parent, POINT screen)
{
    const Window* window = findWindow(parent);
    if (!window) {
        return parent;
    }
    for (HWND child : window->children) {
        const Window* candidate = findWindow(child);
        if (!candidate || !(candidate->style & WS_VISIBLE) || !contains(screenRectOf(child), screen)) {
            continue;
        }
        // Static controls are transparent to the mouse, as classically.
        if (candidate->windowClass->kind == NativeKind::Static) {
            continue;
        }
        return childAt(child, screen);
    }
    return parent;
}

HWND windowAt(POINT screen)
{
    // The end of topLevel is the front of the screen, since SetActiveWindow moves a window there.
    // Searching backwards therefore finds the frontmost window first.
    const auto& topLevel = state().topLevel;
    for (auto it = topLevel.rbegin(); it != topLevel.rend(); ++it) {
        const Window* window = findWindow(*it);
        if (window && (window->style & WS_VISIBLE) && contains(screenRectOf(*it), screen)) {
            return childAt(*it, screen);
        }
    }
    return HWND{};
}

// Packs x into the low word and y into the high word. Under capture the point can lie left of or
// above the client area, and then the word holds a negative number in 16 bits: -5 becomes 0xFFFB.
LPARAM clientPoint(HWND window, POINT screen)
{
    POINT point = screen;
    ScreenToClient(window, &point);
    return MAKELONG(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
}

// Reads the asynchronous state, as the message describes the moment of the event. inputMouseButton
// calls setAsync first, so a press carries its own button's flag and a release does not.
WPARAM mouseKeyFlags()
{
    const auto& down = state().input.asyncDown;
    WPARAM flags = 0;
    flags |= (down[VK_LBUTTON] & 0x80) ? MK_LBUTTON : 0;
    flags |= (down[VK_RBUTTON] & 0x80) ? MK_RBUTTON : 0;
    flags |= (down[VK_MBUTTON] & 0x80) ? MK_MBUTTON : 0;
    flags |= (down[VK_SHIFT] & 0x80) ? MK_SHIFT : 0;
    flags |= (down[VK_CONTROL] & 0x80) ? MK_CONTROL : 0;
    return flags;
}

// Bit 0x80 means held and bit 0x01 is the toggle of Caps Lock and Num Lock. From 0x00, pressing
// Caps Lock gives 0x81 and releasing it 0x01; the next press gives 0x80 and the release 0x00.
void setAsync(int key, bool down)
{
    auto& input = state().input;
    const auto index = static_cast<std::size_t>(key & 0xFF);
    const bool wasDown = (input.asyncDown[index] & 0x80) != 0;
    if (down) {
        input.asyncDown[index] |= 0x80;
        // This mark outlives the release, so GetAsyncKeyState can still report a key that was
        // tapped between two queries.
        input.pressedSinceQuery[index] = true;
        // Keyboard repeat reports further presses while the key is held. Without the wasDown test
        // each of them would flip the toggle again.
        if (!wasDown && (key == VK_CAPITAL || key == VK_NUMLOCK)) {
            input.asyncDown[index] ^= 0x01;
        }
    } else {
        input.asyncDown[index] &= 0x01;
    }
}

struct MouseMessages {
    UINT down, up, doubleClick;
};

MouseMessages mouseMessagesOf(int virtualKey)
{
    switch (virtualKey) {
    case VK_RBUTTON: return {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK};
    case VK_MBUTTON: return {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK};
    default: return {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
    }
}

// The text is used only in the label GetAsyncKeyState hands to notePoll. A key not listed appears
// as its decimal number, so 65 gives "65".
std::string keyName(int key)
{
    switch (key) {
    case VK_LBUTTON: return "VK_LBUTTON";
    case VK_RBUTTON: return "VK_RBUTTON";
    case VK_MBUTTON: return "VK_MBUTTON";
    case VK_RETURN: return "VK_RETURN";
    case VK_ESCAPE: return "VK_ESCAPE";
    case VK_UP: return "VK_UP";
    case VK_DOWN: return "VK_DOWN";
    case VK_LEFT: return "VK_LEFT";
    case VK_RIGHT: return "VK_RIGHT";
    case VK_SHIFT: return "VK_SHIFT";
    case VK_CONTROL: return "VK_CONTROL";
    default: return std::to_string(key);
    }
}

}  // namespace

// Lets the message queue repeat the test when it takes a key or handles a platform event, because
// a window can be disabled between posting and taking.
bool takesUserInput(HWND window) { return takesInput(window); }

// Works in coordinates relative to the window's outer corner, which is also how the client
// rectangle is given. The order of the tests settles overlaps: client area, scroll bars, sizing
// frame, caption boxes, caption, menu bar, and the border for what is left.
int hitTest(HWND handle, POINT screen)
{
    const Window* window = findWindow(handle);
    if (!window) {
        return HTNOWHERE;
    }
    const RECT outer = screenRectOf(handle);
    if (!contains(outer, screen)) {
        return HTNOWHERE;
    }
    const RECT client = clientRectInWindow(*window);
    const int x = screen.x - outer.left;
    const int y = screen.y - outer.top;
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    if (x >= client.left && x < client.right && y >= client.top && y < client.bottom) {
        return HTCLIENT;
    }
    if (window->vertical.visible && x >= client.right && y >= client.top && y < client.bottom) {
        return HTVSCROLL;
    }
    if (window->horizontal.visible && y >= client.bottom && x >= client.left && x < client.right) {
        return HTHSCROLL;
    }
    // Corners are tested before sides because a corner point also satisfies two side tests. With a
    // frame of 4 and a window 200 wide, the point (198, 2) has right (198 >= 196) and top set, so
    // it gives HTTOPRIGHT and not HTRIGHT.
    if (window->style & WS_THICKFRAME) {
        const int frame = GetSystemMetrics(SM_CXFRAME);
        const bool left = x < frame, right = x >= width - frame, top = y < frame, bottom = y >= height - frame;
        if (top && left) return HTTOPLEFT;
        if (top && right) return HTTOPRIGHT;
        if (bottom && left) return HTBOTTOMLEFT;
        if (bottom && right) return HTBOTTOMRIGHT;
        if (left) return HTLEFT;
        if (right) return HTRIGHT;
        if (top) return HTTOP;
        if (bottom) return HTBOTTOM;
    }
    if (const int box = captionBoxHit(*window, x, y)) {
        return box;
    }
    // WS_CAPTION consists of two style bits, and one of them alone is just a border, so both must
    // be set. What lies between the caption and the client area is the menu bar: with a frame of
    // 4, a caption of 20 and client.top at 44, y = 10 is caption and y = 30 is menu.
    if ((window->style & WS_CAPTION) == WS_CAPTION && y < client.top) {
        const int frame = (window->style & WS_THICKFRAME) ? GetSystemMetrics(SM_CYFRAME) : 0;
        if (y < frame + GetSystemMetrics(SM_CYCAPTION)) {
            return HTCAPTION;
        }
        return HTMENU;
    }
    return HTBORDER;
}

// Runs when a message is taken from the queue, so GetKeyState answers for the message the program
// is working on, even if the key has been released since.
void updateSynchronousState(const MSG& message)
{
    auto& keys = state().input.synchronous;
    auto setKey = [&keys](int key, bool down) {
        auto& entry = keys[static_cast<std::size_t>(key & 0xFF)];
        const bool wasDown = (entry & 0x80) != 0;
        // The toggle flips on the first press only, by the same rule as in setAsync, so both
        // states agree once the queue is drained.
        if (down && !wasDown && (key == VK_CAPITAL || key == VK_NUMLOCK)) {
            entry ^= 0x01;
        }
        entry = static_cast<BYTE>(down ? (entry | 0x80) : (entry & 0x01));
    };
    switch (message.message) {
    case WM_KEYDOWN: case WM_SYSKEYDOWN: setKey(message.wParam, true); break;
    case WM_KEYUP: case WM_SYSKEYUP: setKey(message.wParam, false); break;
    // A double-click message replaces the second press, so it has to count as a press too;
    // otherwise the button would read as up while it is held.
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: setKey(VK_LBUTTON, true); break;
    case WM_LBUTTONUP: setKey(VK_LBUTTON, false); break;
    case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK: setKey(VK_RBUTTON, true); break;
    case WM_RBUTTONUP: setKey(VK_RBUTTON, false); break;
    case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK: setKey(VK_MBUTTON, true); break;
    case WM_MBUTTONUP: setKey(VK_MBUTTON, false); break;
    default: break;
    }
}

// Climbs from a child to the first window without WS_CHILD. Nothing happens when that window is
// gone, disabled or already active, so callers need not check first.
void activateTopLevelOf(HWND window)
{
    HWND top = window;
    while (const Window* found = findWindow(top)) {
        if (!(found->style & WS_CHILD)) {
            break;
        }
        top = found->parent;
    }
    if (IsWindow(top) && top != state().active && IsWindowEnabled(top)) {
        SetActiveWindow(top);
    }
}

// Removes the references the shared state holds to a window that is going away. Focus and capture
// may belong to a descendant, so they are tested against the whole tree; the other entries are
// compared with the window itself. No focus or activation message is sent from here.
void forgetWindow(HWND window)
{
    State& s = state();
    forgetCaretOf(window);
    if (s.focus && withinTree(window, s.focus)) {
        s.focus = HWND{};
        if (s.backend) {
            s.backend->focusChanged(HWND{});
        }
    }
    if (s.capture && withinTree(window, s.capture)) {
        s.capture = HWND{};
    }
    if (s.sysModal == window) {
        s.sysModal = HWND{};
    }
    if (s.active == window) {
        s.active = HWND{};
    }
    // Forget the click as well, so that it cannot become the first half of a later double-click.
    if (s.input.lastClick.window == window) {
        s.input.lastClick = InputState::Click{};
    }
}

}  // namespace platform::user

using namespace platform::user;

namespace platform {

// Clears key states, cursor position and the last click. Focus, capture and activation are kept
// outside InputState and stay as they are.
void resetInputState() { state().input = InputState{}; }

void inputToggleState(int virtualKey, bool on)
{
    auto& input = state().input;
    const auto index = static_cast<std::size_t>(virtualKey & 0xFF);
    // Both states are set, so GetKeyState is right before any key message has been taken. The held
    // bit is preserved: 0x80 switched on becomes 0x81.
    for (BYTE* entry : {&input.asyncDown[index], &input.synchronous[index]}) {
        *entry = static_cast<BYTE>(on ? (*entry | 0x01) : (*entry & ~0x01));
    }
}

void inputMouseMove(POINT screen)
{
    // The position is stored before any test, so GetCursorPos follows the mouse even where no
    // window takes the move.
    state().input.cursor = screen;
    HWND target = state().capture ? state().capture : windowAt(screen);
    if (!target || !takesInput(target)) {
        return;
    }
    const DWORD now = GetTickCount();
    // A captured mouse always reports client messages, even outside the window. A drag would
    // otherwise break off at the edge of the client area.
    const int hit = state().capture ? HTCLIENT : hitTest(target, screen);
    if (hit == HTCLIENT) {
        postInput(MSG{target, WM_MOUSEMOVE, mouseKeyFlags(), clientPoint(target, screen), now, screen});
    } else {
        // Non-client messages carry the hit code in wParam and screen coordinates in lParam,
        // unlike the client coordinates of WM_MOUSEMOVE.
        postInput(MSG{target, WM_NCMOUSEMOVE, static_cast<WPARAM>(hit),
                      MAKELONG(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)), now, screen});
    }
}

void inputMouseButton(int virtualKey, bool down, POINT screen)
{
    state().input.cursor = screen;
    // The button state is recorded before the target is known, so it stays true to the hardware
    // when the click itself is dropped.
    setAsync(virtualKey, down);
    HWND target = state().capture ? state().capture : windowAt(screen);
    if (!target || !takesInput(target)) {
        return;
    }
    const DWORD now = GetTickCount();
    const MouseMessages messages = mouseMessagesOf(virtualKey);
    const int hit = state().capture ? HTCLIENT : hitTest(target, screen);
    // Outside the client area only a left press is queued. Releases and the other buttons end here
    // and leave the last click untouched.
    if (hit != HTCLIENT) {
        if (down && virtualKey == VK_LBUTTON) {
            postInput(MSG{target, WM_NCLBUTTONDOWN, static_cast<WPARAM>(hit),
                          MAKELONG(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)), now, screen});
        }
        return;
    }
    UINT message = down ? messages.down : messages.up;
    if (down) {
        auto& last = state().input.lastClick;
        const Window* window = findWindow(target);
        // A double-click needs a class with CS_DBLCLKS and a second press of the same button in
        // the same window, close enough in time and place. The unsigned subtraction stays right
        // when the tick count wraps: from 0xFFFFFF00 to 0x00000010 is 272 milliseconds.
        const bool doubleClick = window && (window->windowClass->style & CS_DBLCLKS) && last.window == target &&
                                 last.message == messages.down && now - last.time <= kDoubleClickTime &&
                                 std::abs(screen.x - last.point.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
                                 std::abs(screen.y - last.point.y) <= GetSystemMetrics(SM_CYDOUBLECLK);
        if (doubleClick) {
            message = messages.doubleClick;
            // Clearing the record keeps a third click from forming another pair. Presses at 0, 200
            // and 400 milliseconds in one spot give down, double-click, down.
            last = InputState::Click{};
        } else {
            last = InputState::Click{target, messages.down, now, screen};
        }
    }
    postInput(MSG{target, message, mouseKeyFlags(), clientPoint(target, screen), now, screen});
}

void inputMouseWheel(int delta, bool horizontal, POINT screen)
{
    state().input.cursor = screen;
    // The wheel goes to the capture window or the one under the pointer; the focus plays no part.
    const HWND target = state().capture ? state().capture : windowAt(screen);
    if (!target || !takesInput(target) || delta == 0) {
        return;
    }
    // Clamp before narrowing to 16 bits, or a large turn would change direction: 40000 would
    // become -25536 instead of 32767.
    const int turn = std::clamp(delta, -32768, 32767);
    postInput(MSG{target, horizontal ? WM_MOUSEHWHEEL : WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<SHORT>(turn)),
                  MAKELONG(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)), GetTickCount(), screen});
}

void inputKey(int virtualKey, int scanCode, bool down)
{
    // Must be read before setAsync changes the entry; it becomes the "was already down" bit of the
    // message.
    const bool wasDown = (state().input.asyncDown[static_cast<std::size_t>(virtualKey & 0xFF)] & 0x80) != 0;
    setAsync(virtualKey, down);
    // Read after setAsync, so Alt counts for its own press but not for its own release: pressing
    // it gives WM_SYSKEYDOWN, releasing it WM_KEYUP.
    const bool alt = (state().input.asyncDown[VK_MENU] & 0x80) != 0;
    UINT message = down ? WM_KEYDOWN : WM_KEYUP;
    if (alt) {
        message = down ? WM_SYSKEYDOWN : WM_SYSKEYUP;
    }
    // Builds the usual key lParam: repeat count 1, scan code in bits 16 to 23, Alt in bit 29,
    // previously down in bit 30, release in bit 31. Releasing scan code 0x1E without Alt gives
    // 0xC01E0001.
    std::uint32_t data = 1u | (static_cast<std::uint32_t>(scanCode & 0xFF) << 16);
    data |= alt ? (1u << 29) : 0u;
    data |= wasDown ? (1u << 30) : 0u;
    data |= down ? 0u : (1u << 31);
    // The receiver is chosen when the key is taken from the queue.
    postInput(MSG{HWND{}, message, static_cast<WPARAM>(virtualKey), static_cast<LPARAM>(data), GetTickCount(),
                  state().input.cursor},
              true);
}

}  // namespace platform

// Gives the window that had the focus, or an empty handle if that window did not survive the
// messages. An empty argument takes the focus away from every window; an invalid one changes
// nothing.
HWND SetFocus(HWND window)
{
    State& s = state();
    if (window && !IsWindow(window)) {
        return HWND{};
    }
    const HWND old = s.focus;
    if (window == old) {
        return old;
    }
    if (window) {
        // The top-level window is activated first, so a window is told of its focus after its
        // parent has become active.
        activateTopLevelOf(window);
    }
    s.focus = window;
    if (IsWindow(old)) {
        SendMessage(old, WM_KILLFOCUS, static_cast<WPARAM>(window), 0);
    }
    // The WM_KILLFOCUS handler may have moved the focus on or destroyed the window. WM_SETFOCUS is
    // then no longer true and is not sent.
    if (window && s.focus == window && IsWindow(window)) {
        SendMessage(window, WM_SETFOCUS, static_cast<WPARAM>(old), 0);
    }
    if (s.backend) {
        // Pass on s.focus and not the argument, since the handlers above may have set another
        // window.
        s.backend->focusChanged(s.focus);
    }
    return IsWindow(old) ? old : HWND{};
}

HWND GetFocus() { return state().focus; }

HWND SetCapture(HWND window)
{
    const HWND old = state().capture;
    // A handle that names no window ends the capture instead of keeping a dead target.
    state().capture = IsWindow(window) ? window : HWND{};
    return old;
}

void ReleaseCapture() { state().capture = HWND{}; }

HWND GetCapture() { return state().capture; }

HWND GetActiveWindow() { return state().active; }

HWND SetActiveWindow(HWND window)
{
    State& s = state();
    const HWND old = s.active;
    if (window == old || (window && !IsWindow(window))) {
        return old;
    }
    // Set before any message goes out, so that a handler calling GetActiveWindow sees the new
    // window and a repeated call for the same window returns at once.
    s.active = window;
    if (window) {
        // Moving the window to the end of the list brings it to the front for windowAt.
        std::erase(s.topLevel, window);
        s.topLevel.push_back(window);
    }
    if (IsWindow(old)) {
        SendMessage(old, WM_ACTIVATE, 0, MAKELONG(static_cast<WORD>(window), 0));
    }
    // The old window's handler may have activated something else; the new window is told only if
    // it is still the active one.
    if (window && s.active == window) {
        SendMessage(window, WM_ACTIVATE, 1, MAKELONG(static_cast<WORD>(old), 0));
        notifyChanged(window);
    }
    return IsWindow(old) ? old : HWND{};
}

// An empty or invalid handle ends the system-modal state. The old window is returned, so a caller
// can restore it.
HWND SetSysModalWindow(HWND window)
{
    const HWND old = state().sysModal;
    state().sysModal = IsWindow(window) ? window : HWND{};
    if (state().sysModal) {
        SetActiveWindow(window);
    }
    return old;
}

HWND GetSysModalWindow() { return state().sysModal; }

// Polls the backend first, so a loop that only watches keys still sees new input. The sign bit
// says the key is held, bit 0 that it was pressed since the last query; a tap between two queries
// gives 1, and the next query gives 0.
SHORT GetAsyncKeyState(int virtualKey)
{
    notePoll("GetAsyncKeyState(" + keyName(virtualKey) + ")");
    platform::poll();
    auto& input = state().input;
    const auto index = static_cast<std::size_t>(virtualKey & 0xFF);
    const bool down = (input.asyncDown[index] & 0x80) != 0;
    const bool pressed = input.pressedSinceQuery[index];
    input.pressedSinceQuery[index] = false;
    return static_cast<SHORT>((down ? 0x8000 : 0) | (pressed ? 1 : 0));
}

SHORT GetKeyState(int virtualKey)
{
    const BYTE entry = state().input.synchronous[static_cast<std::size_t>(virtualKey & 0xFF)];
    // A held key gives a negative value and the toggle sits in bit 0, so a held Caps Lock that is
    // on reads 0xFF81.
    return static_cast<SHORT>(((entry & 0x80) ? 0xFF80 : 0) | (entry & 0x01));
}

void GetKeyboardState(BYTE* keyState)
{
    if (keyState) {
        std::copy(state().input.synchronous.begin(), state().input.synchronous.end(), keyState);
    }
}

// Replaces the synchronous state only; GetAsyncKeyState and the mouse key flags do not change. The
// caller must supply 256 bytes.
void SetKeyboardState(const BYTE* keyState)
{
    if (keyState) {
        std::copy(keyState, keyState + 256, state().input.synchronous.begin());
    }
}

void GetCursorPos(POINT* point)
{
    notePoll("GetCursorPos");
    platform::poll();
    if (point) {
        *point = state().input.cursor;
    }
}

void SetCursorPos(int x, int y)
{
    // Goes the way of a real mouse move, so the window at the new position also gets its message.
    platform::inputMouseMove(POINT{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
}

void ScreenToClient(HWND window, POINT* point)
{
    const Window* found = findWindow(window);
    if (!found || !point) {
        return;
    }
    const POINT origin = clientOriginOnScreen(*found);
    // The result is kept to 16 bits and may be negative: with the client area at (100, 50), the
    // screen point (90, 60) becomes (-10, 10).
    point->x = static_cast<std::int16_t>(point->x - origin.x);
    point->y = static_cast<std::int16_t>(point->y - origin.y);
}

void ClientToScreen(HWND window, POINT* point)
{
    const Window* found = findWindow(window);
    if (!found || !point) {
        return;
    }
    const POINT origin = clientOriginOnScreen(*found);
    point->x = static_cast<std::int16_t>(point->x + origin.x);
    point->y = static_cast<std::int16_t>(point->y + origin.y);
}

HWND WindowFromPoint(POINT point) { return windowAt(point); }

// The same time limit as kDoubleClickTime, which inputMouseButton applies; change both together.
UINT GetDoubleClickTime() { return static_cast<UINT>(500); }
