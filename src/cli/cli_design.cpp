#include "cli_design.h"

#include "engine/files/design_file_format.h"
#include "engine/files/design_file_reader.h"
#include "engine/render/random_dots.h"

#include <algorithm>

std::optional<std::string> parseStripSettings(const CommandLine& line, bool withDotOptions, StripSettings& settings)
{
    const int side = design_file::kLargestSide;
    if (auto error = sizeOption(line, "--strip", 1, side, settings.size)) {
        return error;
    }
    if (auto error = intOption(line, "--colors", 2, 16, settings.colors)) {
        return error;
    }
    if (auto error = intOption(line, "--strips", 1, 100, settings.strips)) {
        return error;
    }
    if (withDotOptions) {
        for (auto [option, value, high] : {std::tuple{"--clump", &settings.clump, 9}, std::tuple{"--vary", &settings.vary, 9},
                                           std::tuple{"--shift", &settings.shift, 15}}) {
            if (auto error = intOption(line, option, 0, high, *value)) {
                return error;
            }
        }
    }
    int seed = 0;
    if (auto error = intOption(line, "--seed", 0, 65535, seed)) {
        return error;
    }
    if (line.has("--seed")) {
        settings.seed = seed;
    }
    return std::nullopt;
}

bool makeDesign(CliDesign& design, int width, int height, const StripSettings& settings)
{
    const auto [stripWidth, stripHeight] = settings.size;
    DRAW_STATE& state = design.state;
    if (!design.relivoData.AllocMatrix(HWND{}, static_cast<UINT>(width), static_cast<UINT>(height)) ||
        !design.randomDots.AllocMatrix(HWND{}, static_cast<UINT>(stripWidth), static_cast<UINT>(stripHeight)) ||
        !design.undoData.AllocMatrix(HWND{}, static_cast<UINT>(std::max(width, stripWidth)),
                                     static_cast<UINT>(std::max(height, stripHeight)))) {
        return false;
    }
    design.relivoData.fill(0);
    state.nNumColors = static_cast<std::int16_t>(settings.colors);
    state.nNumStrips = static_cast<std::int16_t>(settings.strips);
    state.nDotClumping = static_cast<std::int16_t>(settings.clump);
    state.nDotDispersion = static_cast<std::int16_t>(settings.vary);
    state.nDotShift = static_cast<std::int16_t>(settings.shift);

    // A seed stands for the low 16 bits of the time randomize would read.
    CalendarClock previous;
    if (settings.seed) {
        previous = setCalendarClock([seed = *settings.seed] { return static_cast<std::uint32_t>(seed); });
    }
    const int filled = FillRandomDots(HWND{}, state);
    if (settings.seed) {
        setCalendarClock(previous);
    }
    return filled == 1;
}

bool loadDesign(CliDesign& design, const std::string& path)
{
    // The reader resizes the undo copy; it only has to exist.
    if (!design.undoData.AllocMatrix(HWND{}, 1, 1)) {
        return false;
    }
    return DoLoad(HWND{}, design.state, path.c_str(), 0) == 1;
}
