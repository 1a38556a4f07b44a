#pragma once
// The steps many commands share: the tool reset, the hourglass and arrow cursors on the screen
// window, switching the tool panel's third picker, the full undo backup and greying Undo.
#include "app/common/commands.h"

namespace command_steps {

// The tool panel presses its arrow-tool button (ending a text entry and a selection).
void toolReset(CommandContext& context);
// Puts a floating area down into its design (the tool reset, only when an area floats): what is
// saved or printed is then the design as the user sees it, not the hole the area left.
void dropFloatingArea(CommandContext& context);
// The screen window's wait cursor, and the normal cursor again.
void hourglass(CommandContext& context);
void arrowCursor(CommandContext& context);
// The third picker of the tool panel shows heights (0, depth view) or colours (1, strip view).
void panelItemSet(CommandContext& context, WPARAM stripItems);
// Makes UndoData equal the whole edited matrix.
void fullBackup(CommandContext& context);
void greyUndo(CommandContext& context);

// A step's 1/0 result as the dispatcher needs it.
inline CommandResult fatalUnless(int result)
{
    return result ? CommandResult::Done : CommandResult::Fatal;
}

} // namespace command_steps
