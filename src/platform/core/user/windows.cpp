// Creating and destroying windows, and the calls that read and change one window.
#include "user_state.h"

#include <algorithm>
#include <cstring>

namespace platform::user {
namespace {

// Grows by one for each window whose x is CW_USEDEFAULT. Only its remainder by 8 is used, so the
// cascade of positions starts again after eight such windows.
int defaultPositionCounter = 0;

void destroyTree(HWND handle);

// Takes the handle out of the one list that should hold it, chosen from the record's own parent
// and style. Call it while both still describe the old place: once window.parent has changed, the
// wrong list would be searched.
void removeFromParent(Window& window)
{
    if (Window* parent = findWindow(window.parent); parent && (window.style & WS_CHILD)) {
        std::erase(parent->children, window.handle);
    } else {
        std::erase(state().topLevel, window.handle);
    }
}

// Tears down one window together with its owned pop-ups and its children. The record stays in the
// table until the last step, so handlers of WM_DESTROY and WM_NCDESTROY can still query the
// handle, and the lookups in between succeed.
void destroyTree(HWND handle)
{
    Window* window = findWindow(handle);
    // Stops re-entry: a handler that destroys the same window again during its own teardown ends
    // here, so the window gets WM_DESTROY once.
    if (!window || window->destroying) {
        return;
    }
    window->destroying = true;
    // Owned pop-ups go first, as classically.
    std::vector<HWND> owned;
    // The handles are collected before any is destroyed, because each nested destroyTree erases
    // its own entry from topLevel and would upset a loop running over it.
    for (HWND top : state().topLevel) {
        if (const Window* candidate = findWindow(top); candidate && candidate->owner == handle) {
            owned.push_back(top);
        }
    }
    for (HWND popup : owned) {
        destroyTree(popup);
    }
    // Destroying the pop-ups ran window procedures, so the record is looked up again rather than
    // reached through the earlier pointer.
    window = findWindow(handle);
    if (window->style & WS_VISIBLE) {
        window->style &= ~WS_VISIBLE;
        notifyChanged(handle);
    }
    forgetWindow(handle);
    SendMessage(handle, WM_DESTROY, 0, 0);
    // Children get their WM_DESTROY after the parent's.
    std::vector<HWND> children = findWindow(handle)->children;
    // Walks a copy, since each child erases itself from the live list. The copy is made after
    // WM_DESTROY, so it reflects children which that handler added or destroyed.
    for (HWND child : children) {
        destroyTree(child);
    }
    SendMessage(handle, WM_NCDESTROY, 0, 0);
    window = findWindow(handle);
    removeFromParent(*window);
    // Runs after the last message to the window, so anything its handlers queued for this handle
    // during the teardown is dropped as well.
    std::erase_if(state().queue, [handle](const QueuedMessage& queued) { return queued.message.hwnd == handle; });
    removeTimersOf(handle);
    if (state().backend) {
        state().backend->windowDestroyed(handle);
    }
    // Must stay last: from here on findWindow no longer yields this window, while the steps above,
    // the backend call among them, still rely on the record.
    state().windows.remove(static_cast<WORD>(handle));
}

}  // namespace

// Does nothing without a backend or when the handle no longer resolves, so callers may use it
// after sending messages that could have destroyed the window.
void notifyChanged(HWND window)
{
    if (state().backend && findWindow(window)) {
        state().backend->windowChanged(window);
    }
}

}  // namespace platform::user

using namespace platform::user;

