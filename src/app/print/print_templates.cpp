// The layouts of the Print Selection dialog and the Printing window.
#include "print_dialogs.h"

#include "spin/spin.h"

namespace {

using namespace print_dialog;

// SS_NOPREFIX makes an ampersand in the text show as itself instead of underlining the next
// letter.
constexpr DWORD kLabel = SS_LEFT | SS_NOPREFIX;

const platform::DialogItemTemplate kAttrItems[] = {
    {"STATIC", "Print Size:", 0xFFFF, kLabel, 8, 8, 46, 10},
    {"STATIC", "", kSizeText, kLabel, 56, 8, 100, 10},
    {"BUTTON", "Full Sheet", kFullSheet, BS_RADIOBUTTON | WS_TABSTOP, 8, 24, 70, 12},
    {"BUTTON", "No Expansion", kNoExpansion, BS_RADIOBUTTON | WS_TABSTOP, 8, 38, 70, 12},
    {SPIN_CLASS_NAME, "", kSizeSpin, WS_TABSTOP, 88, 28, 64, 16},
    {"BUTTON", "&Print", kPrint, BS_DEFPUSHBUTTON | WS_TABSTOP, 8, 58, 46, 14},
    {"BUTTON", "&Quick Print", kQuickPrint, BS_PUSHBUTTON | WS_TABSTOP, 58, 58, 50, 14},
    {"BUTTON", "&Cancel", kCancel, BS_PUSHBUTTON | WS_TABSTOP, 112, 58, 46, 14},
};
const platform::DialogTemplate kAttrTemplate{
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 40, 40, 166, 80, "Print Selection Window", kAttrItems};

// PRINTDLGFN fills the empty status line. The Cancel id 100 must stay different from kPageDone (0)
// and kDocumentDone (1), because all three reach that procedure as WM_COMMAND values.
const platform::DialogItemTemplate kPrintingItems[] = {
    {"STATIC", "", kStatus, SS_CENTER | SS_NOPREFIX, 4, 8, 152, 10},
    {"STATIC", "(Please Wait)", 0xFFFF, SS_CENTER | SS_NOPREFIX, 4, 20, 152, 10},
    {"BUTTON", "&Cancel", kCancelJob, BS_DEFPUSHBUTTON | WS_TABSTOP, 57, 36, 46, 14},
};
// WS_VISIBLE is needed here: PrintThreeDim creates this window with CreateDialog and makes no
// ShowWindow call.
const platform::DialogTemplate kPrintingTemplate{DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_VISIBLE, 60, 60, 160,
                                                 58, "Printing", kPrintingItems};

} // namespace

void RegisterPrintDialogs(HINSTANCE hInstance)
{
    // The names are the link to the code that opens the windows: PrintThreeDim passes "PRINTDLG"
    // to CreateDialog, so a name changed here must change there too.
    platform::registerDialogTemplate(hInstance, "PRINTATTR", kAttrTemplate);
    platform::registerDialogTemplate(hInstance, "PRINTDLG", kPrintingTemplate);
}
