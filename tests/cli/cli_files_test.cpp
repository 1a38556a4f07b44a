// relivo-cli and the files around it: outputs replace old files only when complete, never through
// links or over the input, special files are refused without waiting, "-" streams, and 16-bit PNG
// depth pictures are read linearly.
#include "cli_runner.h"

#include "engine/data/draw_state.h"
#include "engine/files/design_file_reader.h"

#include <png.h>

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// A fresh folder for one test.
fs::path folderFor(const std::string& name)
{
    const fs::path folder = fs::path(testing::TempDir()) / ("cli_files_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A PNG of the given colour type and bit depth from samples in file order (16-bit samples are
// written big-endian, as PNG stores them).
void writePng(const fs::path& path, int width, int height, int colorType, int bitDepth,
              const std::vector<unsigned>& samples)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, bitDepth, colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const std::size_t perRow = samples.size() / height;
    for (int y = 0; y < height; ++y) {
        std::vector<png_byte> row;
        for (std::size_t i = 0; i < perRow; ++i) {
            const unsigned v = samples[y * perRow + i];
            if (bitDepth == 16) {
                row.push_back(static_cast<png_byte>(v >> 8));
            }
            row.push_back(static_cast<png_byte>(v & 0xFF));
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

std::vector<BYTE> depthOf(const fs::path& design)
{
    DATA_MATRIX relivoData, randomDots, undoData;
    DRAW_STATE state;
    SetDrawStateStartValues(state, relivoData, randomDots, undoData);
    undoData.AllocMatrix(HWND{}, 1, 1);
    EXPECT_EQ(DoLoad(HWND{}, state, design.c_str(), 0), 1);
    std::vector<BYTE> cells;
    for (UINT y = 0; y < relivoData.uHeight; ++y) {
        for (UINT x = 0; x < relivoData.uWidth; ++x) {
            cells.push_back(relivoData.X[x].Y[y]);
        }
    }
    return cells;
}

// A write that goes beyond 8 blocks fails, as on a full disk (the signal is ignored, so the
// write returns an error instead of ending the program).
const std::string kSmallDisk = "trap '' XFSZ; ulimit -f 8;";

}  // namespace

TEST(CliFiles, OutputsReplaceOldFilesOnlyWhenCompleteAndNeverThroughAStrayLink)
{
    const fs::path folder = folderFor("replace");
    const std::string design = folder / "d.rdd";
    put(folder / "victim.txt", "victim");
    fs::create_symlink(folder / "victim.txt", folder / "d.rdd.part");
    ASSERT_EQ(runCli({"new", design, "--seed", "1"}).exitCode, 0);
    EXPECT_EQ(readWhole(folder / "victim.txt"), "victim");
    const std::string designBytes = readWhole(design);

    // A disk that fills up part-way: every kind of output keeps the old file and exits with 4.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"render", design, folder / "old.bmp"},
          std::vector<std::string>{"render", design, folder / "old.png"},
          std::vector<std::string>{"render", design, folder / "old.bin", "--raw"},
          std::vector<std::string>{"new", folder / "old.rdd"}}) {
        const fs::path out = args[0] == "new" ? args[1] : args[2];
        SCOPED_TRACE(out.string());
        put(out, "old picture");
        const CliResult r = runCli(args, kSmallDisk);
        EXPECT_EQ(r.exitCode, 4) << r.err;
        EXPECT_NE(r.err.find("File write failed (1)"), std::string::npos) << r.err;
        EXPECT_TRUE(readWhole(out) == "old picture");
    }
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"d.rdd", "d.rdd.part", "old.bin", "old.bmp", "old.png",
                                                         "old.rdd", "victim.txt"}));

    // A write-protected picture is not replaced.
    fs::permissions(folder / "old.bmp", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const CliResult r = runCli({"render", design, folder / "old.bmp"});
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_NE(r.err.find("Can't open write file: " + (folder / "old.bmp").string()), std::string::npos) << r.err;
    EXPECT_EQ(readWhole(folder / "old.bmp"), "old picture");

    // The design itself is never an output, under its own name or through a link to it.
    fs::create_symlink("d.rdd", folder / "link.bin");
    for (const fs::path& out : {folder / "d.rdd", folder / "link.bin"}) {
        const CliResult same = runCli({"render", design, out, "--raw"});
        EXPECT_EQ(same.exitCode, 4);
        EXPECT_NE(same.err.find("it is the design being rendered"), std::string::npos) << same.err;
    }
    EXPECT_EQ(readWhole(design), designBytes);
}

