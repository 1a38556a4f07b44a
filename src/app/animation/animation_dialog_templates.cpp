// The layouts of the frame list dialogs and the Play Style dialog.
#include "app/animation/frame_list_dialog.h"
#include "app/animation/play_style_dialog.h"
#include "spin/spin.h"
#include "tapnub/tapnub.h"

namespace {

using platform::DialogItemTemplate;
namespace fl = frame_list_dialog;
namespace ps = play_style_dialog;

constexpr DWORD kDialogStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kListStyle = LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
// The id of captions that no code addresses. It is repeated within one dialog, so a text that must
// be set at run time needs an id of its own, as kAnimationName has.
constexpr WORD kLabel = 0xFFFF;

// The last four numbers of an item are x, y, width and height. The list leaves a margin of 8 on
// both sides of the 232 wide dialog, and OK is centred: 91 + 50 / 2 = 116.
const DialogItemTemplate kShowFramesItems[] = {
    {"STATIC", "Animation:", kLabel, SS_LEFT, 8, 6, 44, 10},
    {"STATIC", "", fl::kAnimationName, SS_LEFT, 54, 6, 170, 10},
    {"LISTBOX", "", fl::kFrameList, kListStyle, 8, 20, 216, 104},
    {"BUTTON", "&OK", fl::kOk, BS_DEFPUSHBUTTON | WS_TABSTOP, 91, 130, 50, 14},
};

// The extra line for the added file pushes the list down by 12 and takes 12 from its height, so
// that it ends at 124 as in the other two dialogs (32 + 92 and 20 + 104) and the buttons stay at
// 130.
const DialogItemTemplate kAddFrameItems[] = {
    {"STATIC", "Animation:", kLabel, SS_LEFT, 8, 6, 44, 10},
    {"STATIC", "", fl::kAnimationName, SS_LEFT, 54, 6, 170, 10},
    {"STATIC", "Add Frame:", kLabel, SS_LEFT, 8, 18, 44, 10},
    {"STATIC", "", fl::kAddedFrame, SS_LEFT, 54, 18, 170, 10},
    {"LISTBOX", "", fl::kFrameList, kListStyle, 8, 32, 216, 92},
    {"BUTTON", "Add &Before", fl::kBefore, BS_DEFPUSHBUTTON | WS_TABSTOP, 8, 130, 60, 14},
    {"BUTTON", "Add &After", fl::kAfter, BS_PUSHBUTTON | WS_TABSTOP, 86, 130, 60, 14},
    {"BUTTON", "&Cancel", fl::kCancel, BS_PUSHBUTTON | WS_TABSTOP, 164, 130, 60, 14},
};

// Delete carries the id of Add Before, so the code behind the dialogs receives the same command
// for both. DELETEFRAME removes the frame at the resulting position itself. A separate id here
// would need handling there as well.
const DialogItemTemplate kDeleteFrameItems[] = {
    {"STATIC", "Animation:", kLabel, SS_LEFT, 8, 6, 44, 10},
    {"STATIC", "", fl::kAnimationName, SS_LEFT, 54, 6, 170, 10},
    {"LISTBOX", "", fl::kFrameList, kListStyle, 8, 20, 216, 104},
    {"BUTTON", "&Delete", fl::kBefore, BS_DEFPUSHBUTTON | WS_TABSTOP, 40, 130, 60, 14},
    {"BUTTON", "&Cancel", fl::kCancel, BS_PUSHBUTTON | WS_TABSTOP, 132, 130, 60, 14},
};

// The five direction buttons have no tab stop, so the Tab key passes over them. They stand 26
// apart, three above and two below, the lower row shifted by 13 to sit between the upper ones.
const DialogItemTemplate kPlayStyleItems[] = {
    {SPIN_CLASS_NAME, "", ps::kSpeedSpin, WS_TABSTOP, 10, 10, 64, 16},
    {TAPNUB_CLASS_NAME, "", ps::kForward, 0, 10, 35, 22, 22},
    {TAPNUB_CLASS_NAME, "", ps::kBackward, 0, 36, 35, 22, 22},
    {TAPNUB_CLASS_NAME, "", ps::kBackAndForth, 0, 62, 35, 22, 22},
    {TAPNUB_CLASS_NAME, "", ps::kForwardLoop, 0, 23, 61, 22, 22},
    {TAPNUB_CLASS_NAME, "", ps::kBackwardLoop, 0, 49, 61, 22, 22},
    {"BUTTON", "&OK", ps::kOk, BS_DEFPUSHBUTTON | WS_TABSTOP, 100, 25, 38, 14},
    {"BUTTON", "&Cancel", ps::kCancel, BS_PUSHBUTTON | WS_TABSTOP, 100, 51, 38, 14},
};

const platform::DialogTemplate kShowFramesTemplate{kDialogStyle, 30, 30, 232, 150, "Show Frame Window",
                                                   kShowFramesItems};
const platform::DialogTemplate kAddFrameTemplate{kDialogStyle, 30, 30, 232, 150, "Add Frame Window",
                                                 kAddFrameItems};
const platform::DialogTemplate kDeleteFrameTemplate{kDialogStyle, 30, 30, 232, 150, "Delete Frame Window",
                                                    kDeleteFrameItems};
const platform::DialogTemplate kPlayStyleTemplate{kDialogStyle, 30, 40, 146, 93, "Play Style Selection Window",
                                                  kPlayStyleItems};

}  // namespace

// The names are the keys by which the dialogs are opened later: ADDFRAME and DELETEFRAME, for
// example, are passed to RunFrameListDialog in these spellings. A name changed on one side must
// change on the other.
void RegisterAnimationDialogs(HINSTANCE hInstance)
{
    platform::registerDialogTemplate(hInstance, "SHOWFRAMES", kShowFramesTemplate);
    platform::registerDialogTemplate(hInstance, "ADDFRAME", kAddFrameTemplate);
    platform::registerDialogTemplate(hInstance, "DELETEFRAME", kDeleteFrameTemplate);
    platform::registerDialogTemplate(hInstance, "PLAYSTYLE", kPlayStyleTemplate);
}
