/*
 * Each test runs relivo-cli as a process of its own through runCli and judges it by exit code,
 * output text or the design file it wrote, which LoadedDesign reads back with the engine's reader.
 * Expected strips are computed inside the test process by FillRandomDots, with the calendar clock
 * pinned to the seed the command was given, so program and engine must agree cell for cell. The
 * exit codes expected are 0 for success, 1 for wrong arguments and 2 for a refused file. A design
 * has to be written by one command before it can be loaded or inspected.
 */
#include "cli_runner.h"
#include "loaded_design.h"

#include "core/message_box.h"
#include "engine/data/draw_state.h"
#include "engine/files/design_file_reader.h"
#include "engine/render/random_dots.h"

#include <filesystem>

TEST(CliNew, DefaultDesignReadsBackWithTheSeededStrip)
{
    const std::string path = tempPath("new_default.rdd");
    const CliResult r = runCli({"new", path, "--seed", "1234"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The cells take 560 * 400 + 80 * 400 = 256000 bytes at one byte each, which leaves 188 bytes
    // for everything else in the file.
    EXPECT_EQ(std::filesystem::file_size(path), 256188u);

    LoadedDesign loaded;
    ASSERT_TRUE(loaded.load(path));
    EXPECT_EQ(loaded.relivoData.uWidth, 560);
    EXPECT_EQ(loaded.relivoData.uHeight, 400);
    EXPECT_EQ(cellsOf(loaded.relivoData), std::vector<BYTE>(560 * 400, 0));
    EXPECT_EQ(loaded.state.nNumStrips, 7);
    EXPECT_EQ(loaded.state.nNumColors, 16);

    // The same strip as FillRandomDots gives with the start settings and that seed.
    LoadedDesign expected;
    // FillRandomDots is given no size, so the strip must have its 80 x 400 cells before the call.
    expected.randomDots.AllocMatrix(HWND{}, 80, 400);
    auto previous = setCalendarClock([] { return 1234u; });
    ASSERT_EQ(FillRandomDots(HWND{}, expected.state), 1);
    // The replacement clock would stay in force for later code in this process, so the earlier one
    // is put back.
    setCalendarClock(previous);
    EXPECT_EQ(cellsOf(loaded.randomDots), cellsOf(expected.randomDots));
}

// Every option differs from the start value the test above sees or is set explicitly in the
// expected state, so an option that is parsed but not passed on shows up in the info text or in
// the strip.
TEST(CliNew, OptionsReachTheFile)
{
    const std::string path = tempPath("new_options.rdd");
    ASSERT_EQ(runCli({"new", path, "--size", "31x7", "--strip", "9x5", "--colors", "2", "--strips", "3", "--clump", "9",
                      "--vary", "0", "--shift", "1", "--seed", "9"})
                  .exitCode,
              0);
    const CliResult info = runCli({"info", path});
    EXPECT_EQ(info.exitCode, 0);
    EXPECT_EQ(info.out, "kind: design\nsize: 31x7\nstrip: 9x5\nstrips: 3\ncolors: 2\n");

    LoadedDesign loaded;
    ASSERT_TRUE(loaded.load(path));
    LoadedDesign expected;
    expected.randomDots.AllocMatrix(HWND{}, 9, 5);
    expected.state.nNumColors = 2;
    expected.state.nDotClumping = 9;
    expected.state.nDotDispersion = 0;
    expected.state.nDotShift = 1;
    auto previous = setCalendarClock([] { return 9u; });
    ASSERT_EQ(FillRandomDots(HWND{}, expected.state), 1);
    setCalendarClock(previous);
    EXPECT_EQ(cellsOf(loaded.randomDots), cellsOf(expected.randomDots));
}

TEST(CliInfo, ObjectFilesAndUnreadableFiles)
{
    const std::string data = std::string(RELIVO_ENGINE_TEST_DATA) + "/design_files/";
    CliResult r = runCli({"info", data + "good_strip.rdo"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "kind: object (strip)\nsize: 2x3\n");

    // A refused file gives exit code 2 and one line on standard error; the number in brackets is
    // part of the compared text.
    r = runCli({"info", data + "zero_strips.rdd"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "File Error: " + data + "zero_strips.rdd has an invalid format (6)\n");
}

// The first line is the side length and the rows follow. The peak of 127 sits at index side / 2
// both ways: 3 for side 6, 1 for side 2. Around it the brush values fall below 127, while the
// knife values rise to 129.
TEST(CliBrush, PrintsTheFootprint)
{
    const CliResult r = runCli({"brush", "--shape", "round", "--size", "1", "--height", "8"});
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out,
              "6\n"
              "0 0 0 0 0 0\n"
              "0 123 124 125 124 123\n"
              "0 124 126 126 126 124\n"
              "0 125 126 127 126 125\n"
              "0 124 126 126 126 124\n"
              "0 123 124 125 124 123\n");
    const CliResult knife = runCli({"brush", "--shape", "square", "--size", "0", "--height", "7", "--tool", "knife"});
    EXPECT_EQ(knife.out, "2\n129 129\n129 127\n");
}

TEST(CliImport, GreyPicturesBecomeDepth)
{
    const std::string pgm = tempPath("ramp.pgm");
    std::ofstream(pgm) << "P2\n# a ramp\n3 2\n100\n0 50 100\n100 100 0\n";
    const std::string design = tempPath("ramp.rdd");
    CliResult r = runCli({"import", pgm, design, "--seed", "3", "--strip", "10x20", "--colors", "5"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    LoadedDesign loaded;
    ASSERT_TRUE(loaded.load(design));
    // Grey values are scaled from 0..100 to 0..255, so 50 gives 127.5 and is stored as 128.
    // cellsOf goes down the columns: the first pair, 0 and 255, is the left column of the picture.
    EXPECT_EQ(cellsOf(loaded.relivoData), (std::vector<BYTE>{0, 255, 128, 255, 255, 0}));
    EXPECT_EQ(loaded.randomDots.uWidth, 10);
    EXPECT_EQ(loaded.state.nNumColors, 5);

    r = runCli({"import", pgm, design, "--invert"});
    ASSERT_EQ(r.exitCode, 0);
    ASSERT_TRUE(loaded.load(design));
    // Inverting acts on the rounded depth: 255 - 128 = 127, where inverting 127.5 and then
    // rounding up would give 128 again.
    EXPECT_EQ(cellsOf(loaded.relivoData), (std::vector<BYTE>{255, 0, 127, 0, 0, 255}));
}

TEST(CliImport, ColourBmpIsTurnedGreyAndHugePicturesAreRefused)
{
    // A 2 x 1 24-bit BMP: pure red, then white.
    std::string bmp = "BM";
    // Appends the low `bytes` bytes of v, lowest first, as BMP headers store their numbers.
    const auto le = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            bmp += static_cast<char>(v >> (8 * i) & 0xFF);
        }
    };
    le(14 + 40 + 8, 4), le(0, 4), le(54, 4);
    le(40, 4), le(2, 4), le(1, 4), le(1, 2), le(24, 2), le(0, 4), le(8, 4), le(0, 4), le(0, 4), le(0, 4), le(0, 4);
    // Pixels are stored blue, green, red, and the 6 bytes of the row are padded to 8. The explicit
    // length is needed because the text contains NUL bytes.
    bmp += std::string("\x00\x00\xff\xff\xff\xff\x00\x00", 8);
    const std::string in = tempPath("colour.bmp");
    std::ofstream(in, std::ios::binary) << bmp;
    const std::string design = tempPath("colour.rdd");
    ASSERT_EQ(runCli({"import", in, design, "--seed", "1"}).exitCode, 0);
    LoadedDesign loaded;
    ASSERT_TRUE(loaded.load(design));
    EXPECT_EQ(cellsOf(loaded.relivoData), (std::vector<BYTE>{76, 255}));

    const std::string huge = tempPath("huge.pgm");
    // One column over the limit, with all 3001 pixels present, so that the width is the only
    // reason to refuse it.
    std::ofstream(huge) << "P5\n3001 1\n255\n" << std::string(3001, '\x80');
    const CliResult r = runCli({"import", huge, design});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("larger than 3000 x 3000"), std::string::npos) << r.err;
}

TEST(CliArguments, HelpEverywhereAndUsageOnWrongArguments)
{
    for (const char* command : {"new", "render", "brush", "import", "info"}) {
        SCOPED_TRACE(command);
        const CliResult help = runCli({command, "--help"});
        EXPECT_EQ(help.exitCode, 0);
        // rfind with start position 0 can match only at the beginning, so the help has to open
        // with the usage line of its own command.
        EXPECT_EQ(help.out.rfind(std::string("usage: relivo-cli ") + command, 0), 0u);
    }
    EXPECT_EQ(runCli({"--help"}).exitCode, 0);
    // These must end with code 1 and the usage text on standard error, not with the code 2 of a
    // refused file. Several sit just past a limit, such as seed 65536, and others combine options
    // that are accepted elsewhere.
    const std::vector<std::vector<std::string>> wrong = {
        {},
        {"paint"},
        {"new"},
        {"new", "a.rdd", "--colors", "17"},
        {"new", "a.rdd", "--size", "0x5"},
        {"new", "a.rdd", "--seed", "65536"},
        {"brush", "--shape", "oval", "--size", "1", "--height", "1"},
        {"brush", "--shape", "round", "--size", "8", "--height", "1"},
        {"render", "a.rdd"},
        {"render", "a.rdd", "b.gif"},
        {"render", "a.rdd", "b.png", "--view", "depth", "--bits", "1"},
        {"render", "a.rdd", "b.png", "--grid", "10"},
        {"render", "a.rdd", "b.png", "--view", "strip", "--focus", "1,2"},
        {"render", "a.rdd", "b.png", "--bits", "2"},
        {"render", "a.rdd", "b.png", "--rect", "5,0,4,0"},
        {"info", "a.rdd", "--raw"},
    };
    for (const auto& args : wrong) {
        SCOPED_TRACE(args.empty() ? "(none)" : args[0] + " ...");
        const CliResult r = runCli(args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("usage: relivo-cli"), std::string::npos) << r.err;
    }
}
