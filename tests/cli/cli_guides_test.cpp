// relivo-cli render --guides: two dots one strip width apart at the stereogram's top, as large as
// the output's pixels per design cell make them, in every row layout and picture format; without
// the option the output is the generator's alone.
#include "../engine/guide_dots_check.h"
#include "cli_runner.h"
#include "engine/render/palette.h"
#include "engine/render/stereogram_plan.h"

#include <cstring>
#include <png.h>

namespace {

// A pixel of a raw render, as a colour, y counted from the top.
std::uint32_t rawColour(const std::string& raw, int width, int height, int bits, bool isDib, int x, int y)
{
    // Both the row length and the row order come from the layout, so one lookup serves DIB rows
    // and device rows. With bottomUp set, y 0 of a 400-row picture is memory row 399.
    const stereogram::RowLayout layout = stereogram::rowLayoutFor(width, bits, isDib);
    const int memoryRow = layout.bottomUp ? height - 1 - y : y;
    // The division rounds down to the byte that holds the pixel: at 4 bits, x 241 is in byte 120;
    // at 1 bit, x 9 is in byte 1.
    const auto byte =
        static_cast<BYTE>(raw[static_cast<std::size_t>(memoryRow) * layout.rowBytes +
                              static_cast<std::size_t>(x) * static_cast<std::size_t>(bits) / 8]);
    // The leftmost of eight pixels sits in the top bit, so x 9 reads bit 6 of its byte. A set bit
    // counts as white.
    if (bits == 1) {
        return (byte >> (7 - x % 8)) & 1 ? 0xFFFFFFu : 0u;
    }
    // Two pixels share a byte, the even x in the high half and the odd x in the low half.
    const int index = x % 2 ? byte & 0x0F : byte >> 4;
    return static_cast<std::uint32_t>(gcColorArray[3 * index + 2] << 16 | gcColorArray[3 * index + 1] << 8 |
                                      gcColorArray[3 * index]);
}

// Each case renders the same design twice, without and with --guides, and compares the two pixel
// by pixel, so a change outside the dots fails as well as a wrong dot.
TEST(CliGuides, DotsOneStripWidthApartAtTheTopScaledWithTheOutput)
{
    const std::string design = tempPath("guides.rdd");
    ASSERT_EQ(runCli({"new", design, "--seed", "5"}).exitCode, 0); // 560 x 400, seven strips
    // The dots lie half a strip either side of the middle. At 560 pixels and seven strips the
    // strip is 80, giving 280 - 40 = 240 and 280 + 40 = 320; a strip of 100 gives 230 and 330. The
    // row and the two sizes follow the pixels per design cell instead, so the last case keeps 240
    // and 320 but doubles 12, 4, 6 to 24, 8, 12.
    const struct {
        const char* what;
        std::vector<std::string> options;
        int width, height, bits;
        bool isDib;
        ExpectedDots dots;
    } cases[] = {
        {"the design's size", {}, 560, 400, 4, true, {240, 320, 12, 4, 6}},
        {"a strip of 100 pixels", {"--strip-width", "100"}, 560, 400, 4, true, {230, 330, 12, 4, 6}},
        {"twice the size in 1-bit device rows",
         {"--size", "1120x800", "--bits", "1", "--layout", "device"},
         1120,
         800,
         1,
         false,
         {480, 640, 24, 8, 12}},
        {"half the design at the design's width: two pixels a cell",
         {"--rect", "0,0,279,199", "--size", "560x400"},
         560,
         400,
         4,
         true,
         {240, 320, 24, 8, 12}},
    };
    const std::string plainFile = tempPath("guides_plain.bin");
    const std::string dottedFile = tempPath("guides_dotted.bin");
    for (const auto& c : cases) {
        std::vector<std::string> plainArgs = {"render", design, plainFile, "--raw"};
        plainArgs.insert(plainArgs.end(), c.options.begin(), c.options.end());
        std::vector<std::string> dottedArgs = plainArgs;
        // Element 2 is the output path. Changing only that and adding --guides keeps the two
        // command lines otherwise equal.
        dottedArgs[2] = dottedFile;
        dottedArgs.push_back("--guides");
        ASSERT_EQ(runCli(plainArgs).exitCode, 0) << c.what;
        const CliResult dotted = runCli(dottedArgs);
        ASSERT_EQ(dotted.exitCode, 0) << c.what << ": " << dotted.err;
        const std::string plain = readWhole(plainFile);
        const std::string withDots = readWhole(dottedFile);
        // Both buffers are indexed with the same layout below, so a size difference has to stop
        // the test first.
        ASSERT_EQ(withDots.size(), plain.size()) << c.what;
        EXPECT_EQ(
            guideDotsDifference(
                c.width, c.height,
                [&](int x, int y) { return rawColour(withDots, c.width, c.height, c.bits, c.isDib, x, y); },
                [&](int x, int y) { return rawColour(plain, c.width, c.height, c.bits, c.isDib, x, y); },
                c.dots),
            "")
            << c.what;
    }
}

TEST(CliGuides, PicturesShowTheDotsAtTheTopAndTheOptionIsForTheStereogramOnly)
{
    const std::string design = tempPath("guides_png.rdd");
    ASSERT_EQ(runCli({"new", design, "--seed", "6"}).exitCode, 0);
    for (const char* extension : {".png", ".bmp"}) {
        const std::string picture = tempPath(std::string("guides") + extension);
        ASSERT_EQ(runCli({"render", design, picture, "--guides"}).exitCode, 0) << extension;
        // Read back by libpng (PNG) or by offset (BMP: 118 bytes of header and palette, rows from
        // the bottom): the dot centres are black and the rim above them white.
        const auto grey = [&](int x, int y) -> int {
            // The BMP is decoded by hand: 560 pixels at 4 bits are 280 bytes a row, and the top
            // row is the last one stored, hence 399 - y. One palette byte is enough as a grey,
            // because the expected colours are black and white.
            if (std::string(extension) == ".bmp") {
                const std::string bytes = readWhole(picture);
                const auto pair = static_cast<BYTE>(
                    bytes[118 + dibRowBytes(560, 4) * static_cast<std::size_t>(399 - y) + x / 2]);
                return gcColorArray[3 * (x % 2 ? pair & 0x0F : pair >> 4)];
            }
            png_image png;
            std::memset(&png, 0, sizeof png);
            png.version = PNG_IMAGE_VERSION;
            // The lambda returns a value, so it can use EXPECT but not ASSERT, which needs a void
            // function.
            EXPECT_TRUE(png_image_begin_read_from_file(&png, picture.c_str()));
            png.format = PNG_FORMAT_GRAY;
            std::vector<BYTE> pixels(PNG_IMAGE_SIZE(png));
            EXPECT_TRUE(png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr));
            return pixels[static_cast<std::size_t>(y) * png.width + static_cast<std::size_t>(x)];
        };
        // Centres are at 240 and 320 in row 12. The white probes are 6 pixels away, one straight
        // up (12 - 6) and one to the right (320 + 6).
        EXPECT_EQ(grey(240, 12), 0) << extension;
        EXPECT_EQ(grey(320, 12), 0) << extension;
        EXPECT_EQ(grey(240, 6), 255) << extension;
        EXPECT_EQ(grey(326, 12), 255) << extension;
    }
    const CliResult depth =
        runCli({"render", design, tempPath("guides_depth.png"), "--view", "depth", "--guides"});
    EXPECT_EQ(depth.exitCode, 1);
    EXPECT_NE(depth.err.find("--guides applies to the stereo view only"), std::string::npos) << depth.err;
    const CliResult help = runCli({"render", "--help"});
    EXPECT_NE(help.out.find("--guides"), std::string::npos) << help.out;
}

} // namespace
