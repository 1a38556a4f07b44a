#include "undo_command.h"

#include "app/common/command_steps.h"
#include "app/views/views.h"
#include "engine/editor/undo.h"

int DOUNDO(HWND /*hWnd*/, DRAW_STATE& DrawState)
{
    // The area selection plugs in here: a floating area is discarded (REMOVEAREANOCOPY), its pixels
    // being back in the matrix already because the selection's backup was taken before they were
    // lifted.
    SwapWithUndo(DrawState);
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
