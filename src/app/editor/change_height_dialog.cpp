/*
 * Edits the height range of the floating area and applies it at once. ChangeAreaHeight hands a
 * copy of the two heights to the shared range dialog; a changed pair is written to the design
 * state before the area is resampled, its bitmap rebuilt, its border redrawn and the screen
 * repainted. The dialog is found by the name "CHANGEHGT", so RegisterChangeHeightDialog has to run
 * with the same instance before the first call.
 */
#include "app/editor/change_height_dialog.h"

#include "app/editor/area.h"
#include "app/editor/area_screen.h"
#include "spin/spin.h"

namespace {

using namespace change_height_dialog;

// LOW may take a floating area below the ground; HIGH stays on it.
constexpr HeightRangeLimits kLimits{-255, 255, 0, 255};

} // namespace

int ChangeAreaHeight(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance)
{
    COPY_PASTE& area = DrawState.CopyPaste;
    HeightRange chosen{area.nAreaLowHeight, area.nAreaHighHeight};
    const ModalDialogTexts texts{"Can't allocate memory for change height attributes",
                                 "Can't open the Change Height dialog."};
    const ModalDialogOutcome outcome = RunHeightRangeDialog(hWnd, hInstance, "CHANGEHGT", chosen, kLimits, texts);
    if (!outcome.ran() || outcome.ended == -1) {
        return 0;
    }
    // An unchanged pair counts as success and skips the resampling and redrawing.
    if (chosen.nLow == area.nAreaLowHeight && chosen.nHigh == area.nAreaHighHeight) {
        return 1;
    }
    // MODIFYAREA is passed no heights, only the state, so the new pair must be stored first; it
    // stays stored if a later step fails.
    area.nAreaLowHeight = chosen.nLow;
    area.nAreaHighHeight = chosen.nHigh;
    if (!MODIFYAREA(hWnd, DrawState) || !MAKEBITMAP(hWnd, DrawState, area.AreaData, 1) ||
        !REDRAWAREABORDER(hWnd, DrawState, 0)) {
        return 0;
    }
    area_screen::repaintAll(DrawState);
    return 1;
}

namespace {

using platform::DialogItemTemplate;
constexpr DWORD kDialogStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;

const DialogItemTemplate kItems[] = {
    {"STATIC", "Lowest height:", 0xFFFF, SS_LEFT, 8, 6, 70, 10},
    {SPIN_CLASS_NAME, "", kLowSpin, WS_TABSTOP, 8, 16, 64, 16},
    {"STATIC", "Highest height:", 0xFFFF, SS_LEFT, 8, 36, 70, 10},
    {SPIN_CLASS_NAME, "", kHighSpin, WS_TABSTOP, 8, 46, 64, 16},
    {"BUTTON", "&OK", kOk, BS_DEFPUSHBUTTON | WS_TABSTOP, 88, 16, 50, 14},
    {"BUTTON", "&Cancel", kCancel, BS_PUSHBUTTON | WS_TABSTOP, 88, 46, 50, 14},
};
const platform::DialogTemplate kTemplate{kDialogStyle, 40, 40, 148, 70, "Object Depth Selection Window",
                                         kItems};

} // namespace

void RegisterChangeHeightDialog(HINSTANCE hInstance)
{
    platform::registerDialogTemplate(hInstance, "CHANGEHGT", kTemplate);
}
