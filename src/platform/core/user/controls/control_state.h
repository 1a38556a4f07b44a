#pragma once
// The state of the standard controls, kept by the window manager; the backend shows it.
#include "../user_state.h"

#include <string>
#include <vector>

namespace platform::user {

struct ControlState {
    int check = 0;           // buttons: 0 unchecked, 1 checked, 2 indeterminate
    bool pushed = false;     // buttons: held down by mouse or space bar
    std::vector<std::string> items;  // list boxes
    int selection = -1;
    int topIndex = 0;
    int selectionStart = 0;  // edits
    int selectionEnd = 0;
    int limit = 0;           // edits: 0 = no limit
    std::string pendingText; // edits: native text waiting in the queue
};

ControlState& controlState(Window& window);
void controlChanged(HWND window);

// Buttons: a click as the user makes it (auto check boxes and radio buttons change, BN_CLICKED).
void clickButton(HWND button);
void setListSelection(HWND listBox, int index, bool notify);
void listDoubleClick(HWND listBox, int index);
void setEditTextFromUser(HWND edit, const std::string& text);
// The user moved the caret or selected in the native widget (byte offsets into the UTF-8 text).
void setEditSelectionFromUser(HWND edit, int anchor, int caret);

// Fills a list box with a folder's entries (LB_DIR): pattern with an optional folder part.
LRESULT fillDirectoryList(HWND listBox, UINT attributes, const std::string& pattern);

}  // namespace platform::user
