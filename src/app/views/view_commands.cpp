// The view commands: the three views, the viewing aids (Full View, Zoom, Display Focus, Grid)
// and Edit > Generate Strip, which makes the strip the strip view shows.
#include "app/views/views.h"
#include "app/common/command_steps.h"
#include "app/common/command_ids.h"
#include "app/views/strip_dialog.h"
#include "app/views/view_aid_commands.h"

namespace {

using namespace command_steps;

// The strip and depth views replace the edited matrix as a whole, so each takes a full backup
// and tells the panel which items its third picker shows.
CommandResult showEditableView(CommandContext& context, int (*draw)(HWND, DRAW_STATE&), WPARAM stripItems)
{
    hourglass(context);
    if (!draw(context.hWnd, context.DrawState)) {
        return CommandResult::Fatal;
    }
    fullBackup(context);
    toolReset(context);
    panelItemSet(context, stripItems);
    greyUndo(context);
    return CommandResult::Done;
}

CommandResult threeDStrip(CommandContext& context)
{
    return showEditableView(context, DrawRandom, 1);
}

CommandResult asTwoDimensions(CommandContext& context)
{
    return showEditableView(context, DrawTwoDim, 0);
}

CommandResult asThreeDimensions(CommandContext& context)
{
    hourglass(context);
    if (!DrawThreeDim(context.hWnd, context.DrawState)) {
        return CommandResult::Fatal;
    }
    toolReset(context);
    greyUndo(context);
    return CommandResult::Done;
}

// A new strip replaces the strip matrix as a whole, so it takes a full backup and the panel's
// third picker shows colours.
CommandResult generateStrip(CommandContext& context)
{
    if (!GenerateStrip(context.hWnd, context.DrawState, context.program.ghInstance)) {
        return CommandResult::Fatal;
    }
    fullBackup(context);
    toolReset(context);
    panelItemSet(context, 1);
    greyUndo(context);
    return CommandResult::Done;
}

constexpr CommandEntry kCommands[] = {
    {command::kThreeDStrip, threeDStrip},
    {command::kAsTwoDimensions, asTwoDimensions},
    {command::kAsThreeDimensions, asThreeDimensions},
    {command::kFullView, FullViewCommand},
    {command::kZoomIn, ZoomInCommand},
    {command::kZoomOut, ZoomOutCommand},
    {command::kSetDisplayFocus, DisplayFocusCommand},
    {command::kGrid, GridCommand},
    {command::kGuideDots, GuideDotsCommand},
    {command::kGenerateStrip, generateStrip},
};

} // namespace

std::span<const CommandEntry> ViewCommands()
{
    return kCommands;
}
