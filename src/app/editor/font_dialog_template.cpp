// The layout of the font dialog "GETFONT". The example window (made by the dialog at 20, 150 and
// 308 x 130 pixels) sits below the list.
#include "app/editor/font_dialog.h"
#include "spin/spin.h"

namespace {

using platform::DialogItemTemplate;
constexpr DWORD kDialogStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;

const DialogItemTemplate kFontItems[] = {
    {"STATIC", "Font:", 0xFFFF, SS_LEFT, 8, 6, 24, 10},
    {"STATIC", "", font_dialog::kFaceName, SS_LEFT | SS_NOPREFIX, 34, 6, 136, 10},
    {"LISTBOX", "", font_dialog::kFaceList, LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 8, 20, 104, 48},
    {SPIN_CLASS_NAME, "", font_dialog::kSizeSpin, WS_TABSTOP, 120, 20, 56, 16},
    {"BUTTON", "&OK", font_dialog::kOk, BS_DEFPUSHBUTTON | WS_TABSTOP, 120, 42, 50, 14},
    {"BUTTON", "&Cancel", font_dialog::kCancel, BS_PUSHBUTTON | WS_TABSTOP, 120, 60, 50, 14},
};
const platform::DialogTemplate kFontTemplate{kDialogStyle, 40, 30, 180, 148, "Font Selection Window", kFontItems};

}  // namespace

void RegisterFontDialog(HINSTANCE hInstance)
{
    platform::registerDialogTemplate(hInstance, "GETFONT", kFontTemplate);
}
