// ShowGrid and the grid dialog's procedure.
#include "grid_dialog.h"

#include "app/common/dialog_procedure.h"
#include "app/common/spin_attributes.h"
#include "spin/spin.h"

namespace {

using namespace grid_dialog;

// These limits act through the spin control they are handed to in initialise; apply stores the
// working distance as it stands.
constexpr std::int16_t kSmallestDistance = 5;
constexpr std::int16_t kLargestDistance = 200;
constexpr std::int16_t kDistanceStep = 5;

// The open dialog's state; only one grid dialog is ever open.
struct OpenGridDialog {
    // Borrowed from the caller of ShowGrid, whose modal call keeps the record in place while the
    // dialog runs.
    DRAW_STATE* state = nullptr;
    SpinBlock spinDistance;
    // Working copy: spin reports change this alone, so cancelling needs no undo step.
    std::int16_t nDistance = 0;
};
OpenGridDialog gDialog;

bool initialise(HWND hDlg, LPARAM parameter)
{
    // Starts from a fresh state so nothing from an earlier run of the dialog carries over.
    gDialog = OpenGridDialog{};
    DRAW_STATE* state = platform::paramPointer<DRAW_STATE>(parameter);
    if (!state) {
        MessageBox(hDlg, "Invalid design state for the grid dialog.", "Program Error", MB_OK | MB_ICONSTOP);
        return false;
    }
    gDialog.state = state;
    gDialog.nDistance = state->nGridDistance;
    return gDialog.spinDistance.configure(hDlg, kDistanceSpin, "DIST", gDialog.nDistance, kSmallestDistance,
                                          kLargestDistance, kDistanceStep, 0);
}

void apply(HWND hDlg, BOOL bGridOn)
{
    // Hide stores the distance too, so a spacing changed before hiding is kept for the next time
    // the grid is shown.
    gDialog.state->nGridDistance = gDialog.nDistance;
    gDialog.state->bGridOn = bGridOn;
    EndDialog(hDlg, 1);
}

BOOL onCommand(HWND hDlg, WPARAM wParam, LPARAM lParam)
{
    switch (wParam) {
    case kDistanceSpin:
        // Only a report with SPIN_CHANGED in the high word carries a new value; other messages
        // from the spin are taken as handled and change nothing.
        if (HIWORD(static_cast<DWORD>(lParam)) == SPIN_CHANGED) {
            gDialog.nDistance = spinValue(lParam);
        }
        return TRUE;
    case kShow:
        apply(hDlg, 1);
        return TRUE;
    case kHide:
        apply(hDlg, 0);
        return TRUE;
    case kCancel:
    case IDCANCEL:
        // The Cancel button, Escape and the close box leave the grid as it was.
        EndDialog(hDlg, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

const DialogSteps kSteps{initialise, onCommand, ResetDialogState<gDialog>};

} // namespace

BOOL SHOWGRIDDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    return RunDialogSteps(hDlg, message, wParam, lParam, kSteps);
}

int ShowGrid(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance)
{
    const BOOL wasOn = DrawState.bGridOn;
    const std::int16_t wasDistance = DrawState.nGridDistance;
    // Returns only once the dialog has ended, so the comparison below sees what apply wrote.
    if (DialogBoxParam(hInstance, "SHOWGRID", hWnd, SHOWGRIDDLGFN, platform::pointerParam(&DrawState)) ==
        -1) {
        MessageBox(hWnd, "Can't open the Grid Display dialog.", "Program Error", MB_OK | MB_ICONSTOP);
    }
    // Compares values, not buttons: with the grid on at 10, Show at 10 gives 0, while Show at 15
    // or Hide at 10 gives 1.
    return DrawState.bGridOn != wasOn || DrawState.nGridDistance != wasDistance ? 1 : 0;
}
