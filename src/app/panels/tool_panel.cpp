// The tool panel's dialog procedure and its button logic. A clicked tool button has already
// selected itself when its notification arrives; the panel deselects what no longer applies and
// tells the main window which tool is now chosen.
#include "tool_panel.h"

#include "panel_attributes.h"
#include "spin/spin.h"

namespace {

using namespace tool_panel;

// One panel exists at a time; its blocks and its button selection live here.
PANELATTR PanelAttr{};
ButtonSelection selection{};

void select(HWND hDlg, int id, bool selected)
{
    SendDlgItemMessage(hDlg, id, WM_ENABLE, selected ? 1 : 0, 0);
}

// Line or text button: start the mode with the brush type, or move the mode from one button to the
// other keeping its type.
void lineOrTextClicked(HWND hDlg, std::int16_t id, ButtonSelection& buttons)
{
    if (buttons.bLineTextTool && buttons.nLastSelected != -1) {
        if (buttons.nLastSelected != id) {
            select(hDlg, buttons.nLastSelected, false);
            buttons.nLastSelected = id;
        }
        return;
    }
    if (buttons.nLastSelected != -1) {
        select(hDlg, buttons.nLastSelected, false);
    }
    select(hDlg, kBrushButton, true);
    buttons.nLineTextType = kBrushButton;
    buttons.bLineTextTool = 1;
    buttons.nLastSelected = id;
}

// Brush or knife button: a plain tool, or while a mode is active the mode's type; clicking the type
// that is already chosen leaves the mode.
void brushOrKnifeClicked(HWND hDlg, std::int16_t id, ButtonSelection& buttons)
{
    if (!buttons.bLineTextTool || buttons.nLastSelected == -1) {
        if (buttons.nLastSelected != id) {
            if (buttons.nLastSelected != -1) {
                select(hDlg, buttons.nLastSelected, false);
            }
            buttons.nLastSelected = id;
        }
        return;
    }
    if (id == buttons.nLineTextType) {
        select(hDlg, buttons.nLastSelected, false);
        buttons.bLineTextTool = 0;
        buttons.nLastSelected = id;
    } else {
        select(hDlg, buttons.nLineTextType, false);
        buttons.nLineTextType = id;
    }
}

// Arrow or fill button: a plain tool that also ends a mode.
void arrowOrFillClicked(HWND hDlg, std::int16_t id, ButtonSelection& buttons)
{
    if (buttons.nLastSelected == id) {
        return;
    }
    if (buttons.nLastSelected != -1) {
        select(hDlg, buttons.nLastSelected, false);
        if (buttons.bLineTextTool) {
            select(hDlg, buttons.nLineTextType, false);
        }
    }
    buttons.bLineTextTool = 0;
    buttons.nLastSelected = id;
}

// The command a tool button stands for now: line and text combine with their type.
WPARAM toolCommand(WORD id, const ButtonSelection& buttons)
{
    if (buttons.nLastSelected == kLineButton) {
        return buttons.nLineTextType == kBrushButton ? kCmdLineBrush : kCmdLineKnife;
    }
    if (buttons.nLastSelected == kTextButton) {
        return buttons.nLineTextType == kBrushButton ? kCmdTextBrush : kCmdTextKnife;
    }
    return id;
}

void sendCommand(HWND hDlg, WPARAM command, LPARAM value)
{
    SendMessage(GetParent(hDlg), WM_USER, command, value);
}

// A notification from one of the panel's controls. Commands with other ids (the dialog keys Enter
// and Escape arrive as IDOK and IDCANCEL) are no choice of the user's and are dropped.
void ProcessPanelCmd(HWND hDlg, WPARAM wParam, LPARAM lParam, ButtonSelection& buttons)
{
    const auto id = static_cast<std::int16_t>(wParam);
    switch (wParam) {
    case kHeightSpin:
        sendCommand(hDlg, kCmdHeight, LOWORD(static_cast<DWORD>(lParam)));
        return;
    case kShapePicker:
    case kSizePicker:
    case kHeightPicker:
        sendCommand(hDlg, wParam, lParam);
        return;
    case kLineButton:
    case kTextButton:
        lineOrTextClicked(hDlg, id, buttons);
        break;
    case kBrushButton:
    case kKnifeButton:
        brushOrKnifeClicked(hDlg, id, buttons);
        break;
    case kArrowButton:
    case kFillButton:
        arrowOrFillClicked(hDlg, id, buttons);
        break;
    default:
        return;
    }
    sendCommand(hDlg, toolCommand(static_cast<WORD>(wParam), buttons), 0);
}

// The third picker shows heights or colours, from the first item; the main window takes item 0.
BOOL choosePickerItems(HWND hDlg, WPARAM colours)
{
    const HGLOBAL block = colours ? PanelAttr.hDropixColor : PanelAttr.hDropixHeight;
    if (!SetDropixValue(hDlg, block, 0)) {
        DestroyWindow(hDlg);
        return 0;
    }
    SendDlgItemMessage(hDlg, kHeightPicker, WM_USER, static_cast<WPARAM>(static_cast<WORD>(block)), 0);
    sendCommand(hDlg, kCmdBrushHeight, 0);
    return 1;
}

void deselectTools(HWND hDlg, ButtonSelection& buttons)
{
    if (buttons.nLastSelected == -1) {
        return;
    }
    select(hDlg, buttons.nLastSelected, false);
    select(hDlg, kBrushButton, false);
    select(hDlg, kKnifeButton, false);
    buttons.nLastSelected = -1;
}

} // namespace

const ButtonSelection& PanelButtonSelection()
{
    return selection;
}

BOOL PANELWNDFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        selection = ButtonSelection{};
        if (!CreatePanel(hDlg, PanelAttr)) {
            MessageBox(hDlg, "Panel creation failed.", "Program Error", MB_OK | MB_ICONSTOP);
            // A modeless panel is ended by destroying it: it disappears, its blocks are freed and
            // the program goes on without it.
            DestroyWindow(hDlg);
        }
        return 1;
    case WM_DESTROY:
        DestroyPanel(hDlg, PanelAttr);
        selection = ButtonSelection{};
        return 1;
    case WM_COMMAND:
        if (wParam == kArrowButton) {
            // Also when the command came from the main window rather than a click.
            select(hDlg, kArrowButton, true);
        }
        ProcessPanelCmd(hDlg, wParam, lParam, selection);
        return 1;
    case kPanelShowHeight:
        SendDlgItemMessage(hDlg, kHeightSpin, SPIN_SETVALUE, wParam, 0);
        return 1;
    case kPanelPickerItems:
        return choosePickerItems(hDlg, wParam);
    case kPanelDeselectTools:
        deselectTools(hDlg, selection);
        return 1;
    default:
        return 0;
    }
}
