#pragma once
// A design held by relivo-cli: the three matrices and the design state wired to them, as the
// program's main window holds them.
#include "cli_args.h"
#include "engine/data/draw_state.h"
#include "core/kernel/file_saver.h"

#include <optional>
#include <string>
#include <vector>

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

// Loads a design file, or standard input when path is "-"; false after the reader's message.
bool loadDesign(CliDesign& design, const std::string& path);

// Reads the whole design or object file path, or standard input when path is "-", into bytes;
// false after "Can't open read file: " + path (a missing file, a folder, a pipe, a device) or
// another reading message.
bool readInput(const std::string& path, std::vector<BYTE>& bytes);

// Writes the design as the file path, or to standard output when path is "-", through the one
// save routine; false after its message.
bool saveDesign(const CliDesign& design, const std::string& path);

// Starts saving path, or standard output when path is "-"; false when it cannot be written.
bool openOutput(const std::string& path, FileSaver& saver);

// Whether the two names are one existing file (same device and inode; "-" is none).
bool isSameFile(const std::string& first, const std::string& second);
