#pragma once
// The window manager's side facing a backend (the Qt backend, the headless test driver): what a
// backend is told when windows change, what it may ask about a window, and how it hands input
// back. The window manager owns all state; a backend only shows it and reports input.
#include "../handles.h"
#include "../surface.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// How a window is shown: with its own backing surface, or as a native standard control.
enum class NativeKind { Surface, Button, Static, Edit, ListBox };

struct ScrollBarState {
    bool visible = false;
    int minPos = 0;
    int maxPos = 0;
    int pos = 0;
    int page = 0;  // what the window shows, in scroll units (0: not told)
};

struct WindowInfo {
    HWND handle;
    HWND parent;           // null for top-level windows
    HWND owner;            // owner of a top-level window
    DWORD style = 0;
    DWORD exStyle = 0;
    NativeKind kind = NativeKind::Surface;
    std::string className;
    std::string text;
    RECT windowRect;       // in the parent's client coordinates, or on the screen for top-level windows
    RECT clientRect;       // the client area inside windowRect (relative to windowRect's top-left)
    bool visible = false;  // its own WS_VISIBLE flag
    bool enabled = true;
    WORD id = 0;
    HMENU menu;            // menu bar of a top-level window
    ScrollBarState horizontal;
    ScrollBarState vertical;
};

struct MenuItemInfo {
    std::string text;  // with '&' mnemonics; a leading '\b' puts the item at the right end
    WORD id = 0;
    UINT flags = 0;    // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_SEPARATOR, MF_POPUP, MF_HELP
    HMENU popup;
};

// A cursor image: 0xAARRGGBB pixels, top-down; an empty image for the system cursors.
struct CursorInfo {
    int systemId = 0;  // 32512 (IDC_ARROW) ... for system cursors, 0 for a cursor from a resource
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    std::vector<std::uint32_t> pixels;
};

class WindowBackend {
public:
    virtual ~WindowBackend() = default;
    virtual void windowCreated(HWND window) = 0;
    virtual void windowDestroyed(HWND window) = 0;
    // Geometry, visibility, text, enabled state, scroll bars or menu changed: read windowInfo again.
    virtual void windowChanged(HWND window) = 0;
    // Pixels of the backing surface changed inside this client rectangle.
    virtual void surfaceChanged(HWND window, const RECT& client) = 0;
    // The contents of a standard control changed (list items, selection, check state).
    virtual void controlChanged(HWND window) = 0;
    virtual void menuChanged(HMENU menu) = 0;
    virtual void cursorChanged(HCURSOR cursor) = 0;
    virtual void focusChanged(HWND window) = 0;
    // GetMessage found nothing to do: wait until input may have arrived, or until the tick count
    // reaches wakeAt (a timer falls due then) when it is given.
    virtual void waitForInput(std::optional<DWORD> wakeAt) = 0;
};

// Installs the backend and returns the previous one (nullptr: windows exist only in the manager).
WindowBackend* setWindowBackend(WindowBackend* backend);

// ---- What a backend may ask --------------------------------------------------------------------
bool windowInfo(HWND window, WindowInfo* info);
const Surface* windowSurface(HWND window);
std::vector<HWND> childWindows(HWND parent);  // top of the z-order first
std::vector<HWND> topLevelWindows();          // in creation order
std::vector<MenuItemInfo> menuItems(HMENU menu);
std::vector<std::string> listBoxItems(HWND listBox);
int listBoxSelection(HWND listBox);
int buttonCheck(HWND button);
// Where a captioned child window draws its maximize box (window coordinates); empty without one.
RECT maximizeBox(HWND window);
// An edit control's selection as (anchor, caret), byte offsets into its UTF-8 text.
std::pair<int, int> editSelection(HWND edit);
CursorInfo cursorInfo(HCURSOR cursor);
HCURSOR currentCursor();
// The caret as a backend shows it: over `window`'s client area, `pixels` (0x00RRGGBB, top-down,
// width x height) are XOR-ed onto the surface at rect's top-left while it is shown and in the
// visible half of its blink at this moment of the platform clock.
struct CaretInfo {
    HWND window;
    RECT rect;                       // client coordinates
    bool shown = false;              // created and not hidden
    bool visibleNow = false;         // shown, and in the "on" half of the blink now
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};
// False when there is no caret.
bool caretInfo(CaretInfo* info);
// Inverts the caret onto `pixels`, a copy of the part of `window`'s client area whose top-left is
// (originX, originY), if the caret is over that window and visible now: what a screen shows.
void drawCaretOver(HWND window, Surface& pixels, int originX = 0, int originY = 0);
// The backend's timer calls this often (every few tens of milliseconds): when the caret's blink has
// changed since the last call, its rectangle is reported through surfaceChanged.
void caretTimerTick();
// What a polling call was waiting for when it last polled, e.g. "GetAsyncKeyState(VK_LBUTTON)".
std::string lastPollSite();

// Forgets every key and button state and puts the cursor at (0, 0); for a test driver between tests.
void resetInputState();

// ---- Screen ------------------------------------------------------------------------------------
void setScreenSize(int width, int height);

// ---- Input from the backend ----------------------------------------------------------------------
// Raw input updates the asynchronous state at once and queues the messages; nothing is dispatched.
// Positions are screen coordinates.
void inputMouseMove(POINT screen);
void inputMouseButton(int virtualKey, bool down, POINT screen);
void inputKey(int virtualKey, int scanCode, bool down);
// A turn of the mouse wheel (120 a notch) over the window at `screen`.
void inputMouseWheel(int delta, bool horizontal, POINT screen);
// A lock key's toggle (VK_CAPITAL, VK_NUMLOCK) as the system knows it, when it differs from what
// the key presses seen so far say (the lock was on before the program started).
void inputToggleState(int virtualKey, bool on);

// Events of native widgets are queued too, and take effect when the message loop dispatches them,
// exactly where a click on a drawn control would.
void nativeButtonClicked(HWND button);
void nativeListSelectionChanged(HWND listBox, int index);
void nativeListDoubleClicked(HWND listBox, int index);
void nativeEditChanged(HWND edit, std::string_view text);
void nativeEditSelectionChanged(HWND edit, int anchor, int caret);
void nativeMenuCommand(HWND window, WORD id);
void nativeScroll(HWND window, int bar, WPARAM code, int pos);
void nativeCloseRequested(HWND window);
void nativeMoved(HWND window, const RECT& windowRect);
void nativeFocus(HWND window);

}  // namespace platform
