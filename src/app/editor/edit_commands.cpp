// The Edit menu's own commands: Undo here; Copy, Cut and Paste come with the areas. Resize lives
// with the design files and Generate Strip with the views, each in its subsystem's table.
#include "app/common/command_ids.h"
#include "app/common/commands.h"
#include "app/editor/undo_command.h"

namespace {

constexpr CommandEntry kCommands[] = {
    {command::kUndo, UndoCommand},
};

}  // namespace

std::span<const CommandEntry> EditCommands()
{
    return kCommands;
}
