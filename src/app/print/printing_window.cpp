// The modeless Printing window (status line and Cancel) and the abort procedure the printer calls
// between bands, which keeps that window working while the job runs.
#include "print_dialogs.h"

#include <cstdio>

// Set by Cancel and cleared when the Printing window opens; both PRINTABORTFN and the print loop's
// cancelled hook read it.
BOOL gbPrintAbort = 0;
HWND ghPrintDlg;

namespace {

int gnPage = 1;

void showPage(HWND hDlg)
{
    char text[64];
    std::snprintf(text, sizeof text, "Setting up Print Data for Page %d...", gnPage);
    SetDlgItemText(hDlg, print_dialog::kStatus, text);
}

} // namespace

BOOL PRINTDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        // The counter outlives the window, so each job has to start it again at 1.
        gnPage = 1;
        showPage(hDlg);
        gbPrintAbort = 0;
        return TRUE;
    case WM_COMMAND:
        switch (wParam) {
        case print_dialog::kCancelJob:
        // IsDialogMessage sends IDCANCEL for the Esc key.
        case IDCANCEL:
            // Only the flag is set; the window stays until PrintThreeDim ends the job and destroys
            // it.
            gbPrintAbort = 1;
            SetDlgItemText(hDlg, print_dialog::kStatus, "          Print job canceled.");
            return TRUE;
        case print_dialog::kPageDone:
            ++gnPage;
            showPage(hDlg);
            return TRUE;
        case print_dialog::kDocumentDone:
            SetDlgItemText(hDlg, print_dialog::kStatus, "        Data sent to printer.");
            return TRUE;
        default: return FALSE;
        }
    default: return FALSE;
    }
}

BOOL PRINTABORTFN(HDC, int)
{
    MSG message;
    // The flag is tested before each message, so a Cancel dispatched in one round ends the loop in
    // the next.
    while (!gbPrintAbort && PeekMessage(&message, HWND{}, 0, 0, PM_REMOVE)) {
        if (!ghPrintDlg || !IsDialogMessage(ghPrintDlg, &message)) {
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
    }
    // Zero tells the printer to stop the job.
    return gbPrintAbort ? 0 : 1;
}
