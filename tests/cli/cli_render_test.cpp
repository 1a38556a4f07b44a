/*
 * Runs relivo-cli render on small designs and checks the raw bytes, PNG and BMP files it writes. A
 * fixture builds a design in memory and saves it; the command reads that file, while the expected
 * stereogram comes from calling the generator directly on the same state. Depth and strip views
 * are compared with bytes written out by hand instead. Changing the state after the save alters
 * only the expected side, so a test that passes --algorithm has to set the same algorithm in the
 * state before it compares.
 */
#include "cli_runner.h"
#include "../engine/indexed_picture.h"

#include "engine/data/draw_state.h"
#include "engine/files/design_file_reader.h"
#include "engine/files/design_file_writer.h"
#include "engine/render/palette.h"
#include "engine/render/stereogram.h"

#include <png.h>

#include <cstring>

namespace {

// A small design written to a file: W x H depth from rows top to bottom, and a strip.
struct DesignFile {
    DATA_MATRIX relivoData, randomDots, undoData;
    DRAW_STATE state;
    std::string path;

    // The first row sets the width, so there must be at least one row and none may be longer than
    // the first.
    DesignFile(const std::string& name, const std::vector<std::vector<int>>& rows, int stripWidth, int stripHeight,
               int colors, int strips)
        : path(tempPath(name))
    {
        SetDrawStateStartValues(state, relivoData, randomDots, undoData);
        relivoData.AllocMatrix(HWND{}, static_cast<UINT>(rows[0].size()), static_cast<UINT>(rows.size()));
        for (std::size_t y = 0; y < rows.size(); ++y) {
            for (std::size_t x = 0; x < rows[y].size(); ++x) {
                relivoData.X[x].Y[y] = static_cast<BYTE>(rows[y][x]);
            }
        }
        randomDots.AllocMatrix(HWND{}, static_cast<UINT>(stripWidth), static_cast<UINT>(stripHeight));
        for (int i = 0; i < stripWidth * stripHeight; ++i) {
            // Strip values run up to 15 whatever the number of colours, so a two-colour design
            // also exercises the folding of larger values.
            randomDots.cells()[i] = static_cast<BYTE>((i * 7 + i / 3) % 16);
        }
        undoData.AllocMatrix(HWND{}, 3000, 3000);
        state.nNumColors = static_cast<std::int16_t>(colors);
        state.nNumStrips = static_cast<std::int16_t>(strips);
        EXPECT_EQ(SaveDesignFile(HWND{}, state, path.c_str()), 1);
    }

    // Makes the expected bytes from the state as it is now, including an algorithm set after the
    // file was saved. rowBytes has to be the real row length of the chosen layout, padding
    // included, since rowBytes x height bytes are copied from the bitmap.
    std::string stereogram(UINT width, UINT height, UINT bits, RECT rect, std::int16_t strip, BOOL dib, std::size_t rowBytes)
    {
        BIT_MAP bm;
        EXPECT_EQ(bm.AllocBM(HWND{}, width, height, bits), 1);
        EXPECT_EQ(MakeThreeDim(HWND{}, bm, state, rect, strip, dib), 1);
        return std::string(reinterpret_cast<const char*>(bm.lpBitdata), rowBytes * height);
    }
};

// libpng hands back 8-bit grey whatever the file holds, which suits comparing colours but hides
// the stored depth. That is read from the file itself: 8 bytes of signature, 8 of chunk length and
// type, and 8 of width and height come before it.
std::vector<std::vector<int>> pngPixels(const std::string& path, int& bitDepth)
{
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_file(&png, path.c_str()));
    png.format = PNG_FORMAT_GRAY;
    std::vector<BYTE> grey(PNG_IMAGE_SIZE(png));
    EXPECT_TRUE(png_image_finish_read(&png, nullptr, grey.data(), 0, nullptr));
    std::vector<std::vector<int>> rows(png.height, std::vector<int>(png.width));
    for (png_uint_32 y = 0; y < png.height; ++y) {
        for (png_uint_32 x = 0; x < png.width; ++x) {
            rows[y][x] = grey[y * png.width + x];
        }
    }
    // The bit depth is byte 24 of the file (in the IHDR chunk).
    bitDepth = static_cast<unsigned char>(readWhole(path)[24]);
    return rows;
}

}  // namespace

