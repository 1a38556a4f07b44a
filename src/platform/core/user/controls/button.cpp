// The BUTTON class: push buttons (default or not), check boxes and radio buttons, automatic or
// not, and group boxes. Clicks come from the mouse, the space bar or the native widget.
// Not done: three-state cycling of BS_AUTO3STATE beyond checked/unchecked, owner-drawn buttons.
#include "control_state.h"

namespace platform::user {
namespace {

// The low four style bits hold one number, not separate flags, so the result must be compared for
// equality and never tested bit by bit.
DWORD buttonType(HWND button) { return static_cast<DWORD>(GetWindowLong(button, GWL_STYLE)) & 0x0F; }

// The class is checked as well as the type, because the same low style bits mean other things in
// other classes. A name too long for the buffer is cut to 15 characters and so still cannot equal
// "button".
bool isAutoRadio(HWND window)
{
    char name[16];
    GetClassName(window, name, sizeof name);
    return foldCase(name) == "button" && buttonType(window) == BS_AUTORADIOBUTTON;
}

// Unchecks the other automatic radio buttons of the button's group.
void uncheckGroupOf(HWND button)
{
    const HWND parent = GetParent(button);
    const std::vector<HWND> siblings = childWindows(parent);
    std::size_t start = 0;
    std::size_t position = 0;
    // Finds the last WS_GROUP sibling up to and including the button; the style test comes before
    // the break so that a button which opens a group is its own start. With WS_GROUP at 0 and 3
    // and the button at 4, start is 3.
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (GetWindowLong(siblings[i], GWL_STYLE) & WS_GROUP) {
            start = i;
        }
        if (siblings[i] == button) {
            position = i;
            break;
        }
    }
    // Runs to the next WS_GROUP after the button. The position test keeps the group's own first
    // member from ending the loop at once.
    for (std::size_t i = start; i < siblings.size(); ++i) {
        if (i > position && (GetWindowLong(siblings[i], GWL_STYLE) & WS_GROUP)) {
            break;
        }
        if (siblings[i] != button && isAutoRadio(siblings[i])) {
            // Only the check is changed; going through clickButton would send BN_CLICKED for
            // siblings the user never touched.
            SendMessage(siblings[i], BM_SETCHECK, 0, 0);
        }
    }
}

// A group box answers as static, so dialog code does not take it for something to press.
LRESULT dialogCode(HWND button)
{
    switch (buttonType(button)) {
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX: return DLGC_STATIC;
    default: return DLGC_BUTTON;
    }
}

}  // namespace

// Mouse, space bar and native clicks all end here. The check changes before the parent is told, so
// a BN_CLICKED handler already reads the new value. Check boxes and radio buttons that are not
// automatic only notify, leaving the change to the program.
void clickButton(HWND button)
{
    Window* window = findWindow(button);
    if (!window || (window->style & WS_DISABLED)) {
        return;
    }
    switch (buttonType(button)) {
    case BS_AUTOCHECKBOX:
    case BS_AUTO3STATE:
        SendMessage(button, BM_SETCHECK, controlState(*window).check ? 0 : 1, 0);
        break;
    case BS_AUTORADIOBUTTON:
        SendMessage(button, BM_SETCHECK, 1, 0);
        uncheckGroupOf(button);
        break;
    case BS_GROUPBOX:
        return;
    default:
        break;
    }
    notifyParent(button, BN_CLICKED);
}

LRESULT buttonProcedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* window = findWindow(button);
    if (!window) {
        return 0;
    }
    ControlState& control = controlState(*window);
    switch (message) {
    case BM_GETCHECK:
        return control.check;
    case BM_SETCHECK:
        // The backend hears only of real changes, so uncheckGroupOf can send this to siblings that
        // are already clear at no cost.
        if (control.check != static_cast<int>(wParam)) {
            control.check = static_cast<int>(wParam);
            controlChanged(button);
        }
        return 0;
    case BM_GETSTATE:
        // The check value fills the low two bits, 4 means pushed and 8 means focused: a checked,
        // pushed and focused button gives 1 + 4 + 8 = 13.
        return control.check | (control.pushed ? 4 : 0) | (GetFocus() == button ? 8 : 0);
    case BM_SETSTATE:
        control.pushed = wParam != 0;
        return 0;
    case WM_GETDLGCODE:
        return dialogCode(button);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        control.pushed = true;
        SetCapture(button);
        if (buttonType(button) != BS_GROUPBOX) {
            SetFocus(button);
        }
        return 0;
    case WM_LBUTTONUP: {
        // The flag is cleared before the click is carried out, as the parent's handler may send
        // this button further messages.
        const bool wasPushed = std::exchange(controlState(*findWindow(button)).pushed, false);
        if (GetCapture() == button) {
            ReleaseCapture();
        }
        RECT client;
        GetClientRect(button, &client);
        // Capture lets the release arrive from outside the button, so the coordinates are signed:
        // a low word of 0xFFFB is x = -5, which lies outside the client area and cancels the
        // click.
        const POINT point{static_cast<std::int16_t>(LOWORD(static_cast<std::uint32_t>(lParam))),
                          static_cast<std::int16_t>(HIWORD(static_cast<std::uint32_t>(lParam)))};
        if (wasPushed && contains(client, point)) {
            clickButton(button);
        }
        return 0;
    }
    case WM_KEYDOWN:
        if (wParam == VK_SPACE) {
            control.pushed = true;
        }
        return 0;
    case WM_KEYUP:
        // The click comes on release, so key repeat while space is held cannot multiply it, and a
        // release without a press here does nothing.
        if (wParam == VK_SPACE && std::exchange(control.pushed, false)) {
            clickButton(button);
        }
        return 0;
    default:
        return DefWindowProc(button, message, wParam, lParam);
    }
}

}  // namespace platform::user
