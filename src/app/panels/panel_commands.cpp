/*
 * Applies a tool panel command to DrawState and keeps the screen cursor in step with it. A command
 * that picks a tool must first get past leavePreviousTool; if that fails, the old tool stays set
 * and 0 is returned. Value commands skip that step, so changing a size or height does not end a
 * text entry or drop a floating area here. Brush-type tools and shape or size changes take their
 * cursor from BrushCursorCode, which reads the tool, shape, size and zoom already stored in
 * DrawState.
 */
#include "panel_commands.h"

#include "app/editor/area.h"
#include "app/editor/text_tool.h"
#include "app/panels/tool_panel.h"
#include "app/common/screen_protocol.h"
#include "app/common/object_panel_protocol.h"
#include "engine/editor/brush.h"

namespace {

using namespace tool_panel;


bool isToolCommand(WPARAM command)
{
    switch (command) {
    case kCmdArrow:
    case kCmdBrush:
    case kCmdKnife:
    case kCmdLineBrush:
    case kCmdLineKnife:
    case kCmdFill:
    case kCmdTextBrush:
    case kCmdTextKnife:
        return true;
    default:
        return false;
    }
}

bool isBrushTool(DRAW_TOOL tool)
{
    return tool == BRUSH || tool == KNIFE || tool == LINEBRUSH || tool == LINEKNIFE;
}

// Before a new tool: the text entry ends (unless the command only switches between the two text
// kinds), a floating area is dropped and no object button stays selected.
bool leavePreviousTool(HWND hWnd, WPARAM command, DRAW_STATE& DrawState)
{
    const bool textKind = command == kCmdTextBrush || command == kCmdTextKnife;
    // EndText runs only when a text entry is open and the new command is not a text kind. When it
    // fails, the floating area and the object buttons are left as they were.
    if (DrawState.bTextOn && !textKind && !EndText(hWnd, DrawState)) {
        return false;
    }
    if (DrawState.CopyPaste.bAreaSelected && !REMOVEAREA(hWnd, DrawState)) {
        return false;
    }
    if (DrawState.hObjects) {
        SendMessage(DrawState.hObjects, kObjectsDeselect, 0, 0);
    }
    return true;
}

void setCursor(const DRAW_STATE& DrawState, int code)
{
    // Shown at once, so the hourglass of a finished command does not linger until the mouse moves.
    if (DrawState.hScreen) {
        SetScreenCursorCode(DrawState.hScreen, code);
    }
}

void chooseBrushTool(DRAW_STATE& DrawState, DRAW_TOOL tool)
{
    // The tool has to be stored first, because BrushCursorCode reads it from DrawState to tell
    // knife from brush.
    DrawState.Tool = tool;
    TranslateBrush(DrawState);
    setCursor(DrawState, BrushCursorCode(DrawState));
}

} // namespace

int BrushCursorCode(const DRAW_STATE& DrawState)
{
    if (DrawState.DisplaySize == ZOOM_IN) {
        const bool knife = DrawState.Tool == KNIFE || DrawState.Tool == LINEKNIFE;
        if (DrawState.nBrushSize == 0) {
            return knife ? kCursorZoomKnife : kCursorZoomBrush;
        }
        return knife ? kCursorZoomBigKnife : kCursorZoomBigBrush;
    }
    // The size is an offset from the first cursor of the shape's family: shape 0 with size 2 gives
    // kCursorRoundBrush + 2. Brush and knife share these cursors; only the zoomed ones differ.
    const int family = DrawState.nBrushShape == 0 ? kCursorRoundBrush : kCursorSquareBrush;
    return family + DrawState.nBrushSize;
}

int PROCESSPANELCOMMAND(HWND hWnd, WPARAM wParam, LPARAM lParam, DRAW_STATE& DrawState)
{
    if (isToolCommand(wParam) && !leavePreviousTool(hWnd, wParam, DrawState)) {
        return 0;
    }
    // The cast keeps the sign and drops the high word, so a picker's 0x00010003 gives item 3.
    const auto value = static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(lParam)));
    switch (wParam) {
    case kCmdHeight:
        DrawState.nHeight = value;
        break;
    case kCmdArrow:
        DrawState.Tool = ARROW;
        setCursor(DrawState, kCursorArrow);
        break;
    case kCmdBrush:
        chooseBrushTool(DrawState, BRUSH);
        break;
    case kCmdKnife:
        chooseBrushTool(DrawState, KNIFE);
        break;
    case kCmdLineBrush:
        chooseBrushTool(DrawState, LINEBRUSH);
        break;
    case kCmdLineKnife:
        chooseBrushTool(DrawState, LINEKNIFE);
        break;
    case kCmdFill:
        DrawState.Tool = FILL;
        setCursor(DrawState, kCursorFill);
        break;
    case kCmdTextBrush:
        DrawState.Tool = TEXTBRUSH;
        setCursor(DrawState, kCursorText);
        break;
    case kCmdTextKnife:
        DrawState.Tool = TEXTKNIFE;
        setCursor(DrawState, kCursorText);
        break;
    case kCmdShape:
        DrawState.nBrushShape = value;
        TranslateBrush(DrawState);
        // The zoomed cursors do not show the shape.
        if (DrawState.DisplaySize == NORMAL && isBrushTool(DrawState.Tool)) {
            setCursor(DrawState, BrushCursorCode(DrawState));
        }
        break;
    case kCmdSize:
        DrawState.nBrushSize = value;
        TranslateBrush(DrawState);
        if (isBrushTool(DrawState.Tool)) {
            setCursor(DrawState, BrushCursorCode(DrawState));
        }
        break;
    // No cursor update is needed, since BrushCursorCode does not depend on the brush height.
    case kCmdBrushHeight:
        DrawState.nBrushHeight = value;
        TranslateBrush(DrawState);
        break;
    // An unknown command changes nothing and still returns 1, because 0 makes the main window end
    // the program.
    default:
        break;
    }
    return 1;
}
