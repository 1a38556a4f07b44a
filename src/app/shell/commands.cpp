/*
 * Turns a command id into work: the subsystems' tables are searched in turn, and the handler found
 * runs on a context built from the program state.
 */
#include "app/common/commands.h"

#include <array>

namespace {

using CommandTable = std::span<const CommandEntry> (*)();

// Each subsystem's table of the commands it carries out.
constexpr std::array<CommandTable, 9> kTables = {
    FileCommands,   EditCommands,      ViewCommands,      TextCommands,     ObjectCommands,
    PrintCommands,  AnimationCommands, AlgorithmCommands, HelpCommands,
};

// The first match in kTables order wins, so an id listed twice runs the earlier table's handler.
CommandHandler findCommand(WORD id)
{
    for (CommandTable table : kTables) {
        for (const CommandEntry& entry : table()) {
            if (entry.id == id) {
                return entry.handler;
            }
        }
    }
    return nullptr;
}

} // namespace

CommandResult RunCommand(HWND hWnd, ProgramState& program, WORD id)
{
    const CommandHandler handler = findCommand(id);
    if (!handler) {
        // Fatal would make the main window destroy itself.
        return CommandResult::Done;
    }
    CommandContext context{hWnd, program, program.DrawState};
    return handler(context);
}