TEST(CliFiles, PipesDevicesAndFoldersAreRefusedWithoutWaiting)
{
    const fs::path folder = folderFor("special");
    ASSERT_EQ(::mkfifo((folder / "p.rdd").c_str(), 0600), 0);
    fs::create_directories(folder / "dir.png");
    const std::string out = folder / "out.rdd";
    // A reader that waited on the pipe would be stopped by the time-out (exit 124).
    for (const auto& [args, input] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"info", folder / "p.rdd"}, folder / "p.rdd"},
             {{"render", folder / "p.rdd", folder / "out.bmp"}, folder / "p.rdd"},
             {{"import", folder / "p.rdd", out}, folder / "p.rdd"},
             {{"import", folder / "dir.png", out}, folder / "dir.png"},
             {{"info", "/dev/zero"}, "/dev/zero"}}) {
        SCOPED_TRACE(args[0] + " " + input);
        const CliResult r = runCli(args, "timeout 20");
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_NE(r.err.find("Can't open read file: " + input), std::string::npos) << r.err;
    }
    EXPECT_FALSE(fs::exists(out));
}

TEST(CliFiles, DashStreamsDesignsAndPictures)
{
    const fs::path folder = folderFor("streams");
    const std::string design = folder / "d.rdd";
    ASSERT_EQ(runCli({"new", design, "--seed", "7", "--size", "90x60", "--strip", "20x60"}).exitCode, 0);
    const CliResult streamed = runCli({"new", "-", "--seed", "7", "--size", "90x60", "--strip", "20x60"});
    ASSERT_EQ(streamed.exitCode, 0);
    EXPECT_EQ(streamed.out, readWhole(design));

    const CliResult info = runCli({"info", "-"}, "", design);
    EXPECT_EQ(info.exitCode, 0);
    EXPECT_EQ(info.out, "kind: design\nsize: 90x60\nstrip: 20x60\nstrips: 7\ncolors: 16\n");

    ASSERT_EQ(runCli({"render", design, folder / "s.png"}).exitCode, 0);
    const CliResult png = runCli({"render", "-", "-", "--format", "png"}, "", design);
    ASSERT_EQ(png.exitCode, 0) << png.err;
    EXPECT_EQ(png.out, readWhole(folder / "s.png"));
    EXPECT_EQ(runCli({"render", design, "-"}).exitCode, 1);

    put(folder / "ramp.pgm", "P2\n3 1\n100\n0 50 100\n");
    ASSERT_EQ(runCli({"import", "-", folder / "ramp.rdd"}, "", folder / "ramp.pgm").exitCode, 0);
    EXPECT_EQ(depthOf(folder / "ramp.rdd"), (std::vector<BYTE>{0, 128, 255}));
}

TEST(CliFiles, SixteenBitAndTransparentPngsAreReadLinearly)
{
    const fs::path folder = folderFor("png");
    struct Case {
        const char* name;
        int colorType;
        int bitDepth;
        std::vector<unsigned> samples;  // four pixels in one row
        std::vector<BYTE> depth;
    };
    const Case cases[] = {
        // v x 255 / 65535, rounded: the same as a 16-bit PGM gives.
        {"grey16", PNG_COLOR_TYPE_GRAY, 16, {0, 3000, 32768, 65535}, {0, 12, 128, 255}},
        {"rgb16", PNG_COLOR_TYPE_RGB, 16, {65535, 0, 0, 0, 65535, 0, 0, 0, 65535, 3000, 3000, 3000}, {76, 150, 29, 12}},
        // Alpha scales the grey value linearly towards far.
        {"grey-alpha16", PNG_COLOR_TYPE_GRAY_ALPHA, 16, {65535, 32768, 40000, 0, 3000, 65535, 65535, 65535}, {128, 0, 12, 255}},
        {"rgba8", PNG_COLOR_TYPE_RGB_ALPHA, 8, {255, 0, 0, 255, 255, 255, 255, 128, 200, 200, 200, 0, 10, 10, 10, 255},
         {76, 128, 0, 10}},
        {"grey8", PNG_COLOR_TYPE_GRAY, 8, {0, 12, 128, 255}, {0, 12, 128, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path png = folder / (std::string(c.name) + ".png");
        writePng(png, 4, 1, c.colorType, c.bitDepth, c.samples);
        const CliResult r = runCli({"import", png, folder / "out.rdd"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(depthOf(folder / "out.rdd"), c.depth);
    }
}
