// relivo-cli import: a grey-scale picture becomes the depth map of a new design.
#include "cli_args.h"
#include "cli_design.h"
#include "commands.h"
#include "core/message_box.h"
#include "engine/files/depth_picture.h"
#include "engine/files/design_file_format.h"
#include "engine/files/regular_file.h"

#include <cstdio>

namespace {

// The picture named on the command line, "-" being standard input. An error text on failure.
std::optional<std::string> readPicture(const std::string& path, int largestSide, DecodedPicture& picture)
{
    // The test is on the exact text "-", so a real file of that name has to be given as a path
    // such as ./-.
    if (path != "-") {
        return ReadPictureFile(path, largestSide, picture);
    }
    // Standard input is read whole into memory, capped at kLargestPictureFile, before any
    // decoding. The name stands in for a path, both for the decoder and for the texts below.
    std::vector<BYTE> file;
    const std::string name = "standard input";
    switch (ReadWholeStream(stdin, kLargestPictureFile, file)) {
    case WholeFileRead::Read:
        return ReadPictureBytesNamed(file, name, largestSide, picture);
    case WholeFileRead::TooLarge:
        return name + ": the file is too large for a picture of at most " + std::to_string(largestSide) +
               " pixels a side";
    // Both failures leave the switch for the shared text at the end of the function; the other two
    // cases have already returned.
    case WholeFileRead::CannotOpen:
    case WholeFileRead::ReadFailed:
        break;
    }
    return "File read failed: " + name;
}

// The import's choices from the options: --fit, --near (or --invert) and --heights. An error text
// when one is not valid.
std::optional<std::string> parseImport(const CommandLine& line, DepthImport& import)
{
    std::pair<int, int> fit;
    if (auto error = sizeOption(line, "--fit", 1, design_file::kLargestSide, fit)) {
        return error;
    }
    // The presence of the option decides, not the contents of fit. Without --fit, import.fitInto
    // keeps the value DepthImport gives it.
    if (line.has("--fit")) {
        import.fitInto = PictureSize{fit.first, fit.second};
    }
    const auto near = line.options.find("--near");
    if (near != line.options.end()) {
        // The comparison is exact, so "White" is refused along with any other spelling.
        if (near->second != "white" && near->second != "black") {
            return std::string("--near takes white or black");
        }
        import.mapping.nearEnd = near->second == "black" ? NearEnd::Black : NearEnd::White;
        // --invert beside --near black only says the same thing twice and is accepted; beside
        // --near white the two contradict each other.
        if (line.has("--invert") && import.mapping.nearEnd == NearEnd::White) {
            return std::string("--invert means --near black; it cannot be given with --near white");
        }
    } else if (line.has("--invert")) {
        import.mapping.nearEnd = NearEnd::Black;
    }
    const auto heights = line.options.find("--heights");
    if (heights != line.options.end()) {
        // Only the count and the range of the numbers are checked here: "64,192" gives low 64 and
        // high 192. Whether the pair makes sense as a whole is left to CheckDepthMapping below.
        const auto pair = parseList(heights->second, 2, 0, 255);
        if (!pair) {
            return std::string("--heights takes LOW,HIGH, each from 0 to 255");
        }
        import.mapping.low = (*pair)[0];
        import.mapping.high = (*pair)[1];
    }
    // This runs without --heights too, on the default heights together with the near end chosen
    // above, so no mapping leaves this function unchecked.
    if (auto error = CheckDepthMapping(import.mapping)) {
        return "--heights: " + *error;
    }
    return std::nullopt;
}

// All options are checked before the picture is read, and the output is written last, so a usage
// error costs no input and leaves OUT alone. Each stage that fails returns at once with the exit
// code of its kind: usage, bad input or failed output.
int runImport(const std::vector<std::string>& args)
{
    CommandLine line;
    if (auto error = parseCommandLine(
            args, {"--strip", "--colors", "--strips", "--seed", "--fit", "--near", "--heights"}, {"--invert"},
            line)) {
        return usageError(kImportCommand, *error);
    }
    if (line.positional.size() != 2) {
        return usageError(kImportCommand, "expected a picture and an output design file");
    }
    StripSettings settings;
    // The false goes with the option list above, which has no --clump, --vary or --shift; runNew
    // accepts those and passes true.
    if (auto error = parseStripSettings(line, false, settings)) {
        return usageError(kImportCommand, *error);
    }
    DepthImport import;
    if (auto error = parseImport(line, import)) {
        return usageError(kImportCommand, *error);
    }
    DecodedPicture picture;
    // The import has to be parsed by now, because the largest side accepted depends on it:
    // according to the usage text 3000 pixels, or 10000 when --fit will scale the picture down.
    if (auto error = readPicture(line.positional[0], LargestPictureSideFor(import), picture)) {
        // A picture that cannot be read is reported as a file error with no owner window, not as a
        // usage error, since the arguments themselves were valid.
        MessageBox(HWND{}, error->c_str(), "File Error", MB_OK | MB_ICONSTOP);
        return exit_code::kBadInput;
    }
    const DepthPicture depth = ImportDepthPicture(picture, import);
    picture = DecodedPicture{}; // its samples are no longer needed while the design is made
    CliDesign design;
    // The design takes its size from the imported depth, after any scaling, so that the matrix
    // filled below matches it cell for cell.
    if (!makeDesign(design, depth.width, depth.height, settings)) {
        return exit_code::kOutputFailed;
    }
    // This has to follow makeDesign, which sets up relivoData, and precede saveDesign, or the file
    // would lack the picture's depth.
    CopyDepthIntoMatrix(depth, design.relivoData);
    if (!saveDesign(design, line.positional[1])) {
        return exit_code::kOutputFailed;
    }
    return exit_code::kOk;
}

} // namespace

// The usage text is plain wording that nothing checks against the code. A new or changed option
// has to be edited both here and in the list runImport gives to parseCommandLine, and the same
// goes for limits and defaults.
const Command kImportCommand{
    "import",
    "usage: relivo-cli import IN.png|IN.jpg|IN.pgm|IN.ppm|IN.bmp OUT.rdd [--fit WxH] [--near white|black]\n"
    "                         [--heights LOW,HIGH] [--invert] [--strip WxH] [--colors N] [--strips N]\n"
    "                         [--seed N]\n\n"
    "Makes a design whose depth map is the picture's grey (PNG, JPEG, PGM/PPM or BMP; colour\n"
    "pictures are turned into grey by luma), with a strip of random dots. The picture keeps its\n"
    "size, at most 3000 x 3000 pixels, unless --fit scales it down. 16-bit samples keep their\n"
    "precision until they are mapped linearly onto the heights; transparent pixels are far.\n"
    "IN or OUT \"-\" is standard input or output.\n\n"
    "  --fit WxH           scale the picture down, its aspect kept, to fit into WxH (1..3000 each),\n"
    "                      each new pixel the mean of the area it covers; never enlarged; pictures\n"
    "                      of up to 10000 x 10000 pixels are taken\n"
    "  --near white|black  which end of the grey is near (default white)\n"
    "  --invert            the same as --near black\n"
    "  --heights LOW,HIGH  the heights far and near map onto, 0 <= LOW <= HIGH <= 255\n"
    "                      (default 0,255)\n"
    "  --strip WxH         strip size, 1..3000 each (default 80x400)\n"
    "  --colors N          colours in the strip, 2..16 (default 16)\n"
    "  --strips N          strip repeats across the stereogram, 1..100 (default 7)\n"
    "  --seed N            0..65535: a reproducible strip (default: seeded from the clock)\n",
    runImport};
