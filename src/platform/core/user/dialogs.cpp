// Dialogs from templates: creation in dialog units, the dialog class's default processing, modal
// dialogs with their nested message loop, and the calls on dialog items.
#include "dialog_state.h"

#include "controls/control_state.h"

#include "../message_box.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform::user {
namespace {

// Builds dialog windows from templates, runs modal ones in a nested message loop and reaches their
// items by id. createDialog parks the new state in this variable while CreateWindowEx runs, and
// dialogProcedure ties it to the window at WM_NCCREATE, from where dialogStateOf finds it for
// later messages. EndDialog just records a result and hides the window; runModal sees the flag,
// destroys the dialog and returns the result. The calls on items go through GetDlgItem.
std::shared_ptr<DialogState> pendingDialog;

// The order matters: the window is made hidden, then its controls, then WM_INITDIALOG goes out,
// and the window is shown last. Dialog procedures and the hook can destroy or end the dialog on
// the way, hence the repeated IsWindow and ended checks. Returns null when no window is left.
HWND createDialog(HINSTANCE instance, const DialogTemplate& dialogTemplate, std::string_view name, HWND owner,
                  DLGPROC procedure, LPARAM param, bool modal)
{
    DWORD style = dialogTemplate.style;
    const bool child = (style & WS_CHILD) != 0;
    if (!child) {
        style |= WS_POPUP;
    }
    const DWORD exStyle = (style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0;
    RECT rect{0, 0, static_cast<std::int16_t>(dialogUnitsToPixelsX(dialogTemplate.cx)),
              static_cast<std::int16_t>(dialogUnitsToPixelsY(dialogTemplate.cy))};
    // The template gives the client size, so the frame is added around it. A 200 by 100 pixel
    // client with a caption and DS_MODALFRAME becomes (-4, -24, 204, 104), a window of 208 by 128.
    AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    POINT origin{static_cast<std::int16_t>(dialogUnitsToPixelsX(dialogTemplate.x)),
                 static_cast<std::int16_t>(dialogUnitsToPixelsY(dialogTemplate.y))};
    // Popup positions count from the owner's client area unless DS_ABSALIGN says they are screen
    // positions. A child's position is already relative to its parent.
    if (!child && owner && !(style & DS_ABSALIGN)) {
        ClientToScreen(owner, &origin);
    }
    auto dialog = std::make_shared<DialogState>();
    dialog->procedure = procedure;
    dialog->modal = modal;
    dialog->templateName = std::string(name);
    // Must be set before CreateWindowEx, because WM_NCCREATE is sent from inside that call.
    pendingDialog = dialog;
    const char* className = dialogTemplate.className ? dialogTemplate.className : kDialogClassName;
    const HWND handle = CreateWindowEx(exStyle, className, dialogTemplate.caption, style & ~WS_VISIBLE, origin.x,
                                       origin.y, rect.right - rect.left, rect.bottom - rect.top, owner, HMENU{},
                                       instance, nullptr);
    // Cleared even if creation failed or the window did not take the state; otherwise the next
    // window to reach dialogProcedure with WM_NCCREATE would adopt it.
    pendingDialog.reset();
    if (!handle) {
        return HWND{};
    }
    for (const DialogItemTemplate& item : dialogTemplate.items) {
        const HWND control = CreateWindowEx(
            0, item.className, item.text, WS_CHILD | WS_VISIBLE | item.style, dialogUnitsToPixelsX(item.x),
            dialogUnitsToPixelsY(item.y), dialogUnitsToPixelsX(item.cx), dialogUnitsToPixelsY(item.cy), handle,
            HMENU(item.id), instance, nullptr);
        if (!control) {
            std::fprintf(stderr, "Dialog \"%.*s\": no control of class \"%s\" could be made\n",
                         static_cast<int>(name.size()), name.data(), item.className ? item.className : "");
            // One missing control fails the whole dialog, and the controls made so far go with
            // their parent.
            DestroyWindow(handle);
            return HWND{};
        }
    }
    const HWND firstTab = GetNextDlgTabItem(handle, HWND{}, FALSE);
    // Stored before WM_INITDIALOG, so an activation or focus message that arrives during it
    // already has a control to go to.
    dialog->lastFocus = firstTab;
    const LRESULT setFocus = SendMessage(handle, WM_INITDIALOG, static_cast<WPARAM>(firstTab), param);
    if (!IsWindow(handle)) {
        return HWND{};
    }
    if (!setFocus) {
        // The dialog procedure set the focus itself.
        dialog->lastFocus = focusedControlOf(handle);
    }
    // The hook sees the dialog fully initialised but before this function shows it, and is skipped
    // if WM_INITDIALOG already ended the dialog.
    if (state().dialogInitHook && !dialog->ended) {
        state().dialogInitHook(handle, name);
    }
    // A modal dialog is shown even without WS_VISIBLE in its template, since its owner is disabled
    // and the user would have nothing to answer. One that was ended during WM_INITDIALOG stays
    // hidden.
    if (IsWindow(handle) && !dialog->ended && ((dialogTemplate.style & WS_VISIBLE) || modal)) {
        ShowWindow(handle, SW_SHOW);
        // Activation brings a popup its focus through WM_ACTIVATE; a child dialog is not
        // activated, so it gets the focus here.
        if (child && dialog->lastFocus) {
            focusControl(handle, dialog->lastFocus);
        }
    }
    return IsWindow(handle) ? handle : HWND{};
}

// Returns the value given to EndDialog, or -1 if there is no template, creation fails, the
// application quits or the window is destroyed without EndDialog.
int runModal(HINSTANCE instance, const DialogTemplate* dialogTemplate, std::string_view name, HWND owner,
             DLGPROC procedure, LPARAM param)
{
    if (!dialogTemplate) {
        return -1;
    }
    // The owner takes no input while the dialog runs.
    HWND top = owner;
    // Climbs from a child to its top-level window, as that is the one to disable. It also becomes
    // the dialog's owner, so template positions count from its client area.
    while (IsWindow(top) && (GetWindowLong(top, GWL_STYLE) & WS_CHILD)) {
        top = GetParent(top);
    }
    // Remembers whether this call did the disabling. With nested dialogs, an owner that was
    // already disabled must stay so when the inner dialog closes.
    const bool disableOwner = IsWindow(top) && IsWindowEnabled(top);
    if (disableOwner) {
        EnableWindow(top, FALSE);
    }
    const HWND dialog = createDialog(instance, *dialogTemplate, name, top, procedure, param, true);
    if (!dialog) {
        if (disableOwner) {
            EnableWindow(top, TRUE);
        }
        return -1;
    }
    // Shares ownership of the state, because a message handler may destroy the window and the
    // result is still read after the loop.
    std::shared_ptr<DialogState> keep = findWindow(dialog)->dialog;
    MSG message;
    // If WM_INITDIALOG called EndDialog, the flag is already set and the loop is skipped, yet its
    // result is returned.
    while (!keep->ended && IsWindow(dialog)) {
        if (!GetMessage(&message, HWND{}, 0, 0)) {
            // WM_QUIT was taken off the queue by this inner loop, so it is posted again for the
            // outer loop to end too.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (!IsDialogMessage(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
    }
    // The owner is enabled before the dialog is destroyed, because a disabled window is no fit
    // target for the activation that then moves on.
    if (disableOwner) {
        EnableWindow(top, TRUE);
    }
    const int result = keep->ended ? keep->result : -1;
    DestroyWindow(dialog);
    if (IsWindow(top)) {
        SetActiveWindow(top);
    }
    return result;
}

}  // namespace

DialogState* dialogStateOf(HWND dialog)
{
    Window* window = findWindow(dialog);
    // The window owns the state, so the pointer is good just until the window is destroyed. Null
    // for a dead handle or a window that is not a dialog.
    return window && window->dialog ? window->dialog.get() : nullptr;
}

HWND focusedControlOf(HWND dialog)
{
    HWND focus = GetFocus();
    // Climbs until the parent is the dialog, so focus in the edit part of a combo box yields the
    // combo box. Reaching a non-child window first means that the focus lies outside the dialog or
    // on the dialog itself.
    while (IsWindow(focus) && GetParent(focus) != dialog) {
        if (!(GetWindowLong(focus, GWL_STYLE) & WS_CHILD)) {
            return HWND{};
        }
        focus = GetParent(focus);
    }
    return IsWindow(focus) ? focus : HWND{};
}

void focusControl(HWND dialog, HWND control)
{
    if (!IsWindow(control)) {
        return;
    }
    SetFocus(control);
    if (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) {
        // Start in the low word, end in the high word: 0 to 65535 covers the whole text.
        SendMessage(control, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
    }
    if (DialogState* found = dialogStateOf(dialog)) {
        found->lastFocus = control;
    }
}

// The caller's procedure sees each message first, and a nonzero return ends the processing. Zero
// falls through to the defaults below and then to DefWindowProc.
LRESULT dialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Attached before the lookup below, so that the caller's procedure receives WM_NCCREATE as
    // well.
    if (message == WM_NCCREATE && pendingDialog) {
        findWindow(dialog)->dialog = pendingDialog;
    }
    DialogState* found = dialogStateOf(dialog);
    if (found && found->procedure) {
        const DLGPROC procedure = found->procedure;
        if (const BOOL handled = procedure(dialog, message, wParam, lParam)) {
            return message == WM_NCCREATE ? TRUE : handled;
        }
        // Looked up again because the procedure may have destroyed the window, which can free the
        // state the old pointer referred to.
        found = dialogStateOf(dialog);
    }
    switch (message) {
    case WM_INITDIALOG:
        // Zero makes createDialog record the control that really has the focus instead of the
        // first tab stop.
        return FALSE;
    case WM_CLOSE: {
        const HWND cancel = GetDlgItem(dialog, IDCANCEL);
        // Closing acts as a click on Cancel, so the dialog procedure handles both in one place.
        // The command is sent even without such a button, and the window is not destroyed here.
        SendMessage(dialog, WM_COMMAND, IDCANCEL, MAKELONG(static_cast<WORD>(cancel), BN_CLICKED));
        return 0;
    }
    case WM_ACTIVATE:
        if (!found) {
            break;
        }
        if (wParam == 0) {
            // When the focus is not inside the dialog, the control remembered earlier is kept.
            if (const HWND focus = focusedControlOf(dialog)) {
                found->lastFocus = focus;
            }
        } else if (IsWindow(found->lastFocus)) {
            focusControl(dialog, found->lastFocus);
        } else {
            SetFocus(dialog);
        }
        return 0;
    case WM_SETFOCUS:
        // Focus given to the dialog itself is passed on to the remembered control. Passing it to
        // the dialog again would achieve nothing, hence the last test.
        if (found && IsWindow(found->lastFocus) && found->lastFocus != dialog) {
            focusControl(dialog, found->lastFocus);
        }
        return 0;
    default:
        break;
    }
    return DefWindowProc(dialog, message, wParam, lParam);
}

}  // namespace platform::user

using namespace platform::user;

HWND CreateDialogIndirectParam(HINSTANCE instance, const platform::DialogTemplate* dialogTemplate, HWND owner,
                               DLGPROC procedure, LPARAM param)
{
    return dialogTemplate ? createDialog(instance, *dialogTemplate, "", owner, procedure, param, false) : HWND{};
}

HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure, LPARAM param)
{
    // An integer resource id is a small number in pointer form and must not be read as a string;
    // templates are found by name here.
    if (!templateName || IS_INTRESOURCE(templateName)) {
        return HWND{};
    }
    const platform::DialogTemplate* found = platform::findDialogTemplate(instance, templateName);
    return found ? createDialog(instance, *found, templateName, owner, procedure, param, false) : HWND{};
}

HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure)
{
    return CreateDialogParam(instance, templateName, owner, procedure, 0);
}

int DialogBoxIndirectParam(HINSTANCE instance, const platform::DialogTemplate* dialogTemplate, HWND owner,
                           DLGPROC procedure, LPARAM param)
{
    return runModal(instance, dialogTemplate, "", owner, procedure, param);
}

int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure, LPARAM param)
{
    if (!templateName || IS_INTRESOURCE(templateName)) {
        return -1;
    }
    // An unknown name gives a null template, which runModal turns into -1.
    return runModal(instance, platform::findDialogTemplate(instance, templateName), templateName, owner, procedure,
                    param);
}

int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure)
{
    return DialogBoxParam(instance, templateName, owner, procedure, 0);
}

// The window survives this call, so a dialog procedure can go on using its controls until it
// returns. For a modeless dialog nothing here destroys it later; its creator must.
void EndDialog(HWND dialog, int result)
{
    DialogState* found = dialogStateOf(dialog);
    if (!found) {
        return;
    }
    found->result = result;
    found->ended = true;
    ShowWindow(dialog, SW_HIDE);
}

HWND GetDlgItem(HWND dialog, int id)
{
    for (HWND child : platform::childWindows(dialog)) {
        // Ids are compared as 16-bit words, so -1 finds an item stored as 65535. With duplicate
        // ids the first child in order wins.
        if (GetWindowWord(child, GWW_ID) == static_cast<WORD>(id)) {
            return child;
        }
    }
    return HWND{};
}

