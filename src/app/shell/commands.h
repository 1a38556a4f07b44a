#pragma once
// The menu commands of the main window: one table per menu (in <menu>_commands.cpp), looked up by
// command id. A handler does the command's steps and says whether a step failed fatally; the
// dispatcher then ends the program.
#include "app/shell/program_state.h"
#include "win16.h"

#include <span>

struct CommandContext {
    HWND hWnd; // the main window
    ProgramState& program;
    DRAW_STATE& DrawState;
};

enum class CommandResult { Done, Fatal };

using CommandHandler = CommandResult (*)(CommandContext& context);

struct CommandEntry {
    WORD id;
    CommandHandler handler;
};

// The commands of each menu.
std::span<const CommandEntry> FileMenuCommands();
std::span<const CommandEntry> EditMenuCommands();
std::span<const CommandEntry> ViewMenuCommands();
std::span<const CommandEntry> TextMenuCommands();
std::span<const CommandEntry> ObjectsMenuCommands();
std::span<const CommandEntry> AnimationMenuCommands();
std::span<const CommandEntry> AlgorithmsMenuCommands();
std::span<const CommandEntry> HelpMenuCommands();

// Runs the command with this id; an id without a command does nothing. Fatal when a step failed
// fatally (its failure has been reported).
CommandResult RunCommand(HWND hWnd, ProgramState& program, WORD id);
