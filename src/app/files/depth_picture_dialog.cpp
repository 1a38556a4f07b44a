// The Import Depth Picture dialog's layout and procedure.
#include "depth_picture_dialog.h"

#include "app/common/dialog_procedure.h"
#include "app/common/modal_dialog.h"
#include "app/common/spin_attributes.h"
#include "engine/files/depth_picture.h"
#include "engine/files/design_file_format.h"
#include "spin/spin.h"

#include <string>

namespace {

using namespace depth_picture_dialog;

constexpr DWORD kLabel = SS_LEFT | SS_NOPREFIX;

// The labels "Near:" and "Picture:" share the id 0xFFFF because nothing in the procedure addresses
// them. kPictureSize starts without text, and both it and the caption of kFitSize are set by
// initialise from the picture's size. The choice buttons are BS_RADIOBUTTON, not the automatic
// kind, so a click moves no mark until showChoices does it.
const platform::DialogItemTemplate kItems[] = {
    {"STATIC", "Picture:", 0xFFFF, kLabel, 8, 8, 34, 10},
    {"STATIC", "", kPictureSize, kLabel, 44, 8, 150, 10},
    {"BUTTON", "&Keep its size", kKeepSize, BS_RADIOBUTTON | WS_TABSTOP, 8, 22, 186, 12},
    {"BUTTON", "&Fit into the design size limits", kFitSize, BS_RADIOBUTTON | WS_TABSTOP, 8, 36, 186, 12},
    {"STATIC", "Near:", 0xFFFF, kLabel, 8, 56, 26, 10},
    {"BUTTON", "&White", kWhiteNear, BS_RADIOBUTTON | WS_TABSTOP, 36, 54, 50, 12},
    {"BUTTON", "&Black", kBlackNear, BS_RADIOBUTTON | WS_TABSTOP, 90, 54, 50, 12},
    {SPIN_CLASS_NAME, "", kLowSpin, WS_TABSTOP, 8, 72, 64, 16},
    {SPIN_CLASS_NAME, "", kHighSpin, WS_TABSTOP, 80, 72, 64, 16},
    {"BUTTON", "&OK", kOk, BS_DEFPUSHBUTTON | WS_TABSTOP, 152, 68, 42, 14},
    {"BUTTON", "&Cancel", kCancel, BS_PUSHBUTTON | WS_TABSTOP, 152, 86, 42, 14},
};
const platform::DialogTemplate kTemplate{
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 40, 40, 202, 106, "Import Depth Picture", kItems};

// The open dialog's state; only one such dialog is ever open.
struct OpenDepthPictureDialog {
    // The working copy of the block: every control changes this record, and only confirm writes it
    // back. Cancel therefore has nothing to restore.
    DialogRecord<DEPTHPICTUREATTR, LockDepthPictureAttr> choices;
    SpinBlock spinLow;
    SpinBlock spinHigh;
};
OpenDepthPictureDialog gDialog;

std::string sizeText(std::int32_t width, std::int32_t height)
{
    return std::to_string(width) + " x " + std::to_string(height);
}

// Sets the marks from the record, never the other way round. CheckRadioButton clears every id
// between its first two arguments, so each pair must keep neighbouring ids (5 and 6, 7 and 8) with
// no other button's id between them.
void showChoices(HWND hDlg)
{
    const DEPTHPICTUREATTR& choices = gDialog.choices.record;
    CheckRadioButton(hDlg, kKeepSize, kFitSize, choices.bFit ? kFitSize : kKeepSize);
    CheckRadioButton(hDlg, kWhiteNear, kBlackNear, choices.bBlackNear ? kBlackNear : kWhiteNear);
}

bool initialise(HWND hDlg, LPARAM parameter)
{
    // A fresh object first, so that no choice or spin block of an earlier run survives into this
    // one, even if the read below fails.
    gDialog = OpenDepthPictureDialog{};
    if (!gDialog.choices.read(hDlg, parameter)) {
        return false;
    }
    DEPTHPICTUREATTR& choices = gDialog.choices.record;
    const std::string side = std::to_string(design_file::kLargestSide);
    SetDlgItemText(hDlg, kPictureSize,
                   (sizeText(choices.nPictureWidth, choices.nPictureHeight) + " pixels").c_str());
    // The new caption has to repeat the "&", or the button would lose its access key F.
    const std::string fit = "&Fit into " + side + " x " + side + " (" +
                            sizeText(choices.nFittedWidth, choices.nFittedHeight) + ")";
    SetDlgItemText(hDlg, kFitSize, fit.c_str());
    // A picture larger than a design can only be fitted.
    if (choices.nPictureWidth > design_file::kLargestSide ||
        choices.nPictureHeight > design_file::kLargestSide) {
        // Set before showChoices, so the mark appears on the fit button. The disabled button is
        // the other half of the rule: onCommand ignores a choice whose button is disabled, so bFit
        // stays 1.
        choices.bFit = 1;
        EnableWindow(GetDlgItem(hDlg, kKeepSize), FALSE);
    }
    showChoices(hDlg);
    // The spins know nothing of each other, so LOW can be turned above HIGH on the way to a valid
    // pair; confirm checks the two together.
    return gDialog.spinLow.configure(hDlg, kLowSpin, "LOW", choices.nLow, 0, 255, 1, 0) &&
           gDialog.spinHigh.configure(hDlg, kHighSpin, "HIGH", choices.nHigh, 0, 255, 1, 0);
}

// OK takes the choices only when the heights can be used; otherwise it says why and the dialog
// stays open.
void confirm(HWND hDlg)
{
    const DEPTHPICTUREATTR& choices = gDialog.choices.record;
    // Only the two heights are under test here, so the near end is a constant and the user's
    // bBlackNear plays no part. A result that tests true means the pair is refused: LOW 200 with
    // HIGH 100 brings up the message, and the record keeps both values for correction.
    const DepthMapping mapping{NearEnd::White, choices.nLow, choices.nHigh};
    if (CheckDepthMapping(mapping)) {
        const std::string text =
            "LOW (" + std::to_string(choices.nLow) + ") is above HIGH (" + std::to_string(choices.nHigh) +
            ").\nLOW is the height of the far end; choose Black near to turn the picture round.";
        MessageBox(hDlg, text.c_str(), "Import Depth Picture", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The result is 1 only if the record reached the block. A failed write ends the dialog with 0,
    // which RunDepthPictureDialog treats like Cancel, so half-delivered choices are never taken.
    EndDialog(hDlg, gDialog.choices.write(hDlg) ? 1 : 0);
}

BOOL onCommand(HWND hDlg, WPARAM wParam, LPARAM lParam)
{
    // The high word of lParam tells a change of value from the other notifications a spin may send
    // under its id. Those others are still answered with TRUE, but leave the height alone.
    const bool spinReport = HIWORD(static_cast<DWORD>(lParam)) == SPIN_CHANGED;
    DEPTHPICTUREATTR& choices = gDialog.choices.record;
    switch (wParam) {
    case kLowSpin:
        if (spinReport) {
            choices.nLow = spinValue(lParam);
        }
        return TRUE;
    case kHighSpin:
        if (spinReport) {
            choices.nHigh = spinValue(lParam);
        }
        return TRUE;
    case kKeepSize:
    case kFitSize:
        // For a picture larger than a design the keep button is disabled; without this test a
        // command carrying its id would clear bFit and let the oversized picture through.
        if (IsWindowEnabled(GetDlgItem(hDlg, static_cast<int>(wParam)))) {
            choices.bFit = wParam == kFitSize ? 1 : 0;
            showChoices(hDlg);
        }
        return TRUE;
    case kWhiteNear:
    case kBlackNear:
        choices.bBlackNear = wParam == kBlackNear ? 1 : 0;
        showChoices(hDlg);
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

const DialogSteps kSteps{initialise, onCommand, ResetDialogState<gDialog>};

} // namespace

void RegisterDepthPictureDialog(HINSTANCE hInstance)
{
    platform::registerDialogTemplate(hInstance, "DEPTHPICTUREOPTIONS", kTemplate);
}

DEPTHPICTUREATTR* LockDepthPictureAttr(HWND hWnd, HGLOBAL hMem)
{
    return LockAttributeBlock<DEPTHPICTUREATTR>(hWnd, hMem,
                                                "Invalid depth picture attribute handle during Lock.",
                                                "Can't lock depth picture memory.");
}

BOOL DEPTHPICTUREDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    return RunDialogSteps(hDlg, message, wParam, lParam, kSteps);
}

int RunDepthPictureDialog(HWND hWnd, HINSTANCE hInstance, DEPTHPICTUREATTR& choices)
{
    // The dialog works on a copy, so the caller's choices stay untouched unless OK ended it with
    // 1.
    DEPTHPICTUREATTR attributes = choices;
    const ModalDialogTexts texts{"Can't allocate memory for depth picture attributes",
                                 "Can't open the Import Depth Picture dialog."};
    const ModalDialogOutcome outcome = RunModalDialog(
        hWnd, hInstance, "DEPTHPICTUREOPTIONS", DEPTHPICTUREDLGFN, attributes, LockDepthPictureAttr, texts);
    // Only a failed allocation becomes -1, which the import command turns into the end of the
    // program. A dialog that could not be opened for another reason counts as cancelled.
    if (!outcome.ran()) {
        return outcome.failure == ModalDialogOutcome::Failure::Allocation ? -1 : 0;
    }
    if (outcome.ended != 1) {
        return 0;
    }
    choices = attributes;
    return 1;
}
