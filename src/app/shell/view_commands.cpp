// The View menu: the three views, and the viewing aids (Full View, Zoom, Display Focus, Grid).
#include "app/render/views.h"
#include "app/shell/command_steps.h"
#include "app/shell/main_menu.h"
#include "app/view/view_aid_commands.h"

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

constexpr CommandEntry kCommands[] = {
    {command::kThreeDStrip, threeDStrip},
    {command::kAsTwoDimensions, asTwoDimensions},
    {command::kAsThreeDimensions, asThreeDimensions},
    {command::kFullView, FullViewCommand},
    {command::kZoomIn, ZoomInCommand},
    {command::kZoomOut, ZoomOutCommand},
    {command::kSetDisplayFocus, DisplayFocusCommand},
    {command::kGrid, GridCommand},
};

} // namespace

std::span<const CommandEntry> ViewMenuCommands()
{
    return kCommands;
}
