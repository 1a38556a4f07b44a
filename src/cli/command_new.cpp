// relivo-cli new: a design of depth 0 with a generated strip.
#include "cli_design.h"
#include "commands.h"

#include "engine/files/design_file_format.h"

namespace {

// There is no input file, so after the argument checks only two steps can fail: making the design
// in memory and saving it. Both return kOutputFailed, and saving is not attempted unless the
// design was made.
int runNew(const std::vector<std::string>& args)
{
    CommandLine line;
    if (auto error = parseCommandLine(args, {"--size", "--strip", "--colors", "--strips", "--clump", "--vary", "--shift", "--seed"},
                                      {}, line)) {
        return usageError(kNewCommand, *error);
    }
    if (line.positional.size() != 1) {
        return usageError(kNewCommand, "expected one output file");
    }
    // These are the sizes used when --size is missing, width first. With --size 800x600 the pair
    // becomes {800, 600}; each side must lie between 1 and kLargestSide.
    std::pair<int, int> size{560, 400};
    if (auto error = sizeOption(line, "--size", 1, design_file::kLargestSide, size)) {
        return usageError(kNewCommand, *error);
    }
    StripSettings settings;
    // Passing true matches the option list above, which includes --clump, --vary and --shift;
    // runImport leaves those out and passes false.
    if (auto error = parseStripSettings(line, true, settings)) {
        return usageError(kNewCommand, *error);
    }
    CliDesign design;
    if (!makeDesign(design, size.first, size.second, settings)) {
        return exit_code::kOutputFailed;
    }
    if (!saveDesign(design, line.positional[0])) {
        return exit_code::kOutputFailed;
    }
    return exit_code::kOk;
}

}  // namespace

// The default size in this text repeats the 560 and 400 set in runNew, so the two have to be
// changed together.
const Command kNewCommand{
    "new",
    "usage: relivo-cli new OUT.rdd [--size WxH] [--strip WxH] [--colors N] [--strips N]\n"
    "                      [--clump N] [--vary N] [--shift N] [--seed N]\n\n"
    "Writes a design file whose depth is 0 everywhere, with a pattern strip of random dots. The\n"
    "file replaces OUT only when complete; OUT \"-\" is standard output.\n\n"
    "  --size WxH    design size, 1..3000 each (default 560x400)\n"
    "  --strip WxH   strip size, 1..3000 each (default 80x400)\n"
    "  --colors N    colours in the strip, 2..16 (default 16)\n"
    "  --strips N    strip repeats across the stereogram, 1..100 (default 7)\n"
    "  --clump N     dot clumping, 0..9 (default 4)\n"
    "  --vary N      dot colour spread, 0..9 (default 4)\n"
    "  --shift N     colour rotation, 0..15 (default 0)\n"
    "  --seed N      0..65535: a reproducible strip (default: seeded from the clock)\n",
    runNew};