TEST(CliRender, DepthViewRawIsTheDibOfTheView)
{
    DesignFile design("depth_view.rdd", {{255, 255, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 255}}, 4, 4, 16, 7);
    const std::string out = tempPath("depth_view.bin");
    ASSERT_EQ(runCli({"render", design.path, out, "--view", "depth", "--grid", "off", "--raw"}).exitCode, 0);
    // Three 4-bit pixels take two bytes, padded to four, and the bottom row comes first. Its last
    // pixel, height 255, is the 3 in the high half of byte 1; the top row's two white pixels are
    // the 33 that starts the last row.
    EXPECT_EQ(readWhole(out), std::string("\x00\x30\x00\x00"
                                          "\x00\x00\x00\x00"
                                          "\x00\x00\x00\x00"
                                          "\x33\x00\x00\x00",
                                          16));
}

TEST(CliRender, FocusAndGridOptions)
{
    // Height 150 with focus 100..200 is intensity 9: dither 2 1 / 1 2 / 2 1.
    DesignFile design("focus.rdd", {{150, 150}, {150, 150}, {150, 150}}, 2, 2, 16, 1);
    const std::string out = tempPath("focus.bin");
    ASSERT_EQ(runCli({"render", design.path, out, "--view", "depth", "--focus", "100,200", "--raw"}).exitCode, 0);
    EXPECT_EQ(readWhole(out), std::string("\x21\0\0\0\x12\0\0\0\x21\0\0\0", 12));
    // Grid distance 2 paints column 1 and row 1.
    ASSERT_EQ(runCli({"render", design.path, out, "--view", "depth", "--focus", "100,200", "--grid", "2", "--raw"}).exitCode, 0);
    // Index 6 is the grid. Row 1 is the middle one of three, so it reads the same from either end:
    // 66 for the whole row, and 26 above and below, where only column 1 is covered.
    EXPECT_EQ(readWhole(out), std::string("\x26\0\0\0\x66\0\0\0\x26\0\0\0", 12));
}

TEST(CliRender, StripViewAndZoomWithTwoColours)
{
    DesignFile design("strip_view.rdd", {{0, 0}}, 3, 1, 2, 1);
    // Strip values 0, 7, 14 (see DesignFile) fold to 0, 1, 0 and show as 0, 3, 0.
    const std::string out = tempPath("strip.bin");
    ASSERT_EQ(runCli({"render", design.path, out, "--view", "strip", "--grid", "off", "--raw"}).exitCode, 0);
    EXPECT_EQ(readWhole(out), std::string("\x03\x00\0\0", 4));

    // Zooms on the strip cell in column 1, the white one, and gives 8 x 8 pixels.
    ASSERT_EQ(runCli({"render", design.path, out, "--view", "strip", "--grid", "off", "--zoom", "1,0,0,0", "--raw"}).exitCode, 0);
    const std::string zoom = readWhole(out);
    // The size is settled first because substr throws when its start is past the end.
    ASSERT_EQ(zoom.size(), 8u * 4u);
    EXPECT_EQ(zoom.substr(0, 4), std::string("\0\0\0\0", 4));  // bottom frame row
    // One black frame pixel, six white ones from the cell, and one black frame pixel again.
    EXPECT_EQ(zoom.substr(4, 4), std::string("\x03\x33\x33\x30", 4));

    // The strip has columns 0 to 2, so column 3 is just outside and is refused as a wrong
    // argument.
    const CliResult outside = runCli({"render", design.path, out, "--view", "strip", "--zoom", "3,0,8,8"});
    EXPECT_EQ(outside.exitCode, 1);
}

