// relivo-cli info: what a design or object file holds.
#include "cli_args.h"
#include "cli_design.h"
#include "commands.h"

#include "engine/files/design_file_format.h"
#include "engine/files/design_file_reader.h"

#include <cstdio>
#include <fstream>

namespace {

// Object files announce themselves in their first 47 characters; anything else is read as a
// design, whose reader then reports what is wrong.
bool looksLikeObject(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string start(design_file::kSignatureLength, '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    return in && start == design_file::kObjectHeader.substr(0, design_file::kSignatureLength);
}

int runInfo(const std::vector<std::string>& args)
{
    CommandLine line;
    if (auto error = parseCommandLine(args, {}, {}, line)) {
        return usageError(kInfoCommand, *error);
    }
    if (line.positional.size() != 1) {
        return usageError(kInfoCommand, "expected one design or object file");
    }
    const std::string& path = line.positional[0];
    CliDesign design;
    if (looksLikeObject(path)) {
        if (DoLoad(HWND{}, design.state, path.c_str(), 1) != 1) {
            return exit_code::kBadInput;
        }
        const DATA_MATRIX& object = design.state.CopyPaste.ObjectData;
        std::printf("kind: object (%s)\nsize: %ux%u\n", design.state.CopyPaste.bStripObject ? "strip" : "depth",
                    object.uWidth, object.uHeight);
        return exit_code::kOk;
    }
    if (!loadDesign(design, path)) {
        return exit_code::kBadInput;
    }
    std::printf("kind: design\nsize: %ux%u\nstrip: %ux%u\nstrips: %d\ncolors: %d\n", design.relivoData.uWidth,
                design.relivoData.uHeight, design.randomDots.uWidth, design.randomDots.uHeight, design.state.nNumStrips,
                design.state.nNumColors);
    return exit_code::kOk;
}

}  // namespace

const Command kInfoCommand{"info",
                           "usage: relivo-cli info IN.rdd|IN.rdo\n\n"
                           "Prints the kind of file, its sizes and, for a design, its strip, strips and colours.\n",
                           runInfo};
