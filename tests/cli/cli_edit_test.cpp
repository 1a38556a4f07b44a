// relivo-cli edit against results worked by hand: a dab at a corner, a short line's cells, a
// hole's interpolated heights, the strip's paint bucket, a picture as the strip, and the exit codes.
#include "cli_runner.h"
#include "../engine/picture_bytes.h"

#include "engine/data/draw_state.h"
#include "engine/files/design_file_reader.h"
#include "engine/files/design_file_writer.h"

namespace {

using Rows = std::vector<std::vector<int>>;

struct Design {
    DATA_MATRIX relivoData, randomDots, undoData;
    DRAW_STATE state;

    Design() { SetDrawStateStartValues(state, relivoData, randomDots, undoData); }

    // A design whose depth rows (top to bottom) are given and whose 4 x 3 strip is all colour 2.
    Design(const Rows& depth) : Design()
    {
        relivoData.AllocMatrix(HWND{}, static_cast<UINT>(depth[0].size()), static_cast<UINT>(depth.size()));
        set(relivoData, depth);
        randomDots.AllocMatrix(HWND{}, 4, 3);
        randomDots.fill(2);
        state.nNumColors = 16;
        state.nNumStrips = 7;
    }

    static void set(DATA_MATRIX& m, const Rows& rows)
    {
        for (UINT y = 0; y < rows.size(); ++y) {
            for (UINT x = 0; x < rows[y].size(); ++x) {
                m.X[x].Y[y] = static_cast<BYTE>(rows[y][x]);
            }
        }
    }

    static Rows rows(const DATA_MATRIX& m)
    {
        Rows result(m.uHeight, std::vector<int>(m.uWidth));
        for (UINT y = 0; y < m.uHeight; ++y) {
            for (UINT x = 0; x < m.uWidth; ++x) {
                result[y][x] = m.X[x].Y[y];
            }
        }
        return result;
    }

