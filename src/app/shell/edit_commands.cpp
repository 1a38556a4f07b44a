// The Edit menu. Undo comes with the editor's strokes; until then it does nothing.
#include "app/editor/clipboard.h"
#include "app/files/design_commands.h"
#include "app/render/strip_dialog.h"
#include "app/shell/command_steps.h"
#include "app/shell/main_menu.h"

namespace {

using namespace command_steps;

CommandResult generateStrip(CommandContext& context)
{
    if (!GenerateStrip(context.hWnd, context.DrawState, context.program.ghInstance)) {
        return CommandResult::Fatal;
    }
    fullBackup(context);
    toolReset(context);
    panelItemSet(context, 1);
    greyUndo(context);
    return CommandResult::Done;
}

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
    // The zoomed view greys Paste for a copy wider or higher than 100 cells; reached by its id
    // anyway, it does nothing.
    const DRAW_STATE& state = context.DrawState;
    if (state.DisplaySize == ZOOM_IN && (state.CopyPaste.CopyData.uWidth > 100 || state.CopyPaste.CopyData.uHeight > 100)) {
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
    {command::kCopy, copyOrCut<COPYAREA>},
    {command::kCut, copyOrCut<CUTAREA>},
    {command::kPaste, paste},
    {command::kResize, ResizeCommand},
    {command::kGenerateStrip, generateStrip},
};

} // namespace

std::span<const CommandEntry> EditMenuCommands()
{
    return kCommands;
}
