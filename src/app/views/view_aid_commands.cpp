/*
 * Carries out the viewing aids on the shared DrawState and answers Done or Fatal. A zoom that does
 * not fit the present display counts as Done and is not attempted. The focus, grid and guide dot
 * commands redraw through DrawUpdate only when the view on screen is one they affect. The zoom,
 * focus and grid commands end by resetting the tool.
 */
#include "view_aid_commands.h"

#include "app/views/views.h"
#include "app/common/command_ids.h"
#include "app/common/command_steps.h"
#include "app/common/user_preferences.h"
#include "app/views/focus_dialog.h"
#include "app/views/full_view.h"
#include "app/views/grid_dialog.h"
#include "app/views/zoom.h"
#include "engine/render/two_dim_view.h"

namespace {

using namespace command_steps;

void removePendingClicks(HWND window)
{
    MSG message;
    // The filter takes left-button presses only, leaving other messages queued, and the loop ends
    // when none is left.
    while (PeekMessage(&message, window, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE)) {
    }
}

bool editableViewShown(const DRAW_STATE& DrawState)
{
    return DrawState.Display == TWOD_BM || DrawState.Display == STRIP_BM;
}

} // namespace

CommandResult FullViewCommand(CommandContext& context)
{
    // FullView runs only from the normal size; in a zoomed display the test stops before the call.
    if (context.DrawState.DisplaySize == NORMAL &&
        !FullView(context.hWnd, context.DrawState, context.program.ghInstance)) {
        return CommandResult::Fatal;
    }
    // The click that ended the full view is not a click in the main window.
    removePendingClicks(context.hWnd);
    return CommandResult::Done;
}

CommandResult ZoomInCommand(CommandContext& context)
{
    if (context.DrawState.DisplaySize != NORMAL || !editableViewShown(context.DrawState)) {
        return CommandResult::Done;
    }
    // The tool is reset before the user places the band and again afterwards. ZoomIn also returns
    // success for a cancelled band, so the second reset covers that case too.
    toolReset(context);
    if (!ZoomIn(context.hWnd, context.DrawState)) {
        return CommandResult::Fatal;
    }
    toolReset(context);
    return CommandResult::Done;
}

CommandResult ZoomOutCommand(CommandContext& context)
{
    if (context.DrawState.DisplaySize != ZOOM_IN) {
        return CommandResult::Done;
    }
    if (!ZoomOut(context.hWnd, context.DrawState)) {
        return CommandResult::Fatal;
    }
    toolReset(context);
    return CommandResult::Done;
}

CommandResult DisplayFocusCommand(CommandContext& context)
{
    DRAW_STATE& state = context.DrawState;
    const int changed = SetFocus(context.hWnd, context.program.ghInstance, state);
    if (changed < 0) {
        return CommandResult::Fatal;
    }
    // SetFocus gives a negative number on failure and 1 for a change. The colour map is refilled
    // before the redraw so that the depth view is drawn after the new focus has reached it.
    if (changed == 1 && state.Display == TWOD_BM) {
        FillColorMap(state);
        if (!DrawUpdate(context.hWnd, state)) {
            return CommandResult::Fatal;
        }
    }
    toolReset(context);
    return CommandResult::Done;
}

CommandResult GridCommand(CommandContext& context)
{
    DRAW_STATE& state = context.DrawState;
    // The order of the tests matters: DrawUpdate runs only after ShowGrid returned 1 over a depth
    // or strip view. Other results go straight to the tool reset.
    if (ShowGrid(context.hWnd, state, context.program.ghInstance) == 1 && editableViewShown(state) &&
        !DrawUpdate(context.hWnd, state)) {
        return CommandResult::Fatal;
    }
    toolReset(context);
    return CommandResult::Done;
}

CommandResult GuideDotsCommand(CommandContext& context)
{
    DRAW_STATE& state = context.DrawState;
    // Whatever nonzero value the flag held, it is now exactly 0 or 1.
    state.bGuideDots = state.bGuideDots ? 0 : 1;
    CheckMenuItem(state.hMenu, command::kGuideDots, MF_BYCOMMAND | (state.bGuideDots ? MF_CHECKED : MF_UNCHECKED));
    // A choice that could not be kept for the next run (said in a message) still holds for this one.
    SaveGuideDotsPreference(context.hWnd, state.bGuideDots != 0);
    if (state.Display == RELIVO_BM && !DrawUpdate(context.hWnd, state)) {
        return CommandResult::Fatal;
    }
    return CommandResult::Done;
}
