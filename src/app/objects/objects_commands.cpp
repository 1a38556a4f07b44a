// The Objects menu: flipping, rotating, inverting and re-heighting a floating area, and the paste
// mode (exactly one of Brush, Knife and Replace) with which areas are dropped. The object commands
// come with the object buttons; until then they do nothing.
#include "app/common/command_ids.h"
#include "app/common/command_steps.h"
#include "app/editor/area.h"
#include "app/editor/change_height_dialog.h"

namespace {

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
