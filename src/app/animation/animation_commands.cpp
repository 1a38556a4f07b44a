// The Animation menu: commands 70 to 78.
#include "app/animation/animation_document.h"
#include "app/animation/frame_list_dialog.h"
#include "app/animation/play_style_dialog.h"
#include "app/animation/playback.h"
#include "app/common/command_steps.h"
#include "app/common/command_ids.h"

namespace {

using command_steps::fatalUnless;

// The functions in animation_document.cpp answer 0 for a fatal failure and 1 for everything else,
// a cancelled dialog or a reported file error included. Handing that answer to fatalUnless
// therefore lets a command the user gave up count as an ordinary end.
CommandResult newAnimation(CommandContext& c) { return fatalUnless(NEWANIMATE(c.hWnd, c.DrawState)); }
CommandResult loadAnimation(CommandContext& c)
{
    return fatalUnless(LOADANIMATE(c.hWnd, c.DrawState, c.program.ghInstance));
}
CommandResult saveAnimation(CommandContext& c) { return fatalUnless(SAVEANIMATE(c.hWnd, c.DrawState)); }
CommandResult saveAnimationAs(CommandContext& c)
{
    return fatalUnless(SAVEANIMATEAS(c.hWnd, c.DrawState, c.program.ghInstance));
}
CommandResult showFrames(CommandContext& c) { return fatalUnless(SHOWFRAMES(c.hWnd, c.DrawState, c.program.ghInstance)); }
CommandResult addFrame(CommandContext& c) { return fatalUnless(ADDFRAME(c.hWnd, c.DrawState, c.program.ghInstance)); }
CommandResult deleteFrame(CommandContext& c)
{
    return fatalUnless(DELETEFRAME(c.hWnd, c.DrawState, c.program.ghInstance));
}
CommandResult playStyle(CommandContext& c) { return fatalUnless(GETPLAYSTYLE(c.hWnd, c.DrawState, c.program.ghInstance)); }
CommandResult runAnimation(CommandContext& c) { return fatalUnless(RUNANIMATE(c.hWnd, c.DrawState, c.program.ghInstance)); }

// A new command needs a handler above and an entry here that pairs it with its menu id. An id
// without an entry is not offered to whoever walks the span.
constexpr CommandEntry kCommands[] = {
    {command::kNewAnimation, newAnimation}, {command::kLoadAnimation, loadAnimation},
    {command::kSaveAnimation, saveAnimation}, {command::kSaveAnimationAs, saveAnimationAs},
    {command::kShowFrames, showFrames},     {command::kAddFrame, addFrame},
    {command::kDeleteFrame, deleteFrame},   {command::kPlayStyle, playStyle},
    {command::kRunAnimation, runAnimation},
};

}  // namespace

// The span refers to the constexpr table, which has static storage, so it stays valid after the
// return and nobody has to free it.
std::span<const CommandEntry> AnimationCommands()
{
    return kCommands;
}
