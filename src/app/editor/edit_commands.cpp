// The Edit menu's own commands (Undo, Copy, Cut, Paste) come with the editor. Resize lives with
// the design files and Generate Strip with the views, each in its subsystem's table.
#include "app/common/commands.h"

std::span<const CommandEntry> EditCommands()
{
    return {};
}
