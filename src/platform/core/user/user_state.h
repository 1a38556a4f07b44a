#pragma once
// The window manager's state: classes, windows, the queue, the input state. Internal to core/user.
#include "../handle_table.h"
#include "../surface.h"
#include "../user.h"
#include "window_backend.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::user {

// Private messages that carry native widget events through the queue; DispatchMessage handles
// them itself, so no window procedure or observer ever sees them.
constexpr UINT WM_PLATFORM_EVENT = 0x03F0;
enum class PlatformEvent : WPARAM {
    ButtonClicked,
    ListSelectionChanged,
    ListDoubleClicked,
    EditChanged,
    EditSelection,
    Scroll,
    Moved,
    Focus,
};

struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC procedure = nullptr;
    int classExtra = 0;
    int windowExtra = 0;
    HINSTANCE instance;
    HICON icon;
    HCURSOR cursor;
    HBRUSH background;
    std::string menuName;
    NativeKind kind = NativeKind::Surface;
    bool system = false;  // the standard controls and the dialog class
};

struct ScrollBar {
    bool visible = false;
    int minPos = 0;
    int maxPos = 100;
    int pos = 0;
    int page = 0;
};

struct DialogState;
struct ControlState;

struct Window {
    HWND handle;
    std::shared_ptr<const WindowClass> windowClass;
    WNDPROC procedure = nullptr;
    HWND parent;
    HWND owner;
    DWORD style = 0;
    DWORD exStyle = 0;
    WORD id = 0;
    HINSTANCE instance;
    HMENU menu;
    std::string text;
    RECT rect;  // in the parent's client coordinates, on the screen for top-level windows
    RECT restoreRect;  // where a maximized child window goes back to
    std::vector<BYTE> extra;
    std::vector<HWND> children;  // top of the z-order first
    Surface surface;
    RECT update;  // invalid part of the client area; empty when valid
    bool eraseOnPaint = false;
    bool destroying = false;
    bool created = false;
    ScrollBar horizontal;
    ScrollBar vertical;
    std::shared_ptr<DialogState> dialog;
    std::shared_ptr<ControlState> control;
};

struct InputState {
    std::array<BYTE, 256> asyncDown{};       // 0x80 while down
    std::array<bool, 256> pressedSinceQuery{};
    std::array<BYTE, 256> synchronous{};     // as of the last message taken from the queue
    POINT cursor;
    struct Click {
        HWND window;
        UINT message = 0;
        DWORD time = 0;
        POINT point;
    } lastClick;
};

// A queued message. Key input is routed when it is taken from the queue, to the window that has
// the focus then, so keys typed ahead follow the focus changes the earlier keys cause.
struct QueuedMessage {
    MSG message;
    bool toFocus = false;
};

struct Timer {
    HWND window;
    UINT id = 0;
    DWORD interval = 0;
    DWORD due = 0;  // the tick count from which WM_TIMER is given
};

struct State {
    HandleTable<Window> windows;
    std::vector<HWND> topLevel;
    std::map<std::string, std::shared_ptr<const WindowClass>> classes;  // key: folded name
    std::deque<QueuedMessage> queue;
    std::vector<Timer> timers;
    bool quitPosted = false;
    int quitCode = 0;
    HWND focus;
    HWND capture;
    HWND active;
    HWND sysModal;
    InputState input;
    WindowBackend* backend = nullptr;
    MessageObserver observer;
    DialogInitHook dialogInitHook;
    int sendDepth = 0;
    DWORD lastMessageTime = 0;
    POINT lastMessagePos;
    std::string pollSite;
    int screenWidth = 1024;
    int screenHeight = 768;
    Surface desktop;
};

State& state();

// Timers (timers.cpp). A due timer of the window (any window when filter is null): its WM_TIMER,
// and when `remove` it runs on from now. The tick count at which the first timer falls due.
bool takeTimerMessage(MSG* out, HWND filter, bool remove);
std::optional<DWORD> nextTimerDue();
void removeTimersOf(HWND window);
Window* findWindow(HWND window);
std::string foldCase(std::string_view text);
const WindowClass* findClass(std::string_view name);
void ensureSystemClasses();

// Geometry (geometry.cpp).
RECT clientRectInWindow(const Window& window);  // client area relative to the window's top-left
int clientWidth(const Window& window);
int clientHeight(const Window& window);
POINT clientOriginOnScreen(const Window& window);
bool isEmpty(const RECT& rect);
RECT unite(const RECT& a, const RECT& b);
RECT intersect(const RECT& a, const RECT& b);
bool contains(const RECT& rect, POINT point);
// After the style, scroll bars or rectangle changed: resizes the surface, invalidates as the class
// asks and sends WM_SIZE / WM_MOVE when the client size or position changed.
void applyGeometry(Window& window, const RECT& newRect);
void setScrollBarVisible(Window& window, int bar, bool visible);

// Queue (messages.cpp).
void postInput(const MSG& message, bool toFocus = false);
void notifyChanged(HWND window);
void notePoll(std::string site);

// Painting (painting.cpp).
void installSurfaceHost();
void invalidateClient(Window& window, const RECT& rect, bool erase);
bool findPaintWindow(HWND filter, HWND* found);

// Input (input.cpp).
void updateSynchronousState(const MSG& message);
int hitTest(HWND window, POINT screen);
// Whether a window takes the user's input: it and its ancestors are enabled (a modal dialog
// disables its owner) and the system-modal window, if any, contains it.
bool takesUserInput(HWND window);
void activateTopLevelOf(HWND window);

// Captioned child windows: the maximize box, maximizing and restoring, and the drags of caption
// and frame (frame_tracking.cpp).
int captionBoxHit(const Window& window, int x, int y);
RECT maximizeBoxInWindow(const Window& window);
void maximizeChild(HWND window, bool maximize);
void fitMaximizedChildren(const Window& parent);
// A press on a child window's frame, caption or maximize box; false when it is none of these.
bool defaultNonClientPress(HWND window, int hit, POINT screen);

// Focus handling around destruction (input.cpp).
void forgetWindow(HWND window);
// A destroyed window's caret goes with it (carets.cpp).
void forgetCaretOf(HWND window);

// Standard controls (controls/*.cpp).
LRESULT buttonProcedure(HWND, UINT, WPARAM, LPARAM);
LRESULT staticProcedure(HWND, UINT, WPARAM, LPARAM);
LRESULT editProcedure(HWND, UINT, WPARAM, LPARAM);
LRESULT listBoxProcedure(HWND, UINT, WPARAM, LPARAM);
void handleControlEvent(Window& window, PlatformEvent event, LPARAM argument, const std::string& text);

// Dialogs (dialogs.cpp).
LRESULT dialogProcedure(HWND, UINT, WPARAM, LPARAM);
constexpr const char* kDialogClassName = "#32770";

// Sends WM_COMMAND to the parent of a control: id in wParam, window low and code high in lParam.
void notifyParent(HWND control, WORD code);

// Pending native text of edit controls, kept while their change event waits in the queue.
std::string takePendingEditText(HWND edit);
void setPendingEditText(HWND edit, std::string text);

}  // namespace platform::user