// Three runs vary the size, part, strip width, bit depth and row layout, and each must equal the
// generator's buffer byte for byte, padding included.
TEST(CliRender, StereogramRawMatchesTheGeneratorInEveryLayout)
{
    std::vector<std::vector<int>> rows(13, std::vector<int>(27, 0));
    for (int y = 3; y < 10; ++y) {
        for (int x = 8; x < 20; ++x) {
            rows[y][x] = 200;
        }
    }
    DesignFile design("stereo.rdd", rows, 5, 4, 16, 4);
    const std::string out = tempPath("stereo.bin");

    ASSERT_EQ(runCli({"render", design.path, out, "--raw"}).exitCode, 0);
    // The first run names no algorithm, so this also fixes the command's default. The default
    // strip width is the output width over the number of strips, rounded down: 27 / 4 = 6.
    design.state.Algorithm = SMOOTH_BACK;
    EXPECT_EQ(readWhole(out), design.stereogram(27, 13, 4, RECT{0, 0, 26, 12}, 27 / 4, 1, dibRowBytes(27, 4)));

    ASSERT_EQ(runCli({"render", design.path, out, "--raw", "--algorithm", "noshadow", "--size", "61x20", "--rect",
                      "3,2,20,11", "--strip-width", "9", "--bits", "1", "--layout", "device"})
                  .exitCode,
              0);
    design.state.Algorithm = NO_SHADOW;
    EXPECT_EQ(readWhole(out), design.stereogram(61, 20, 1, RECT{3, 2, 20, 11}, 9, 0, deviceRowBytes(61)));

    ASSERT_EQ(runCli({"render", design.path, out, "--raw", "--size", "100x3", "--bits", "1"}).exitCode, 0);
    // The previous run had NO_SHADOW, and this one is back on the default. The strip follows the
    // output and not the design: 100 / 4 = 25.
    design.state.Algorithm = SMOOTH_BACK;
    EXPECT_EQ(readWhole(out), design.stereogram(100, 3, 1, RECT{0, 0, 26, 12}, 25, 1, dibRowBytes(100, 1)));
}

// Limits broken inside the generator exit with 3, and its message must be all that appears on
// standard error, hence the exact comparison.
TEST(CliRender, GeneratorRefusalsExitWithThree)
{
    DesignFile design("refusals.rdd", {{0, 0, 0}, {0, 0, 0}}, 2, 2, 16, 1);
    const std::string out = tempPath("refused.bin");
    struct Refusal {
        std::vector<std::string> args;
        std::string message;
    };
    // The design has columns 0 to 2, so a right edge of 3 is one too far. The over-wide picture is
    // given a strip of 80 because with one strip the default would be 30001 wide and would break
    // the strip limit as well.
    const Refusal refusals[] = {
        {{"--rect", "0,0,3,1"}, "Program Error: Rectangle, rRect, is larger than RelivoData matrix\n"},
        {{"--strip-width", "3001"}, "Print problem: Can't use a strip that is wider than 3000 pixels\n"},
        {{"--size", "30001x1", "--strip-width", "80"}, "Print problem: Can't create a stereogram that is wider than 30000 pixels\n"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.args[0]);
        std::vector<std::string> args{"render", design.path, out, "--raw"};
        args.insert(args.end(), refusal.args.begin(), refusal.args.end());
        const CliResult r = runCli(args);
        EXPECT_EQ(r.exitCode, 3);
        EXPECT_EQ(r.err, refusal.message);
    }
    // A strip width of 3000 is allowed.
    EXPECT_EQ(runCli({"render", design.path, out, "--raw", "--strip-width", "3000"}).exitCode, 0);
    // A narrow design with many strips: 3 / 100 would be a strip width of 0; it renders.
    DesignFile many("many_strips.rdd", {{0, 0, 0}}, 2, 2, 16, 100);
    EXPECT_EQ(runCli({"render", many.path, out, "--raw"}).exitCode, 0);
}

