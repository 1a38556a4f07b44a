// The dialog manager's keyboard: Tab and Shift+Tab move between WS_TABSTOP controls, the arrow
// keys within a WS_GROUP group, Return presses the default button and Escape cancels. Every other
// message of the dialog's windows is translated and dispatched here.
#include "dialog_state.h"

#include "controls/control_state.h"

#include "../message_box.h"

namespace platform::user {
namespace {

// A control takes the focus when it is shown and enabled; the dialog itself may still be hidden.
bool eligible(HWND control)
{
    // Tests the control's own style bit, since IsWindowVisible in Win32 also depends on the
    // parents being visible.
    return (GetWindowLong(control, GWL_STYLE) & WS_VISIBLE) && IsWindowEnabled(control);
}

bool hasStyle(HWND control, DWORD style) { return (static_cast<DWORD>(GetWindowLong(control, GWL_STYLE)) & style) != 0; }

bool isButtonClass(HWND control)
{
    // The buffer need only hold "button"; a longer class name that gets cut off still cannot
    // compare equal.
    char name[16];
    GetClassName(control, name, sizeof name);
    return foldCase(name) == "button";
}

// A push button with the focus wins, default or not; otherwise the first child that reports itself
// as the default is taken. A disabled button swallows the key. With no button at all the dialog
// still gets IDOK, with a null handle in lParam.
void pressDefaultButton(HWND dialog, HWND focus)
{
    HWND button;
    if (focus && (SendMessage(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
        button = focus;
    } else {
        for (HWND child : childWindows(dialog)) {
            if (SendMessage(child, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) {
                button = child;
                break;
            }
        }
    }
    if (button && !IsWindowEnabled(button)) {
        return;
    }
    const WORD id = button ? GetWindowWord(button, GWW_ID) : static_cast<WORD>(IDOK);
    SendMessage(dialog, WM_COMMAND, id, MAKELONG(static_cast<WORD>(button), BN_CLICKED));
}

// Sends IDCANCEL even when the dialog has no such control. The handle goes along only if the
// control is a button.
void cancel(HWND dialog)
{
    const HWND cancelButton = GetDlgItem(dialog, IDCANCEL);
    const HWND sender = cancelButton && isButtonClass(cancelButton) ? cancelButton : HWND{};
    SendMessage(dialog, WM_COMMAND, IDCANCEL, MAKELONG(static_cast<WORD>(sender), BN_CLICKED));
}

}  // namespace
}  // namespace platform::user

using namespace platform::user;

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous)
{
    const std::vector<HWND> children = platform::childWindows(dialog);
    const int count = static_cast<int>(children.size());
    // For a control that is not among the children, such as a null focus, these starts make the
    // first step land on the last child going back and on child 0 going forward.
    int start = previous ? 0 : -1;
    for (int i = 0; i < count; ++i) {
        if (children[static_cast<std::size_t>(i)] == control) {
            start = i;
        }
    }
    for (int step = 1; step <= count; ++step) {
        // The remainder of a negative number is negative in C++, so count is added and the
        // remainder taken again. With five children, one step back from 0 gives -1, then 4. The
        // final step returns to the control itself.
        const int index = ((start + (previous ? -step : step)) % count + count) % count;
        const HWND candidate = children[static_cast<std::size_t>(index)];
        if (eligible(candidate) && hasStyle(candidate, WS_TABSTOP)) {
            return candidate;
        }
    }
    return control;
}

// Finds the next usable control in the same group, wrapping at its ends. WS_TABSTOP is not asked
// for, so arrows reach controls that Tab passes over. When no other control qualifies, the given
// one comes back.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous)
{
    const std::vector<HWND> children = platform::childWindows(dialog);
    const int count = static_cast<int>(children.size());
    int position = -1;
    for (int i = 0; i < count; ++i) {
        if (children[static_cast<std::size_t>(i)] == control) {
            position = i;
        }
    }
    if (position < 0) {
        return control;
    }
    // A group runs from a WS_GROUP child up to the one before the next WS_GROUP. With that style
    // on children 1 and 4, position 3 gives first = 1, last = 3 and size 3; one step forward is
    // offset (2 + 1) % 3 = 0, which wraps to child 1.
    int first = position;
    while (first > 0 && !hasStyle(children[static_cast<std::size_t>(first)], WS_GROUP)) {
        --first;
    }
    int last = position;
    while (last + 1 < count && !hasStyle(children[static_cast<std::size_t>(last + 1)], WS_GROUP)) {
        ++last;
    }
    const int size = last - first + 1;
    for (int step = 1; step < size; ++step) {
        const int offset = ((position - first + (previous ? -step : step)) % size + size) % size;
        const HWND candidate = children[static_cast<std::size_t>(first + offset)];
        if (eligible(candidate)) {
            return candidate;
        }
    }
    return control;
}

// TRUE means the message has been dealt with, either as a dialog key or by dispatching it here, so
// the caller must not dispatch it again. FALSE means it belongs to neither the dialog nor its
// children and is left to the caller.
BOOL IsDialogMessage(HWND dialog, MSG* message)
{
    if (!message || !IsWindow(dialog) || !(message->hwnd == dialog || IsChild(dialog, message->hwnd))) {
        return FALSE;
    }
    if (message->message == WM_KEYDOWN) {
        // The window that would receive the key says which keys it wants for itself. With
        // DLGC_WANTALLKEYS the dialog handling is skipped and the key is dispatched like any other
        // message.
        const LRESULT code = SendMessage(message->hwnd, WM_GETDLGCODE, message->wParam, 0);
        if (!(code & DLGC_WANTALLKEYS)) {
            const HWND focus = focusedControlOf(dialog);
            switch (message->wParam) {
            case VK_TAB:
                if (code & DLGC_WANTTAB) {
                    // Leaves the switch only, so the key goes on to the control through the
                    // dispatch at the end.
                    break;
                }
                focusControl(dialog, GetNextDlgTabItem(dialog, focus, GetKeyState(VK_SHIFT) < 0));
                return TRUE;
            case VK_LEFT:
            case VK_UP:
            case VK_RIGHT:
            case VK_DOWN: {
                // Edit fields and list boxes report DLGC_WANTARROWS, which keeps the arrows moving
                // their caret or selection and not the focus.
                if ((code & DLGC_WANTARROWS) || !focus) {
                    break;
                }
                const bool previous = message->wParam == VK_LEFT || message->wParam == VK_UP;
                const HWND next = GetNextDlgGroupItem(dialog, focus, previous ? TRUE : FALSE);
                focusControl(dialog, next);
                // Arrowing onto an automatic radio button also clicks it, so the choice follows
                // the focus. The test against `focus` avoids a click when the group has nowhere
                // else to go. The mask 0x0F leaves the button type without the other style bits.
                if (next != focus && (SendMessage(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) &&
                    (GetWindowLong(next, GWL_STYLE) & 0x0F) == static_cast<LONG>(BS_AUTORADIOBUTTON)) {
                    clickButton(next);
                }
                return TRUE;
            }
            case VK_RETURN:
                pressDefaultButton(dialog, focus);
                return TRUE;
            case VK_ESCAPE:
                cancel(dialog);
                return TRUE;
            default:
                break;
            }
        }
    }
    // Keys used by the dialog have returned before this point, so they are not translated and
    // produce no WM_CHAR.
    TranslateMessage(message);
    DispatchMessage(message);
    return TRUE;
}
