/*
 * Edits the playback speed and style on a working copy, which reaches the animation only through
 * OK. GETPLAYSTYLE puts the current values in a PLAYSTYLEATTR, initialise reads it into
 * gDialog.chosen, and the control messages change that record. OK writes the record back and ends
 * the dialog with 1, after which GETPLAYSTYLE copies it to DrawState. Each style button also has a
 * memory block holding its bitmap handle, and release gives both back.
 */
#include "play_style_dialog.h"

#include "app/common/dialog_procedure.h"
#include "app/common/modal_dialog.h"
#include "app/common/spin_attributes.h"
#include "spin/spin.h"
#include "tapnub/tapnub.h"

#include <array>

namespace {

using namespace play_style_dialog;

constexpr std::int16_t kPictureSide = 42;
// The order is tied to the button ids: entry i becomes the picture of button kForward + i, so
// "backlp" at index 4 lands on id 6.
constexpr std::array<LPCSTR, 5> kPictures = {"forwd", "backwd", "bck_for", "forlp", "backlp"};

// The open dialog's blocks and working copies; only one Play Style dialog is ever open.
struct OpenPlayStyleDialog {
    DialogRecord<PLAYSTYLEATTR, LockPlayStyleAttr> chosen;
    SpinBlock spinSpeed;
    std::array<HGLOBAL, 5> hStyles{};
    WORD nLastPressed = kForward;
};
OpenPlayStyleDialog gDialog;

// A zero handle, a block that is too small and a failed lock all give the same message and null.
// After any other result the caller must unlock hAttr.
TAPNUBATTR* lockTapnub(HWND hDlg, HGLOBAL hAttr)
{
    void* bytes = hAttr && GlobalSize(hAttr) >= sizeof(TAPNUBATTR) ? GlobalLock(hAttr) : nullptr;
    if (!bytes) {
        ReportStop(hDlg, "Can't lock memory for push button attributes", "Memory Error");
    }
    return static_cast<TAPNUBATTR*>(bytes);
}

// Fills a style button's block: its 42 x 42 field and picture.
bool SetTapnubAttr3(HWND hDlg, HGLOBAL hAttr, LPCSTR lpzPicture, HINSTANCE hInstance)
{
    TAPNUBATTR* attributes = lockTapnub(hDlg, hAttr);
    if (!attributes) {
        return false;
    }
    attributes->nWidth = kPictureSide;
    attributes->nHeight = kPictureSide;
    attributes->nBMWidth = kPictureSide;
    attributes->nBMHeight = kPictureSide;
    // From here the block owns the bitmap, and FreeTapnubBM2 deletes it. A failed load leaves zero
    // there, which that function skips.
    attributes->hBitmap = LoadBitmap(hInstance, lpzPicture);
    const bool loaded = attributes->hBitmap != HBITMAP{};
    GlobalUnlock(hAttr);
    if (!loaded) {
        ReportStop(hDlg, "Can't load push button bit map", "Program Error");
    }
    return loaded;
}

// Deletes the picture but keeps the block. Zeroing the handle means a second call finds nothing to
// delete.
bool FreeTapnubBM2(HWND hDlg, HGLOBAL hAttr)
{
    TAPNUBATTR* attributes = lockTapnub(hDlg, hAttr);
    if (!attributes) {
        return false;
    }
    if (attributes->hBitmap) {
        DeleteObject(attributes->hBitmap);
        attributes->hBitmap = HBITMAP{};
    }
    GlobalUnlock(hAttr);
    return true;
}

// A style outside the known range falls back to the backward loop button, so the result is always
// one of the five style ids.
WORD buttonOf(PLAY_STYLE style)
{
    return static_cast<WORD>(kForward + (style > FORWARD_LOOP || style < FORWARD ? BACKWARD_LOOP : style));
}

bool initialise(HWND hDlg, LPARAM parameter)
{
    // Starts from empty handles, so release cannot meet a block left from an earlier dialog.
    gDialog = OpenPlayStyleDialog{};
    if (!gDialog.chosen.read(hDlg, parameter)) {
        return false;
    }
    bool allocated = true;
    // The loop goes on after a failure, so every entry ends up either a block or zero. Zero-filled
    // blocks have no bitmap yet, which lets release handle them before a picture is loaded.
    for (HGLOBAL& block : gDialog.hStyles) {
        block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(TAPNUBATTR));
        allocated = allocated && block;
    }
    if (!allocated) {
        ReportStop(hDlg, "Can't allocate memory for play style controls", "Memory Error");
        return false;
    }
    const PLAYSTYLEATTR& chosen = gDialog.chosen.record;
    if (!gDialog.spinSpeed.configure(hDlg, kSpeedSpin, "SPEED", chosen.nPlaySpeed, 1, 100, 1, 0)) {
        return false;
    }
    const HINSTANCE hInstance = HINSTANCE(GetWindowWord(hDlg, GWW_HINSTANCE));
    for (std::size_t i = 0; i < kPictures.size(); ++i) {
        if (!SetTapnubAttr3(hDlg, gDialog.hStyles[i], kPictures[i], hInstance)) {
            return false;
        }
        // The button receives the handle of its block, so the block has to be filled and unlocked
        // before this message.
        SendDlgItemMessage(hDlg, static_cast<int>(kForward + i), WM_USER, static_cast<WORD>(gDialog.hStyles[i]), 0);
    }
    gDialog.nLastPressed = buttonOf(chosen.PlayStyle);
    // WM_ENABLE carries the selection here: 1 marks the chosen style button and 0 the one that
    // loses it, as in chooseStyle.
    SendDlgItemMessage(hDlg, gDialog.nLastPressed, WM_ENABLE, 1, 0);
    return true;
}

