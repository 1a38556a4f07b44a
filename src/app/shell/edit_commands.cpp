// The Edit menu. Copy, Cut and Paste come with the areas; until then they do nothing.
#include "app/editor/undo_command.h"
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

constexpr CommandEntry kCommands[] = {
    {command::kUndo, UndoCommand},
    {command::kResize, ResizeCommand},
    {command::kGenerateStrip, generateStrip},
};

} // namespace

std::span<const CommandEntry> EditMenuCommands()
{
    return kCommands;
}
