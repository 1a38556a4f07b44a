// The EDIT class: a single-line text field. Text typed through the queue (WM_CHAR) or in the
// native widget changes the window text and tells the parent EN_CHANGE.
// Not done: multi-line editing, clipboard keys, ES_UPPERCASE/ES_LOWERCASE conversion.
#include "control_state.h"

#include <algorithm>

namespace platform::user {
namespace {

int textLength(const Window& window) { return static_cast<int>(window.text.size()); }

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
        const LRESULT result = DefWindowProc(edit, message, wParam, lParam);
        controlState(*findWindow(edit)).selectionStart = 0;
        controlState(*findWindow(edit)).selectionEnd = 0;
        return result;
    }
    case EM_GETSEL:
        return MAKELONG(static_cast<WORD>(control.selectionStart), static_cast<WORD>(control.selectionEnd));
    case EM_SETSEL: {
        const int start = static_cast<SHORT>(LOWORD(static_cast<std::uint32_t>(lParam)));
        const int end = static_cast<SHORT>(HIWORD(static_cast<std::uint32_t>(lParam)));
        control.selectionStart = start < 0 ? length : std::min(start, length);
        control.selectionEnd = end < 0 ? length : std::min(end, length);
        return TRUE;
    }
    case EM_LIMITTEXT:
        control.limit = wParam;
        return 0;
    case WM_CHAR:
        if (wParam == '\b') {
            if (control.selectionStart == control.selectionEnd && control.selectionStart > 0) {
                --control.selectionStart;
            }
            replaceSelection(edit, "");
        } else if (wParam >= 0x20 && wParam < 0x7F) {
            replaceSelection(edit, std::string(1, static_cast<char>(wParam)));
        }
        return 0;
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_LEFT: control.selectionStart = control.selectionEnd = std::max(0, control.selectionEnd - 1); break;
        case VK_RIGHT: control.selectionStart = control.selectionEnd = std::min(length, control.selectionEnd + 1); break;
        case VK_HOME: control.selectionStart = control.selectionEnd = 0; break;
        case VK_END: control.selectionStart = control.selectionEnd = length; break;
        case VK_DELETE:
            if (control.selectionStart == control.selectionEnd && control.selectionEnd < length) {
                ++control.selectionEnd;
            }
            replaceSelection(edit, "");
            break;
        default: break;
        }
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