// Fills in a record, adds it to the table, links it into a list, tells the backend and only then
// sends WM_NCCREATE, WM_CREATE, WM_SIZE and WM_MOVE. Any of those handlers may destroy the window,
// which is why the handle is checked and the record fetched again between them. An unknown class,
// a child style without an existing parent, a failed add or a refused creation gives the null
// handle.
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param)
{
    const WindowClass* windowClass = className ? findClass(className) : nullptr;
    if (!windowClass) {
        return HWND{};
    }
    Window* parentWindow = parent ? findWindow(parent) : nullptr;
    if ((style & WS_CHILD) && !parentWindow) {
        return HWND{};
    }
    Window window;
    window.windowClass = state().classes.at(foldCase(windowClass->name));
    window.procedure = windowClass->procedure;
    window.style = style;
    window.exStyle = exStyle;
    window.instance = instance;
    window.text = windowName ? windowName : "";
    // These zeroed bytes are the storage behind GetWindowWord and GetWindowLong; their count sets
    // which offsets those calls accept.
    window.extra.assign(static_cast<std::size_t>(windowClass->windowExtra), 0);
    // menuOrId has two meanings: for a child it is the control id, cut to 16 bits, and for other
    // windows a menu handle.
    if (style & WS_CHILD) {
        window.parent = parent;
        window.id = static_cast<WORD>(menuOrId);
    } else {
        // A top-level window's "parent" is its owner (the top-level window that owns it).
        HWND owner = parent;
        // Climbs from a child to the first window without WS_CHILD. If a button inside a dialog is
        // given as parent, the button is skipped and the dialog becomes the owner.
        while (const Window* candidate = findWindow(owner)) {
            if (!(candidate->style & WS_CHILD)) {
                break;
            }
            owner = candidate->parent;
        }
        window.owner = owner;
        window.menu = menuOrId;
        // The class's menu is a fallback, loaded only when the caller passed none.
        if (!window.menu && !windowClass->menuName.empty()) {
            window.menu = LoadMenu(windowClass->instance, windowClass->menuName.c_str());
        }
    }
    // Only x is tested, and a default x overrides y too. With the counter at 2, both become 20 +
    // 24 * 2 = 68; at 8 they are back at 20.
    if (x == CW_USEDEFAULT) {
        x = 20 + 24 * (defaultPositionCounter % 8);
        y = x;
        ++defaultPositionCounter;
    }
    // A default width replaces the height as well: a 640 by 480 screen gives 480 by 360.
    if (width == CW_USEDEFAULT) {
        width = state().screenWidth * 3 / 4;
        height = state().screenHeight * 3 / 4;
    }
    width = std::max(width, 0);
    height = std::max(height, 0);
    // Right and bottom are edges, not sizes: x 40 with width 640 gives right 680. The sums are
    // formed as int and then narrowed to the 16-bit fields of RECT.
    window.rect = RECT{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), static_cast<std::int16_t>(x + width),
                       static_cast<std::int16_t>(y + height)};
    // Native controls bring their own scroll bars (a list box's); others get the window's own.
    const bool ownScrollBars = windowClass->kind == platform::NativeKind::Surface;
    window.horizontal.visible = ownScrollBars && (style & WS_HSCROLL) != 0;
    window.vertical.visible = ownScrollBars && (style & WS_VSCROLL) != 0;
    const WORD value = state().windows.add(std::move(window));
    // Zero is the table's answer for a failed add. Nothing has been linked or announced yet, so
    // there is nothing to undo.
    if (!value) {
        return HWND{};
    }
    const HWND handle(value);
    Window* created = findWindow(handle);
    created->handle = handle;
    created->surface = platform::Surface(clientWidth(*created), clientHeight(*created), 0x00FFFFFF);
    if (parentWindow && (style & WS_CHILD)) {
        parentWindow->children.push_back(handle);  // new children go to the bottom, as classically
    } else {
        state().topLevel.push_back(handle);
    }
    // The backend is told before the first message, so calls made by the creation handlers concern
    // a window it has already been told about.
    if (state().backend) {
        state().backend->windowCreated(handle);
    }

    // Lives on this stack frame and is handed over by address, so a window procedure may use it
    // only while handling WM_NCCREATE or WM_CREATE. Its position and size are the resolved values,
    // not CW_USEDEFAULT.
    CREATESTRUCT create;
    create.lpCreateParams = param;
    create.hInstance = instance;
    create.hMenu = menuOrId;
    create.hwndParent = parent;
    create.cx = static_cast<std::int16_t>(width);
    create.cy = static_cast<std::int16_t>(height);
    create.x = static_cast<std::int16_t>(x);
    create.y = static_cast<std::int16_t>(y);
    create.style = static_cast<LONG>(style);
    create.lpszName = windowName;
    create.lpszClass = className;
    create.dwExStyle = exStyle;
    const LPARAM createParam = platform::pointerParam(&create);
    // Evaluated from left to right: WM_NCCREATE refuses with zero, WM_CREATE with -1. The IsWindow
    // test between them keeps WM_CREATE from being sent to a window that destroyed itself in the
    // first message.
    if (!SendMessage(handle, WM_NCCREATE, 0, createParam) || !IsWindow(handle) ||
        SendMessage(handle, WM_CREATE, 0, createParam) == -1 || !IsWindow(handle)) {
        if (Window* failed = findWindow(handle)) {
            // With the visible bit cleared, destroyTree skips its hiding step and the change
            // notice that goes with it.
            failed->style &= ~WS_VISIBLE;
            failed->created = true;
            DestroyWindow(handle);
        }
        return HWND{};
    }
    created = findWindow(handle);
    created->created = true;
    const RECT client = clientRectInWindow(*created);
    SendMessage(handle, WM_SIZE, SIZE_RESTORED,
                MAKELONG(static_cast<WORD>(client.right - client.left), static_cast<WORD>(client.bottom - client.top)));
    if (!IsWindow(handle)) {
        return HWND{};
    }
    created = findWindow(handle);
    // WM_MOVE reports the corner of the client area, hence the window's corner plus the client
    // offset inside it.
    SendMessage(handle, WM_MOVE, 0,
                MAKELONG(static_cast<WORD>(created->rect.left + client.left), static_cast<WORD>(created->rect.top + client.top)));
    created = findWindow(handle);
    // The style has carried WS_VISIBLE since the record was made, and ShowWindow returns early for
    // a window already visible. Clearing the bit first makes it send WM_SHOWWINDOW, invalidate the
    // client area and activate a top-level window.
    if (created && (created->style & WS_VISIBLE)) {
        created->style &= ~WS_VISIBLE;
        ShowWindow(handle, SW_SHOW);
    }
    return IsWindow(handle) ? handle : HWND{};
}

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height, HWND parent,
                  HMENU menuOrId, HINSTANCE instance, LPVOID param)
{
    return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menuOrId, instance, param);
}

