#pragma once
// The View menu's viewing aids: "Full &View", "Zoom &In", "Zoom &Out", "Set Display &Focus..." and
// "Grid...".
#include "app/common/commands.h"

CommandResult FullViewCommand(CommandContext& context);
CommandResult ZoomInCommand(CommandContext& context);
CommandResult ZoomOutCommand(CommandContext& context);
CommandResult DisplayFocusCommand(CommandContext& context);
CommandResult GridCommand(CommandContext& context);
