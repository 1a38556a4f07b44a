#pragma once
// The menu commands of the main window: each subsystem keeps a table of the commands it carries
// out (in its folder's *_commands.cpp), and the main window's dispatcher looks them up by command
// id. A handler does the command's steps and says whether a step failed fatally; the
// dispatcher then ends the program.
#include "app/common/program_state.h"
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

// Each subsystem's commands: design files (File menu, Edit > Resize), editor (Edit menu), views
// (View menu, Edit > Generate Strip), text styles and font, objects and paste modes, animation,
// algorithms and help. A new subsystem adds its table here and to the dispatcher's list.
std::span<const CommandEntry> FileCommands();
std::span<const CommandEntry> EditCommands();
std::span<const CommandEntry> ViewCommands();
std::span<const CommandEntry> TextCommands();
std::span<const CommandEntry> ObjectCommands();
std::span<const CommandEntry> AnimationCommands();
std::span<const CommandEntry> PrintCommands();
std::span<const CommandEntry> AlgorithmCommands();
std::span<const CommandEntry> HelpCommands();

// Runs the command with this id; an id without a command does nothing. Fatal when a step failed
// fatally (its failure has been reported).
CommandResult RunCommand(HWND hWnd, ProgramState& program, WORD id);
