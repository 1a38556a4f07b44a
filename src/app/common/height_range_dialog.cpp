/*
 * Lets the user edit a low and a high height in two spins. RunHeightRangeDialog sends the range
 * and its limits through a memory block, which the dialog copies into gDialog when it opens. Spin
 * reports change only that copy, and OK writes it back to the block, from which the caller's range
 * is then taken.
 */
#include "height_range_dialog.h"

#include "dialog_procedure.h"
#include "spin_attributes.h"
#include "spin/spin.h"

namespace {

using namespace height_range_dialog;

// The open dialog's state; only one height range dialog is ever open.
struct OpenHeightRangeDialog {
    DialogRecord<HEIGHTRANGEATTR, LockHeightRangeAttr> given;
    SpinBlock spinLow;
    SpinBlock spinHigh;
};
// Kept at file level because the dialog's steps receive only the window and the message
// parameters.
OpenHeightRangeDialog gDialog;

bool initialise(HWND hDlg, LPARAM parameter)
{
    // Starting afresh keeps values and spin blocks of an earlier run out of this one, even if a
    // step below fails.
    gDialog = OpenHeightRangeDialog{};
    if (!gDialog.given.read(hDlg, parameter)) {
        return false;
    }
    const HEIGHTRANGEATTR& given = gDialog.given.record;
    const HeightRangeLimits& limits = given.limits;
    // The && stops at the first spin that cannot be set up; the false result then ends the dialog
    // with 0.
    return gDialog.spinLow.configure(hDlg, kLowSpin, "LOW", given.range.nLow, limits.lowestLow, limits.highestLow, 1,
                                     0) &&
           gDialog.spinHigh.configure(hDlg, kHighSpin, "HIGH", given.range.nHigh, limits.lowestHigh,
                                      limits.highestHigh, 1, 0);
}

BOOL onCommand(HWND hDlg, WPARAM wParam, LPARAM lParam)
{
    // The cancel key and the close box arrive as command 2, the HIGH spin's id, without the
    // spin's report in the high word.
    const bool spinReport = HIWORD(static_cast<DWORD>(lParam)) == SPIN_CHANGED;
    HeightRange& range = gDialog.given.record.range;
    switch (wParam) {
    case kLowSpin:
        if (spinReport) {
            range.nLow = spinValue(lParam);
        }
        return TRUE;
    case kHighSpin:
        if (spinReport) {
            range.nHigh = spinValue(lParam);
        } else {
            EndDialog(hDlg, 0);
        }
        return TRUE;
    case kCancel:
        EndDialog(hDlg, 0);
        return TRUE;
    case kOk:
        // A failed write ends the dialog with 0, as Cancel does, so the caller keeps its old
        // range.
        EndDialog(hDlg, gDialog.given.write(hDlg) ? 1 : 0);
        return TRUE;
    default:
        return FALSE;
    }
}

const DialogSteps kSteps{initialise, onCommand, ResetDialogState<gDialog>};

} // namespace

HEIGHTRANGEATTR* LockHeightRangeAttr(HWND hWnd, HGLOBAL hMem)
{
    return LockAttributeBlock<HEIGHTRANGEATTR>(hWnd, hMem, "Invalid height range attribute handle during Lock.",
                                               "Can't lock height range memory.");
}

BOOL HEIGHTRANGEDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    return RunDialogSteps(hDlg, message, wParam, lParam, kSteps);
}

ModalDialogOutcome RunHeightRangeDialog(HWND hWnd, HINSTANCE hInstance, LPCSTR templateName, HeightRange& range,
                                        const HeightRangeLimits& limits, const ModalDialogTexts& texts)
{
    // RunModalDialog copies the block back however the dialog ended, so it works on this local
    // record and range changes only after the check below.
    HEIGHTRANGEATTR attributes{range, limits};
    const ModalDialogOutcome outcome =
        RunModalDialog(hWnd, hInstance, templateName, HEIGHTRANGEDLGFN, attributes, LockHeightRangeAttr, texts);
    // Only OK, which stores the range before it ends the dialog, hands a range back.
    if (outcome.ran() && outcome.ended == 1) {
        range = attributes.range;
    }
    return outcome;
}