    bool save(const std::string& path) const { return SaveDesignFile(HWND{}, state, path.c_str()) == 1; }
    bool load(const std::string& path)
    {
        undoData.AllocMatrix(HWND{}, 1, 1);
        return DoLoad(HWND{}, state, path.c_str(), 0) == 1;
    }
};

Rows zeros(int width, int height) { return Rows(static_cast<std::size_t>(height), std::vector<int>(static_cast<std::size_t>(width), 0)); }

// Runs edit on a design made from depth and returns the result's design.
Rows editedDepth(const Rows& depth, const std::vector<std::string>& steps, Design& result)
{
    // CTest runs the cases in parallel processes, so each case has files of its own.
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string in = tempPath(name + "_in.rdd");
    const std::string out = tempPath(name + "_out.rdd");
    EXPECT_TRUE(Design(depth).save(in));
    std::vector<std::string> args = {"edit", in, out};
    args.insert(args.end(), steps.begin(), steps.end());
    const CliResult r = runCli(args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(result.load(out));
    return Design::rows(result.relivoData);
}

}  // namespace

TEST(CliEdit, ADomeDabAtTheCornerAndAKnifeThatOnlyLowers)
{
    // The round size-1 dome (side 6) centred at (0, 0) lands with its footprint rows and columns
    // 3..5 on cells 0..2: 127 126 125 / 126 126 124 / 125 124 123, each + 100 - 127. The knife's
    // bowl at height 98 there is 127 128 129 / 128 128 130 / 129 130 131 - 29: only (0, 0), at 100,
    // lies above its target 98.
    Design result;
    const Rows rows = editedDepth(zeros(5, 4),
                                  {"--size", "1", "--brush-height", "8", "--height", "100", "--dab", "0,0", "--tool",
                                   "knife", "--height", "98", "--dab", "0,0"},
                                  result);
    EXPECT_EQ(rows, (Rows{{98, 99, 98, 0, 0}, {99, 99, 97, 0, 0}, {98, 97, 96, 0, 0}, {0, 0, 0, 0, 0}}));
}

TEST(CliEdit, AShortLineStampsItsCellsWithInterpolatedHeights)
{
    // From (1, 1) at 10 to (8, 3) at 80, x-major: y = 1 + 2k/7 -> 1 1 1 1 2 2 2 3, heights 10..80 by
    // 10. Each flat 2 x 2 dab raises the cells (x - 1..x, y - 1..y). The second segment's ends lie
    // within 5 both ways, so it is not drawn.
    Design result;
    const Rows rows = editedDepth(zeros(10, 5),
                                  {"--shape", "square", "--line", "1,1,10,8,3,80", "--line", "8,3,80,3,0,200"}, result);
    EXPECT_EQ(rows, (Rows{{10, 20, 30, 40, 40, 0, 0, 0, 0, 0},
                          {10, 20, 30, 40, 50, 60, 70, 70, 0, 0},
                          {0, 0, 0, 0, 50, 60, 70, 80, 80, 0},
                          {0, 0, 0, 0, 0, 0, 0, 80, 80, 0},
                          {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));
}

TEST(CliEdit, FillsAHoleWithTheInterpolatedHeights)
{
    // Left side 40, right 200, top 80, bottom 120 around a 5 x 4 hole. (1, 1): distances 1, 5, 1, 4,
    // (40 + 40 + 80 + 30) / 2.45 + 0.5 -> 78; (3, 2): distances 3, 3, 2, 3,
    // (40/3 + 200/3 + 40 + 40) / 1.5 + 0.5 -> 107.
    Rows depth = zeros(7, 6);
    for (auto& row : depth) {
        row.front() = 40;
        row.back() = 200;
    }
    for (int x = 1; x < 6; ++x) {
        depth.front()[x] = 80;
        depth.back()[x] = 120;
    }
    Design result;
    Rows rows = editedDepth(depth, {"--fill", "3,2", "--fill", "0,0"}, result);
    Rows hole;
    for (int y = 1; y < 5; ++y) {
        hole.emplace_back(rows[y].begin() + 1, rows[y].end() - 1);
    }
    EXPECT_EQ(hole, (Rows{{78, 90, 99, 110, 130}, {79, 95, 107, 120, 142}, {82, 99, 111, 124, 145}, {90, 105, 115, 125, 142}}));
    EXPECT_EQ(rows[0][0], 40);  // a non-zero seed fills nothing
}

TEST(CliEdit, TheStripViewPaintsColours)
{
    Design result;
    editedDepth(zeros(3, 3),
                {"--view", "strip", "--brush-height", "9", "--dab", "0,0", "--tool", "knife", "--dab", "3,2",
                 "--tool", "brush", "--brush-height", "5", "--fill", "2,1"},
                result);
    // The round size-0 footprint (side 2) holds only its cell (1, 1), which lands on the dab's
    // centre: the brush paints colour 9 at (0, 0), the knife 0 at (3, 2); the bucket then paints the
    // remaining colour-2 region 5. The view switch reset the brush height, so it was set again.
    EXPECT_EQ(Design::rows(result.randomDots), (Rows{{9, 5, 5, 5}, {5, 5, 5, 5}, {5, 5, 5, 0}}));
    EXPECT_EQ(Design::rows(result.relivoData), zeros(3, 3));
}

TEST(CliEdit, ExitCodes)
{
    const std::string in = tempPath("edit_codes.rdd");
    ASSERT_TRUE(Design(zeros(4, 4)).save(in));
    const std::vector<std::vector<std::string>> wrong = {
        {"edit", in},
        {"edit", in, "out.rdd", "--dab", "1"},
        {"edit", in, "out.rdd", "--line", "1,2,3,4,5,256"},
        {"edit", in, "out.rdd", "--brush-height", "13"},
        {"edit", in, "out.rdd", "--view", "strip", "--brush-height", "16"},
        {"edit", in, "out.rdd", "--view", "side"},
        {"edit", in, "out.rdd", "--zoomed"},
        {"edit", in, "out.rdd", "--paint", "1,1"},
    };
    for (const auto& args : wrong) {
        SCOPED_TRACE(args.back());
        const CliResult r = runCli(args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("usage: relivo-cli edit"), std::string::npos) << r.err;
    }
    EXPECT_EQ(runCli({"edit", tempPath("missing.rdd"), tempPath("x.rdd")}).exitCode, 2);
    EXPECT_EQ(runCli({"edit", in, tempPath("no/such/folder/x.rdd"), "--dab", "1,1"}).exitCode, 4);
    EXPECT_EQ(runCli({"edit", "--help"}).exitCode, 0);
}

TEST(CliEdit, AStripPictureBecomesTheStripInTheStripsColours)
{
    // Pure palette colours keep their index (red 6, green 14, blue 10, white 3, black 0); a colour
    // near red becomes red. The picture is in force for the steps after it: the dab paints on it.
    const std::string picture = tempPath("strip_picture.png");
    const std::vector<BYTE> png = pngBytes(3, 2, PNG_COLOR_TYPE_RGB, 8,
                                           {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 240, 8, 8});
    std::ofstream(picture, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                   static_cast<std::streamsize>(png.size()));
    Design result;
    const Rows depth = editedDepth(zeros(5, 4),
                                   {"--strip-picture", picture, "--view", "strip", "--brush-height", "9", "--dab",
                                    "2,1", "--view", "depth", "--height", "70", "--dab", "0,0"},
                                   result);
    EXPECT_EQ(Design::rows(result.randomDots), (Rows{{6, 14, 10}, {3, 0, 9}}));
    EXPECT_EQ(depth[0][0], 70) << "the depth map is edited as before";
    EXPECT_EQ(result.state.nNumColors, 16);

    // With two strip colours every pixel becomes black or white; a picture as large as the limit
    // is taken whole, and a later picture replaces an earlier one.
    Design two(zeros(4, 4));
    two.state.nNumColors = 2;
    const std::string in = tempPath("strip_picture_two.rdd");
    const std::string out = tempPath("strip_picture_two_out.rdd");
    ASSERT_TRUE(two.save(in));
    const std::string largest = tempPath("strip_picture_largest.png");
    std::vector<unsigned> grey(400u * 800u, 30);
    grey.back() = 220;
    const std::vector<BYTE> big = pngBytes(400, 800, PNG_COLOR_TYPE_GRAY, 8, grey);
    std::ofstream(largest, std::ios::binary).write(reinterpret_cast<const char*>(big.data()),
                                                   static_cast<std::streamsize>(big.size()));
    const CliResult r = runCli({"edit", in, out, "--strip-picture", picture, "--strip-picture", largest});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    Design loaded;
    ASSERT_TRUE(loaded.load(out));
    ASSERT_EQ(loaded.randomDots.uWidth, 400u);
    ASSERT_EQ(loaded.randomDots.uHeight, 800u);
    EXPECT_EQ(loaded.randomDots.X[0].Y[0], 0);
    EXPECT_EQ(loaded.randomDots.X[399].Y[799], 1);
}

TEST(CliEdit, AStripPictureThatCannotBeUsedLeavesNoOutput)
{
    const std::string in = tempPath("strip_refused.rdd");
    ASSERT_TRUE(Design(zeros(4, 4)).save(in));
    const auto write = [](const std::string& name, const std::vector<BYTE>& bytes) {
        const std::string path = tempPath(name);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    };
    std::vector<BYTE> cut = pngBytes(8, 8, PNG_COLOR_TYPE_RGB, 8, std::vector<unsigned>(8 * 8 * 3, 90));
    cut.resize(cut.size() - 20);
    struct Case {
        std::string picture;
        std::string message;
    };
    const Case cases[] = {
        {write("strip_cut.png", cut), ": not a readable PNG picture"},
        {write("strip_wide.png", pngBytes(401, 1, PNG_COLOR_TYPE_GRAY, 8, std::vector<unsigned>(401, 0))),
         " is 401 x 1 pixels; a strip picture is at most 400 x 800 pixels"},
        {write("strip_high.png", pngBytes(1, 801, PNG_COLOR_TYPE_GRAY, 8, std::vector<unsigned>(801, 0))),
         " is 1 x 801 pixels; a strip picture is at most 400 x 800 pixels"},
        {tempPath("strip_missing.png"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        const std::string out = tempPath("strip_refused_out.rdd");
        std::remove(out.c_str());
        const CliResult r = runCli({"edit", in, out, "--dab", "1,1", "--strip-picture", c.picture});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(c.picture + c.message), std::string::npos) << r.err;
        EXPECT_FALSE(std::ifstream(out).good()) << "nothing is written";
    }
    EXPECT_EQ(runCli({"edit", in, tempPath("x.rdd"), "--strip-picture"}).exitCode, 1);
}