TEST(CliRender, PicturesAreTheRightWayUp)
{
    // The top row is white (255), the rest black: in the depth view the top row shows white.
    DesignFile design("way_up.rdd", {{255, 255, 255, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}}, 2, 2, 16, 1);
    // The blocks mix the white row with black rows, so the view draws them pixel by pixel.
    const std::string png = tempPath("way_up.png");
    ASSERT_EQ(runCli({"render", design.path, png, "--view", "depth", "--grid", "off"}).exitCode, 0);
    int bitDepth = 0;
    const auto pixels = pngPixels(png, bitDepth);
    EXPECT_EQ(bitDepth, 4);
    // Only the top row is white, so a picture written upside down would show it last.
    EXPECT_EQ(pixels, (std::vector<std::vector<int>>{{255, 255, 255, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}}));

    const std::string bmp = tempPath("way_up.bmp");
    ASSERT_EQ(runCli({"render", design.path, bmp, "--view", "depth", "--grid", "off"}).exitCode, 0);
    const std::string file = readWhole(bmp);
    // File header, info header and 16 palette entries of 4 bytes, then three rows: four 4-bit
    // pixels are 2 bytes, padded to 4.
    ASSERT_EQ(file.size(), 14u + 40u + 64u + 3u * 4u);
    EXPECT_EQ(file.substr(0, 2), "BM");
    EXPECT_EQ(file.substr(14 + 40 + 64), std::string("\0\0\0\0\0\0\0\0\x33\x33\0\0", 12));  // bottom row first

    // 1-bit device rows are written the right way up too, in black and white.
    const std::string mono = tempPath("mono.png");
    ASSERT_EQ(runCli({"render", design.path, mono, "--bits", "1", "--layout", "device"}).exitCode, 0);
    const auto monoPixels = pngPixels(mono, bitDepth);
    EXPECT_EQ(bitDepth, 1);
    BIT_MAP bm;
    ASSERT_EQ(bm.AllocBM(HWND{}, 4, 3, 1), 1);
    // The generator is called with the strip the command works out, 4 / 1 = 4, and a 0 for device
    // rows, which run from the top down.
    ASSERT_EQ(MakeThreeDim(HWND{}, bm, design.state, RECT{0, 0, 3, 2}, 4, 0), 1);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Four 1-bit pixels take one byte, but device rows are padded to an even length, so
            // row y starts at byte y * 2. The shift is done before the mask.
            const int bit = bm.lpBitdata[y * 2] >> (7 - x) & 1;
            EXPECT_EQ(monoPixels[y][x], bit ? 255 : 0) << x << "," << y;
        }
    }
}

// Renders the same picture as PNG and as BMP and compares palette and indices rather than colours,
// so a swap of two equal colours or a reordered palette would be noticed.
TEST(CliRender, APngIsTheBmpsPaletteAndIndices)
{
    // A relief over a strip of all 16 colours, at an odd width so the last pixel shares no byte.
    std::vector<std::vector<int>> rows(9, std::vector<int>(37, 0));
    for (int y = 2; y < 7; ++y) {
        for (int x = 10; x < 30; ++x) {
            rows[y][x] = 40 + 10 * y + x;
        }
    }
    // The 8 x 6 strip has 48 cells, enough for its pattern to use all 16 values. The relief
    // slopes, with heights from 70 to 129, so the shift between strips varies across it.
    DesignFile design("indices.rdd", rows, 8, 6, 16, 4);
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{}, {"--size", "75x19"}, {"--bits", "1"}, {"--view", "strip"}}) {
        // Every non-empty option list has at least two entries, which the label relies on.
        SCOPED_TRACE(options.empty() ? "stereo" : options[0] + " " + options[1]);
        std::vector<std::string> png{"render", design.path, tempPath("indices.png")};
        std::vector<std::string> bmp{"render", design.path, tempPath("indices.bmp")};
        png.insert(png.end(), options.begin(), options.end());
        bmp.insert(bmp.end(), options.begin(), options.end());
        ASSERT_EQ(runCli(png).exitCode, 0);
        ASSERT_EQ(runCli(bmp).exitCode, 0);
        const std::string bmpBytes = readWhole(tempPath("indices.bmp"));
        const IndexedPicture fromPng = readPngIndices(tempPath("indices.png"));
        EXPECT_EQ(fromPng.colourType, PNG_COLOR_TYPE_PALETTE);
        // Byte 28 of a BMP is its bits per pixel: 14 bytes of file header, then offset 14 in the
        // info header.
        EXPECT_EQ(fromPng.bitDepth, bmpBytes[28]);
        if (fromPng.bitDepth == 4) {
            const IndexedPicture fromBmp = readBmpIndices(bmpBytes);
            EXPECT_EQ(fromPng.palette, fromBmp.palette);
            EXPECT_EQ(fromPng.indices, fromBmp.indices);
        } else {
            // At 1 bit the palette must be exactly two entries, black for index 0 and white for
            // index 1.
            EXPECT_EQ(fromPng.palette, (std::vector<std::array<int, 3>>{{0, 0, 0}, {255, 255, 255}}));
        }
    }
}