void SetDlgItemText(HWND dialog, int id, LPCSTR text) { SetWindowText(GetDlgItem(dialog, id), text); }

int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int bufferSize)
{
    return GetWindowText(GetDlgItem(dialog, id), buffer, bufferSize);
}

void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned)
{
    // Signed values are cut to 16 bits first: 65535 is written as "-1" if signed and as "65535" if
    // not.
    const std::string text = isSigned ? std::to_string(static_cast<SHORT>(value)) : std::to_string(value);
    SetDlgItemText(dialog, id, text.c_str());
}

// Returns 0 for a failed conversion as well as for a real zero; translated, which may be null,
// tells them apart.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned)
{
    char buffer[32];
    GetDlgItemText(dialog, id, buffer, sizeof buffer);
    char* end = nullptr;
    const long value = std::strtol(buffer, &end, 10);
    // The number must reach the end of the text and fit 16 bits: "12a", an empty text and "70000"
    // fail, while "-5" passes only as signed.
    const bool ok = end != buffer && *end == '\0' && (isSigned ? value >= -32768 && value <= 32767 : value >= 0 && value <= 65535);
    if (translated) {
        *translated = ok ? TRUE : FALSE;
    }
    return ok ? static_cast<UINT>(value) : 0;
}

void CheckDlgButton(HWND dialog, int id, UINT check) { SendDlgItemMessage(dialog, id, BM_SETCHECK, check, 0); }

