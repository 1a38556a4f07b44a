// The File menu. Import Bitmap is in the Objects table (the picture is pasted as an object), Print
// and Printer Setup in the print table.
#include "app/common/animation_save.h"
#include "app/files/design_commands.h"
#include "app/common/command_steps.h"
#include "app/common/command_ids.h"
#include "app/common/settings_save.h"

namespace {

using namespace command_steps;

// Exit asks first; on Yes the program ends through the main window's destruction.
CommandResult exitProgram(CommandContext& context)
{
    toolReset(context);
    if (const int goOn = AskToSaveBeforeClosing(context.hWnd, context.program); goOn != 1) {
        return goOn < 0 ? CommandResult::Fatal : CommandResult::Done;
    }
    if (const int goOn = AskToSaveAnimation(context.hWnd, context.DrawState, "exiting"); goOn != 1) {
        return goOn < 0 ? CommandResult::Fatal : CommandResult::Done;
    }
    if (MessageBox(context.hWnd, "\nExit the RDW program?", "Exit Window", MB_YESNO | MB_ICONQUESTION) !=
        IDYES) {
        return CommandResult::Done;
    }
    // A settings file that cannot be written has been reported; the exit goes on.
    SaveInit(context.hWnd, context.DrawState, context.program.lpzInitFileName);
    context.DrawState.bModified = 0;
    context.DrawState.bAnimateModified = 0;
    DestroyWindow(context.hWnd);
    return CommandResult::Done;
}

constexpr CommandEntry kCommands[] = {
    {command::kNewFile, NewFileCommand},
    {command::kOpenFile, OpenFileCommand},
    {command::kImportDepthPicture, ImportDepthPictureCommand},
    {command::kSave, SaveCommand},
    {command::kSaveAs, SaveAsCommand},
    {command::kExit, exitProgram},
    {command::kResize, ResizeCommand},
};

} // namespace

std::span<const CommandEntry> FileCommands()
{
    return kCommands;
}
