// The one queue: posted messages and input in arrival order, then the quit message, then WM_PAINT
// for windows with an invalid area. SendMessage calls the window procedure directly.
#include "user_state.h"

#include "../kernel.h"

#include <map>

namespace platform::user {
namespace {

// Feeds the program's message loop from one shared queue and carries out what taking a message
// implies. GetMessage and PeekMessage both go through takeMessage, which picks a key's receiver,
// applies the filters and falls back to quit, paint and timer messages when the queue has nothing
// suitable. DispatchMessage then calls the window procedure, or handles a platform event itself.
// The backend's notifications become queued entries, so their effects happen inside the program's
// loop and in order with other messages.
bool inRange(UINT message, UINT filterMin, UINT filterMax)
{
    return (filterMin == 0 && filterMax == 0) || (message >= filterMin && message <= filterMax);
}

bool isMouseMessage(UINT message)
{
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_NCMOUSEMOVE ||
           message == WM_NCLBUTTONDOWN;
}

bool isButtonDown(UINT message)
{
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
           message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK ||
           message == WM_NCLBUTTONDOWN;
}

// What taking an input message from the queue does: the synchronous key state follows it, a
// click activates the window's top-level window, and the window chooses the cursor.
void onInputTaken(const MSG& message)
{
    updateSynchronousState(message);
    // Posted messages come through here too, and those without a live window, like keys, only
    // touch the key state.
    if (!isMouseMessage(message.message) || !IsWindow(message.hwnd)) {
        return;
    }
    if (isButtonDown(message.message)) {
        activateTopLevelOf(message.hwnd);
    }
    // Activation above ran window procedures, which may have destroyed the window or taken the
    // capture, so both are tested again.
    if (!state().capture && IsWindow(message.hwnd)) {
        const int hit = message.message == WM_NCMOUSEMOVE || message.message == WM_NCLBUTTONDOWN
                            ? static_cast<int>(message.wParam)
                            : HTCLIENT;
        // WM_SETCURSOR names the client form of the mouse message beside the hit code. For
        // non-client messages the hit code is already in wParam.
        const UINT mouseMessage = message.message == WM_NCMOUSEMOVE ? WM_MOUSEMOVE
                                  : message.message == WM_NCLBUTTONDOWN ? WM_LBUTTONDOWN
                                                                         : message.message;
        SendMessage(message.hwnd, WM_SETCURSOR, static_cast<WPARAM>(message.hwnd),
                    MAKELONG(static_cast<WORD>(hit), static_cast<WORD>(mouseMessage)));
    }
}

// Without a focus window, keys go to the active window; with neither, the result is empty and the
// key has no receiver.
HWND keyboardTarget() { return state().focus ? state().focus : state().active; }

bool takeMessage(MSG* out, HWND filter, UINT filterMin, UINT filterMax, bool remove)
{
    auto& queue = state().queue;
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        // Work on a copy: the receiver filled in below must not stick to a message that stays in
        // the queue, since the focus may change before it is taken.
        MSG message = it->message;
        if (it->toFocus) {
            message.hwnd = keyboardTarget();
            if (!message.hwnd || !takesUserInput(message.hwnd)) {
                // A key nobody can receive is dropped, but its state change still counts, or a key
                // released meanwhile would seem held for good. Erasing invalidates the iterator,
                // so the search starts again.
                if (remove) {
                    updateSynchronousState(message);
                    queue.erase(it);
                    return takeMessage(out, filter, filterMin, filterMax, remove);
                }
                // A mere look must not alter the queue, so the key is passed over and left in
                // place.
                continue;
            }
            if (!state().focus) {
                // Without a focus window the active window gets system keys, as classically.
                message.message = message.message == WM_KEYDOWN ? WM_SYSKEYDOWN
                                  : message.message == WM_KEYUP  ? WM_SYSKEYUP
                                                                 : message.message;
            }
        }
        // Tested after the receiver and the message number are settled, so filters apply to what
        // the program will actually see. Two zero limits let every message through.
        if ((filter && message.hwnd != filter) || !inRange(message.message, filterMin, filterMax)) {
            continue;
        }
        if (remove) {
            queue.erase(it);
        }
        state().lastMessageTime = message.time;
        state().lastMessagePos = message.pt;
        if (out) {
            *out = message;
        }
        // Done last, because it can call window procedures that post messages and change the
        // queue. The iterator is not used after this.
        if (remove) {
            onInputTaken(message);
        }
        return true;
    }
    // Reached only when no queued message matched, so work posted before quitting is still
    // delivered. A window filter hides the quit message, which belongs to no window.
    if (state().quitPosted && !filter && inRange(WM_QUIT, filterMin, filterMax)) {
        if (out) {
            *out = MSG{HWND{}, WM_QUIT, static_cast<WPARAM>(state().quitCode), 0, GetTickCount(), state().input.cursor};
        }
        if (remove) {
            state().quitPosted = false;
        }
        return true;
    }
    HWND paintWindow;
    // A paint message is not queued and nothing is cleared here, even with remove set. It is
    // offered again for as long as findPaintWindow reports the window.
    if (inRange(WM_PAINT, filterMin, filterMax) && findPaintWindow(filter, &paintWindow)) {
        if (out) {
            *out = MSG{paintWindow, WM_PAINT, 0, 0, GetTickCount(), state().input.cursor};
        }
        return true;
    }
    // Timers come last, so they are served only when nothing else matches the filter.
    if (inRange(WM_TIMER, filterMin, filterMax) && takeTimerMessage(out, filter, remove)) {
        return true;
    }
    return false;
}

// Holds the newest rectangle for each moved window, as the queued Moved event does not carry it.
std::map<WORD, RECT>& pendingMoves()
{
    static std::map<WORD, RECT> moves;
    return moves;
}

void postPlatformEvent(HWND window, PlatformEvent event, LPARAM argument)
{
    // What the user does to a window that takes no input (its owner runs a modal dialog) is
    // refused, as a disabled window refuses clicks and keys; a move by the desktop is kept.
    if (!IsWindow(window) || (event != PlatformEvent::Moved && !takesUserInput(window))) {
        return;
    }
    state().queue.push_back(QueuedMessage{MSG{window, WM_PLATFORM_EVENT, static_cast<WPARAM>(event), argument,
                                              GetTickCount(), state().input.cursor}});
}

void handlePlatformEvent(const MSG& message)
{
    Window* window = findWindow(message.hwnd);
    if (!window) {
        return;
    }
    const auto event = static_cast<PlatformEvent>(message.wParam);
    if (event != PlatformEvent::Moved && !takesUserInput(message.hwnd)) {
        // Queued before a modal dialog disabled the window: the dialog's loop drops it.
        return;
    }
    switch (event) {
    case PlatformEvent::Moved: {
        // The first event applies the newest rectangle and removes it; further Moved events
        // already queued find nothing and do nothing. Three quick moves thus cause one change of
        // geometry.
        auto found = pendingMoves().find(static_cast<WORD>(message.hwnd));
        if (found != pendingMoves().end()) {
            const RECT rect = found->second;
            pendingMoves().erase(found);
            applyGeometry(*window, rect);
        }
        break;
    }
    case PlatformEvent::Focus:
        SetFocus(message.hwnd);
        break;
    case PlatformEvent::Scroll:
        break;
    default:
        // Only an edit change brings text, which was set aside by nativeEditChanged; other events
        // need just the number in lParam.
        handleControlEvent(*window, event, message.lParam,
                           event == PlatformEvent::EditChanged ? takePendingEditText(message.hwnd) : std::string());
        break;
    }
}

}  // namespace

