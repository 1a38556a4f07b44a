#pragma once
// The message handling the program's dialogs share, so each dialog writes only its own steps: it
// opens its state when the dialog is created, ending the dialog at once when that fails (the open
// step has reported why), hands each command to its own handler, and forgets its state when the
// dialog is destroyed, while its controls may still read their blocks.
#include "win16.h"

#include <type_traits>

struct DialogSteps {
    // WM_INITDIALOG with the dialog's parameter; false ends the dialog with 0.
    bool (*open)(HWND hDlg, LPARAM parameter);
    // WM_COMMAND; FALSE for a command the dialog leaves alone.
    BOOL (*command)(HWND hDlg, WPARAM wParam, LPARAM lParam);
    // WM_DESTROY: drops the open dialog's state and frees what it holds. May be null.
    void (*close)(HWND hDlg);
};

// The dialog procedure's body: call it from the procedure with the message and the dialog's steps.
// Messages the steps do not cover answer FALSE, so the dialog manager handles them.
BOOL RunDialogSteps(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam, const DialogSteps& steps);

// The close step of a dialog whose whole state is the object `open`: the state starts afresh, and
// what it owns (spin blocks) is freed.
template <auto& open>
void ResetDialogState(HWND)
{
    open = std::remove_reference_t<decltype(open)>{};
}
