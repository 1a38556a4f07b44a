// relivo-cli info: what a design or object file holds.
#include "cli_args.h"
#include "cli_design.h"
#include "commands.h"

#include "engine/files/design_file_format.h"
#include "engine/files/design_file_reader.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Object files announce themselves in their first 47 characters; anything else is read as a
// design, whose reader then reports what is wrong.
bool looksLikeObject(const std::vector<BYTE>& bytes)
{
    const std::string_view header = design_file::kObjectHeader;
    // The size is tested first so that the comparison cannot run past the end of a short input. An
    // empty file, or one shorter than the signature, therefore counts as a design.
    return bytes.size() >= design_file::kSignatureLength &&
           std::equal(header.begin(), header.begin() + design_file::kSignatureLength, bytes.begin());
}

// The input is read into memory once, and its first bytes choose which of the two loads runs.
// Results go to standard output as "key: value" lines, printed only after a load has succeeded, so
// a failure leaves no partial listing.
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
    std::vector<BYTE> bytes;
    if (!readInput(path, bytes)) {
        return exit_code::kBadInput;
    }
    // This name is only for the loader; the bytes are already in memory, so nothing is opened
    // through it.
    const std::string name = path == "-" ? "standard input" : path;
    CliDesign design;
    if (looksLikeObject(bytes)) {
        // The last argument selects the kind: 1 here for an object, whose matrix is then found in
        // CopyPaste, and 0 below for a design. Only a result of exactly 1 counts as loaded.
        if (DoLoadFromBytes(HWND{}, design.state, name.c_str(), bytes, 1) != 1) {
            return exit_code::kBadInput;
        }
        const DATA_MATRIX& object = design.state.CopyPaste.ObjectData;
        std::printf("kind: object (%s)\nsize: %ux%u\n", design.state.CopyPaste.bStripObject ? "strip" : "depth",
                    object.uWidth, object.uHeight);
        return exit_code::kOk;
    }
    // The undo matrix is allocated first, at 1x1, and the short circuit skips the load when that
    // fails. Both failures give the same exit code.
    if (!design.undoData.AllocMatrix(HWND{}, 1, 1) || DoLoadFromBytes(HWND{}, design.state, name.c_str(), bytes, 0) != 1) {
        return exit_code::kBadInput;
    }
    std::printf("kind: design\nsize: %ux%u\nstrip: %ux%u\nstrips: %d\ncolors: %d\n", design.relivoData.uWidth,
                design.relivoData.uHeight, design.randomDots.uWidth, design.randomDots.uHeight, design.state.nNumStrips,
                design.state.nNumColors);
    return exit_code::kOk;
}

}  // namespace

// The exit codes and the printed keys are not described in this text, so scripts that rely on them
// depend on runInfo alone.
const Command kInfoCommand{"info",
                           "usage: relivo-cli info IN.rdd|IN.rdo\n\n"
                           "Prints the kind of file, its sizes and, for a design, its strip, strips and colours.\n"
                           "IN \"-\" is standard input.\n",
                           runInfo};