// With toFocus the message has no window yet; takeMessage fills it in. Only the last entry is
// looked at for merging, so a move cannot pass a click: move, move, click, move leaves move,
// click, move.
void postInput(const MSG& message, bool toFocus)
{
    auto& queue = state().queue;
    // Mouse moves are coalesced: only the newest position of a run of moves is kept.
    if (message.message == WM_MOUSEMOVE && !queue.empty() && queue.back().message.message == WM_MOUSEMOVE &&
        queue.back().message.hwnd == message.hwnd) {
        queue.back().message = message;
        return;
    }
    queue.push_back(QueuedMessage{message, toFocus});
}

}  // namespace platform::user

using namespace platform::user;

// Blocks until a message matches. The result is FALSE only for WM_QUIT, which ends the usual loop.
BOOL GetMessage(MSG* message, HWND window, UINT filterMin, UINT filterMax)
{
    MSG taken;
    while (!takeMessage(&taken, window, filterMin, filterMax, true)) {
        if (!state().backend) {
            // Without a backend no input can ever come: end the loop rather than spin.
            taken = MSG{HWND{}, WM_QUIT, 0, 0, GetTickCount(), state().input.cursor};
            break;
        }
        // Sleep no longer than until the next timer is due, then search again; waking up does not
        // promise a message that fits the filter.
        state().backend->waitForInput(nextTimerDue());
    }
    if (message) {
        *message = taken;
    }
    return taken.message == WM_QUIT ? FALSE : TRUE;
}

// Polls the backend first, so a program that loops on PeekMessage without ever waiting still
// receives input.
BOOL PeekMessage(MSG* message, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags)
{
    notePoll("PeekMessage");
    platform::poll();
    return takeMessage(message, window, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0) ? TRUE : FALSE;
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // An empty window handle is accepted and gives a message for the loop itself; only a handle to
    // a dead window is refused.
    if (window && !IsWindow(window)) {
        return FALSE;
    }
    state().queue.push_back(QueuedMessage{MSG{window, message, wParam, lParam, GetTickCount(), state().input.cursor}});
    return TRUE;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* found = findWindow(window);
    if (!found || !found->procedure) {
        return 0;
    }
    // Taken before the calls below, since the window may be destroyed by the time they return and
    // found must not be used then.
    const WNDPROC procedure = found->procedure;
    if (state().observer) {
        state().observer(platform::MessageEvent{window, message, wParam, lParam, platform::MessageDelivery::Sent});
    }
    // A counter and not a flag, because a procedure can send further messages; InSendMessage stays
    // true until the outermost call returns.
    ++state().sendDepth;
    const LRESULT result = procedure(window, message, wParam, lParam);
    --state().sendDepth;
    return result;
}

