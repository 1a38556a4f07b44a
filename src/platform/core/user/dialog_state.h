#pragma once
// What the dialog manager keeps for each dialog window.
#include "user_state.h"

namespace platform::user {

struct DialogState {
    DLGPROC procedure = nullptr;
    int result = 0;
    bool ended = false;
    bool modal = false;
    HWND lastFocus;  // the control that had the focus when the dialog was last active
    std::string templateName;
};

DialogState* dialogStateOf(HWND dialog);
// The direct child of the dialog that has or contains the focus, or null.
HWND focusedControlOf(HWND dialog);
// Gives a control the focus the way the dialog manager does: edits get their text selected.
void focusControl(HWND dialog, HWND control);

}  // namespace platform::user
