/*
 * Carries out the commands that replace, save or resize the design, and asks about unsaved changes
 * before the program closes. New, Open and Import put down a floating area and ask first; a
 * negative answer ends as Fatal, 0 leaves the design alone, and otherwise they go on to replace
 * it. A replaced design goes through showNewDesign, which redraws it, renews the backup and greys
 * Undo. The commands share the file name, bModified and bNameOnlyOffered; while the last is true,
 * Save asks for a name instead of writing directly.
 */
#include "design_commands.h"

#include "app/files/depth_picture_import.h"
#include "app/files/design_files.h"
#include "app/files/resize_dialog.h"
#include "app/views/views.h"
#include "app/common/command_steps.h"
#include "app/views/zoom.h"

#include <cstring>

namespace {

using namespace command_steps;

// The area floating is put down before the question about unsaved changes, so it stays with the
// design it was selected in (and is saved with it) and never lands in the next one opened.
int askToSave(CommandContext& context)
{
    dropFloatingArea(context);
    // After Yes the answer is that of the save itself. A Save As that is cancelled, or that writes
    // a stereogram bitmap, gives 0, so the waiting command stops and the unsaved design stays
    // open.
    return AskToSaveChanges(context.hWnd, context.DrawState, context.program.lpzFileName,
                            context.program.ghInstance, context.program.bNameOnlyOffered);
}

// A design replaced as a whole is shown afresh; nothing of it can be undone.
CommandResult showNewDesign(CommandContext& context)
{
    DRAW_STATE& state = context.DrawState;
    if (state.hScreen) {
        SetWindowText(state.hScreen, context.program.lpzFileName);
    }
    // Import relies on this happening here: it sets the flag again after the call, since its
    // design is in no file yet.
    state.bModified = 0;
    // Must precede the drawing: the new design may be smaller than the old one, leaving the zoom
    // origin outside it.
    KeepZoomOriginInside(state);
    if (!DrawUpdate(context.hWnd, state)) {
        return CommandResult::Fatal;
    }
    // Undo swaps the design with its backup, so the backup has to be renewed from the new design;
    // otherwise it would still hold cells of the previous one.
    fullBackup(context);
    greyUndo(context);
    return CommandResult::Done;
}

// Resets the tool for commands that finished, including those the user cancelled, and passes a
// Fatal result through without touching anything.
CommandResult withToolReset(CommandContext& context, CommandResult result)
{
    if (result == CommandResult::Done) {
        toolReset(context);
    }
    return result;
}

} // namespace

CommandResult NewFileCommand(CommandContext& context)
{
    const int goOn = askToSave(context);
    if (goOn < 0) {
        return CommandResult::Fatal;
    }
    if (goOn == 0) {
        return withToolReset(context, CommandResult::Done);
    }
    const int chosen = GetDimensions(context.hWnd, context.DrawState, context.program.ghInstance);
    if (chosen < 0) {
        return CommandResult::Fatal;
    }
    if (chosen == 0) {
        return withToolReset(context, CommandResult::Done);
    }
    // GetDimensions is shared with Resize and only settles the size; clearing the heights is what
    // makes the design new. It has to follow the sizing, so that the whole of the new matrix is
    // cleared.
    context.DrawState.RelivoData->fill(0);
    // One of the names IsDefaultDesignName recognises, so the first Save asks for a real one.
    std::strcpy(context.program.lpzFileName, "noname.dat");
    context.program.bNameOnlyOffered = false;
    return withToolReset(context, showNewDesign(context));
}

CommandResult OpenFileCommand(CommandContext& context)
{
    const int goOn = askToSave(context);
    if (goOn < 0) {
        return CommandResult::Fatal;
    }
    if (goOn == 0) {
        return withToolReset(context, CommandResult::Done);
    }
    const int loaded =
        LoadFile(context.hWnd, context.DrawState, context.program.lpzFileName, context.program.ghInstance, 0);
    if (loaded < 0) {
        return CommandResult::Fatal;
    }
    // After 0 the old design is still the current one, so its name and its flag must stay
    // together.
    if (loaded == 1) {
        context.program.bNameOnlyOffered = false;
    }
    return withToolReset(context, loaded == 1 ? showNewDesign(context) : CommandResult::Done);
}

// As New, the question about unsaved changes comes first; the imported design then counts as
// changed, since no file holds it yet.
CommandResult ImportDepthPictureCommand(CommandContext& context)
{
    const int goOn = askToSave(context);
    if (goOn < 0) {
        return CommandResult::Fatal;
    }
    if (goOn == 0) {
        return withToolReset(context, CommandResult::Done);
    }
    const int imported = ImportDepthPictureFile(context.hWnd, context.DrawState, context.program.lpzFileName,
                                                context.program.ghInstance);
    if (imported < 0) {
        return CommandResult::Fatal;
    }
    if (imported == 0) {
        return withToolReset(context, CommandResult::Done);
    }
    // The name was derived from the picture's path and never confirmed. With the flag set, Save
    // offers it in the dialog, where replacing an existing file of that name is asked about,
    // instead of writing over it.
    context.program.bNameOnlyOffered = true;
    const CommandResult shown = showNewDesign(context);
    // Has to come after showNewDesign, which clears the flag.
    context.DrawState.bModified = 1;
    return withToolReset(context, shown);
}

CommandResult SaveCommand(CommandContext& context)
{
    // Done before writing, so the file contains the floating cells at the place where they are put
    // down.
    dropFloatingArea(context);
    const int saved = SaveDesign(context.hWnd, context.DrawState, context.program.lpzFileName,
                                 context.program.ghInstance, context.program.bNameOnlyOffered);
    // 0 covers a cancelled dialog, a reported failure and a bitmap saved through Save As. In none
    // of these did the design get a confirmed name, so the flag stays.
    if (saved == 1) {
        context.program.bNameOnlyOffered = false;
    }
    return saved < 0 ? CommandResult::Fatal : CommandResult::Done;
}

CommandResult SaveAsCommand(CommandContext& context)
{
    dropFloatingArea(context);
    const int saved = SaveDesignAs(context.hWnd, context.DrawState, context.program.lpzFileName,
                                   context.program.ghInstance);
    if (saved == 1) {
        context.program.bNameOnlyOffered = false;
    }
    return saved < 0 ? CommandResult::Fatal : CommandResult::Done;
}

// Works on the current design, so there is no question about unsaved changes and the name is kept.
// When the dialog is cancelled only the tool is reset; after a new size the backup is renewed, as
// the old one belongs to the previous dimensions.
CommandResult ResizeCommand(CommandContext& context)
{
    const int chosen = GetDimensions(context.hWnd, context.DrawState, context.program.ghInstance);
    if (chosen < 0) {
        return CommandResult::Fatal;
    }
    hourglass(context);
    if (chosen == 1) {
        // Resize is offered only at normal size; reached while zoomed, the view still has a cell to show.
        KeepZoomOriginInside(context.DrawState);
        if (!DrawUpdate(context.hWnd, context.DrawState)) {
            return CommandResult::Fatal;
        }
        fullBackup(context);
        greyUndo(context);
    }
    toolReset(context);
    return CommandResult::Done;
}

int AskToSaveBeforeClosing(HWND hWnd, ProgramState& program)
{
    // Closing does not arrive as a menu command, so the context is put together here from the
    // program's own state.
    CommandContext context{hWnd, program, program.DrawState};
    return askToSave(context);
}