LONG DispatchMessage(const MSG* message)
{
    if (!message) {
        return 0;
    }
    // Platform events end here and reach neither the window procedure nor the observer. A loop
    // must dispatch them, or moves and control changes take no effect.
    if (message->message == WM_PLATFORM_EVENT) {
        handlePlatformEvent(*message);
        return 0;
    }
    Window* found = findWindow(message->hwnd);
    if (!found || !found->procedure) {
        return 0;
    }
    const WNDPROC procedure = found->procedure;
    if (state().observer) {
        state().observer(platform::MessageEvent{message->hwnd, message->message, message->wParam, message->lParam,
                                                platform::MessageDelivery::Dispatched});
    }
    return procedure(message->hwnd, message->message, message->wParam, message->lParam);
}

BOOL TranslateMessage(const MSG* message)
{
    if (!message || (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN)) {
        return FALSE;
    }
    BYTE keys[256];
    // Uses the synchronous state, which stands at the key message just taken, so Shift is judged
    // as it was when that key was typed.
    GetKeyboardState(keys);
    DWORD translated = 0;
    // The scan code sits in bits 16 to 23 of lParam: 0x001E0001 gives 0x1E. Bit 15 of the result
    // stays clear, so ToAscii does not take it for a release.
    const UINT scan = (static_cast<std::uint32_t>(message->lParam) >> 16) & 0xFF;
    if (ToAscii(message->wParam, scan, keys, &translated, 0) != 1) {
        return FALSE;
    }
    // The character comes next, before anything queued after the key.
    state().queue.push_front(QueuedMessage{MSG{message->hwnd, message->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR,
                                               static_cast<WPARAM>(translated & 0xFF), message->lParam, message->time,
                                               message->pt}});
    return TRUE;
}

void PostQuitMessage(int exitCode)
{
    // Quitting is a flag beside the queue, so messages already waiting come first. A second call
    // merely replaces the exit code.
    state().quitPosted = true;
    state().quitCode = exitCode;
}

// Calls the given procedure directly, without the observer or the send count, as one procedure
// passes a message on to another.
LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return procedure ? procedure(window, message, wParam, lParam) : 0;
}

DWORD GetMessageTime() { return state().lastMessageTime; }

DWORD GetMessagePos()
{
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(state().lastMessagePos.x), static_cast<WORD>(state().lastMessagePos.y)));
}

BOOL InSendMessage() { return state().sendDepth > 0 ? TRUE : FALSE; }

namespace platform {

void nativeButtonClicked(HWND button) { postPlatformEvent(button, user::PlatformEvent::ButtonClicked, 0); }
void nativeListSelectionChanged(HWND listBox, int index)
{
    postPlatformEvent(listBox, user::PlatformEvent::ListSelectionChanged, index);
}
void nativeListDoubleClicked(HWND listBox, int index)
{
    postPlatformEvent(listBox, user::PlatformEvent::ListDoubleClicked, index);
}
void nativeEditChanged(HWND edit, std::string_view text)
{
    // The text is set aside before the event is queued, so it is there when the event is handled.
    user::setPendingEditText(edit, std::string(text));
    postPlatformEvent(edit, user::PlatformEvent::EditChanged, 0);
}
void nativeEditSelectionChanged(HWND edit, int anchor, int caret)
{
    postPlatformEvent(edit, user::PlatformEvent::EditSelection,
                      MAKELONG(static_cast<WORD>(anchor), static_cast<WORD>(caret)));
}
void nativeMenuCommand(HWND window, WORD id)
{
    // The menu bar of a disabled window takes no clicks: a modal dialog runs over it.
    if (IsWindow(window) && user::takesUserInput(window)) {
        PostMessage(window, WM_COMMAND, id, 0);
    }
}
void nativeScroll(HWND window, int bar, WPARAM code, int pos)
{
    if (!IsWindow(window) || !user::takesUserInput(window)) {
        return;
    }
    // The bar decides the message; the code goes in wParam and the position, cut to 16 bits, in
    // the low word of lParam.
    PostMessage(window, bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, code, MAKELONG(static_cast<WORD>(pos), 0));
}
void nativeCloseRequested(HWND window)
{
    if (IsWindow(window) && user::takesUserInput(window)) {
        // Posted as a system command, so the window's procedure decides whether to close.
        PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
}
void nativeMoved(HWND window, const RECT& windowRect)
{
    // Stored before the event is posted, and a newer rectangle replaces one not yet applied.
    pendingMoves()[static_cast<WORD>(window)] = windowRect;
    postPlatformEvent(window, user::PlatformEvent::Moved, 0);
}
void nativeFocus(HWND window) { postPlatformEvent(window, user::PlatformEvent::Focus, 0); }

}  // namespace platform
