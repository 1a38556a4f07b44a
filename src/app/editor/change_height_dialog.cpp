#include "app/editor/change_height_dialog.h"

#include "app/common/attribute_block.h"
#include "app/common/spin_attributes.h"
#include "app/editor/area.h"
#include "app/editor/area_screen.h"
#include "spin/spin.h"

namespace {

using namespace change_height_dialog;

// The open dialog's state; only one is ever open. The design state travels as a pointer in
// WM_INITDIALOG's lParam, which only holds 32 bits, so it is kept here for the dialog's life.
struct OpenChangeHeightDialog {
    DRAW_STATE* DrawState = nullptr;
    HGLOBAL hSpinLow;
    HGLOBAL hSpinHigh;
    std::int16_t nLow = 0;
    std::int16_t nHigh = 0;
};
OpenChangeHeightDialog gDialog;
DRAW_STATE* gPendingState = nullptr;

bool initialise(HWND hDlg)
{
    gDialog = OpenChangeHeightDialog{};
    gDialog.DrawState = gPendingState;
    if (!gDialog.DrawState) {
        ReportStop(hDlg, "The height dialog has no design to work on.", "Program Error");
        return false;
    }
    gDialog.nLow = gDialog.DrawState->CopyPaste.nAreaLowHeight;
    gDialog.nHigh = gDialog.DrawState->CopyPaste.nAreaHighHeight;
    gDialog.hSpinLow = GlobalAlloc(GMEM_MOVEABLE, sizeof(SPIN_ATTR));
    gDialog.hSpinHigh = GlobalAlloc(GMEM_MOVEABLE, sizeof(SPIN_ATTR));
    if (!gDialog.hSpinLow || !gDialog.hSpinHigh) {
        ReportStop(hDlg, "Can't allocate memory for spin attributes", "Memory Error");
        return false;
    }
    return ConfigureSpin(hDlg, kLowSpin, gDialog.hSpinLow, "LOW", gDialog.nLow, -255, 255, 1, 0) &&
           ConfigureSpin(hDlg, kHighSpin, gDialog.hSpinHigh, "HIGH", gDialog.nHigh, 0, 255, 1, 0);
}

BOOL onCommand(HWND hDlg, WPARAM wParam, LPARAM lParam)
{
    // The cancel key and the close box arrive as command 2, the HIGH spin's id, without the
    // spin's report in the high word. Low is not required to stay below high.
    const bool spinReport = HIWORD(static_cast<DWORD>(lParam)) == SPIN_CHANGED;
    switch (wParam) {
    case kLowSpin:
        if (spinReport) {
            gDialog.nLow = spinValue(lParam);
        }
        return TRUE;
    case kHighSpin:
        if (spinReport) {
            gDialog.nHigh = spinValue(lParam);
        } else {
            EndDialog(hDlg, 0);
        }
        return TRUE;
    case kCancel:
        EndDialog(hDlg, 0);
        return TRUE;
    case kOk:
        gDialog.DrawState->CopyPaste.nAreaLowHeight = gDialog.nLow;
        gDialog.DrawState->CopyPaste.nAreaHighHeight = gDialog.nHigh;
        EndDialog(hDlg, 1);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

BOOL CHANGEHGTDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        if (!initialise(hDlg)) {
            EndDialog(hDlg, 0);
        }
        return TRUE;
    case WM_COMMAND:
        return onCommand(hDlg, wParam, lParam);
    case WM_DESTROY:
        FreeSpinBlock(gDialog.hSpinLow);
        FreeSpinBlock(gDialog.hSpinHigh);
        return TRUE;
    default:
        return FALSE;
    }
}

int ChangeAreaHeight(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance)
{
    COPY_PASTE& area = DrawState.CopyPaste;
    const std::int16_t low = area.nAreaLowHeight;
    const std::int16_t high = area.nAreaHighHeight;
    gPendingState = &DrawState;
    const int result = DialogBoxParam(hInstance, "CHANGEHGT", hWnd, CHANGEHGTDLGFN, 0);
    gPendingState = nullptr;
    if (result == -1) {
        ReportStop(hWnd, "Can't open the Change Height dialog.", "Program Error");
        return 0;
    }
    if (area.nAreaLowHeight == low && area.nAreaHighHeight == high) {
        return 1;
    }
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
