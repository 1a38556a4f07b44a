#include "command_steps.h"

#include "engine/editor/undo.h"
#include "app/common/screen_protocol.h"
#include "app/common/command_ids.h"

namespace command_steps {

void toolReset(CommandContext& context)
{
    if (context.program.ghPanel) {
        SendMessage(context.program.ghPanel, WM_COMMAND, command::kPanelArrowTool, 0);
        return;
    }
    // Choosing the arrow tool on the panel is what puts the normal cursor back after a command;
    // with no panel yet, the cursor is put back here so the hourglass does not stay.
    arrowCursor(context);
}

void dropFloatingArea(CommandContext& context)
{
    if (context.DrawState.CopyPaste.bAreaSelected) {
        toolReset(context);
    }
}

void hourglass(CommandContext& context)
{
    SetScreenCursorCode(context.program.ghScreen, kCursorHourglass);
}

void arrowCursor(CommandContext& context)
{
    SetScreenCursorCode(context.program.ghScreen, kCursorArrow);
}

void panelItemSet(CommandContext& context, WPARAM stripItems)
{
    if (context.program.ghPanel) {
        SendMessage(context.program.ghPanel, WM_USER + 2, stripItems, 0);
    }
}

void fullBackup(CommandContext& context)
{
    BACKUPDATA(context.hWnd, context.DrawState, 1);
}

void greyUndo(CommandContext& context)
{
    EnableMenuItem(context.DrawState.hMenu, command::kUndo, MF_GRAYED);
}

} // namespace command_steps
