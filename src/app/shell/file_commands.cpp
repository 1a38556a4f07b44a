// The File menu. Import Bitmap comes with bitmap import; until then it does nothing.
#include "app/files/design_commands.h"
#include "app/print/print_job.h"
#include "app/shell/command_steps.h"
#include "app/shell/main_menu.h"

namespace {

using namespace command_steps;

// Exit asks first; on Yes the program ends through the main window's destruction.
CommandResult exitProgram(CommandContext& context)
{
    toolReset(context);
    if (const int goOn = AskToSaveBeforeClosing(context.hWnd, context.program); goOn != 1) {
        return goOn < 0 ? CommandResult::Fatal : CommandResult::Done;
    }
    if (MessageBox(context.hWnd, "\nExit the RDW program?", "Exit Window", MB_YESNO | MB_ICONQUESTION) !=
        IDYES) {
        return CommandResult::Done;
    }
    // The settings file is written here once it exists.
    context.DrawState.bModified = 0;
    context.DrawState.bAnimateModified = 0;
    DestroyWindow(context.hWnd);
    return CommandResult::Done;
}

// Print: the size dialog, then the job with its Printing window.
CommandResult print(CommandContext& context)
{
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
    {command::kNewFile, NewFileCommand},
    {command::kOpenFile, OpenFileCommand},
    {command::kSave, SaveCommand},
    {command::kSaveAs, SaveAsCommand},
    {command::kPrint, print},
    {command::kPrinterSetup, printerSetup},
    {command::kExit, exitProgram},
};

} // namespace

std::span<const CommandEntry> FileMenuCommands()
{
    return kCommands;
}
