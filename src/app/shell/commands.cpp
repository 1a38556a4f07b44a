#include "commands.h"

#include <array>

namespace {

using MenuCommands = std::span<const CommandEntry> (*)();

constexpr std::array<MenuCommands, 8> kMenus = {
    FileMenuCommands,    EditMenuCommands,       ViewMenuCommands, TextMenuCommands,
    ObjectsMenuCommands, AnimationMenuCommands, AlgorithmsMenuCommands, HelpMenuCommands,
};

CommandHandler findCommand(WORD id)
{
    for (MenuCommands menu : kMenus) {
        for (const CommandEntry& entry : menu()) {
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
        return CommandResult::Done;
    }
    CommandContext context{hWnd, program, program.DrawState};
    return handler(context);
}
