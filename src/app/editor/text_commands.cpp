// The Text menu: the seven style toggles of the text tool, each with its check mark (Rounded and
// Angled exclude each other), and the font dialog, after which an open caret takes the new size.
#include "app/common/command_ids.h"
#include "app/common/command_steps.h"
#include "app/editor/font_dialog.h"
#include "app/editor/text_tool.h"

namespace {

// Flips a style flag and shows it on its item; returns the new value.
BOOL toggle(CommandContext& context, BOOL& flag, WORD id)
{
    flag = flag ? 0 : 1;
    CheckMenuItem(context.DrawState.hMenu, id, flag ? MF_CHECKED : MF_UNCHECKED);
    return flag;
}

template <BOOL TEXT_ATTR::*Flag, WORD Id> CommandResult toggleStyle(CommandContext& context)
{
    toggle(context, context.DrawState.TextAttr.*Flag, Id);
    return CommandResult::Done;
}

// Turning one of Rounded and Angled on turns the other off.
template <BOOL TEXT_ATTR::*Flag, WORD Id, BOOL TEXT_ATTR::*Other, WORD OtherId>
CommandResult toggleExclusiveStyle(CommandContext& context)
{
    TEXT_ATTR& text = context.DrawState.TextAttr;
    if (toggle(context, text.*Flag, Id) && text.*Other) {
        text.*Other = 0;
        CheckMenuItem(context.DrawState.hMenu, OtherId, MF_UNCHECKED);
    }
    return CommandResult::Done;
}

// The font dialog's failures are reported inside it and are never fatal; a caret that cannot be
// loaded for the new size is.
CommandResult chooseFont(CommandContext& context)
{
    if (GetFont(context.hWnd, context.DrawState) && !UpdateCaret(context.hWnd, context.DrawState)) {
        return CommandResult::Fatal;
    }
    return CommandResult::Done;
}

using namespace command;

constexpr CommandEntry kCommands[] = {
    {kItalic, toggleStyle<&TEXT_ATTR::bItalic, kItalic>},
    {kBold, toggleStyle<&TEXT_ATTR::bBold, kBold>},
    {kUnderline, toggleStyle<&TEXT_ATTR::bUnderline, kUnderline>},
    {kStrikeOut, toggleStyle<&TEXT_ATTR::bStrikeOut, kStrikeOut>},
    {kReverseVideo, toggleStyle<&TEXT_ATTR::bReverse, kReverseVideo>},
    {kRounded, toggleExclusiveStyle<&TEXT_ATTR::bRounded, kRounded, &TEXT_ATTR::bAngled, kAngled>},
    {kAngled, toggleExclusiveStyle<&TEXT_ATTR::bAngled, kAngled, &TEXT_ATTR::bRounded, kRounded>},
    {kFont, chooseFont},
};

} // namespace

std::span<const CommandEntry> TextCommands()
{
    return kCommands;
}
