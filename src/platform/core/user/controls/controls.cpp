// What the standard controls share: their state, notifications to the parent and native events.
#include "control_state.h"

namespace platform::user {
namespace {

// Looks without creating, so the queries below can answer with defaults for a window that is gone
// or has no control state yet.
ControlState* existingState(HWND window)
{
    Window* found = findWindow(window);
    return found && found->control ? found->control.get() : nullptr;
}

}  // namespace

// Creates the state on first use. The window owns it, so the reference must not be used once the
// window may have been destroyed.
ControlState& controlState(Window& window)
{
    if (!window.control) {
        window.control = std::make_shared<ControlState>();
    }
    return *window.control;
}

void controlChanged(HWND window)
{
    if (state().backend && IsWindow(window)) {
        state().backend->controlChanged(window);
    }
}

// The parameters use the 16-bit layout: the id in wParam, the control's handle in the low word of
// lParam and the code in the high word. Handle 0x0104 with code 5 gives 0x00050104. The message is
// sent, not posted, so the parent's handler has finished when this returns.
void notifyParent(HWND control, WORD code)
{
    const HWND parent = GetParent(control);
    if (parent) {
        SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetWindowWord(control, GWW_ID)),
                    MAKELONG(static_cast<WORD>(control), code));
    }
}

void handleControlEvent(Window& window, PlatformEvent event, LPARAM argument, const std::string& text)
{
    const HWND handle = window.handle;
    switch (event) {
    case PlatformEvent::ButtonClicked: clickButton(handle); break;
    case PlatformEvent::ListSelectionChanged: setListSelection(handle, static_cast<int>(argument), true); break;
    case PlatformEvent::ListDoubleClicked: listDoubleClick(handle, static_cast<int>(argument)); break;
    case PlatformEvent::EditChanged: setEditTextFromUser(handle, text); break;
    // Both byte offsets travel in one argument, anchor low and caret high, so each is limited to
    // 65535.
    case PlatformEvent::EditSelection:
        setEditSelectionFromUser(handle, LOWORD(static_cast<std::uint32_t>(argument)),
                                 HIWORD(static_cast<std::uint32_t>(argument)));
        break;
    default: break;
    }
}

// Leaves the stored text empty, so each pending text is taken once and a second call returns an
// empty string.
std::string takePendingEditText(HWND edit)
{
    ControlState* found = existingState(edit);
    return found ? std::exchange(found->pendingText, std::string()) : std::string();
}

// Newer text replaces any still waiting; if the window is gone the text is dropped.
void setPendingEditText(HWND edit, std::string text)
{
    if (Window* found = findWindow(edit)) {
        controlState(*found).pendingText = std::move(text);
    }
}

}  // namespace platform::user

namespace platform {

std::vector<std::string> listBoxItems(HWND listBox)
{
    const user::ControlState* found = user::existingState(listBox);
    return found ? found->items : std::vector<std::string>{};
}

// Gives -1 both when nothing is selected and when there is no state to ask.
int listBoxSelection(HWND listBox)
{
    const user::ControlState* found = user::existingState(listBox);
    return found ? found->selection : -1;
}

int buttonCheck(HWND button)
{
    const user::ControlState* found = user::existingState(button);
    return found ? found->check : 0;
}

}  // namespace platform
