/*
 * Builds, loads and saves the design a command works on. parseStripSettings fills the settings
 * from which makeDesign sizes the matrices and generates a strip; loadDesign instead fills a
 * design from a file, or from the bytes readInput collected. The loading and saving functions
 * reach the matrices through the DRAW_STATE that CliDesign wires to them. The name - stands for a
 * standard stream and takes its own route in both directions.
 */
#include "cli_design.h"

#include "engine/files/design_file_format.h"
#include "core/message_box.h"
#include "engine/files/design_file_reader.h"
#include "engine/files/design_file_writer.h"
#include "engine/files/regular_file.h"
#include "engine/render/random_dots.h"

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>
#include <vector>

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
        // Each entry joins an option, the address of its field and its upper limit, so intOption
        // writes straight into settings. An option not given keeps its default; an error can leave
        // earlier fields already changed.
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
    // The presence test tells --seed 0, which is a fixed seed, from no seed at all.
    if (line.has("--seed")) {
        settings.seed = seed;
    }
    return std::nullopt;
}

bool makeDesign(CliDesign& design, int width, int height, const StripSettings& settings)
{
    const auto [stripWidth, stripHeight] = settings.size;
    DRAW_STATE& state = design.state;
    // The undo matrix takes the larger of each side so that it can hold either matrix: a 560 x 400
    // design with an 80 x 500 strip gets 560 x 500.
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
    // The seeded clock must be in place before this call. The previous clock is put back whether
    // or not the filling succeeded, so the seed does not reach later clock readings.
    const int filled = FillRandomDots(HWND{}, state);
    if (settings.seed) {
        setCalendarClock(previous);
    }
    return filled == 1;
}

bool readInput(const std::string& path, std::vector<BYTE>& bytes)
{
    // The largest design file: both matrices at the largest size and the header lines.
    constexpr std::size_t kLargestDesign = 2u * design_file::kLargestSide * design_file::kLargestSide + 4096;
    const WholeFileRead read =
        path == "-" ? ReadWholeStream(stdin, kLargestDesign, bytes) : ReadRegularFile(path, kLargestDesign, bytes);
    const std::string name = path == "-" ? "standard input" : path;
    std::string text;
    switch (read) {
    case WholeFileRead::Read:
        return true;
    case WholeFileRead::CannotOpen:
        text = "Can't open read file: " + name;
        break;
    case WholeFileRead::TooLarge:
        text = name + " is larger than any design file";
        break;
    case WholeFileRead::ReadFailed:
        text = "File read failed: " + name;
        break;
    }
    MessageBox(HWND{}, text.c_str(), "File Error", MB_OK | MB_ICONSTOP);
    return false;
}

bool loadDesign(CliDesign& design, const std::string& path)
{
    // The reader resizes the undo copy; it only has to exist.
    if (!design.undoData.AllocMatrix(HWND{}, 1, 1)) {
        return false;
    }
    if (path != "-") {
        return DoLoad(HWND{}, design.state, path.c_str(), 0) == 1;
    }
    std::vector<BYTE> bytes;
    // Standard input is collected whole before it is parsed; if that fails, readInput has shown
    // its message and the parser is not run.
    return readInput(path, bytes) && DoLoadFromBytes(HWND{}, design.state, "standard input", bytes, 0) == 1;
}

bool openOutput(const std::string& path, FileSaver& saver)
{
    return path == "-" ? saver.openStandardOutput() : saver.open(path);
}

bool saveDesign(const CliDesign& design, const std::string& path)
{
    if (path != "-") {
        return SaveDesignFile(HWND{}, design.state, path.c_str()) == 1;
    }
    FileSaver saver;
    const std::string bytes = DesignFileBytes(design.state);
    // commit is reached only after the open and the whole write have succeeded. The saver is still
    // alive in the failure branch, where ReportSaveFailure needs it.
    if (!saver.openStandardOutput() || !saver.write(bytes.data(), bytes.size()) || !saver.commit()) {
        ReportSaveFailure(HWND{}, saver);
        return false;
    }
    return true;
}

bool isSameFile(const std::string& first, const std::string& second)
{
    struct stat a {};
    struct stat b {};
    // stat follows symbolic links, so a link and its target count as one file, as do two hard
    // links. Inode numbers are unique only within a device, hence both fields. A name that cannot
    // be looked up, such as an output not yet created, gives false.
    return first != "-" && second != "-" && ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
