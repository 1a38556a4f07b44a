#pragma once
// The tool panel "PANEL": a small modeless dialog, a captioned child of the main window, with the
// drawing height on a spin, six picture buttons for the tools and three pull-down pickers for the
// brush shape, size and height (the third one picks a colour while the pattern strip is edited).
// It keeps the tool buttons behaving as one radio group, in which the line and text buttons are
// modes combined with the brush or knife button, and reports every choice to its parent as
// WM_USER with a command id (tool_panel::kCmd...) in wParam; the main window hands those to
// PROCESSPANELCOMMAND.
//
// What the rest of the program sends the panel:
//   - WM_COMMAND with kArrowButton: choose the arrow tool (the panel reports command 102 back);
//   - kPanelShowHeight with a height: show it on the spin, which reports it back as command 101;
//   - kPanelPickerItems with 0 (heights) or 1 (colours): the third picker's item set, reset to the
//     first item and reported as command 114 with value 0;
//   - kPanelDeselectTools: no tool button shows selected.
#include "win16.h"

// Messages to the panel.
inline constexpr UINT kPanelShowHeight = WM_USER + 1;
inline constexpr UINT kPanelPickerItems = WM_USER + 2;
inline constexpr UINT kPanelDeselectTools = WM_USER + 3;
// wParam of kPanelPickerItems.
inline constexpr WPARAM kPickerHeights = 0;
inline constexpr WPARAM kPickerColors = 1;

namespace tool_panel {

// Control ids on the panel.
inline constexpr WORD kHeightSpin = 101;
inline constexpr WORD kArrowButton = 102;
inline constexpr WORD kBrushButton = 103;
inline constexpr WORD kKnifeButton = 104;
inline constexpr WORD kLineButton = 105;
inline constexpr WORD kFillButton = 108;
inline constexpr WORD kTextButton = 109;
inline constexpr WORD kShapePicker = 112;
inline constexpr WORD kSizePicker = 113;
inline constexpr WORD kHeightPicker = 114; // heights, or colours in the strip view

// Commands to the main window: WM_USER, wParam the command, lParam the value where one is carried
// (the spin's value in the low word, or a picker's item in the low word with 1 in the high word).
inline constexpr WPARAM kCmdHeight = 101;
inline constexpr WPARAM kCmdArrow = 102;
inline constexpr WPARAM kCmdBrush = 103;
inline constexpr WPARAM kCmdKnife = 104;
inline constexpr WPARAM kCmdLineBrush = 106;
inline constexpr WPARAM kCmdLineKnife = 107;
inline constexpr WPARAM kCmdFill = 108;
inline constexpr WPARAM kCmdTextBrush = 110;
inline constexpr WPARAM kCmdTextKnife = 111;
inline constexpr WPARAM kCmdShape = 112;
inline constexpr WPARAM kCmdSize = 113;
inline constexpr WPARAM kCmdBrushHeight = 114; // also the colour in the strip view

// The panel's buttons as they stand: the selected tool or mode button (-1 for none), whether a
// line or text mode is active and, while it is, the brush or knife button shown beside it.
struct ButtonSelection {
    std::int16_t nLastSelected = kArrowButton;
    std::int16_t bLineTextTool = 0;
    std::int16_t nLineTextType = 0;
};

} // namespace tool_panel

// Registers the dialog template "PANEL" for the program's instance.
void RegisterToolPanelDialog(HINSTANCE hInstance);

// The dialog procedure. A failure while the panel is made is reported and the panel goes away;
// the program carries on without it.
BOOL PANELWNDFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// The button selection of the panel that exists (the start state before one is made).
const tool_panel::ButtonSelection& PanelButtonSelection();
