// GETPRINTATTR and the Print Selection dialog: Full Sheet, No Expansion or a SIZE in percent,
// with the printed size in inches, then Print, Quick Print or Cancel.
#include "print_dialogs.h"

#include "app/common/dialog_procedure.h"
#include "app/common/modal_dialog.h"
#include "app/common/spin_attributes.h"
#include "engine/print/print_size.h"
#include "spin/spin.h"

namespace {

using namespace print_dialog;

// The open dialog's working values; only one Print Selection dialog is ever open.
struct OpenPrintDialog {
    // Working copy of the caller's PRINT_ATTR block: read once in initialise, and handed back only
    // by an explicit write.
    DialogRecord<PRINT_ATTR, LockPrintAttr> print;
    SpinBlock spin;
    std::int16_t nSize = 100;
    BOOL bFullSheet = 0;
    BOOL bNoExpand = 0;
    // One-shot flag: set by setSpin and cleared by the next spin report, which sizeChanged then
    // discards.
    BOOL bIgnoreSize = 0;
};
OpenPrintDialog gDialog;

// Works from gDialog.nSize, so callers store the new percentage before calling it.
void showSize(HWND hDlg)
{
    const PRINT_ATTR& a = gDialog.print.record;
    const std::string text = PrintSizeText(gDialog.nSize, static_cast<UINT>(a.nXData), static_cast<UINT>(a.nYData),
                                           a.nXPixelsPerInch, a.nYPixelsPerInch);
    SetDlgItemText(hDlg, kSizeText, text.c_str());
}

// Shows nSize on the spin; the spin reports it back like a user change, which is swallowed.
void setSpin(HWND hDlg)
{
    // Set before the message goes out, because the spin may report back before SendDlgItemMessage
    // returns. Unswallowed, that report would run as a user change and could uncheck the box just
    // chosen.
    gDialog.bIgnoreSize = 1;
    SendDlgItemMessage(hDlg, kSizeSpin, SPIN_SETVALUE, static_cast<WPARAM>(gDialog.nSize), 0);
}

void fullSheet(HWND hDlg)
{
    const PRINT_ATTR& a = gDialog.print.record;
    SetFocus(GetDlgItem(hDlg, kPrint));
    gDialog.nSize = FullSheetSize(a.nXPixels, a.nYPixels, static_cast<UINT>(a.nXData), static_cast<UINT>(a.nYData));
    showSize(hDlg);
    // bFullSheet and bNoExpand mirror the two check boxes, so a box is touched only when its state
    // has to change. The flags are updated at the end, after these tests have used the old values.
    if (!gDialog.bFullSheet) {
        CheckDlgButton(hDlg, kFullSheet, 1);
    }
    if (gDialog.bNoExpand) {
        CheckDlgButton(hDlg, kNoExpansion, 0);
    }
    setSpin(hDlg);
    gDialog.bFullSheet = 1;
    gDialog.bNoExpand = 0;
}

void noExpansion(HWND hDlg)
{
    SetFocus(GetDlgItem(hDlg, kPrint));
    gDialog.nSize = 100;
    showSize(hDlg);
    if (gDialog.bFullSheet) {
        CheckDlgButton(hDlg, kFullSheet, 0);
    }
    if (!gDialog.bNoExpand) {
        CheckDlgButton(hDlg, kNoExpansion, 1);
    }
    setSpin(hDlg);
    gDialog.bFullSheet = 0;
    gDialog.bNoExpand = 1;
}

void sizeChanged(HWND hDlg, std::int16_t value)
{
    if (gDialog.bIgnoreSize) {
        gDialog.bIgnoreSize = 0;
        return;
    }
    // A size set by the user belongs to neither preset, so both boxes and both flags are cleared,
    // even if the number happens to equal a preset's.
    gDialog.nSize = value;
    showSize(hDlg);
    if (gDialog.bFullSheet) {
        CheckDlgButton(hDlg, kFullSheet, 0);
    }
    if (gDialog.bNoExpand) {
        CheckDlgButton(hDlg, kNoExpansion, 0);
    }
    gDialog.bFullSheet = 0;
    gDialog.bNoExpand = 0;
}

// Turns the chosen percentage into pixel dimensions and clears bCancel, which GETPRINTATTR set to
// 1 beforehand. The dialog ends with 1 only if the record could be written back.
void finish(HWND hDlg, BOOL quick)
{
    PRINT_ATTR& a = gDialog.print.record;
    a.dwWidth = PrintedPixels(static_cast<UINT>(a.nXData), gDialog.nSize);
    a.dwHeight = PrintedPixels(static_cast<UINT>(a.nYData), gDialog.nSize);
    a.bQuickPrint = quick;
    a.bCancel = 0;
    EndDialog(hDlg, gDialog.print.write(hDlg) ? 1 : 0);
}

void cancel(HWND hDlg)
{
    gDialog.print.record.bCancel = 1;
    // The result is not needed: the dialog ends with 0 either way.
    gDialog.print.write(hDlg);
    EndDialog(hDlg, 0);
}

bool initialise(HWND hDlg, LPARAM parameter)
{
    // gDialog is global, so values from an earlier dialog must be wiped before the new record is
    // read.
    gDialog = OpenPrintDialog{};
    if (!gDialog.print.read(hDlg, parameter)) {
        return false;
    }
    PRINT_ATTR& a = gDialog.print.record;
    gDialog.nSize =
        FullSheetSize(a.nXPixels, a.nYPixels, static_cast<UINT>(a.nXData), static_cast<UINT>(a.nYData));
    if (!gDialog.spin.configure(hDlg, kSizeSpin, "SIZE", gDialog.nSize, kSmallestSize, kLargestSize, kSizeStep, 0)) {
        // The caller learns that the dialog failed, not that the user cancelled it.
        a.bError = 1;
        gDialog.print.write(hDlg);
        return false;
    }
    // The spin reported the value it was given; the dialog opens with Full Sheet chosen.
    gDialog.bIgnoreSize = 0;
    // Posted rather than called, so fullSheet runs from the message queue after initialise has
    // returned. The lParam imitates a real click, with BN_CLICKED in the high word, where
    // onCommand looks for it.
    PostMessage(hDlg, WM_COMMAND, kFullSheet, MAKELONG(GetDlgItem(hDlg, kFullSheet).value, BN_CLICKED));
    return true;
}

BOOL onCommand(HWND hDlg, WPARAM wParam, LPARAM lParam)
{
    // In the 16-bit message layout the notification code sits in the high word of lParam, and
    // wParam holds just the control id. The two check boxes act on BN_CLICKED alone; their other
    // notifications are consumed without effect.
    const WORD code = HIWORD(static_cast<DWORD>(lParam));
    switch (wParam) {
    case kFullSheet:
        if (code == BN_CLICKED) {
            fullSheet(hDlg);
        }
        return TRUE;
    case kNoExpansion:
        if (code == BN_CLICKED) {
            noExpansion(hDlg);
        }
        return TRUE;
    case kSizeSpin:
        sizeChanged(hDlg, spinValue(lParam));
        return TRUE;
    case kPrint: finish(hDlg, 0); return TRUE;
    case kQuickPrint: finish(hDlg, 1); return TRUE;
    case kCancel:
        cancel(hDlg);
        return TRUE;
    default: return FALSE;
    }
}

const DialogSteps kSteps{initialise, onCommand, ResetDialogState<gDialog>};

} // namespace

