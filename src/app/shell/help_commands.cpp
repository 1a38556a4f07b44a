// The Help menu: the help pages, About, and the free-memory report.
#include "app/common/command_steps.h"
#include "app/common/command_ids.h"
#include "app/shell/memory_report.h"

#include <string>

namespace {

using namespace command_steps;

// A help page that cannot be shown is reported; the program goes on without it.
void openHelp(CommandContext& context, UINT helpCommand)
{
    const char* helpFile = context.program.lpzHelpFileName;
    if (!WinHelp(context.hWnd, helpFile, helpCommand, 0)) {
        // The name is appended as a C string, so lpzHelpFileName must not be null when WinHelp
        // fails.
        const std::string text = std::string("Can't open the help file\n") + helpFile;
        MessageBox(context.hWnd, text.c_str(), "File Error", MB_OK | MB_ICONSTOP);
    }
}

CommandResult rdwHelp(CommandContext& context)
{
    // openHelp returns nothing, so the tool reset and the Done result follow whether or not the
    // help page opened.
    openHelp(context, HELP_INDEX);
    toolReset(context);
    return CommandResult::Done;
}

CommandResult usingHelp(CommandContext& context)
{
    // HELP_HELPONHELP asks for the instructions on using Windows Help itself, not for the
    // program's own pages.
    openHelp(context, HELP_HELPONHELP);
    toolReset(context);
    return CommandResult::Done;
}

CommandResult about(CommandContext& context)
{
    MessageBox(context.hWnd, "Relivographic Depth Workshop", "About Relivographic Depth Workshop",
               MB_OK | MB_ICONINFORMATION);
    return CommandResult::Done;
}

CommandResult printMemory(CommandContext& context)
{
    PrintMemory(context.hWnd);
    return CommandResult::Done;
}

// RunCommand finds handlers by id through these rows, so a new handler stays unreachable until it
// has one.
constexpr CommandEntry kCommands[] = {
    {command::kRdwHelp, rdwHelp},
    {command::kUsingHelp, usingHelp},
    {command::kAbout, about},
    {command::kPrintMemory, printMemory},
};

} // namespace

std::span<const CommandEntry> HelpCommands()
{
    // The array has static storage, so the returned span stays valid after the call.
    return kCommands;
}