// Returns FALSE for an unknown handle and for a window already being torn down. The real work is
// in destroyTree; this wrapper adds the notice to the parent beforehand and the change of active
// window afterwards.
BOOL DestroyWindow(HWND window)
{
    Window* found = findWindow(window);
    if (!found || found->destroying) {
        return FALSE;
    }
    // A child destroyed on its own tells its parent, which may hold its handle.
    if ((found->style & WS_CHILD) && !(found->exStyle & WS_EX_NOPARENTNOTIFY)) {
        const Window* parent = findWindow(found->parent);
        // A parent that is itself being destroyed is not told about its children.
        if (parent && !parent->destroying) {
            SendMessage(found->parent, WM_PARENTNOTIFY, WM_DESTROY, MAKELONG(static_cast<WORD>(window), found->id));
            // The parent's handler may have destroyed this window in response, so it is looked up
            // once more before the teardown.
            if (!(found = findWindow(window)) || found->destroying) {
                return FALSE;
            }
        }
    }
    // Both values are saved now because the record is gone once destroyTree returns.
    const HWND owner = found->owner;
    const bool wasActive = state().active == window;
    destroyTree(window);
    if (wasActive && IsWindow(owner)) {
        SetActiveWindow(owner);
    }
    return TRUE;
}

BOOL IsWindow(HWND window) { return findWindow(window) ? TRUE : FALSE; }

// A window counts as visible only if it and each ancestor up to the first non-child window have
// WS_VISIBLE. A chain that breaks off before reaching such a window gives FALSE.
BOOL IsWindowVisible(HWND window)
{
    for (const Window* found = findWindow(window); found; found = findWindow(found->parent)) {
        if (!(found->style & WS_VISIBLE)) {
            return FALSE;
        }
        if (!(found->style & WS_CHILD)) {
            return TRUE;
        }
    }
    return FALSE;
}

BOOL IsWindowEnabled(HWND window)
{
    const Window* found = findWindow(window);
    return found && !(found->style & WS_DISABLED) ? TRUE : FALSE;
}

// Matches at any depth, but a window is not its own child. The climb stops at the first window
// without WS_CHILD, so an owned pop-up is not a child of its owner.
BOOL IsChild(HWND parent, HWND window)
{
    for (const Window* found = findWindow(window); found && (found->style & WS_CHILD); found = findWindow(found->parent)) {
        if (found->parent == parent) {
            return TRUE;
        }
    }
    return FALSE;
}

