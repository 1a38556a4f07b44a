// The EDIT class: a single-line text field. Text typed through the queue (WM_CHAR) or in the
// native widget changes the window text and tells the parent EN_CHANGE. The window manager owns
// the text, the caret and the selection; the native widget shows them, so what the user types
// lands where the caret is drawn. The text is UTF-8, and the caret moves over whole characters.
// Keys as in any line edit: Home, End, Left, Right (with Shift they extend the selection), Ctrl+A
// selects all, Delete and Backspace.
// Not done: multi-line editing, clipboard keys, ES_UPPERCASE/ES_LOWERCASE conversion.
#include "control_state.h"

#include <algorithm>

namespace platform::user {
namespace {

int textLength(const Window& window) { return static_cast<int>(window.text.size()); }

bool continuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The byte offsets of the characters before and after `offset` in UTF-8 text.
int previousCharacter(const std::string& text, int offset)
{
    int at = std::max(0, offset - 1);
    while (at > 0 && continuationByte(text[static_cast<std::size_t>(at)])) {
        --at;
    }
    return at;
}

int nextCharacter(const std::string& text, int offset)
{
    const int length = static_cast<int>(text.size());
    int at = std::min(length, offset + 1);
    while (at < length && continuationByte(text[static_cast<std::size_t>(at)])) {
        ++at;
    }
    return at;
}

bool keyHeld(int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; }

void replaceSelection(HWND edit, const std::string& insert)
{
    Window* window = findWindow(edit);
    ControlState& control = controlState(*window);
    const int length = textLength(*window);
    const int start = std::clamp(std::min(control.selectionStart, control.selectionEnd), 0, length);
    const int end = std::clamp(std::max(control.selectionStart, control.selectionEnd), 0, length);
    std::string text = window->text;
    text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), insert);
    if (control.limit > 0 && static_cast<int>(text.size()) > control.limit) {
        notifyParent(edit, EN_MAXTEXT);
        return;
    }
    window->text = text;
    control.selectionStart = control.selectionEnd = start + static_cast<int>(insert.size());
    notifyChanged(edit);
    notifyParent(edit, EN_CHANGE);
}

// Moves the caret to `caret`; with Shift held the anchor stays and the selection grows or shrinks.
void moveCaret(HWND edit, ControlState& control, int caret)
{
    control.selectionEnd = caret;
    if (!keyHeld(VK_SHIFT)) {
        control.selectionStart = caret;
    }
    controlChanged(edit);
}

void keyDown(HWND edit, Window& window, ControlState& control, WPARAM key)
{
    const std::string& text = window.text;
    const int length = textLength(window);
    const int low = std::min(control.selectionStart, control.selectionEnd);
    const int high = std::max(control.selectionStart, control.selectionEnd);
    const bool selection = low != high;
    switch (key) {
    case VK_LEFT:
        moveCaret(edit, control, selection && !keyHeld(VK_SHIFT) ? low : previousCharacter(text, control.selectionEnd));
        break;
    case VK_RIGHT:
        moveCaret(edit, control, selection && !keyHeld(VK_SHIFT) ? high : nextCharacter(text, control.selectionEnd));
        break;
    case VK_HOME: moveCaret(edit, control, 0); break;
    case VK_END: moveCaret(edit, control, length); break;
    case 'A':
        if (keyHeld(VK_CONTROL)) {
            control.selectionStart = 0;
            control.selectionEnd = length;
            controlChanged(edit);
        }
        break;
    case VK_DELETE:
        if (!selection && control.selectionEnd < length) {
            control.selectionStart = control.selectionEnd;
            control.selectionEnd = nextCharacter(text, control.selectionEnd);
        }
        replaceSelection(edit, "");
        break;
    default: break;
    }
}

}  // namespace

void setEditTextFromUser(HWND edit, const std::string& text)
{
    Window* window = findWindow(edit);
    if (!window || window->text == text) {
        return;
    }
    ControlState& control = controlState(*window);
    window->text = control.limit > 0 ? text.substr(0, static_cast<std::size_t>(control.limit)) : text;
    control.selectionStart = control.selectionEnd = textLength(*window);
    notifyParent(edit, EN_CHANGE);
}

void setEditSelectionFromUser(HWND edit, int anchor, int caret)
{
    Window* window = findWindow(edit);
    if (!window) {
        return;
    }
    ControlState& control = controlState(*window);
    const int length = textLength(*window);
    control.selectionStart = std::clamp(anchor, 0, length);
    control.selectionEnd = std::clamp(caret, 0, length);
}

LRESULT editProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* window = findWindow(edit);
    if (!window) {
        return 0;
    }
    ControlState& control = controlState(*window);
    const int length = textLength(*window);
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_SETTEXT: {
        // As classically, new text leaves the caret at its end with nothing selected, so what the
        // user types next goes after it.
        const LRESULT result = DefWindowProc(edit, message, wParam, lParam);
        if (Window* changed = findWindow(edit)) {
            ControlState& after = controlState(*changed);
            after.selectionStart = after.selectionEnd = textLength(*changed);
            controlChanged(edit);
        }
        return result;
    }
    case EM_GETSEL: {
        const int low = std::min(control.selectionStart, control.selectionEnd);
        const int high = std::max(control.selectionStart, control.selectionEnd);
        return MAKELONG(static_cast<WORD>(low), static_cast<WORD>(high));
    }
    case EM_SETSEL: {
        const int start = static_cast<SHORT>(LOWORD(static_cast<std::uint32_t>(lParam)));
        const int end = static_cast<SHORT>(HIWORD(static_cast<std::uint32_t>(lParam)));
        control.selectionStart = start < 0 ? length : std::min(start, length);
        control.selectionEnd = end < 0 ? length : std::min(end, length);
        controlChanged(edit);
        return TRUE;
    }
    case EM_LIMITTEXT:
        control.limit = wParam;
        return 0;
    case WM_CHAR:
        if (wParam == '\b') {
            if (control.selectionStart == control.selectionEnd && control.selectionStart > 0) {
                control.selectionStart = previousCharacter(window->text, control.selectionStart);
            }
            replaceSelection(edit, "");
        } else if (wParam >= 0x20 && wParam < 0x7F) {
            replaceSelection(edit, std::string(1, static_cast<char>(wParam)));
        }
        return 0;
    case WM_KEYDOWN:
        keyDown(edit, *window, control, wParam);
        return 0;
    case WM_SETFOCUS:
        notifyParent(edit, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        notifyParent(edit, EN_KILLFOCUS);
        return 0;
    default:
        return DefWindowProc(edit, message, wParam, lParam);
    }
}

}  // namespace platform::user

namespace platform {

std::pair<int, int> editSelection(HWND edit)
{
    user::Window* window = user::findWindow(edit);
    if (!window || !window->control) {
        return {0, 0};
    }
    return {window->control->selectionStart, window->control->selectionEnd};
}

}  // namespace platform
