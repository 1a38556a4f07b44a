// relivo-cli import's choices: fitting, the near end and the height range, and their refusals.
#include "cli_runner.h"
#include "loaded_design.h"
#include "picture_bytes.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Gives a test an empty folder of its own. The process id keeps parallel runs apart, and removing
// leftovers first lets a later check that out.rdd does not exist mean that this run did not write
// it.
fs::path folderFor(const std::string& name)
{
    const fs::path folder =
        fs::path(testing::TempDir()) / ("cli_import_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// The stream is a temporary, so it is closed and flushed at the end of the statement, before the
// command is started to read the file.
void put(const fs::path& path, const std::vector<BYTE>& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// 2 x 2 blocks whose means are 6, 26, 46 over 107, 127, 147.
const char* const kBlocks = "P2 6 4 255\n"
                            "0 10 20 30 40 50\n"
                            "2 12 22 32 42 52\n"
                            "100 110 120 130 140 150\n"
                            "104 114 124 134 144 154\n";

// Runs the import as a user would, then loads the written design and compares its size and its
// heights, given in the table from the top row down.
TEST(CliImport, FitNearAndHeightsShapeTheDepth)
{
    const fs::path folder = folderFor("options");
    std::ofstream(folder / "blocks.pgm") << kBlocks;
    // Opaque grey 200, transparent grey 200, half-transparent grey 100.
    put(folder / "alpha.png", pngBytes(3, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {200, 255, 200, 0, 100, 128}));
    struct Case {
        const char* name;
        const char* picture;
        std::vector<std::string> options;
        int width;
        int height;
        std::vector<BYTE> rows;
    };
    // Fitting keeps the proportions: 6 x 4 into 3 x 3 is halved to 3 x 2, and each cell is the
    // mean of a 2 x 2 block, (0 + 10 + 2 + 12) / 4 = 6. Black near gives 255 - 6 = 249. For 1 x
    // 100 the height would be under one row and is kept at 1; the mean of the whole picture, 76.5,
    // rounds up to 77. Half-transparent 100 becomes 100 x 128 / 255 = 50, and inverted 155 x 128 /
    // 255 = 78.
    const Case cases[] = {
        {"fitted into 3 x 3", "blocks.pgm", {"--fit", "3x3"}, 3, 2, {6, 26, 46, 107, 127, 147}},
        {"fitted, black near",
         "blocks.pgm",
         {"--fit", "3x3", "--near", "black"},
         3,
         2,
         {249, 229, 209, 148, 128, 108}},
        {"--invert agreeing with --near black",
         "blocks.pgm",
         {"--fit", "3x3", "--near", "black", "--invert"},
         3,
         2,
         {249, 229, 209, 148, 128, 108}},
        // 190 x 46 / 255 = 34.3 and 190 x 147 / 255 = 109.5 above 10.
        {"fitted onto heights 10..200",
         "blocks.pgm",
         {"--fit", "3x3", "--heights", "10,200"},
         3,
         2,
         {14, 29, 44, 90, 105, 120}},
        {"a fit it already meets keeps the size",
         "blocks.pgm",
         {"--fit", "6x4", "--near", "white"},
         6,
         4,
         {0,   10,  20,  30,  40,  50,  2,   12,  22,  32,  42,  52,
          100, 110, 120, 130, 140, 150, 104, 114, 124, 134, 144, 154}},
        {"fitted into a column", "blocks.pgm", {"--fit", "1x100"}, 1, 1, {77}},
        // Transparent stays far with --invert too: 255 - 200 near, 0 far, half-way in between.
        {"transparent is far, white near", "alpha.png", {}, 3, 1, {200, 0, 50}},
        {"transparent is far, black near", "alpha.png", {"--invert"}, 3, 1, {55, 0, 78}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args{"import", folder / c.picture, folder / "out.rdd", "--seed", "5"};
        // The case's options go after the two paths and the seed, so a case with no options runs
        // the plain import.
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliResult r = runCli(args);
        // A failed import leaves no design to load, so the test stops here with the command's own
        // error text.
        ASSERT_EQ(r.exitCode, 0) << r.err;
        LoadedDesign loaded;
        ASSERT_TRUE(loaded.load(folder / "out.rdd"));
        EXPECT_EQ(loaded.relivoData.uWidth, static_cast<UINT>(c.width));
        EXPECT_EQ(loaded.relivoData.uHeight, static_cast<UINT>(c.height));
        EXPECT_EQ(rowsOf(loaded.relivoData), c.rows);
    }
}

// A picture larger than a design is refused unless it is fitted; fitted, it may be far larger.
TEST(CliImport, LargePicturesAreTakenOnlyWhenFitted)
{
    // Two limits are tested: 3000 a side for a design, and 10000 a side for a picture that is to
    // be fitted.
    const fs::path folder = folderFor("large");
    // Binary PGM: after the header comes one byte per pixel, 35000 of them, all 0x40.
    std::ofstream(folder / "wide.pgm", std::ios::binary) << "P5 3500 10 255\n"
                                                         << std::string(3500 * 10, '\x40');
    const CliResult refused = runCli({"import", folder / "wide.pgm", folder / "out.rdd"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("larger than 3000 x 3000"), std::string::npos) << refused.err;
    EXPECT_FALSE(fs::exists(folder / "out.rdd"));

    const CliResult fitted =
        runCli({"import", folder / "wide.pgm", folder / "out.rdd", "--fit", "3000x3000"});
    ASSERT_EQ(fitted.exitCode, 0) << fitted.err;
    LoadedDesign loaded;
    ASSERT_TRUE(loaded.load(folder / "out.rdd"));
    EXPECT_EQ(loaded.relivoData.uWidth, 3000u);
    EXPECT_EQ(loaded.relivoData.uHeight, 9u); // 10 x 3000 / 3500 = 8.6
    // The mean of equal pixels is the same value, so the expected heights do not depend on how the
    // 3500 columns are shared among 3000.
    EXPECT_EQ(rowsOf(loaded.relivoData), std::vector<BYTE>(3000 * 9, 0x40));

    // One column over 10000 is refused although --fit would bring it down to 100.
    std::ofstream(folder / "huge.pgm", std::ios::binary) << "P5 10001 1 255\n" << std::string(10001, '\x40');
    const CliResult huge = runCli({"import", folder / "huge.pgm", folder / "huge.rdd", "--fit", "100x100"});
    EXPECT_EQ(huge.exitCode, 2);
    EXPECT_NE(huge.err.find("larger than 10000 x 10000"), std::string::npos) << huge.err;
    EXPECT_FALSE(fs::exists(folder / "huge.rdd"));
}

// A wrong choice exits with 1 and prints the usage, whereas a picture that is too large exits with
// 2.
TEST(CliImport, WrongChoicesAreUsageErrorsAndWriteNothing)
{
    const fs::path folder = folderFor("usage");
    std::ofstream(folder / "blocks.pgm") << kBlocks;
    struct Case {
        std::vector<std::string> options;
        const char* problem;
    };
    // The wording depends on what is wrong: 200,100 has valid numbers in the wrong order and is
    // told the ordering rule, while 256 or a third number is told the expected form. --near white
    // contradicts --invert; --near black with --invert is accepted.
    const Case cases[] = {
        {{"--near", "grey"}, "--near takes white or black"},
        {{"--near", "white", "--invert"}, "--invert means --near black"},
        {{"--heights", "200,100"}, "LOW <= HIGH within 0..255"},
        {{"--heights", "0,256"}, "--heights takes LOW,HIGH"},
        {{"--heights", "1,2,3"}, "--heights takes LOW,HIGH"},
        {{"--fit", "0x5"}, "--fit takes WxH, each from 1 to 3000"},
        {{"--fit", "3001x10"}, "--fit takes WxH, each from 1 to 3000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        std::vector<std::string> args{"import", folder / "blocks.pgm", folder / "out.rdd"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliResult r = runCli(args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(c.problem), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("usage: relivo-cli import"), std::string::npos) << r.err;
    }
    // One check after the loop covers all the cases, since they share this output path and the
    // folder started empty.
    EXPECT_FALSE(fs::exists(folder / "out.rdd"));
}

} // namespace
