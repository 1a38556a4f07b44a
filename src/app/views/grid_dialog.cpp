// ShowGrid and the grid dialog's procedure.
#include "grid_dialog.h"

#include "app/common/spin_attributes.h"
#include "spin/spin.h"

namespace {

using namespace grid_dialog;

constexpr std::int16_t kSmallestDistance = 5;
constexpr std::int16_t kLargestDistance = 200;
constexpr std::int16_t kDistanceStep = 5;

// The open dialog's state; only one grid dialog is ever open.
struct OpenGridDialog {
    DRAW_STATE* state = nullptr;
    SpinBlock spinDistance;
    std::int16_t nDistance = 0;
};
OpenGridDialog gDialog;

bool initialise(HWND hDlg, DRAW_STATE* state)
{
    gDialog = OpenGridDialog{};
    if (!gDialog.spinDistance.allocate()) {
        MessageBox(hDlg, "Can't allocate memory for spin attributes", "Memory Error", MB_OK | MB_ICONSTOP);
        return false;
    }
    if (!state) {
        MessageBox(hDlg, "Invalid design state for the grid dialog.", "Program Error", MB_OK | MB_ICONSTOP);
        return false;
    }
    gDialog.state = state;
    gDialog.nDistance = state->nGridDistance;
    return ConfigureSpin(hDlg, kDistanceSpin, gDialog.spinDistance.handle(), "DIST", gDialog.nDistance,
                         kSmallestDistance, kLargestDistance, kDistanceStep, 0);
}

void apply(HWND hDlg, BOOL bGridOn)
{
    gDialog.state->nGridDistance = gDialog.nDistance;
    gDialog.state->bGridOn = bGridOn;
    EndDialog(hDlg, 1);
}

BOOL onCommand(HWND hDlg, WPARAM wParam, LPARAM lParam)
{
    switch (wParam) {
    case kDistanceSpin:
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

} // namespace

BOOL SHOWGRIDDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        if (!initialise(hDlg, platform::paramPointer<DRAW_STATE>(lParam))) {
            EndDialog(hDlg, 0);
        }
        return TRUE;
    case WM_COMMAND:
        return onCommand(hDlg, wParam, lParam);
    case WM_DESTROY:
        gDialog = OpenGridDialog{};
        return TRUE;
    default:
        return FALSE;
    }
}

int ShowGrid(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance)
{
    const BOOL wasOn = DrawState.bGridOn;
    const std::int16_t wasDistance = DrawState.nGridDistance;
    if (DialogBoxParam(hInstance, "SHOWGRID", hWnd, SHOWGRIDDLGFN, platform::pointerParam(&DrawState)) ==
        -1) {
        MessageBox(hWnd, "Can't open the Grid Display dialog.", "Program Error", MB_OK | MB_ICONSTOP);
    }
    return DrawState.bGridOn != wasOn || DrawState.nGridDistance != wasDistance ? 1 : 0;
}