// Used on both sides of the dialog: by RunModalDialog for the caller and by DialogRecord inside
// the dialog procedure.
PRINT_ATTR* LockPrintAttr(HWND hWnd, HGLOBAL hMem)
{
    return LockAttributeBlock<PRINT_ATTR>(hWnd, hMem, "Invalid print attribute handle during Lock.",
                                          "Can't lock print attribute memory.");
}

BOOL PRINTATTRDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        // The close box would otherwise arrive as command 2, which is Full Sheet here.
        cancel(hDlg);
        return TRUE;
    }
    return RunDialogSteps(hDlg, message, wParam, lParam, kSteps);
}

// Returns 1 when the user chose to print, 0 on cancel and -1 on failure. The three reference
// parameters are written only when it returns 1, so otherwise the caller's values stay as they
// were.
int GETPRINTATTR(HWND hWnd, HINSTANCE hInstance, BOOL& bQuickPrint, DWORD& dwWidth, DWORD& dwHeight,
                 std::int16_t nXPixels, std::int16_t nYPixels, std::int16_t nXSize, std::int16_t nYSize,
                 std::int16_t nXData, std::int16_t nYData)
{
    PRINT_ATTR attributes{};
    attributes.nXPixels = nXPixels;
    attributes.nYPixels = nYPixels;
    attributes.nXPixelsPerInch = PixelsPerInch(nXPixels, nXSize);
    attributes.nYPixelsPerInch = PixelsPerInch(nYPixels, nYSize);
    attributes.nXData = nXData;
    attributes.nYData = nYData;
    attributes.bError = 0;
    // Cancel is the starting assumption: only finish clears it, so a dialog that ends without a
    // completed choice is not taken as a request to print.
    attributes.bCancel = 1;
    const ModalDialogTexts texts{"Can't allocate memory for print attributes",
                                 "Can't open the Print Selection dialog."};
    const ModalDialogOutcome outcome =
        RunModalDialog(hWnd, hInstance, "PRINTATTR", PRINTATTRDLGFN, attributes, LockPrintAttr, texts);
    // Errors are tested before bCancel. When the spin cannot be configured, initialise sets bError
    // while bCancel is still 1, so the opposite order would report that failure as a user's
    // cancel.
    if (!outcome.ran() || outcome.ended < 0 || attributes.bError) {
        return -1;
    }
    if (attributes.bCancel) {
        return 0;
    }
    bQuickPrint = attributes.bQuickPrint;
    dwWidth = attributes.dwWidth;
    dwHeight = attributes.dwHeight;
    return 1;
}
