#pragma once
// The View menu's viewing aids: "Full &View", "Zoom &In", "Zoom &Out", "Set Display &Focus...",
// "Grid..." and "&Guide Dots".
#include "app/common/commands.h"

CommandResult FullViewCommand(CommandContext& context);
CommandResult ZoomInCommand(CommandContext& context);
CommandResult ZoomOutCommand(CommandContext& context);
CommandResult DisplayFocusCommand(CommandContext& context);
CommandResult GridCommand(CommandContext& context);
// Turns the guide dots on or off, moves the check mark, keeps the choice for the next runs and
// redraws the stereogram when it is shown.
CommandResult GuideDotsCommand(CommandContext& context);
