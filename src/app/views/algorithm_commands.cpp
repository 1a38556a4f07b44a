// The Algorithms menu: how the stereogram fills what one eye cannot see.
#include "app/views/views.h"
#include "app/common/command_steps.h"
#include "app/common/command_ids.h"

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

std::span<const CommandEntry> AlgorithmCommands()
{
    return kCommands;
}
