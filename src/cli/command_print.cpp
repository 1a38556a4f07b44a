// relivo-cli print: the stereogram printed through the program's own print code onto the
// built-in PDF printer, at exact physical size, without a display.
#include "cli_args.h"
#include "cli_design.h"
#include "commands.h"

#include "engine/print/pdf_print.h"

#include <cstdio>

namespace {

// These equal the Windows paper codes DMPAPER_A4 and DMPAPER_LETTER, so they must not be
// renumbered.
constexpr std::int16_t kA4 = 9;
constexpr std::int16_t kLetter = 1;

// a4, letter or WxHmm (whole millimetres).
std::optional<std::string> readPaper(const CommandLine& line, PdfPrintSettings& settings)
{
    // Without --paper the settings are left as PdfPrintSettings initialises them.
    if (!line.options.count("--paper")) {
        return std::nullopt;
    }
    const std::string& paper = line.options.at("--paper");
    if (paper == "a4") {
        settings.nPaperCode = kA4;
    } else if (paper == "letter") {
        settings.nPaperCode = kLetter;
    } else {
        // The length test keeps size() - 2 from wrapping round on a very short text and also
        // demands something in front of the suffix, so "mm" alone is refused.
        const bool millimetres = paper.size() > 2 && paper.compare(paper.size() - 2, 2, "mm") == 0;
        // "200x280mm" loses its last two characters and parses as 200 by 280. A missing suffix and
        // a malformed or out-of-range size both end as an empty value, and so share one error
        // text.
        const auto size = millimetres ? parseSize(paper.substr(0, paper.size() - 2), 10, 3000) : std::nullopt;
        if (!size) {
            return std::string("--paper is a4, letter or WxHmm (each from 10 to 3000 mm)");
        }
        // Code 0 goes with an explicit width and length, which are stored in tenths of a
        // millimetre: 200 mm becomes 2000. The limit of 3000 mm gives 30000, which still fits the
        // 16-bit fields; a limit above 3276 mm would not.
        settings.nPaperCode = 0;
        settings.nPaperWidthTenthsMm = static_cast<std::int16_t>(size->first * 10);
        settings.nPaperLengthTenthsMm = static_cast<std::int16_t>(size->second * 10);
    }
    return std::nullopt;
}

// Fills the settings from the options and returns the first error found. What is not given keeps
// its initial value, apart from the two flags at the end, which are always assigned.
std::optional<std::string> readSettings(const CommandLine& line, PdfPrintSettings& settings)
{
    if (auto error = readPaper(line, settings)) {
        return error;
    }
    if (auto error = intOption(line, "--dpi", 72, 2400, settings.nDpi)) {
        return error;
    }
    // Counting the options catches every combination of two or three of them. --size 50 alone
    // counts 1 and passes; --size 50 with --full-sheet counts 2 and is refused.
    const int sizeChoices = (line.has("--size") ? 1 : 0) + (line.has("--full-sheet") ? 1 : 0) +
                            (line.has("--no-expansion") ? 1 : 0);
    if (sizeChoices > 1) {
        return std::string("choose one of --size, --full-sheet and --no-expansion");
    }
    int percent = 100;
    if (auto error = intOption(line, "--size", 10, 2000, percent)) {
        return error;
    }
    // --full-sheet has no branch of its own: it leaves settings.size at its initial value, just as
    // giving none of the three does. The range check above keeps percent at 2000 or less, so the
    // narrowing loses nothing.
    if (line.has("--size")) {
        settings.size = PdfPrintSettings::Size::Percent;
        settings.nSize = static_cast<std::int16_t>(percent);
    } else if (line.has("--no-expansion")) {
        settings.size = PdfPrintSettings::Size::NoExpansion;
    }
    settings.bQuickPrint = line.has("--quick");
    settings.bBlackAndWhite = line.has("--bw");
    return std::nullopt;
}

// Settings are complete before the design is loaded, so a wrong option is reported as a usage
// error even when the design is unreadable too.
int runPrint(const std::vector<std::string>& args)
{
    CommandLine line;
    if (auto error = parseCommandLine(args, {"--paper", "--dpi", "--size"},
                                      {"--full-sheet", "--no-expansion", "--quick", "--bw"}, line)) {
        return usageError(kPrintCommand, *error);
    }
    if (line.positional.size() != 2) {
        return usageError(kPrintCommand, "expected a design file and an output PDF file");
    }
    PdfPrintSettings settings;
    settings.output = line.positional[1];
    if (auto error = readSettings(line, settings)) {
        return usageError(kPrintCommand, *error);
    }
    CliDesign design;
    if (!loadDesign(design, line.positional[0])) {
        return exit_code::kBadInput;
    }
    // Turns the print result into the exit status listed in the usage text. An unusable page
    // counts as a usage error because the page follows from --paper and --dpi, while a size that
    // is too big shares the code of a refusal by the generator.
    switch (PrintDesignToPdf(HWND{}, design.state, settings)) {
    case PdfPrintResult::Printed: return exit_code::kOk;
    case PdfPrintResult::PageUnusable: return exit_code::kUsage;
    case PdfPrintResult::SizeTooBig:
    case PdfPrintResult::Refused: return exit_code::kGenerator;
    case PdfPrintResult::OutputFailed: return exit_code::kOutputFailed;
    }
    // Reached only by a result that none of the cases names; it is then reported as a failed
    // output and not as a success.
    return exit_code::kOutputFailed;
}

}  // namespace

// The exit statuses in this text mirror the switch in runPrint, and the ranges mirror readPaper
// and readSettings; none of them is derived from the code.
const Command kPrintCommand{
    "print",
    "usage: relivo-cli print IN.rdd OUT.pdf [--paper a4|letter|WxHmm] [--dpi N]\n"
    "         [--size PERCENT | --full-sheet | --no-expansion] [--quick] [--bw]\n\n"
    "Prints the design's stereogram as the program's Print (or Quick Print) does, on the built-in\n"
    "PDF printer: one PDF page per sheet of paper, the stereogram at exact physical size, every\n"
    "band stored as a lossless picture (no JPEG), so the printed pixels are the generator's.\n"
    "OUT.pdf appears only when the whole document was written.\n\n"
    "  --paper        a4 (default), letter, or a custom size such as 200x280mm (portrait)\n"
    "  --dpi          printer resolution in dots per inch, 72 to 2400 (default 300)\n"
    "  --size         printed scale in percent, 10 to 2000: 100 is one printer pixel per design\n"
    "                 cell; larger designs continue over further sheets\n"
    "  --full-sheet   the largest size that fits one sheet (default)\n"
    "  --no-expansion the same as --size 100\n"
    "  --quick        Quick Print: bands rendered at design resolution and stretched on the page\n"
    "  --bw           a black-and-white printer: 1-bit bands (2-colour designs always print so)\n\n"
    "The printed size may be at most 30000 printer pixels each way.\n\n"
    "Exit status: 0 printed, 1 wrong arguments (or a page too large in pixels), 2 unreadable\n"
    "design, 3 refused (size over 30000 pixels, or the generator's limits such as a strip wider\n"
    "than 3000 pixels), 4 the PDF could not be written.\n",
    runPrint};
