#pragma once
// The menu commands of the design files: "&New File...", "&Open File...", "&Save", "Save &As..."
// and "&Resize...", and the unsaved-changes question that Exit and closing the main window ask.
#include "app/common/commands.h"

CommandResult NewFileCommand(CommandContext& context);
CommandResult OpenFileCommand(CommandContext& context);
// "Import &Depth Picture...": a picture's grey replaces the depth map (depth_picture_import.h).
CommandResult ImportDepthPictureCommand(CommandContext& context);
CommandResult SaveCommand(CommandContext& context);
CommandResult SaveAsCommand(CommandContext& context);
CommandResult ResizeCommand(CommandContext& context);

// Asks whether to save a changed design before the program ends (AskToSaveChanges for the
// program's design). 1 go on, 0 stay, -1 after a memory failure.
int AskToSaveBeforeClosing(HWND hWnd, ProgramState& program);
