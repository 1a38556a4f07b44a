#pragma once
// A design held by relivo-cli: the three matrices and the design state wired to them, as the
// program's main window holds them.
#include "cli_args.h"
#include "engine/data/draw_state.h"

#include <optional>
#include <string>

struct CliDesign {
    DATA_MATRIX relivoData;
    DATA_MATRIX randomDots;
    DATA_MATRIX undoData;
    DRAW_STATE state;

    CliDesign() { SetDrawStateStartValues(state, relivoData, randomDots, undoData); }
};

// The strip settings of new and import, with the program's start values as defaults.
struct StripSettings {
    std::pair<int, int> size{80, 400};
    int colors = 16;
    int strips = 7;
    int clump = 4;
    int vary = 4;
    int shift = 0;
    std::optional<int> seed;
};

// Reads --strip, --colors, --strips, --seed and (when withDotOptions) --clump, --vary, --shift.
std::optional<std::string> parseStripSettings(const CommandLine& line, bool withDotOptions, StripSettings& settings);

// Makes design a width x height design of depth 0 with a generated strip; false after a message.
bool makeDesign(CliDesign& design, int width, int height, const StripSettings& settings);

// Loads a design file; false after the reader's message.
bool loadDesign(CliDesign& design, const std::string& path);
