// GetDimensions, GetNewDimensions and the dimension dialog's procedure and layout.
#include "resize_dialog.h"

#include "app/common/dialog_procedure.h"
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
    // Working copy of the caller's GETDIMATTR: read() fills it when the dialog opens, each spin
    // report changes it, and write() in end() hands it back. Until then the caller's block keeps
    // the size it came with.
    DialogRecord<GETDIMATTR, LockGetDimAttr> size;
    SpinBlock spinWidth;
    SpinBlock spinHeight;
};
OpenDimensionDialog gDialog;

// The spin works with 16-bit values, so the cast keeps a side only up to 32767; the largest side
// the dialog offers, 3000, is well inside that.
bool setUpSpin(HWND hDlg, WORD id, SpinBlock& block, LPCSTR name, UINT value)
{
    return block.configure(hDlg, id, name, static_cast<std::int16_t>(value), kSmallestSide, kLargestSide, kStep, 0);
}

bool initialise(HWND hDlg, LPARAM parameter)
{
    // The state outlives a single dialog, so it starts afresh here and no size or spin block of an
    // earlier run carries over.
    gDialog = OpenDimensionDialog{};
    // Bound before read() has filled the record, yet the spins get the caller's size: && works
    // from left to right, so read() comes first, and a failure there leaves both spins untouched.
    const GETDIMATTR& size = gDialog.size.record;
    return gDialog.size.read(hDlg, parameter) &&
           setUpSpin(hDlg, kWidthSpin, gDialog.spinWidth, "WIDTH", size.uWidth) &&
           setUpSpin(hDlg, kHeightSpin, gDialog.spinHeight, "HEIGHT", size.uHeight);
}

// OK hands the size shown back; a cancelled dialog says so, and its size is not read.
void end(HWND hDlg, bool confirmed)
{
    // Must be set before write(), which is what carries the flag to the caller's block.
    gDialog.size.record.bCancel = confirmed ? 0 : 1;
    // The condition groups as (write && confirmed), so the block is written on cancel too. The
    // dialog ends with 1 only for an OK whose block was stored; an OK whose write failed ends with
    // 0, which GetNewDimensions takes as a cancel.
    EndDialog(hDlg, gDialog.size.write(hDlg) && confirmed ? 1 : 0);
}

BOOL onCommand(HWND hDlg, WPARAM wParam, LPARAM lParam)
{
    // The cancel key and the close box arrive as command 2, the height spin's id, without the
    // spin's report in the high word.
    const bool spinReport = HIWORD(static_cast<DWORD>(lParam)) == SPIN_CHANGED;
    switch (wParam) {
    case kWidthSpin:
        if (spinReport) {
            // Recording every change as it is reported means OK can write the record without
            // asking the spins again.
            gDialog.size.record.uWidth = static_cast<UINT>(spinValue(lParam));
        }
        return TRUE;
    case kHeightSpin:
        if (spinReport) {
            gDialog.size.record.uHeight = static_cast<UINT>(spinValue(lParam));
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

const DialogSteps kSteps{initialise, onCommand, ResetDialogState<gDialog>};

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
    return RunDialogSteps(hDlg, message, wParam, lParam, kSteps);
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
    // Only a failed allocation becomes -1, which callers treat as fatal; any other reason the
    // dialog did not run counts as a cancel.
    if (!outcome.ran()) {
        return outcome.failure == ModalDialogOutcome::Failure::Allocation ? -1 : 0;
    }
    // Only OK, which stores the size before it ends the dialog, confirms a size.
    if (outcome.ended != 1 || attributes.bCancel) {
        return 0;
    }
    // The caller's variables are touched only here, so after 0 or -1 they still hold the size
    // passed in.
    uWidth = attributes.uWidth;
    uHeight = attributes.uHeight;
    return 1;
}

int GetDimensions(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance)
{
    DATA_MATRIX& design = *DrawState.RelivoData;
    // The dialog gets copies, so the design's own size stays in place for the comparison below and
    // changes only through ResizeMatrix.
    UINT width = design.uWidth;
    UINT height = design.uHeight;
    const int chosen = GetNewDimensions(hWnd, width, height, hInstance);
    if (chosen != 1) {
        return chosen;
    }
    // Confirming the same size is still a success, but nothing is resized and the design does not
    // become modified.
    if (width == design.uWidth && height == design.uHeight) {
        return 1;
    }
    SetScreenCursorCode(DrawState.hScreen, kCursorHourglass);
    if (!design.ResizeMatrix(hWnd, width, height)) {
        return -1;
    }
    // The undo copy holds either matrix, so it is as large as both in each direction.
    const DATA_MATRIX& strip = *DrawState.RandomDots;
    // For example, a design of 400 x 300 with a strip of 100 x 500 gives an undo copy of 400 x
    // 500; the design's size alone would leave 200 rows of the strip without room.
    if (!DrawState.UndoData->ResizeMatrix(hWnd, std::max(width, strip.uWidth),
                                          std::max(height, strip.uHeight))) {
        return -1;
    }
    // Reached only when both matrices have their new size; a failed resize returns -1 before the
    // flag is set.
    DrawState.bModified = 1;
    return 1;
}