// Returns whether the window was visible before the call, not whether the call succeeded.
BOOL ShowWindow(HWND window, int command)
{
    Window* found = findWindow(window);
    if (!found) {
        return FALSE;
    }
    // Handled ahead of the visibility test, so a window that is already visible can still be
    // maximized or restored. The record is fetched again afterwards.
    if (command == SW_MAXIMIZE || command == SW_RESTORE) {
        maximizeChild(window, command == SW_MAXIMIZE);
        if (!(found = findWindow(window))) {
            return FALSE;
        }
    }
    const bool wasVisible = (found->style & WS_VISIBLE) != 0;
    const bool show = command != SW_HIDE;
    if (show == wasVisible) {
        return wasVisible ? TRUE : FALSE;
    }
    // Sent before the style changes, so the handler still sees the old visibility; it may also
    // destroy the window.
    SendMessage(window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    found = findWindow(window);
    if (!found) {
        return wasVisible ? TRUE : FALSE;
    }
    if (show) {
        found->style |= WS_VISIBLE;
        invalidateClient(*found, RECT{0, 0, static_cast<std::int16_t>(found->surface.width),
                                      static_cast<std::int16_t>(found->surface.height)},
                         true);
    } else {
        found->style &= ~WS_VISIBLE;
    }
    notifyChanged(window);
    const bool topLevel = !(found->style & WS_CHILD);
    const bool activate = command != SW_SHOWNA && command != SW_SHOWNOACTIVATE && command != SW_SHOWMINNOACTIVE;
    if (show && topLevel && activate) {
        SetActiveWindow(window);
    } else if (!show && state().active == window) {
        SetActiveWindow(found->owner);
    }
    // Focus must not stay inside a hidden window, so it moves to the parent whether the window
    // itself or a descendant had it.
    if (!show && (state().focus == window || IsChild(window, state().focus))) {
        SetFocus(found->parent);
    }
    return wasVisible ? TRUE : FALSE;
}

void MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint)
{
    Window* found = findWindow(window);
    if (!found) {
        return;
    }
    const RECT rect{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                    static_cast<std::int16_t>(x + std::max(width, 0)), static_cast<std::int16_t>(y + std::max(height, 0))};
    // Negative sizes were clamped to zero above, so right and bottom do not fall left of or above
    // the origin through a negative size. The record is looked up again before the repaint.
    applyGeometry(*found, rect);
    if (repaint && (found = findWindow(window))) {
        invalidateClient(*found, RECT{0, 0, static_cast<std::int16_t>(found->surface.width),
                                      static_cast<std::int16_t>(found->surface.height)},
                         true);
    }
}

