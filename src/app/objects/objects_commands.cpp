// The Objects menu: the paste mode (exactly one of Brush, Knife and Replace). The object and area
// commands come with the object buttons and the area selection; until then they do nothing.
#include "app/common/command_steps.h"
#include "app/common/command_ids.h"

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

constexpr CommandEntry kCommands[] = {
    {command::kBrush, choosePasteMode<command::kBrush>},
    {command::kKnife, choosePasteMode<command::kKnife>},
    {command::kReplace, choosePasteMode<command::kReplace>},
};

} // namespace

std::span<const CommandEntry> ObjectCommands()
{
    return kCommands;
}
