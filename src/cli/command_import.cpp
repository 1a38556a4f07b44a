// relivo-cli import: a grey-scale picture becomes the depth map of a new design.
#include "cli_args.h"
#include "cli_design.h"
#include "commands.h"
#include "image_io.h"

#include "core/message_box.h"
#include "engine/files/design_file_format.h"

namespace {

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
    GreyImage picture;
    if (auto error = readGreyPicture(line.positional[0], design_file::kLargestSide, picture)) {
        MessageBox(HWND{}, error->c_str(), "File Error", MB_OK | MB_ICONSTOP);
        return exit_code::kBadInput;
    }
    CliDesign design;
    if (!makeDesign(design, picture.width, picture.height, settings)) {
        return exit_code::kOutputFailed;
    }
    // White is near (height 255), black far; --invert the other way round.
    const bool invert = line.has("--invert");
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const BYTE grey = picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
            design.relivoData.X[x].Y[y] = invert ? static_cast<BYTE>(255 - grey) : grey;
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