// Returns whether the window was disabled before the call.
BOOL EnableWindow(HWND window, BOOL enable)
{
    Window* found = findWindow(window);
    if (!found) {
        return FALSE;
    }
    const bool wasDisabled = (found->style & WS_DISABLED) != 0;
    // True when nothing would change: an enabled window with enable set compares false with false,
    // a disabled one with enable zero compares true with true. No message is sent then.
    if (wasDisabled == !enable) {
        return wasDisabled ? TRUE : FALSE;
    }
    if (enable) {
        found->style &= ~WS_DISABLED;
    } else {
        found->style |= WS_DISABLED;
        // A disabled window gives up the focus even if a descendant holds it; the mouse capture
        // below is released only when the window itself has it.
        if (state().focus == window || IsChild(window, state().focus)) {
            SetFocus(HWND{});
        }
        if (state().capture == window) {
            ReleaseCapture();
        }
    }
    notifyChanged(window);
    // Unlike WM_SHOWWINDOW, this follows the change, so the handler sees the new state.
    SendMessage(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled ? TRUE : FALSE;
}

// The text travels as a message, so the window's procedure decides what to do with it; null is
// sent as an empty string.
void SetWindowText(HWND window, LPCSTR text)
{
    SendMessage(window, WM_SETTEXT, 0, platform::pointerParam(text ? text : ""));
}

int GetWindowText(HWND window, LPSTR buffer, int bufferSize)
{
    if (!buffer || bufferSize <= 0) {
        return 0;
    }
    // Terminated in advance, so a procedure that writes nothing leaves an empty string.
    buffer[0] = '\0';
    // The size has to fit a 16-bit WPARAM. 70000 is capped at 65535, where a bare cast would turn
    // it into 4464.
    return static_cast<int>(SendMessage(window, WM_GETTEXT, static_cast<WPARAM>(std::min(bufferSize, 0xFFFF)),
                                        platform::pointerParam(buffer)));
}

int GetWindowTextLength(HWND window) { return static_cast<int>(SendMessage(window, WM_GETTEXTLENGTH, 0, 0)); }

void GetClientRect(HWND window, RECT* rect)
{
    if (!rect) {
        return;
    }
    const Window* found = findWindow(window);
    *rect = RECT{};
    if (found) {
        rect->right = static_cast<std::int16_t>(clientWidth(*found));
        rect->bottom = static_cast<std::int16_t>(clientHeight(*found));
    }
}

// A child's stored rectangle is relative to its parent's client area, so the parent's client
// origin is added: left 8 under an origin of x 44 gives 52. Other windows are returned as stored,
// and an unknown handle gives an empty rectangle.
void GetWindowRect(HWND window, RECT* rect)
{
    if (!rect) {
        return;
    }
    const Window* found = findWindow(window);
    *rect = RECT{};
    if (!found) {
        return;
    }
    *rect = found->rect;
    if ((found->style & WS_CHILD) && found->parent) {
        if (const Window* parent = findWindow(found->parent)) {
            const POINT origin = clientOriginOnScreen(*parent);
            rect->left = static_cast<std::int16_t>(rect->left + origin.x);
            rect->right = static_cast<std::int16_t>(rect->right + origin.x);
            rect->top = static_cast<std::int16_t>(rect->top + origin.y);
            rect->bottom = static_cast<std::int16_t>(rect->bottom + origin.y);
        }
    }
}

HWND GetParent(HWND window)
{
    const Window* found = findWindow(window);
    if (!found) {
        return HWND{};
    }
    return (found->style & WS_CHILD) ? found->parent : found->owner;
}

// Accepts only child windows and an existing new parent, and returns the old parent. The stored
// rectangle is kept, so the same numbers now count from the new parent's client area.
HWND SetParent(HWND window, HWND newParent)
{
    Window* found = findWindow(window);
    Window* parent = findWindow(newParent);
    if (!found || !parent || !(found->style & WS_CHILD)) {
        return HWND{};
    }
    const HWND old = found->parent;
    // Has to come before the assignment to parent, which removeFromParent reads to find the old
    // list.
    removeFromParent(*found);
    found->parent = newParent;
    parent->children.push_back(window);
    notifyChanged(window);
    return old;
}

HWND GetDesktopWindow() { return HWND{}; }

void BringWindowToTop(HWND window)
{
    Window* found = findWindow(window);
    if (!found) {
        return;
    }
    // The front of the children list is the top; CreateWindowEx and SetParent append at the
    // bottom.
    if (Window* parent = findWindow(found->parent); parent && (found->style & WS_CHILD)) {
        std::erase(parent->children, window);
        parent->children.insert(parent->children.begin(), window);
    }
    notifyChanged(window);
}

// The named indexes select fields of the record; other values are byte offsets into the extra
// bytes, read low byte first, so 0x34 followed by 0x12 gives 0x1234.
WORD GetWindowWord(HWND window, int index)
{
    const Window* found = findWindow(window);
    if (!found) {
        return 0;
    }
    switch (index) {
    case GWW_ID: return found->id;
    case GWW_HINSTANCE: return static_cast<WORD>(found->instance);
    case GWW_HWNDPARENT: return static_cast<WORD>(GetParent(window));
    default: break;
    }
    // Both bytes must lie inside: with 4 extra bytes, offset 2 is accepted and offset 3 is not.
    if (index < 0 || static_cast<std::size_t>(index) + 2 > found->extra.size()) {
        return 0;
    }
    return static_cast<WORD>(found->extra[static_cast<std::size_t>(index)] |
                             (found->extra[static_cast<std::size_t>(index) + 1] << 8));
}

// Returns the previous value. Of the named indexes only GWW_ID can be written here; any other
// negative index returns 0 and changes nothing.
WORD SetWindowWord(HWND window, int index, WORD value)
{
    Window* found = findWindow(window);
    if (!found) {
        return 0;
    }
    if (index == GWW_ID) {
        return std::exchange(found->id, value);
    }
    if (index < 0 || static_cast<std::size_t>(index) + 2 > found->extra.size()) {
        return 0;
    }
    const WORD old = GetWindowWord(window, index);
    found->extra[static_cast<std::size_t>(index)] = LOBYTE(value);
    found->extra[static_cast<std::size_t>(index) + 1] = HIBYTE(value);
    return old;
}

LONG GetWindowLong(HWND window, int index)
{
    const Window* found = findWindow(window);
    if (!found) {
        return 0;
    }
    if (index == GWL_STYLE) {
        return static_cast<LONG>(found->style);
    }
    if (index == GWL_EXSTYLE) {
        return static_cast<LONG>(found->exStyle);
    }
    if (index < 0 || static_cast<std::size_t>(index) + 4 > found->extra.size()) {
        return 0;
    }
    // Built from two words, the low one first: 0x5678 at index and 0x1234 at index + 2 give
    // 0x12345678. The cast to DWORD keeps the shift unsigned when the high word has its top bit
    // set.
    return static_cast<LONG>(GetWindowWord(window, index) | (static_cast<DWORD>(GetWindowWord(window, index + 2)) << 16));
}

LONG SetWindowLong(HWND window, int index, LONG value)
{
    Window* found = findWindow(window);
    if (!found) {
        return 0;
    }
    const LONG old = GetWindowLong(window, index);
    if (index == GWL_STYLE) {
        // Replaces all the style bits at once. This function sends no WM_SHOWWINDOW or WM_ENABLE
        // itself, so use ShowWindow or EnableWindow where a handler must hear of the change.
        found->style = static_cast<DWORD>(value);
        notifyChanged(window);
        return old;
    }
    if (index == GWL_EXSTYLE) {
        found->exStyle = static_cast<DWORD>(value);
        return old;
    }
    if (index < 0 || static_cast<std::size_t>(index) + 4 > found->extra.size()) {
        return 0;
    }
    SetWindowWord(window, index, LOWORD(static_cast<std::uint32_t>(value)));
    SetWindowWord(window, index + 2, HIWORD(static_cast<std::uint32_t>(value)));
    return old;
}

// The id comes back as an unsigned word, so 0xFFFF reads as 65535 and not -1. An unknown window
// gives 0.
int GetDlgCtrlID(HWND window) { return GetWindowWord(window, GWW_ID); }

namespace platform {

// Returns false and leaves *info untouched for an unknown handle. For a child, windowRect is
// relative to the parent's client area, unlike the result of GetWindowRect.
bool windowInfo(HWND window, WindowInfo* info)
{
    const Window* found = findWindow(window);
    if (!found || !info) {
        return false;
    }
    info->handle = window;
    info->parent = (found->style & WS_CHILD) ? found->parent : HWND{};
    info->owner = found->owner;
    info->style = found->style;
    info->exStyle = found->exStyle;
    info->kind = found->windowClass->kind;
    info->className = found->windowClass->name;
    info->text = found->text;
    info->windowRect = found->rect;
    info->clientRect = clientRectInWindow(*found);
    // The window's own flag only; IsWindowVisible also takes the ancestors into account.
    info->visible = (found->style & WS_VISIBLE) != 0;
    info->enabled = !(found->style & WS_DISABLED);
    info->id = found->id;
    info->menu = found->menu;
    info->horizontal = ScrollBarState{found->horizontal.visible, found->horizontal.minPos, found->horizontal.maxPos,
                                      found->horizontal.pos, found->horizontal.page};
    info->vertical = ScrollBarState{found->vertical.visible, found->vertical.minPos, found->vertical.maxPos,
                                    found->vertical.pos, found->vertical.page};
    return true;
}

// The pointer leads into the window's own record, so do not keep it beyond the window's
// destruction.
const Surface* windowSurface(HWND window)
{
    const Window* found = findWindow(window);
    return found ? &found->surface : nullptr;
}

// Returns a copy, so the caller can destroy children while going through it.
std::vector<HWND> childWindows(HWND parent)
{
    const Window* found = findWindow(parent);
    return found ? found->children : std::vector<HWND>{};
}

std::vector<HWND> topLevelWindows() { return state().topLevel; }

}  // namespace platform