UINT IsDlgButtonChecked(HWND dialog, int id)
{
    return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

// Both ends of the range are included. A checkId outside it clears the whole group, and ids
// without a control are passed over.
void CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId)
{
    for (int id = firstId; id <= lastId; ++id) {
        SendDlgItemMessage(dialog, id, BM_SETCHECK, id == checkId ? 1 : 0, 0);
    }
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND item = GetDlgItem(dialog, id);
    // A missing item gives 0, which callers cannot tell from a control that answers 0.
    return item ? SendMessage(item, message, wParam, lParam) : 0;
}

// The window is ignored, as one unit size serves all dialogs. The rectangle is converted in place.
void MapDialogRect(HWND, RECT* rect)
{
    if (!rect) {
        return;
    }
    rect->left = static_cast<std::int16_t>(platform::dialogUnitsToPixelsX(rect->left));
    rect->right = static_cast<std::int16_t>(platform::dialogUnitsToPixelsX(rect->right));
    rect->top = static_cast<std::int16_t>(platform::dialogUnitsToPixelsY(rect->top));
    rect->bottom = static_cast<std::int16_t>(platform::dialogUnitsToPixelsY(rect->bottom));
}

// Width in the low word and height in the high word, so the value is 16 * 65536 + 8 = 1048584.
LONG GetDialogBaseUnits() { return MAKELONG(8, 16); }
