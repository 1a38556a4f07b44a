// SetFocus and the focus dialog's procedure.
#include "focus_dialog.h"

#include "app/common/modal_dialog.h"
#include "app/common/spin_attributes.h"
#include "spin/spin.h"

namespace {

using namespace focus_dialog;

constexpr std::int16_t kLowestHeight = 0;
constexpr std::int16_t kHighestHeight = 255;


// The open dialog's state; only one focus dialog is ever open.
struct OpenFocusDialog {
    HGLOBAL hFocusMem;
    SpinBlock spinLow;
    SpinBlock spinHigh;
    std::int16_t nLowShow = 0;
    std::int16_t nHighShow = 0;
};
OpenFocusDialog gDialog;

bool setUpSpin(HWND hDlg, WORD id, const SpinBlock& block, LPCSTR name, std::int16_t value)
{
    return ConfigureSpin(hDlg, id, block.handle(), name, value, kLowestHeight, kHighestHeight, 1, 0);
}

bool initialise(HWND hDlg, HGLOBAL hMem)
{
    gDialog = OpenFocusDialog{};
    gDialog.hFocusMem = hMem;
    if (!gDialog.spinLow.allocate() || !gDialog.spinHigh.allocate()) {
        ReportStop(hDlg, "Can't allocate memory for spin attributes", "Memory Error");
        return false;
    }
    const FOCUSATTR* attributes = LockFocusAttr(hDlg, hMem);
    if (!attributes) {
        return false;
    }
    gDialog.nLowShow = attributes->nLowShow;
    gDialog.nHighShow = attributes->nHighShow;
    GlobalUnlock(hMem);
    return setUpSpin(hDlg, kLowSpin, gDialog.spinLow, "LOW", gDialog.nLowShow) &&
           setUpSpin(hDlg, kHighSpin, gDialog.spinHigh, "HIGH", gDialog.nHighShow);
}

void confirm(HWND hDlg)
{
    if (FOCUSATTR* attributes = LockFocusAttr(hDlg, gDialog.hFocusMem)) {
        attributes->nLowShow = gDialog.nLowShow;
        attributes->nHighShow = gDialog.nHighShow;
        GlobalUnlock(gDialog.hFocusMem);
    }
    EndDialog(hDlg, 1);
}

BOOL onCommand(HWND hDlg, WPARAM wParam, LPARAM lParam)
{
    // The cancel key and the close box arrive as command 2, the HIGH spin's id, without the
    // spin's report in the high word; LOW is not required to stay below HIGH.
    const bool spinReport = HIWORD(static_cast<DWORD>(lParam)) == SPIN_CHANGED;
    switch (wParam) {
    case kLowSpin:
        if (spinReport) {
            gDialog.nLowShow = spinValue(lParam);
        }
        return TRUE;
    case kHighSpin:
        if (spinReport) {
            gDialog.nHighShow = spinValue(lParam);
        } else {
            EndDialog(hDlg, 0);
        }
        return TRUE;
    case kCancel:
        EndDialog(hDlg, 0);
        return TRUE;
    case kOk:
        confirm(hDlg);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

FOCUSATTR* LockFocusAttr(HWND hWnd, HGLOBAL hMem)
{
    return LockAttributeBlock<FOCUSATTR>(hWnd, hMem, "Invalid focus attribute handle during Lock.",
                                         "Can't lock focus memory.");
}

BOOL FOCUSDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        if (!initialise(hDlg, HGLOBAL(static_cast<WORD>(lParam)))) {
            EndDialog(hDlg, 0);
        }
        return TRUE;
    case WM_COMMAND:
        return onCommand(hDlg, wParam, lParam);
    case WM_DESTROY:
        gDialog = OpenFocusDialog{};
        return TRUE;
    default:
        return FALSE;
    }
}

int SetFocus(HWND hWnd, HINSTANCE hInstance, DRAW_STATE& DrawState)
{
    FOCUSATTR chosen{DrawState.nLowShow, DrawState.nHighShow};
    const ModalDialogTexts texts{"Can't allocate memory for focus attributes",
                                 "Can't open the Focus Selection dialog."};
    if (!RunModalDialog(hWnd, hInstance, "FOCUS", FOCUSDLGFN, chosen, LockFocusAttr, texts).ran()) {
        return -1;
    }
    if (chosen.nLowShow == DrawState.nLowShow && chosen.nHighShow == DrawState.nHighShow) {
        return 0;
    }
    DrawState.nLowShow = chosen.nLowShow;
    DrawState.nHighShow = chosen.nHighShow;
    return 1;
}
