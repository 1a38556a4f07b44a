// SetFocus and the focus dialog's procedure.
#include "app/common/attribute_block.h"
#include "focus_dialog.h"

#include "app/common/spin_attributes.h"
#include "spin/spin.h"

namespace {

using namespace focus_dialog;

constexpr std::int16_t kLowestHeight = 0;
constexpr std::int16_t kHighestHeight = 255;


// The open dialog's state; only one focus dialog is ever open.
struct OpenFocusDialog {
    HGLOBAL hFocusMem;
    HGLOBAL hSpinLow;
    HGLOBAL hSpinHigh;
    std::int16_t nLowShow = 0;
    std::int16_t nHighShow = 0;
};
OpenFocusDialog gDialog;

void freeSpinBlocks()
{
    FreeSpinBlock(gDialog.hSpinLow);
    FreeSpinBlock(gDialog.hSpinHigh);
}

bool setUpSpin(HWND hDlg, WORD id, HGLOBAL block, LPCSTR name, std::int16_t value)
{
    return ConfigureSpin(hDlg, id, block, name, value, kLowestHeight, kHighestHeight, 1, 0);
}

bool initialise(HWND hDlg, HGLOBAL hMem)
{
    gDialog = OpenFocusDialog{};
    gDialog.hFocusMem = hMem;
    gDialog.hSpinLow = GlobalAlloc(GMEM_MOVEABLE, sizeof(SPIN_ATTR));
    gDialog.hSpinHigh = GlobalAlloc(GMEM_MOVEABLE, sizeof(SPIN_ATTR));
    if (!gDialog.hSpinLow || !gDialog.hSpinHigh) {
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
    return setUpSpin(hDlg, kLowSpin, gDialog.hSpinLow, "LOW", gDialog.nLowShow) &&
           setUpSpin(hDlg, kHighSpin, gDialog.hSpinHigh, "HIGH", gDialog.nHighShow);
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
        freeSpinBlocks();
        return TRUE;
    default:
        return FALSE;
    }
}

int SetFocus(HWND hWnd, HINSTANCE hInstance, DRAW_STATE& DrawState)
{
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(FOCUSATTR));
    if (!block) {
        ReportStop(hWnd, "Can't allocate memory for focus attributes", "Memory Error");
        return -1;
    }
    FOCUSATTR* attributes = LockFocusAttr(hWnd, block);
    if (!attributes) {
        GlobalFree(block);
        return -1;
    }
    attributes->nLowShow = DrawState.nLowShow;
    attributes->nHighShow = DrawState.nHighShow;
    GlobalUnlock(block);

    if (DialogBoxParam(hInstance, "FOCUS", hWnd, FOCUSDLGFN, static_cast<LPARAM>(static_cast<WORD>(block))) ==
        -1) {
        ReportStop(hWnd, "Can't open the Focus Selection dialog.", "Program Error");
    }
    attributes = LockFocusAttr(hWnd, block);
    if (!attributes) {
        GlobalFree(block);
        return -1;
    }
    const FOCUSATTR chosen = *attributes;
    GlobalUnlock(block);
    GlobalFree(block);
    if (chosen.nLowShow == DrawState.nLowShow && chosen.nHighShow == DrawState.nHighShow) {
        return 0;
    }
    DrawState.nLowShow = chosen.nLowShow;
    DrawState.nHighShow = chosen.nHighShow;
    return 1;
}
