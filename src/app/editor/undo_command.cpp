#include "undo_command.h"

#include "app/common/command_steps.h"
#include "app/common/floating_area.h"
#include "app/views/views.h"
#include "engine/editor/undo.h"

int DOUNDO(HWND /*hWnd*/, DRAW_STATE& DrawState)
{
    SwapWithUndo(DrawState);
    // A floating area is discarded: its pixels are back in the matrix already, because the
    // selection's backup was taken before they were lifted.
    if (DrawState.CopyPaste.bAreaSelected) {
        REMOVEAREANOCOPY(DrawState);
    }
    return 1;
}

CommandResult UndoCommand(CommandContext& context)
{
    using namespace command_steps;
    hourglass(context);
    if (!DOUNDO(context.hWnd, context.DrawState) || !DrawUpdate(context.hWnd, context.DrawState)) {
        return CommandResult::Fatal;
    }
    toolReset(context);
    return CommandResult::Done;
}
