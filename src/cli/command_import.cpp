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
    if (path != "-") {
        return ReadPictureFile(path, largestSide, picture);
    }
    std::vector<BYTE> file;
    const std::string name = "standard input";
    switch (ReadWholeStream(stdin, kLargestPictureFile, file)) {
    case WholeFileRead::Read:
        return ReadPictureBytesNamed(file, name, largestSide, picture);
    case WholeFileRead::TooLarge:
        return name + ": the file is too large for a picture of at most " + std::to_string(largestSide) + " pixels a side";
    case WholeFileRead::CannotOpen:
    case WholeFileRead::ReadFailed:
        break;
    }
    return "File read failed: " + name;
}

int runImport(const std::vector<std::string>& args)
{
    CommandLine line;
    if (auto error = parseCommandLine(args, {"--strip", "--colors", "--strips", "--seed"}, {"--invert"}, line)) {
        return usageError(kImportCommand, *error);
    }
    if (line.positional.size() != 2) {
        return usageError(kImportCommand, "expected a picture and an output design file");
    }
    StripSettings settings;
    if (auto error = parseStripSettings(line, false, settings)) {
        return usageError(kImportCommand, *error);
    }
    DecodedPicture picture;
    if (auto error = readPicture(line.positional[0], design_file::kLargestSide, picture)) {
        MessageBox(HWND{}, error->c_str(), "File Error", MB_OK | MB_ICONSTOP);
        return exit_code::kBadInput;
    }
    // White is near (height 255), black far; --invert the other way round.
    DepthMapping mapping;
    mapping.nearEnd = line.has("--invert") ? NearEnd::Black : NearEnd::White;
    const DepthPicture depth = MapDepthPicture(picture, mapping, PictureSize{picture.width, picture.height});
    CliDesign design;
    if (!makeDesign(design, depth.width, depth.height, settings)) {
        return exit_code::kOutputFailed;
    }
    for (int y = 0; y < depth.height; ++y) {
        for (int x = 0; x < depth.width; ++x) {
            design.relivoData.X[x].Y[y] = depth.heights[static_cast<std::size_t>(y) * depth.width + x];
        }
    }
    if (!saveDesign(design, line.positional[1])) {
        return exit_code::kOutputFailed;
    }
    return exit_code::kOk;
}

}  // namespace

const Command kImportCommand{
    "import",
    "usage: relivo-cli import IN.png|IN.pgm|IN.bmp OUT.rdd [--invert] [--strip WxH] [--colors N]\n"
    "                         [--strips N] [--seed N]\n\n"
    "Makes a design whose depth map is the grey-scale picture (white near, black far; colour\n"
    "pictures are turned into grey), at most 3000 x 3000 pixels, with a strip of random dots.\n"
    "16-bit samples are scaled linearly to 0..255; transparent pixels are far. IN or OUT \"-\" is\n"
    "standard input or output.\n\n"
    "  --invert      black near, white far\n"
    "  --strip WxH   strip size, 1..3000 each (default 80x400)\n"
    "  --colors N    colours in the strip, 2..16 (default 16)\n"
    "  --strips N    strip repeats across the stereogram, 1..100 (default 7)\n"
    "  --seed N      0..65535: a reproducible strip (default: seeded from the clock)\n",
    runImport};
