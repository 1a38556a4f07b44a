// The Algorithms menu: how the stereogram fills what one eye cannot see.
#include "app/render/views.h"
#include "app/shell/command_steps.h"
#include "app/shell/main_menu.h"

namespace {

using command_steps::fatalUnless;

CommandResult noShadowing(CommandContext& context)
{
    return fatalUnless(SetAlgorithm(context.hWnd, context.DrawState, NO_SHADOW));
}

CommandResult smoothBackground(CommandContext& context)
{
    return fatalUnless(SetAlgorithm(context.hWnd, context.DrawState, SMOOTH_BACK));
}

constexpr CommandEntry kCommands[] = {
    {command::kNoShadowing, noShadowing},
    {command::kSmoothBackground, smoothBackground},
};

} // namespace

std::span<const CommandEntry> AlgorithmsMenuCommands()
{
    return kCommands;
}
