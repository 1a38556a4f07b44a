// The printing commands of the File menu: Print and Printer Setup.
#include "print_job.h"

#include "app/common/command_ids.h"
#include "app/common/command_steps.h"
#include "app/common/commands.h"

namespace {

using namespace command_steps;

// Print: the size dialog, then the job with its Printing window. A floating area is put down
// first, so the print shows the design as the screen does.
CommandResult print(CommandContext& context)
{
    dropFloatingArea(context);
    hourglass(context);
    ProgramState& program = context.program;
    const int printed = PrintThreeDim(context.hWnd, context.DrawState, program.hDevNames, program.hDevMode,
                                      program.ghInstance, program.lpzFileName);
    toolReset(context);
    return fatalUnless(printed);
}

CommandResult printerSetup(CommandContext& context)
{
    return fatalUnless(PrinterSetup(context.hWnd, context.program.hDevNames, context.program.hDevMode, PD_PRINTSETUP));
}

constexpr CommandEntry kCommands[] = {
    {command::kPrint, print},
    {command::kPrinterSetup, printerSetup},
};

} // namespace

std::span<const CommandEntry> PrintCommands()
{
    return kCommands;
}
