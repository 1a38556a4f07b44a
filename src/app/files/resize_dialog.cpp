// GetDimensions, GetNewDimensions and the dimension dialog's procedure and layout.
#include "resize_dialog.h"

#include "app/common/modal_dialog.h"
#include "app/common/spin_attributes.h"
#include "app/common/screen_protocol.h"
#include "spin/spin.h"

#include <algorithm>

namespace {

using namespace dimension_dialog;


const platform::DialogItemTemplate kItems[] = {
    {SPIN_CLASS_NAME, "", kWidthSpin, WS_TABSTOP, 10, 10, 64, 16},
    {SPIN_CLASS_NAME, "", kHeightSpin, WS_TABSTOP, 10, 32, 64, 16},
    {"BUTTON", "&OK", kOk, BS_DEFPUSHBUTTON | WS_TABSTOP, 88, 10, 50, 14},
    {"BUTTON", "&Cancel", kCancel, BS_PUSHBUTTON | WS_TABSTOP, 88, 32, 50, 14},
};
const platform::DialogTemplate kTemplate{DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                         40,
                                         40,
                                         148,
                                         58,
                                         "Dimension Selection Window",
                                         kItems};

// The open dialog's state; only one dimension dialog is ever open.
struct OpenDimensionDialog {
    HGLOBAL hGetDimMem;
    SpinBlock spinWidth;
    SpinBlock spinHeight;
    UINT uWidth = 0;
    UINT uHeight = 0;
};
OpenDimensionDialog gDialog;

bool setUpSpin(HWND hDlg, WORD id, const SpinBlock& block, LPCSTR name, UINT value)
{
    return ConfigureSpin(hDlg, id, block.handle(), name, static_cast<std::int16_t>(value), kSmallestSide,
                         kLargestSide, kStep, 0);
}

bool initialise(HWND hDlg, HGLOBAL hMem)
{
    gDialog = OpenDimensionDialog{};
    gDialog.hGetDimMem = hMem;
    if (!gDialog.spinWidth.allocate() || !gDialog.spinHeight.allocate()) {
        ReportStop(hDlg, "Can't allocate memory for spin attributes", "Memory Error");
        return false;
    }
    const GETDIMATTR* attributes = LockGetDimAttr(hDlg, hMem);
    if (!attributes) {
        return false;
    }
    gDialog.uWidth = attributes->uWidth;
    gDialog.uHeight = attributes->uHeight;
    GlobalUnlock(hMem);
    return setUpSpin(hDlg, kWidthSpin, gDialog.spinWidth, "WIDTH", gDialog.uWidth) &&
           setUpSpin(hDlg, kHeightSpin, gDialog.spinHeight, "HEIGHT", gDialog.uHeight);
}

void end(HWND hDlg, bool confirmed)
{
    GETDIMATTR* attributes = LockGetDimAttr(hDlg, gDialog.hGetDimMem);
    if (!attributes) {
        EndDialog(hDlg, 0);
        return;
    }
    if (confirmed) {
        attributes->uWidth = gDialog.uWidth;
        attributes->uHeight = gDialog.uHeight;
    } else {
        attributes->bCancel = 1;
    }
    GlobalUnlock(gDialog.hGetDimMem);
    EndDialog(hDlg, confirmed ? 1 : 0);
}

BOOL onCommand(HWND hDlg, WPARAM wParam, LPARAM lParam)
{
    // The cancel key and the close box arrive as command 2, the height spin's id, without the
    // spin's report in the high word.
    const bool spinReport = HIWORD(static_cast<DWORD>(lParam)) == SPIN_CHANGED;
    switch (wParam) {
    case kWidthSpin:
        if (spinReport) {
            gDialog.uWidth = static_cast<UINT>(spinValue(lParam));
        }
        return TRUE;
    case kHeightSpin:
        if (spinReport) {
            gDialog.uHeight = static_cast<UINT>(spinValue(lParam));
        } else {
            end(hDlg, false);
        }
        return TRUE;
    case kCancel:
        end(hDlg, false);
        return TRUE;
    case kOk:
        end(hDlg, true);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

void RegisterDimensionDialog(HINSTANCE hInstance)
{
    platform::registerDialogTemplate(hInstance, "GETDIMENSIONS", kTemplate);
}

GETDIMATTR* LockGetDimAttr(HWND hWnd, HGLOBAL hMem)
{
    return LockAttributeBlock<GETDIMATTR>(hWnd, hMem, "Invalid get dimension attribute handle during Lock.",
                                          "Can't lock get dimension memory.");
}

BOOL GETDIMDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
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
        gDialog = OpenDimensionDialog{};
        return TRUE;
    default:
        return FALSE;
    }
}

int GetNewDimensions(HWND hWnd, UINT& uWidth, UINT& uHeight, HINSTANCE hInstance)
{
    GETDIMATTR attributes{};
    attributes.uWidth = uWidth;
    attributes.uHeight = uHeight;
    const ModalDialogTexts texts{"Can't allocate memory for get dim. attributes",
                                 "Can't open the Dimension Selection dialog."};
    const ModalDialogOutcome outcome =
        RunModalDialog(hWnd, hInstance, "GETDIMENSIONS", GETDIMDLGFN, attributes, LockGetDimAttr, texts);
    if (!outcome.ran()) {
        return outcome.failure == ModalDialogOutcome::Failure::Allocation ? -1 : 0;
    }
    // Only OK, which stores the size before it ends the dialog, confirms a size.
    if (outcome.ended != 1 || attributes.bCancel) {
        return 0;
    }
    uWidth = attributes.uWidth;
    uHeight = attributes.uHeight;
    return 1;
}

int GetDimensions(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance)
{
    DATA_MATRIX& design = *DrawState.RelivoData;
    UINT width = design.uWidth;
    UINT height = design.uHeight;
    const int chosen = GetNewDimensions(hWnd, width, height, hInstance);
    if (chosen != 1) {
        return chosen;
    }
    if (width == design.uWidth && height == design.uHeight) {
        return 1;
    }
    SetScreenCursorCode(DrawState.hScreen, kCursorHourglass);
    if (!design.ResizeMatrix(hWnd, width, height)) {
        return -1;
    }
    // The undo copy holds either matrix, so it is as large as both in each direction.
    const DATA_MATRIX& strip = *DrawState.RandomDots;
    if (!DrawState.UndoData->ResizeMatrix(hWnd, std::max(width, strip.uWidth),
                                          std::max(height, strip.uHeight))) {
        return -1;
    }
    DrawState.bModified = 1;
    return 1;
}
