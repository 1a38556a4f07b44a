// SetFocus and the focus dialog's procedure.
#include "focus_dialog.h"

#include "app/common/dialog_procedure.h"
#include "app/common/modal_dialog.h"
#include "app/common/spin_attributes.h"
#include "spin/spin.h"

namespace {

using namespace focus_dialog;

constexpr std::int16_t kLowestHeight = 0;
constexpr std::int16_t kHighestHeight = 255;


// The open dialog's state; only one focus dialog is ever open.
struct OpenFocusDialog {
    DialogRecord<FOCUSATTR, LockFocusAttr> focus;
    SpinBlock spinLow;
    SpinBlock spinHigh;
};
OpenFocusDialog gDialog;

bool setUpSpin(HWND hDlg, WORD id, SpinBlock& block, LPCSTR name, std::int16_t value)
{
    return block.configure(hDlg, id, name, value, kLowestHeight, kHighestHeight, 1, 0);
}

bool initialise(HWND hDlg, LPARAM parameter)
{
    gDialog = OpenFocusDialog{};
    const FOCUSATTR& focus = gDialog.focus.record;
    return gDialog.focus.read(hDlg, parameter) && setUpSpin(hDlg, kLowSpin, gDialog.spinLow, "LOW", focus.nLowShow) &&
           setUpSpin(hDlg, kHighSpin, gDialog.spinHigh, "HIGH", focus.nHighShow);
}

void confirm(HWND hDlg)
{
    gDialog.focus.write(hDlg);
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
            gDialog.focus.record.nLowShow = spinValue(lParam);
        }
        return TRUE;
    case kHighSpin:
        if (spinReport) {
            gDialog.focus.record.nHighShow = spinValue(lParam);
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

const DialogSteps kSteps{initialise, onCommand, ResetDialogState<gDialog>};

} // namespace

FOCUSATTR* LockFocusAttr(HWND hWnd, HGLOBAL hMem)
{
    return LockAttributeBlock<FOCUSATTR>(hWnd, hMem, "Invalid focus attribute handle during Lock.",
                                         "Can't lock focus memory.");
}

BOOL FOCUSDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    return RunDialogSteps(hDlg, message, wParam, lParam, kSteps);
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
