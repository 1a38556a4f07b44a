// relivo-cli print, checked as a user would check a PDF: pdfinfo for pages and paper, pdfimages
// for the embedded band pictures, which must be the generator's pixels exactly.
#include "cli_runner.h"
#include "../engine/generator_band.h"

#include "engine/data/draw_state.h"
#include "engine/files/design_file_writer.h"
#include "engine/print/print_layout.h"
#include "engine/render/palette.h"
#include "engine/render/stereogram.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <dirent.h>

namespace {

// A design with a raised square in the middle, written to a file.
struct PrintDesign {
    // Saving and band making are handed only the state, which was set up with these three
    // matrices, so the matrices have to live as long as it does.
    DATA_MATRIX relivoData, randomDots, undoData;
    DRAW_STATE state;
    std::string path;

    PrintDesign(const std::string& name, UINT width, UINT height, int colors, int strips) : path(tempPath(name))
    {
        SetDrawStateStartValues(state, relivoData, randomDots, undoData);
        relivoData.AllocMatrix(HWND{}, width, height);
        // The middle third in each direction is raised: for 60 x 40 that is x 20 to 39 and y 13 to
        // 25, because the divisions round down.
        for (UINT x = width / 3; x < 2 * width / 3; ++x) {
            for (UINT y = height / 3; y < 2 * height / 3; ++y) {
                relivoData.X[x].Y[y] = 90;
            }
        }
        randomDots.AllocMatrix(HWND{}, 40, 60);
        for (int i = 0; i < 40 * 60; ++i) {
            // A fixed pattern makes every run print the same pixels, and the remainder keeps each
            // strip value below the design's number of colours.
            randomDots.cells()[i] = static_cast<BYTE>((i * 7 + i / 3) % colors);
        }
        undoData.AllocMatrix(HWND{}, width, height);
        state.nNumColors = static_cast<std::int16_t>(colors);
        state.nNumStrips = static_cast<std::int16_t>(strips);
        // A constructor cannot use ASSERT, so a failed save is recorded here and the test carries
        // on.
        EXPECT_EQ(SaveDesignFile(HWND{}, state, path.c_str()), 1);
    }

    // The band as the generator makes it, as 0xRRGGBB pixels top-down.
    std::vector<std::uint32_t> band(UINT width, UINT rows, int colors, RECT rect, std::int16_t strip) const
    {
        return generatorBand(state, width, rows, colors, rect, strip);
    }
};

// Returns what the command writes to standard output, joining pieces of up to 511 characters. If
// it cannot be started the text is empty, and the exit status is not looked at.
std::string commandOutput(const std::string& command)
{
    std::string text;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) {
            text += buffer;
        }
        pclose(pipe);
    }
    return text;
}

// Reading as RGB makes libpng expand palette and grey pictures, so the result compares directly
// with a band's 0xRRGGBB pixels, however pdfimages stored it.
std::vector<std::uint32_t> pngRgb(const std::string& path, int& width, int& height)
{
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_file(&png, path.c_str())) << path;
    png.format = PNG_FORMAT_RGB;
    std::vector<BYTE> rgb(PNG_IMAGE_SIZE(png));
    EXPECT_TRUE(png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr));
    width = static_cast<int>(png.width);
    height = static_cast<int>(png.height);
    std::vector<std::uint32_t> pixels;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        pixels.push_back((std::uint32_t{rgb[i]} << 16) | (std::uint32_t{rgb[i + 1]} << 8) | rgb[i + 2]);
    }
    return pixels;
}

// Counts the lines of the pdfimages listing. With no output at all the result is -2, which cannot
// pass for a real count.
int imageCount(const std::string& pdf)
{
    const std::string list = commandOutput("pdfimages -list " + quoted(pdf));
    int lines = 0;
    for (char c : list) {
        lines += c == '\n' ? 1 : 0;
    }
    return lines - 2;  // two heading lines
}

