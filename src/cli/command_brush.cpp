// relivo-cli brush: the footprint a brush or knife stamps.
#include "cli_args.h"
#include "commands.h"

#include "engine/data/draw_state.h"
#include "engine/editor/brush.h"

#include <cstdio>

namespace {

// Lets TranslateBrush work out the footprint in a DRAW_STATE of its own, with no design loaded,
// and prints the result once every argument has passed its check.
int runBrush(const std::vector<std::string>& args)
{
    CommandLine line;
    if (auto error = parseCommandLine(args, {"--shape", "--size", "--height", "--tool"}, {}, line)) {
        return usageError(kBrushCommand, *error);
    }
    if (!line.positional.empty()) {
        return usageError(kBrushCommand, "unexpected argument " + line.positional[0]);
    }
    // intOption accepts an absent option silently, so without this loop a missing --size or
    // --height would pass as 0. Only --tool has a default.
    for (const char* required : {"--shape", "--size", "--height"}) {
        if (!line.has(required)) {
            return usageError(kBrushCommand, std::string(required) + " is required");
        }
    }
    const std::string shape = line.options["--shape"];
    if (shape != "round" && shape != "square") {
        return usageError(kBrushCommand, "--shape is round or square");
    }
    const std::string tool = line.options.count("--tool") ? line.options["--tool"] : "brush";
    if (tool != "brush" && tool != "knife") {
        return usageError(kBrushCommand, "--tool is brush or knife");
    }
    int size = 0;
    int height = 0;
    // The index stands for a side of 4 * N + 2 cells: 0 gives 2, 1 gives 6 and 7 gives 30.
    if (auto error = intOption(line, "--size", 0, 7, size)) {
        return usageError(kBrushCommand, *error);
    }
    if (auto error = intOption(line, "--height", 0, 12, height)) {
        return usageError(kBrushCommand, *error);
    }

    // These four fields describe the brush and have to be set before TranslateBrush, whose result
    // is then read from nDepthSize and cDepthArray.
    DRAW_STATE state;
    state.Tool = tool == "brush" ? BRUSH : KNIFE;
    state.nBrushShape = shape == "square" ? 1 : 0;
    state.nBrushSize = static_cast<std::int16_t>(size);
    state.nBrushHeight = static_cast<std::int16_t>(height);
    TranslateBrush(state);

    std::printf("%d\n", state.nDepthSize);
    for (int j = 0; j < state.nDepthSize; ++j) {
        for (int k = 0; k < state.nDepthSize; ++k) {
            std::printf(k == 0 ? "%d" : " %d", state.cDepthArray[j][k]);
        }
        std::printf("\n");
    }
    return exit_code::kOk;
}

}  // namespace

// The ranges in the help text are copies of the limits in runBrush and have to be kept equal to
// them.
const Command kBrushCommand{
    "brush",
    "usage: relivo-cli brush --shape round|square --size N --height N [--tool brush|knife]\n\n"
    "Prints the footprint of a brush: its side, then one line per row of relative heights\n"
    "(127 is the brush's level, 0 lies outside a round brush).\n\n"
    "  --shape       round or square\n"
    "  --size N      size index 0..7 (side 2, 6, ... 30)\n"
    "  --height N    height index 0..12: flat, then cone, dome, cusp at four heights\n"
    "  --tool        brush (raises, default) or knife (cuts)\n",
    runBrush};
