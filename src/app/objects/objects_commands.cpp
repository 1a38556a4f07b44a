// The Objects menu: pasting an object file, saving the floating area as one, adding objects to
// the object buttons and emptying a button; flipping, rotating, inverting and re-heighting a
// floating area, and the paste mode (exactly one of Brush, Knife and Replace) with which areas are
// dropped. Also File > Import Bitmap, which pastes a picture as a strip object.
#include "app/common/command_ids.h"
#include "app/common/command_steps.h"
#include "app/common/screen_protocol.h"
#include "app/editor/area.h"
#include "app/editor/change_height_dialog.h"
#include "app/editor/clipboard.h"
#include "app/files/design_files.h"
#include "app/files/file_dialog.h"
#include "app/objects/import_bitmap.h"
#include "app/objects/object_buttons.h"
#include "engine/files/design_file_writer.h"

#include <string>

namespace {

using namespace command_steps;

// The object in CopyPaste.ObjectData follows the mouse until a click places it, unless the view
// cannot take it. The object is released afterwards.
CommandResult placeLoadedObject(CommandContext& context)
{
    DRAW_STATE& state = context.DrawState;
    if (ObjectFitsView(context.hWnd, state) && Paste(context.hWnd, state, 1)) {
        arrowCursor(context);
    }
    state.CopyPaste.ObjectData.DeallocMatrix();
    return CommandResult::Done;
}

CommandResult pasteObject(CommandContext& context)
{
    toolReset(context);
    char name[kFileNameLength] = {};
    const int loaded = LoadFile(context.hWnd, context.DrawState, name, context.program.ghInstance, 1);
    arrowCursor(context);
    if (loaded < 0) {
        return CommandResult::Fatal;
    }
    if (loaded == 0) {
        return CommandResult::Done;
    }
    return placeLoadedObject(context);
}

CommandResult importBitmap(CommandContext& context)
{
    toolReset(context);
    const int imported = ImportBitmap(context.hWnd, context.DrawState, context.program.ghInstance);
    arrowCursor(context);
    if (imported < 0) {
        return CommandResult::Fatal;
    }
    if (imported == 0) {
        return CommandResult::Done;
    }
    return placeLoadedObject(context);
}

// The floating area as an object file of the view's kind: strip colours in the strip view,
// depths in the depth view. The area keeps floating.
CommandResult saveObject(CommandContext& context)
{
    const DRAW_STATE& state = context.DrawState;
    if (!state.CopyPaste.bAreaSelected) {
        return CommandResult::Done;
    }
    char chosen[kFileNameLength] = {};
    BOOL unusedSaveBitmap = 0;
    const int named =
        GetFileName(context.hWnd, chosen, context.program.ghInstance, "SAVEOBJECTFILE", FT_OBJECT, unusedSaveBitmap);
    if (named != 1) {
        return named < 0 ? CommandResult::Fatal : CommandResult::Done;
    }
    const std::string path = CheckedSavePath(context.hWnd, chosen, ".rdo");
    if (path.empty()) {
        return CommandResult::Done;
    }
    const int previousCursor = SetScreenCursorCode(context.program.ghScreen, kCursorHourglass);
    SaveObjectFile(context.hWnd, state.CopyPaste.AreaData, state.Display == TWOD_BM ? 0 : 1, path.c_str());
    SetScreenCursorCode(context.program.ghScreen, previousCursor);
    return CommandResult::Done;
}

CommandResult addObject(CommandContext& context)
{
    toolReset(context);
    DRAW_STATE& state = context.DrawState;
    if (ObjectPanelFull(state)) {
        MessageBox(context.hWnd, "You can't add an object to a full panel.\nUse Delete Object to free a button.",
                   "Panel Full", MB_OK | MB_ICONINFORMATION);
        return CommandResult::Done;
    }
    char name[kFileNameLength] = {};
    const int loaded = LoadFile(context.hWnd, state, name, context.program.ghInstance, 1);
    arrowCursor(context);
    if (loaded < 0) {
        return CommandResult::Fatal;
    }
    if (loaded == 1) {
        ADDOBJECT(context.hWnd, state, name);
    }
    state.CopyPaste.ObjectData.DeallocMatrix();
    return CommandResult::Done;
}

CommandResult deleteObject(CommandContext& context)
{
    toolReset(context);
    DELETEOBJECT(context.hWnd, context.DrawState);
    return CommandResult::Done;
}

// Choosing a mode twice keeps it: these are not toggles.
template <WORD Id> CommandResult choosePasteMode(CommandContext& context)
{
    COPY_PASTE& paste = context.DrawState.CopyPaste;
    paste.bBrush = Id == command::kBrush ? 1 : 0;
    paste.bKnife = Id == command::kKnife ? 1 : 0;
    paste.bReplace = Id == command::kReplace ? 1 : 0;
    for (WORD item : {command::kBrush, command::kKnife, command::kReplace}) {
        CheckMenuItem(context.DrawState.hMenu, item, item == Id ? MF_CHECKED : MF_UNCHECKED);
    }
    return CommandResult::Done;
}

// Reached by their ids with no area floating (their items are grey then), they do nothing.
template <WORD Id> CommandResult transformArea(CommandContext& context)
{
    if (!context.DrawState.CopyPaste.bAreaSelected) {
        return CommandResult::Done;
    }
    return command_steps::fatalUnless(FLIPROTATEORINVERTAREA(context.hWnd, context.DrawState, Id));
}

// The heights of strip colours mean nothing, so the height change works in the depth view only.
CommandResult changeHeight(CommandContext& context)
{
    DRAW_STATE& state = context.DrawState;
    if (!state.CopyPaste.bAreaSelected || state.Display != TWOD_BM) {
        return CommandResult::Done;
    }
    return command_steps::fatalUnless(ChangeAreaHeight(context.hWnd, state, context.program.ghInstance));
}

constexpr CommandEntry kCommands[] = {
    {command::kImportBitmap, importBitmap},
    {command::kPasteObject, pasteObject},
    {command::kSaveObject, saveObject},
    {command::kAddObject, addObject},
    {command::kDeleteObject, deleteObject},
    {command::kFlipVertically, transformArea<command::kFlipVertically>},
    {command::kFlipHorizontally, transformArea<command::kFlipHorizontally>},
    {command::kRotateLeft, transformArea<command::kRotateLeft>},
    {command::kRotateRight, transformArea<command::kRotateRight>},
    {command::kInvert, transformArea<command::kInvert>},
    {command::kChangeHeight, changeHeight},
    {command::kBrush, choosePasteMode<command::kBrush>},
    {command::kKnife, choosePasteMode<command::kKnife>},
    {command::kReplace, choosePasteMode<command::kReplace>},
};

} // namespace

std::span<const CommandEntry> ObjectCommands()
{
    return kCommands;
}