TEST(CliPrint, EveryBandOfThePdfIsTheGeneratorsPictureAtItsPlace)
{
    PrintDesign design("print_bands.rdd", 60, 40, 16, 5);
    const std::string pdf = tempPath("print_bands.pdf");
    // Removes a PDF left by an earlier run, so the tools below can only read what this run wrote.
    std::remove(pdf.c_str());
    // 50 x 40 mm at 600 dpi is 1181 x 945 pixels; the full sheet is 1968 percent: 1180 x 787.
    const CliResult result = runCli({"print", design.path, pdf, "--paper", "50x40mm", "--dpi", "600"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string info = commandOutput("pdfinfo " + quoted(pdf));
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size:       141.732 x 113.386 pts"), std::string::npos) << info;

    // Repeats by hand the request that the command line should lead to, so the layout functions
    // give the bands to expect. The full sheet is limited by the width: 1181 x 100 / 60 = 1968
    // percent, against 2362 for the height, and 60 and 40 at 19.68 times round down to 1180 and
    // 787.
    PrintRequest request;
    request.nXPixels = 1181;
    request.nYPixels = 945;
    request.dwWidth = 1180;
    request.dwHeight = 787;
    request.nColors = 16;
    request.uDesignWidth = 60;
    request.uDesignHeight = 40;
    request.nNumStrips = 5;
    const PrintLayout layout = MakePrintLayout(request);
    const SheetLayout sheet = MakeSheetLayout(request, layout, 0, 0);
    // Seven bands of 101 rows and one of 80 make up the 787 rows. Both counts must match before
    // the loop, which opens one extracted picture per band.
    ASSERT_EQ(sheet.uBands, 8u);   // 101 rows of 592 bytes each, the last 80
    ASSERT_EQ(imageCount(pdf), 8);
    const std::string prefix = tempPath("print_bands_image");
    ASSERT_EQ(std::system(("pdfimages -png " + quoted(pdf) + " " + quoted(prefix)).c_str()), 0);
    for (UINT m = 0; m < sheet.uBands; ++m) {
        char name[32];
        // pdfimages numbers its files from 000 with three digits, so band 7 is read from
        // "-007.png".
        std::snprintf(name, sizeof name, "-%03u.png", m);
        int width = 0;
        int height = 0;
        const std::vector<std::uint32_t> printed = pngRgb(prefix + name, width, height);
        const UINT rows = m + 1 == sheet.uBands ? sheet.uLastHeight : sheet.uBandHeight;
        EXPECT_EQ(width, 1180);
        EXPECT_EQ(height, static_cast<int>(rows));
        // The strip is 1180 / 5 = 236 pixels in every band. Comparing inside EXPECT_TRUE keeps a
        // mismatch from printing two whole pixel lists; the band number is enough to find it.
        EXPECT_TRUE(printed == design.band(1180, rows, 16, BandSourceRect(request, layout, sheet, 0, 0, m), 236))
            << "band " << m;
    }
}

// Checks paging and pixel format only: four pages, one-bit grey pictures, and no palette picture
// in the listing, which would mean colour bands were sent in spite of --bw.
TEST(CliPrint, BlackAndWhitePosterPrintsOneBitBandsOverFourSheets)
{
    PrintDesign design("print_poster.rdd", 60, 40, 16, 5);
    const std::string pdf = tempPath("print_poster.pdf");
    // 2000 percent: 1200 x 800 pixels on sheets of 709 x 709 (30 mm at 600 dpi): 2 x 2 sheets.
    const CliResult result =
        runCli({"print", design.path, pdf, "--paper", "30x30mm", "--dpi", "600", "--size", "2000", "--bw"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(commandOutput("pdfinfo " + quoted(pdf)).find("Pages:           4\n"), std::string::npos);
    const std::string list = commandOutput("pdfimages -list " + quoted(pdf));
    EXPECT_NE(list.find("gray    1   1"), std::string::npos) << list;
    EXPECT_EQ(list.find("index"), std::string::npos) << list;
}

TEST(CliPrint, QuickPrintStretchesTheDesignResolutionBandOnTheLetterPage)
{
    PrintDesign design("print_quick.rdd", 60, 40, 2, 5);
    const std::string pdf = tempPath("print_quick.pdf");
    const CliResult result = runCli({"print", design.path, pdf, "--paper", "letter", "--dpi", "150", "--quick"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(commandOutput("pdfinfo " + quoted(pdf)).find("612 x 792 pts (letter)"), std::string::npos);
    // Letter at 150 dpi is 1275 x 1650 pixels; the full sheet is 2125 percent, 1275 x 850. The
    // band is made at 60 x 40 with a strip of 12 and stretched, each printed pixel taking the
    // nearest band pixel.
    const std::string prefix = tempPath("print_quick_image");
    // The single band is expected as picture 000, with the size of the printed area and not of the
    // 60 x 40 band.
    ASSERT_EQ(std::system(("pdfimages -png " + quoted(pdf) + " " + quoted(prefix)).c_str()), 0);
    int width = 0;
    int height = 0;
    const std::vector<std::uint32_t> printed = pngRgb(prefix + "-000.png", width, height);
    ASSERT_EQ(width, 1275);
    ASSERT_EQ(height, 850);
    // The rectangle includes its last column and row, so 59 and 39 cover the whole design.
    const std::vector<std::uint32_t> band = design.band(60, 40, 2, RECT{0, 0, 59, 39}, 12);
    int wrong = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Integer division picks the band pixel: 1275 / 60 = 21.25 printed pixels for each, so
            // x 21 still takes column 0, x 22 takes column 1 and x 1274 takes column 59.
            // Mismatches are counted because there are over a million pixels, and one message for
            // each would bury the result.
            wrong += printed[static_cast<std::size_t>(y) * 1275 + x] != band[(y * 40 / 850) * 60 + x * 60 / 1275];
        }
    }
    EXPECT_EQ(wrong, 0);
}

// The names in a folder that start with prefix.
std::vector<std::string> filesStartingWith(const std::string& folder, const std::string& prefix)
{
    std::vector<std::string> names;
    // A folder that cannot be opened gives an empty list.
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            // Searching backwards from position 0 can match only at the start of the name.
            if (std::string(entry->d_name).rfind(prefix, 0) == 0) {
                names.push_back(entry->d_name);
            }
        }
        closedir(dir);
    }
    return names;
}

// Looks for names that begin with the PDF's name, so a partial file with something added to the
// name is found as well as the PDF itself.
TEST(CliPrint, RefusalsLeaveNoPdfAndSayWhy)
{
    // One strip over 4000 printer pixels is wider than the generator's 3000.
    PrintDesign design("print_refused.rdd", 200, 10, 16, 1);
    const std::string pdf = tempPath("print_refused.pdf");
    std::remove(pdf.c_str());
    CliResult result = runCli({"print", design.path, pdf, "--size", "2000"});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_NE(result.err.find("Can't use a strip that is wider than 3000 pixels"), std::string::npos) << result.err;
    EXPECT_TRUE(filesStartingWith(testing::TempDir(), "print_refused.pdf").empty());

    // 1510 columns at 2000 percent are 30200 pixels. A tenth of that, 3020, would break the strip
    // limit too, so the expected message also shows that the overall size is judged first.
    PrintDesign wide("print_wide.rdd", 1510, 10, 16, 10);
    result = runCli({"print", wide.path, pdf, "--size", "2000"});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_NE(result.err.find("The stereogram size specified is\ntoo big to print."), std::string::npos);
    EXPECT_TRUE(filesStartingWith(testing::TempDir(), "print_refused.pdf").empty());

    // This design is too wide only at 2000 percent; without --size the job gets as far as opening
    // the PDF, which fails for the missing folder with its own exit code, 4.
    result = runCli({"print", design.path, tempPath("no/such/folder/out.pdf")});
    EXPECT_EQ(result.exitCode, 4);
    EXPECT_NE(result.err.find("Can't start the print job on PDF file"), std::string::npos) << result.err;
}

TEST(CliPrint, WrongArgumentsAreUsageErrors)
{
    // No design is created for these: the arguments alone must lead to exit code 1, before a.rdd
    // matters.
    const std::vector<std::vector<std::string>> cases = {
        {"print", "a.rdd"},
        {"print", "a.rdd", "b.pdf", "--size", "100", "--full-sheet"},
        {"print", "a.rdd", "b.pdf", "--paper", "a5"},
        {"print", "a.rdd", "b.pdf", "--paper", "5x400mm"},
        {"print", "a.rdd", "b.pdf", "--dpi", "0"},
        {"print", "a.rdd", "b.pdf", "--size", "5"},
    };
    for (const auto& args : cases) {
        EXPECT_EQ(runCli(args).exitCode, 1) << args.back();
    }
    // Help that was asked for is a success and goes to standard output.
    const CliResult help = runCli({"print", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--no-expansion"), std::string::npos);
}

}  // namespace
