/*
 * Passes both printer blocks through PrintDlg and takes back the handles afterwards, since the
 * dialog may have replaced them.
 */
#include "print_job.h"

int PrinterSetup(HWND hWnd, HGLOBAL& hDevNames, HGLOBAL& hDevMode, DWORD dwFlags)
{
    PRINTDLG dialog{};
    dialog.lStructSize = kPrintDlgSize;
    dialog.hwndOwner = hWnd;
    dialog.hDevMode = hDevMode;
    dialog.hDevNames = hDevNames;
    dialog.Flags = dwFlags;
    PrintDlg(&dialog);
    hDevMode = dialog.hDevMode;
    hDevNames = dialog.hDevNames;
    return 1;
}
