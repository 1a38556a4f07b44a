// GenerateStrip and the Strip Generation dialog's procedure.
#include "strip_dialog.h"

#include "app/common/dialog_procedure.h"
#include "app/common/modal_dialog.h"
#include "app/common/spin_attributes.h"
#include "engine/render/random_dots.h"
#include "spin/spin.h"
#include "views.h"

#include <algorithm>
#include <array>

namespace {


struct SpinSetting {
    WORD id;
    const char* name;
    std::int16_t minimum;
    std::int16_t maximum;
};

// In the order the spins are stacked in the dialog.
constexpr std::array<SpinSetting, 7> kSpins{{
    {genstrip::kColors, "COLORS", 2, 16},
    {genstrip::kStrips, "STRIPS", 1, 100},
    {genstrip::kWidth, "WIDTH", 10, 400},
    {genstrip::kHeight, "HEIGHT", 10, 3000},
    {genstrip::kClump, "CLUMP", 0, 9},
    {genstrip::kVary, "VARY", 0, 9},
    {genstrip::kShift, "SHIFT", 0, 15},
}};

// The open dialog's state; there is only ever one Strip Generation dialog. Values are indexed by
// control id, so a spin's report goes straight to its value.
struct OpenDialog {
    DRAW_STATE* state = nullptr;
    std::array<std::int16_t, genstrip::kVary + 1> values{};
    std::array<SpinBlock, kSpins.size()> spinBlocks{};
    HCURSOR arrow;
    HCURSOR hourglass;
};
OpenDialog gDialog;

bool isSpinId(WORD id)
{
    return id >= genstrip::kColors && id <= genstrip::kVary;
}

void readWorkingValues(const DRAW_STATE& state)
{
    auto& values = gDialog.values;
    values[genstrip::kColors] = state.nNumColors;
    values[genstrip::kStrips] = state.nNumStrips;
    values[genstrip::kWidth] = static_cast<std::int16_t>(state.RandomDots->uWidth);
    values[genstrip::kHeight] = static_cast<std::int16_t>(state.RandomDots->uHeight);
    values[genstrip::kClump] = state.nDotClumping;
    values[genstrip::kVary] = state.nDotDispersion;
    values[genstrip::kShift] = state.nDotShift;
}

bool initialise(HWND hDlg, LPARAM parameter)
{
    gDialog = OpenDialog{};
    DialogRecord<GENSTRIPATTR, LockGenStripAttr> given;
    if (!given.read(hDlg, parameter)) {
        return false;
    }
    gDialog.state = given.record.DrawState;
    if (!gDialog.state) {
        ReportStop(hDlg, "Invalid design state in gen strip attributes.", "Program Error");
        return false;
    }
    readWorkingValues(*gDialog.state);
    // A design may hold a value beyond a spin's limits (a strip wider than the WIDTH spin goes,
    // made by a file or relivo-cli): the spin shows it as it is and reports only what the user
    // changes, so the buttons apply exactly the values the user touched and keep the others.
    for (std::size_t i = 0; i < kSpins.size(); ++i) {
        const SpinSetting& spin = kSpins[i];
        if (!gDialog.spinBlocks[i].configure(hDlg, spin.id, spin.name, gDialog.values[spin.id], spin.minimum,
                                             spin.maximum, 1, 0)) {
            return false;
        }
    }
    gDialog.arrow = LoadCursor(HINSTANCE{}, IDC_ARROW);
    gDialog.hourglass = LoadCursor(HINSTANCE{}, IDC_WAIT);
    SetCursor(gDialog.arrow);
    return true;
}

// "&Generate" (regenerate) and "&Resize": apply the working values to the strip and show it. The
// dialog stays open; on a failure (already reported) it ends.
void apply(HWND hDlg, bool regenerate)
{
    if (!gDialog.state) {
        return;
    }
    DRAW_STATE& state = *gDialog.state;
    const auto& values = gDialog.values;
    SetCursor(gDialog.hourglass);
    DATA_MATRIX& strip = *state.RandomDots;
    const auto width = static_cast<UINT>(values[genstrip::kWidth]);
    const auto height = static_cast<UINT>(values[genstrip::kHeight]);
    bool done = true;
    if (width != strip.uWidth || height != strip.uHeight) {
        done = strip.ResizeMatrix(hDlg, width, height) != 0;
    }
    // Undo keeps a copy of either matrix, so it must be as large as both.
    const DATA_MATRIX& design = *state.RelivoData;
    DATA_MATRIX& undo = *state.UndoData;
    if (done && (design.uWidth < strip.uWidth || design.uHeight < strip.uHeight)) {
        const UINT undoWidth = std::max(design.uWidth, strip.uWidth);
        const UINT undoHeight = std::max(design.uHeight, strip.uHeight);
        if (undo.uWidth != undoWidth || undo.uHeight != undoHeight) {
            done = undo.ResizeMatrix(hDlg, undoWidth, undoHeight) != 0;
        }
    }
    if (done) {
        state.nNumColors = values[genstrip::kColors];
        state.nNumStrips = values[genstrip::kStrips];
        state.nDotClumping = values[genstrip::kClump];
        state.nDotDispersion = values[genstrip::kVary];
        state.nDotShift = values[genstrip::kShift];
        done = (!regenerate || FillRandomDots(hDlg, state)) && DrawRandom(hDlg, state);
    }
    SetCursor(gDialog.arrow);
    if (!done) {
        EndDialog(hDlg, 0);
        return;
    }
    state.bModified = 1;
}

BOOL onCommand(HWND hDlg, WPARAM wParam, LPARAM lParam)
{
    // A spin's report carries SPIN_CHANGED in the high word. The dialog-cancel key and the close
    // box arrive as command 2, the STRIPS spin's id, without it: they close the dialog and change
    // no value.
    const bool spinReport = HIWORD(static_cast<DWORD>(lParam)) == SPIN_CHANGED;
    if (isSpinId(wParam) && spinReport) {
        gDialog.values[wParam] = spinValue(lParam);
        return TRUE;
    }
    switch (wParam) {
    case genstrip::kGenerate:
        apply(hDlg, true);
        return TRUE;
    case genstrip::kResize:
        apply(hDlg, false);
        return TRUE;
    case genstrip::kOk:
    case IDCANCEL:
        EndDialog(hDlg, 1);
        return TRUE;
    default:
        return FALSE;
    }
}

const DialogSteps kSteps{initialise, onCommand, ResetDialogState<gDialog>};

} // namespace

GENSTRIPATTR* LockGenStripAttr(HWND hWnd, HGLOBAL hMem)
{
    return LockAttributeBlock<GENSTRIPATTR>(hWnd, hMem, "Invalid gen strip attribute handle during Lock.",
                                            "Can't lock gen strip memory.");
}

BOOL GENSTRIPDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    return RunDialogSteps(hDlg, message, wParam, lParam, kSteps);
}

int GenerateStrip(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance)
{
    if (!DrawRandom(hWnd, DrawState)) {
        return 0;
    }
    GENSTRIPATTR attributes{&DrawState};
    const ModalDialogTexts texts{"Can't allocate memory for generate strip attributes",
                                 "Can't open the Strip Generation dialog."};
    return RunModalDialog(hWnd, hInstance, "GENSTRIP", GENSTRIPDLGFN, attributes, LockGenStripAttr, texts).ran()
               ? 1
               : 0;
}
