// relivo-cli animate: an animation file (.rda) as an animated GIF.
#include "animated_gif.h"
#include "cli_args.h"
#include "commands.h"

#include "core/message_box.h"
#include "engine/files/design_file_writer.h"

#include <map>

namespace {

// The keys are the words --style accepts, matched exactly and in lower case; the error text in
// runAnimate and the help text list them again and have to change with this map.
const std::map<std::string, PLAY_STYLE> kStyles = {{"forward", FORWARD},
                                                   {"backward", BACKWARD},
                                                   {"back-and-forth", BACK_AND_FORTH},
                                                   {"forward-loop", FORWARD_LOOP},
                                                   {"backward-loop", BACKWARD_LOOP}};

void reportError(const std::string& text, const char* caption)
{
    MessageBox(HWND{}, text.c_str(), caption, MB_OK | MB_ICONSTOP);
}

// Checks all arguments before opening the animation, then builds the whole GIF in memory and
// writes it last. A bad option or an unreadable frame therefore returns before the output file is
// touched.
int runAnimate(const std::vector<std::string>& args)
{
    CommandLine line;
    if (auto error = parseCommandLine(args, {"--speed", "--style"}, {}, line)) {
        return usageError(kAnimateCommand, *error);
    }
    if (line.positional.size() != 2) {
        return usageError(kAnimateCommand, "expected an animation file and an output GIF file");
    }
    GifExport options;
    int milliseconds = 0;
    const bool speedGiven = line.has("--speed");
    // The upper limit is the largest delay a GIF can hold: 65535 hundredths of a second, or 655350
    // ms.
    if (auto error = intOption(line, "--speed", 10, 655350, milliseconds)) {
        return usageError(kAnimateCommand, *error);
    }
    // Stays empty without --style, because the play style to fall back on is known only once the
    // file has been read.
    std::optional<PLAY_STYLE> style;
    if (line.has("--style")) {
        const auto found = kStyles.find(line.options.at("--style"));
        if (found == kStyles.end()) {
            return usageError(kAnimateCommand, "--style takes forward, backward, back-and-forth, forward-loop or "
                                               "backward-loop");
        }
        style = found->second;
    }
    const std::string& input = line.positional[0];
    AnimationFileContents animation;
    int formatError = 0;
    switch (ReadAnimationFile(input, animation, &formatError)) {
    case AnimationReadResult::Read: break;
    case AnimationReadResult::CannotOpen: reportError("Can't open read file: " + input, "File Error"); return exit_code::kBadInput;
    case AnimationReadResult::InvalidFormat:
        reportError(AnimationFormatMessage(input, formatError), "File Error");
        return exit_code::kBadInput;
    }
    // A file with too many frames is not refused: the message is shown and the export goes on with
    // the frames that were loaded.
    if (animation.framesInFile > kMaxFrames) {
        reportError("only the first 200 frames were loaded", "Animation Message");
    }
    options.style = style.value_or(animation.playStyle);
    // The option wins over the file's speed, which FrameInterval turns into milliseconds: by the
    // help text, a file speed of 79 gives 460 ms, but with --speed 100 each frame gets 100 ms.
    options.frameMilliseconds = speedGiven ? static_cast<std::uint32_t>(milliseconds) : FrameInterval(animation.playSpeed);
    std::string bytes;
    if (auto error = encodeAnimatedGif(animation, options, bytes)) {
        reportError(*error, "Animation Error");
        return exit_code::kBadInput;
    }
    // A failure here has its own exit code, so a script can tell an output that could not be
    // written from an animation that could not be read.
    if (!WriteWholeFile(HWND{}, bytes, line.positional[1].c_str())) {
        return exit_code::kOutputFailed;
    }
    return exit_code::kOk;
}

}  // namespace

// The help text repeats the --speed range, the style names and the exit codes as plain text, so a
// change to any of them in runAnimate has to be made here too.
const Command kAnimateCommand{
    "animate",
    "usage: relivo-cli animate IN.rda OUT.gif [--speed MS] [--style STYLE]\n\n"
    "Writes the animation as an animated GIF that plays as the program plays it: the frames in the\n"
    "order of the play style, each shown for the interval of the file's speed (speed 100: 40 ms,\n"
    "79: 460 ms, 1: 17954 ms). The picture is as large as the largest frame; smaller frames stand\n"
    "at its top left on black. forward and backward play once, the other styles repeat for ever.\n"
    "Frame names are read as the file stores them; relative names from the current directory.\n\n"
    "  --speed MS      show each frame for MS milliseconds, 10..655350 (GIF delays are in 10 ms)\n"
    "  --style STYLE   forward, backward, back-and-forth, forward-loop or backward-loop\n"
    "                  (default: the file's play style)\n\n"
    "Exit codes: 0 written, 1 wrong arguments, 2 the animation or a frame could not be read,\n"
    "4 the GIF could not be written.\n",
    runAnimate};
