// The Edit menu's own commands: Undo, and Copy, Cut and Paste through the copy buffer. Resize lives
// with the design files and Generate Strip with the views, each in its subsystem's table.
#include "app/common/command_ids.h"
#include "app/common/command_steps.h"
#include "app/common/commands.h"
#include "app/editor/clipboard.h"
#include "app/editor/undo_command.h"

namespace {

using namespace command_steps;

// A zoomed view takes no paste wider or higher than this many cells.
constexpr UINT kLargestZoomedPaste = 100;

// Copy and Cut end, as most commands do, with the tool reset, which drops a floating area: after
// Copy it goes back into the design, after Cut only its hole remains. A failure that was reported
// ends the command.
template <int (*Operation)(HWND, DRAW_STATE&)> CommandResult copyOrCut(CommandContext& context)
{
    hourglass(context);
    if (!Operation(context.hWnd, context.DrawState)) {
        return CommandResult::Done;
    }
    toolReset(context);
    return CommandResult::Done;
}

CommandResult paste(CommandContext& context)
{
    // The zoomed view greys Paste for a copy too large for it; reached by its id anyway, it does
    // nothing.
    const DRAW_STATE& state = context.DrawState;
    const DATA_MATRIX& copy = state.CopyPaste.CopyData;
    if (state.DisplaySize == ZOOM_IN && (copy.uWidth > kLargestZoomedPaste || copy.uHeight > kLargestZoomedPaste)) {
        return CommandResult::Done;
    }
    toolReset(context);
    if (!Paste(context.hWnd, context.DrawState, 0)) {
        return CommandResult::Done;
    }
    arrowCursor(context);
    return CommandResult::Done;
}

constexpr CommandEntry kCommands[] = {
    {command::kUndo, UndoCommand},
    {command::kCopy, copyOrCut<COPYAREA>},
    {command::kCut, copyOrCut<CUTAREA>},
    {command::kPaste, paste},
};

} // namespace

std::span<const CommandEntry> EditCommands()
{
    return kCommands;
}
