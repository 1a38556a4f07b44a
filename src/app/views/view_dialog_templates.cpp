// The layouts of the focus and grid dialogs.
#include "app/views/focus_dialog.h"
#include "app/views/grid_dialog.h"
#include "app/views/view_dialogs.h"
#include "spin/spin.h"

namespace {

using platform::DialogItemTemplate;
constexpr DWORD kDialogStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;

// The spins come first in the Tab order, and OK is the default button, so Enter chooses it.
const DialogItemTemplate kFocusItems[] = {
    {SPIN_CLASS_NAME, "", focus_dialog::kLowSpin, WS_TABSTOP, 10, 10, 64, 16},
    {SPIN_CLASS_NAME, "", focus_dialog::kHighSpin, WS_TABSTOP, 10, 32, 64, 16},
    {"BUTTON", "&OK", focus_dialog::kOk, BS_DEFPUSHBUTTON | WS_TABSTOP, 88, 10, 50, 14},
    {"BUTTON", "&Cancel", focus_dialog::kCancel, BS_PUSHBUTTON | WS_TABSTOP, 88, 32, 50, 14},
};
// The size leaves a margin of 10 after the last items: 88 + 50 + 10 = 148 wide and 32 + 16 + 10 =
// 58 high. Moving an item means working these out again.
const platform::DialogTemplate kFocusTemplate{kDialogStyle, 40, 40, 148, 58, "Focus Selection Window",
                                              kFocusItems};

// The label is split by hand into two one-line items. They share one id, so code cannot address
// them separately by it.
const DialogItemTemplate kGridItems[] = {
    {"STATIC", "Distance between grid", 0xFFFF, SS_LEFT, 8, 6, 100, 10},
    {"STATIC", "lines (in pixels):", 0xFFFF, SS_LEFT, 8, 16, 100, 10},
    {SPIN_CLASS_NAME, "", grid_dialog::kDistanceSpin, WS_TABSTOP, 8, 30, 64, 16},
    {"BUTTON", "&Show", grid_dialog::kShow, BS_DEFPUSHBUTTON | WS_TABSTOP, 116, 6, 50, 14},
    {"BUTTON", "&Hide", grid_dialog::kHide, BS_PUSHBUTTON | WS_TABSTOP, 116, 24, 50, 14},
    {"BUTTON", "&Cancel", grid_dialog::kCancel, BS_PUSHBUTTON | WS_TABSTOP, 116, 42, 50, 14},
};
// Here the margins are 8 and 6: 116 + 50 + 8 = 174 wide, 42 + 14 + 6 = 62 high.
const platform::DialogTemplate kGridTemplate{kDialogStyle,          40,        40, 174, 62,
                                             "Grid Display Window", kGridItems};

} // namespace

// The names given here are the keys of the two templates, so they must match those used to open
// the dialogs.
void RegisterViewDialogs(HINSTANCE hInstance)
{
    platform::registerDialogTemplate(hInstance, "FOCUS", kFocusTemplate);
    platform::registerDialogTemplate(hInstance, "SHOWGRID", kGridTemplate);
}
