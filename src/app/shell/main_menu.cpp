/*
 * Describes the main window's menu as constant tables and registers it under gszAppName, the name
 * the window class gives as its menu. Rows hold a text, a command id, starting flags and child
 * items; the bar's rows point to the popup arrays, and the template is built from the bar. A
 * chosen item's id reaches the main window in WM_COMMAND and goes on to RunCommand, so the ids
 * here must agree with those in the command tables.
 */
#include "main_menu.h"

#include "app/common/program_state.h"

#include <span>

namespace {

using platform::MenuItemTemplate;
using namespace command;

// A greyed item cannot be chosen, so it sends no WM_COMMAND until its state is changed.
constexpr UINT kGrey = MF_GRAYED;
// The check mark is only display: choosing the item does not move it, so code that changes the
// setting must also update the mark.
constexpr UINT kChecked = MF_CHECKED;

// A separator has no text.
const MenuItemTemplate kSeparator{nullptr, 0, MF_SEPARATOR, {}};

// The ampersand marks the access key, which should differ within a popup: "P&rinter Setup..."
// answers to R because "&Print..." already has P.
const MenuItemTemplate kFileItems[] = {
    {"&New File...", kNewFile, 0, {}},
    {"&Open File...", kOpenFile, 0, {}},
    {"Import &Depth Picture...", kImportDepthPicture, 0, {}},
    {"&Save", kSave, 0, {}},
    {"Save &As...", kSaveAs, 0, {}},
    {"&Import Bitmap...", kImportBitmap, kGrey, {}},
    {"&Print...", kPrint, 0, {}},
    {"P&rinter Setup...", kPrinterSetup, 0, {}},
    {"&Exit", kExit, 0, {}},
};

const MenuItemTemplate kEditItems[] = {
    {"&Undo", kUndo, 0, {}},        {"&Copy", kCopy, kGrey, {}},
    {"C&ut", kCut, kGrey, {}},      {"&Paste", kPaste, kGrey, {}},
    {"&Resize...", kResize, 0, {}}, {"&Generate Strip...", kGenerateStrip, 0, {}},
};

// "T&hree" takes H because "&Two" has T, and "Full &View" takes V, which leaves F for "&Focus".
const MenuItemTemplate kViewItems[] = {
    {"Three-D &Strip", kThreeDStrip, 0, {}},
    {"As &Two Dimensions", kAsTwoDimensions, 0, {}},
    {"As T&hree Dimensions", kAsThreeDimensions, 0, {}},
    {"Full &View", kFullView, 0, {}},
    {"Zoom &In", kZoomIn, 0, {}},
    {"Zoom &Out", kZoomOut, 0, {}},
    {"Set Display &Focus...", kSetDisplayFocus, 0, {}},
    {"Grid...", kGrid, 0, {}},
    {"&Guide Dots", kGuideDots, 0, {}},
};

// The checks agree with the design state's start values: bold on.
const MenuItemTemplate kTextItems[] = {
    {"&Italic", kItalic, 0, {}},
    {"&Bold", kBold, kChecked, {}},
    {"&Underline", kUnderline, 0, {}},
    {"&Strike Out", kStrikeOut, 0, {}},
    {"Reverse &Video", kReverseVideo, 0, {}},
    {"&Rounded", kRounded, 0, {}},
    {"&Angled", kAngled, 0, {}},
    {"&Font...", kFont, 0, {}},
};

// The area commands are grey until an area is selected; pasting starts in brush mode.
const MenuItemTemplate kObjectItems[] = {
    {"&Paste Object...", kPasteObject, 0, {}},
    {"&Save Object...", kSaveObject, kGrey, {}},
    {"&Add Object...", kAddObject, 0, {}},
    {"&Delete Object", kDeleteObject, 0, {}},
    {"Flip &Vertically", kFlipVertically, kGrey, {}},
    {"Flip &Horizontally", kFlipHorizontally, kGrey, {}},
    {"Rotate &Left", kRotateLeft, kGrey, {}},
    {"Rotate &Right", kRotateRight, kGrey, {}},
    {"&Invert", kInvert, kGrey, {}},
    {"&Change Height...", kChangeHeight, kGrey, {}},
    {"&Brush", kBrush, kChecked, {}},
    {"&Knife", kKnife, 0, {}},
    {"R&eplace", kReplace, 0, {}},
};

// Delete Frame is the only item here that starts grey.
const MenuItemTemplate kAnimationItems[] = {
    {"&New Animation", kNewAnimation, 0, {}},      {"&Load Animation...", kLoadAnimation, 0, {}},
    {"&Save Animation", kSaveAnimation, 0, {}},    {"Save Animation &As...", kSaveAnimationAs, 0, {}},
    {"S&how Frames...", kShowFrames, 0, {}},       {"Add &Frame...", kAddFrame, 0, {}},
    {"&Delete Frame...", kDeleteFrame, kGrey, {}}, {"&Play Style...", kPlayStyle, 0, {}},
    {"&Run Animation", kRunAnimation, 0, {}},
};

// Smooth background is the start algorithm.
const MenuItemTemplate kAlgorithmItems[] = {
    {"&No Shadowing", kNoShadowing, 0, {}},
    {"&Smooth Background", kSmoothBackground, kChecked, {}},
};

const MenuItemTemplate kHelpItems[] = {
    {"&RDW Help", kRdwHelp, 0, {}},
    {"&Using Help", kUsingHelp, 0, {}},
    kSeparator,
    {"&About..", kAbout, 0, {}},
};

// The backspace before "&Help" puts that popup at the right end of the menu bar.
const MenuItemTemplate kMenuBar[] = {
    {"&File", 0, MF_POPUP, kFileItems},
    {"&Edit", 0, MF_POPUP, kEditItems},
    {"&View", 0, MF_POPUP, kViewItems},
    {"&Text", 0, MF_POPUP, kTextItems},
    {"&Objects", 0, MF_POPUP, kObjectItems},
    {"&Animation", 0, MF_POPUP, kAnimationItems},
    {"A&lgorithms", 0, MF_POPUP, kAlgorithmItems},
    {"\b&Help", 0, MF_POPUP, kHelpItems},
};

// The tables are defined from the popups up to the bar, because a row can only name an array that
// is already declared.
const platform::MenuTemplate kMainMenu{kMenuBar};

} // namespace

void RegisterMainMenu(HINSTANCE hInstance)
{
    // The instance should be the one the window class is registered with, since Windows looks up a
    // class's menu name in that instance.
    platform::registerMenuTemplate(hInstance, gszAppName, kMainMenu);
}
