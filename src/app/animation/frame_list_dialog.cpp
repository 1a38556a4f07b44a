/*
 * Shows the frame names in a modal list box and turns the way the dialog is closed into an index
 * in nFrame. RunFrameListDialog passes the DRAW_STATE as the dialog parameter, initialise keeps it
 * in gDrawState and fills the controls, and onCommand stores the choice there before closing. The
 * handlers need gDrawState, so it must be set before a command arrives and is cleared again by
 * forget.
 */
#include "frame_list_dialog.h"

#include "app/common/animation_save.h"
#include "app/common/attribute_block.h"
#include "app/common/dialog_procedure.h"

namespace {

using namespace frame_list_dialog;

// The animation of the open dialog; the dialogs are modal, so only one is open at a time.
DRAW_STATE* gDrawState = nullptr;

int selectedIndex(HWND hDlg)
{
    const LRESULT selected = SendDlgItemMessage(hDlg, kFrameList, LB_GETCURSEL, 0, 0);
    return selected == LB_ERR ? -1 : static_cast<int>(selected);
}

bool initialise(HWND hDlg, LPARAM parameter)
{
    DRAW_STATE& DrawState = *platform::paramPointer<DRAW_STATE>(parameter);
    gDrawState = &DrawState;
    SetDlgItemText(hDlg, kAnimationName, DrawState.lpzAnimateFileName);
    if (DrawState.lpzAddedFrame[0] != '\0') {
        SetDlgItemText(hDlg, kAddedFrame, DrawState.lpzAddedFrame);
    }
    SendDlgItemMessage(hDlg, kFrameList, LB_RESETCONTENT, 0, 0);
    // The table is locked just for the fill. Names go in by frame order, so a list index equals a
    // frame index as long as the list box does not sort.
    ANIMATION* animation = LockAnimation(hDlg, DrawState.hAnimateMem);
    if (!animation) {
        // A failed start must read as cancelled, not as the entry that was preselected.
        DrawState.nFrame = -1;
        return false;
    }
    for (int i = 0; i < DrawState.nNumFrames; ++i) {
        SendDlgItemMessage(hDlg, kFrameList, LB_ADDSTRING, 0, platform::pointerParam(animation->Frames[i].lpzFileName));
    }
    GlobalUnlock(DrawState.hAnimateMem);
    if (DrawState.nNumFrames > 0) {
        // An index beyond the list leaves nothing selected.
        SendDlgItemMessage(hDlg, kFrameList, LB_SETCURSEL, static_cast<WPARAM>(DrawState.nFrame), 0);
    }
    return true;
}

// The dialog result is 1 even for a cancel; the caller learns the choice from nFrame alone, so it
// is stored first.
void end(HWND hDlg, int frame)
{
    gDrawState->nFrame = static_cast<std::int16_t>(frame);
    EndDialog(hDlg, 1);
}

BOOL onCommand(HWND hDlg, WPARAM wParam, LPARAM lParam)
{
    DRAW_STATE& DrawState = *gDrawState;
    const bool noFrames = DrawState.nNumFrames == 0;
    switch (wParam) {
    case kFrameList:
        if (HIWORD(static_cast<DWORD>(lParam)) == LBN_DBLCLK && LOWORD(static_cast<DWORD>(lParam)) != 0) {
            end(hDlg, selectedIndex(hDlg));
        } else if (lParam == 0 || LOWORD(static_cast<DWORD>(lParam)) == 0) {
            // The cancel key and the close box arrive as command 2, the list's id, without the
            // list's window.
            end(hDlg, -1);
        }
        return TRUE;
    case kOk:
        // Leaves nFrame as it came in.
        EndDialog(hDlg, 1);
        return TRUE;
    case kCancel: end(hDlg, -1); return TRUE;
    // The result is an insertion index: with entry 1 selected, Before gives 1 and After gives 2.
    // An empty list has no selection, so both give 0.
    case kBefore: end(hDlg, noFrames ? 0 : selectedIndex(hDlg)); return TRUE;
    case kAfter: end(hDlg, noFrames ? 0 : selectedIndex(hDlg) + 1); return TRUE;
    default: return FALSE;
    }
}

void forget(HWND)
{
    gDrawState = nullptr;
}

const DialogSteps kSteps{initialise, onCommand, forget};

}  // namespace

BOOL SHOWFRAMESDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    return RunDialogSteps(hDlg, message, wParam, lParam, kSteps);
}

bool RunFrameListDialog(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance, LPCSTR lpzTemplate)
{
    if (DialogBoxParam(hInstance, lpzTemplate, hWnd, SHOWFRAMESDLGFN, platform::pointerParam(&DrawState)) == -1) {
        ReportStop(hWnd, "Can't open the frame list dialog.", "Program Error");
        DrawState.nFrame = -1;
        return false;
    }
    return true;
}

int SHOWFRAMES(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance)
{
    // An empty name keeps initialise from writing to the added-file control.
    DrawState.lpzAddedFrame[0] = '\0';
    RunFrameListDialog(hWnd, DrawState, hInstance, "SHOWFRAMES");
    return 1;
}