// The style buttons' pictures and blocks go when the dialog does; the speed spin's block with the
// dialog's state.
void release(HWND hDlg)
{
    // Bitmaps go before blocks because their handles are stored inside the blocks.
    for (HGLOBAL block : gDialog.hStyles) {
        if (block && !FreeTapnubBM2(hDlg, block)) {
            ReportStop(hDlg, "Failed to free play style bit map memory.", "Program Error");
            break;
        }
    }
    for (HGLOBAL& block : gDialog.hStyles) {
        if (block) {
            GlobalFree(block);
            block = HGLOBAL{};
        }
    }
    gDialog = OpenPlayStyleDialog{};
}

// Moves the selection from the old button to the new one. Going from button 2 to button 5 sends 0
// to 2 and 1 to 5, and stores style 5 - 2 = 3. A click on the selected button changes nothing, so
// one button stays selected.
void chooseStyle(HWND hDlg, WORD button)
{
    if (button == gDialog.nLastPressed) {
        return;
    }
    SendDlgItemMessage(hDlg, gDialog.nLastPressed, WM_ENABLE, 0, 0);
    SendDlgItemMessage(hDlg, button, WM_ENABLE, 1, 0);
    gDialog.nLastPressed = button;
    gDialog.chosen.record.PlayStyle = static_cast<PLAY_STYLE>(button - kForward);
}

BOOL onCommand(HWND hDlg, WPARAM wParam, LPARAM lParam)
{
    switch (wParam) {
    case kSpeedSpin:
        if (HIWORD(static_cast<DWORD>(lParam)) == SPIN_CHANGED) {
            gDialog.chosen.record.nPlaySpeed = spinValue(lParam);
        }
        return TRUE;
    case kForward:
        // The cancel key and the close box arrive as command 2, the first style button's id,
        // without the button's click report.
        if (lParam != TAPNUB_CLICKED) {
            EndDialog(hDlg, 0);
            return TRUE;
        }
        chooseStyle(hDlg, kForward);
        return TRUE;
    case kBackward:
    case kBackAndForth:
    case kForwardLoop:
    case kBackwardLoop:
        // Other reports from these buttons are taken as handled without changing the style.
        if (lParam == TAPNUB_CLICKED) {
            chooseStyle(hDlg, static_cast<WORD>(wParam));
        }
        return TRUE;
    case kOk:
        // If the record cannot be written back, the dialog ends with 0 and the caller treats it
        // like a cancel.
        EndDialog(hDlg, gDialog.chosen.write(hDlg) ? 1 : 0);
        return TRUE;
    case kCancel: EndDialog(hDlg, 0); return TRUE;
    default: return FALSE;
    }
}

const DialogSteps kSteps{initialise, onCommand, release};

}  // namespace

// Used both by the dialog's own record and by RunModalDialog, so either side reports a bad block
// with the same texts. The caller unlocks a non-null result.
PLAYSTYLEATTR* LockPlayStyleAttr(HWND hWnd, HGLOBAL hMem)
{
    return LockAttributeBlock<PLAYSTYLEATTR>(hWnd, hMem, "Invalid play style attribute handle during Lock.",
                                             "Can't lock play style memory.");
}

BOOL PLAYSTYLEDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    return RunDialogSteps(hDlg, message, wParam, lParam, kSteps);
}

int GETPLAYSTYLE(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance)
{
    // Filled from the current settings, so the dialog opens on them.
    PLAYSTYLEATTR chosen{DrawState.nPlaySpeed, DrawState.PlayStyle};
    const ModalDialogTexts texts{"Can't allocate memory for play style attributes",
                                 "Can't open the Play Style dialog."};
    const ModalDialogOutcome outcome =
        RunModalDialog(hWnd, hInstance, "PLAYSTYLE", PLAYSTYLEDLGFN, chosen, LockPlayStyleAttr, texts);
    // Only OK, which stores the choice before it ends the dialog, changes the animation.
    if (outcome.ran() && outcome.ended == 1) {
        DrawState.nPlaySpeed = chosen.nPlaySpeed;
        DrawState.PlayStyle = chosen.PlayStyle;
    }
    return 1;
}
