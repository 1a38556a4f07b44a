/*
 * Routes a dialog's opening, command and destroy messages to the steps it supplies.
 */
#include "dialog_procedure.h"

BOOL RunDialogSteps(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam, const DialogSteps& steps)
{
    switch (message) {
    case WM_INITDIALOG:
        if (!steps.open(hDlg, lParam)) {
            EndDialog(hDlg, 0);
        }
        return TRUE;
    case WM_COMMAND:
        return steps.command(hDlg, wParam, lParam);
    case WM_DESTROY:
        // Without a close step, WM_DESTROY is left to the dialog manager.
        if (!steps.close) {
            return FALSE;
        }
        steps.close(hDlg);
        return TRUE;
    default:
        return FALSE;
    }
}
