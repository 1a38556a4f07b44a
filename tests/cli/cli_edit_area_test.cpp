// relivo-cli edit's area steps against results worked by hand: a 6 x 5 area rotated both ways, an
// inverted ramp, resizes by 2 and by 1/2, the height change's single-precision factor, a drop in
// each paste mode over a known background, and the usage errors of steps a drag cannot make.
#include "cli_runner.h"
#include "engine/data/draw_state.h"
#include "engine/files/design_file_reader.h"
#include "engine/files/design_file_writer.h"

namespace {

using Rows = std::vector<std::vector<int>>;

struct Design {
    DATA_MATRIX relivoData, randomDots, undoData;
    DRAW_STATE state;

    Design() { SetDrawStateStartValues(state, relivoData, randomDots, undoData); }

    explicit Design(const Rows& depth) : Design()
    {
        relivoData.AllocMatrix(HWND{}, static_cast<UINT>(depth[0].size()), static_cast<UINT>(depth.size()));
        for (UINT y = 0; y < depth.size(); ++y) {
            for (UINT x = 0; x < depth[y].size(); ++x) {
                relivoData.X[x].Y[y] = static_cast<BYTE>(depth[y][x]);
            }
        }
        randomDots.AllocMatrix(HWND{}, 4, 3);
        randomDots.fill(2);
        state.nNumColors = 16;
        state.nNumStrips = 7;
    }

    Rows depthRows() const
    {
        Rows result(relivoData.uHeight, std::vector<int>(relivoData.uWidth));
        for (UINT y = 0; y < relivoData.uHeight; ++y) {
            for (UINT x = 0; x < relivoData.uWidth; ++x) {
                result[y][x] = relivoData.X[x].Y[y];
            }
        }
        return result;
    }
};

// Runs edit with `steps` on a design of depth rows; the result's depth rows, or nothing (with the
// exit code in `exitCode`) when the edit failed.
Rows edited(const Rows& depth, const std::vector<std::string>& steps, int& exitCode)
{
    // CTest runs the cases of this file in parallel processes, so each has its own design files.
    const std::string id = std::to_string(getpid());
    const std::string in = tempPath("edit_area_in_" + id + ".rdd");
    const std::string out = tempPath("edit_area_out_" + id + ".rdd");
    Design source(depth);
    EXPECT_EQ(SaveDesignFile(HWND{}, source.state, in.c_str()), 1);
    std::remove(out.c_str());
    std::vector<std::string> args = {"edit", in, out};
    args.insert(args.end(), steps.begin(), steps.end());
    const CliResult r = runCli(args);
    exitCode = r.exitCode;
    if (r.exitCode != 0) {
        return {};
    }
    Design result;
    result.undoData.AllocMatrix(HWND{}, 1, 1);
    EXPECT_EQ(DoLoad(HWND{}, result.state, out.c_str(), 0), 1);
    return result.depthRows();
}

Rows edited(const Rows& depth, const std::vector<std::string>& steps)
{
    int exitCode = 0;
    Rows rows = edited(depth, steps, exitCode);
    EXPECT_EQ(exitCode, 0);
    return rows;
}

Rows filled(int width, int height, int value)
{
    return Rows(static_cast<std::size_t>(height), std::vector<int>(static_cast<std::size_t>(width), value));
}

// An 8 x 8 design of 99 with the 6 x 5 block 11..56 (tens rows, units columns) at (1, 1).
Rows blockDesign()
{
    Rows design = filled(8, 8, 99);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
            design[y + 1][x + 1] = (y + 1) * 10 + x + 1;
        }
    }
    return design;
}

} // namespace

TEST(CliEditArea, ASixByFiveAreaRotatedEachWayKeepsItsCornerOverItsHole)
{
    // The rotated area is 5 x 6 at (1, 1): column 6 of the hole stays 0, row 6 takes its last row.
    EXPECT_EQ(edited(blockDesign(),
                     {"--paste-mode", "replace", "--select", "1,1,6,5", "--transform", "rotate-left"}),
              (Rows{{99, 99, 99, 99, 99, 99, 99, 99},
                    {99, 16, 26, 36, 46, 56, 0, 99},
                    {99, 15, 25, 35, 45, 55, 0, 99},
                    {99, 14, 24, 34, 44, 54, 0, 99},
                    {99, 13, 23, 33, 43, 53, 0, 99},
                    {99, 12, 22, 32, 42, 52, 0, 99},
                    {99, 11, 21, 31, 41, 51, 99, 99},
                    {99, 99, 99, 99, 99, 99, 99, 99}}));
    EXPECT_EQ(edited(blockDesign(), {"--paste-mode", "replace", "--select", "1,1,6,5", "--transform",
                                     "rotate-right", "--drop"}),
              (Rows{{99, 99, 99, 99, 99, 99, 99, 99},
                    {99, 51, 41, 31, 21, 11, 0, 99},
                    {99, 52, 42, 32, 22, 12, 0, 99},
                    {99, 53, 43, 33, 23, 13, 0, 99},
                    {99, 54, 44, 34, 24, 14, 0, 99},
                    {99, 55, 45, 35, 25, 15, 0, 99},
                    {99, 56, 46, 36, 26, 16, 99, 99},
                    {99, 99, 99, 99, 99, 99, 99, 99}}));
}

TEST(CliEditArea, AnInvertedRampAndTheHeightChangesSinglePrecisionFactor)
{
    const Rows ramp = {{0, 0, 0, 0, 0, 0, 0}, {0, 10, 20, 0, 30, 40, 0}, {0, 0, 0, 0, 0, 0, 0}};
    EXPECT_EQ(edited(ramp, {"--select", "0,0,6,2", "--transform", "invert"}),
              (Rows{{0, 0, 0, 0, 0, 0, 0}, {0, 40, 30, 0, 20, 10, 0}, {0, 0, 0, 0, 0, 0, 0}}));
    // 10..40 onto 0..100: the factor 100 / 30 as a float is just below 10 / 3, so 40 becomes 99,
    // and 10 lands on 0, which is transparent.
    EXPECT_EQ(edited(ramp, {"--select", "0,0,6,2", "--area-height", "0,100"}),
              (Rows{{0, 0, 0, 0, 0, 0, 0}, {0, 0, 33, 0, 66, 99, 0}, {0, 0, 0, 0, 0, 0, 0}}));
}

TEST(CliEditArea, ResizeByTwoAndByHalf)
{
    Rows design = filled(12, 6, 0);
    design[0] = {1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 0};
    design[1] = {6, 7, 8, 9, 10, 0, 0, 0, 0, 0, 0, 0};
    const Rows doubled = edited(design, {"--select", "0,0,5,2", "--resize", "10,4"});
    EXPECT_EQ(doubled[0], (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 0, 0}));
    EXPECT_EQ(doubled[1], doubled[0]);
    EXPECT_EQ(doubled[2], (std::vector<int>{6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 0, 0}));
    EXPECT_EQ(doubled[3], doubled[2]);
    EXPECT_EQ(doubled[4], std::vector<int>(12, 0));

    Rows ramp = filled(11, 5, 0);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 10; ++x) {
            ramp[y][x] = y * 10 + x + 1;
        }
    }
    // Every second column and row of the 10 x 4 ramp; the rest of the hole stays 0.
    Rows halved = filled(11, 5, 0);
    halved[0] = {1, 3, 5, 7, 9, 0, 0, 0, 0, 0, 0};
    halved[1] = {21, 23, 25, 27, 29, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(edited(ramp, {"--select", "0,0,10,4", "--resize", "5,2"}), halved);
    // Both sides below 5: no band, nothing happens.
    EXPECT_EQ(edited(ramp, {"--select", "0,0,10,4", "--resize", "4,4"}), ramp);
}

TEST(CliEditArea, ADropInEachPasteModeOverAKnownBackground)
{
    const Rows design = {{0, 30, 50, 70, 255, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, {50, 50, 50, 50, 50, 50, 50}};
    struct Case {
        const char* mode;
        std::vector<int> row;
    };
    const Case cases[] = {
        {"brush", {50, 50, 50, 70, 255, 50, 50}},
        {"knife", {50, 30, 50, 50, 50, 50, 50}},
        {"replace", {50, 30, 50, 70, 255, 50, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const Rows rows =
            edited(design, {"--paste-mode", c.mode, "--select", "0,0,5,1", "--move", "0,2", "--drop"});
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0], std::vector<int>(7, 0));
        EXPECT_EQ(rows[2], c.row);
    }
    // Hanging over the left and top edges, only the part inside lands; a paint step drops the area.
    const Rows overhang = edited(design, {"--select", "1,0,5,1", "--move", "-2,0", "--dab", "6,2"});
    EXPECT_EQ(overhang[0], (std::vector<int>{70, 255, 0, 0, 0, 0, 0}));
}

TEST(CliEditArea, StepsADragCannotMakeAreUsageErrors)
{
    const Rows design = filled(10, 8, 7);
    const std::vector<std::vector<std::string>> refused = {
        {"--move", "1,1"},                         // no floating area
        {"--drop"},                                // no floating area
        {"--select", "0,0,4,4"},                   // a click
        {"--select", "0,0,10,3"},                  // the drag would end beyond the last column
        {"--select", "2,2,0,6"},                   // no width
        {"--select", "0,0,5,5", "--move", "10,0"}, // released beyond the right edge
        {"--select", "0,0,5,5", "--drop", "--transform", "invert"},
        {"--paste-mode", "paint"},
        {"--transform", "rotate"},
        {"--resize", "0,5"},
    };
    for (const auto& steps : refused) {
        SCOPED_TRACE(steps.front() + (steps.size() > 1 ? " " + steps[1] : ""));
        int exitCode = 0;
        edited(design, steps, exitCode);
        EXPECT_EQ(exitCode, 1);
    }
}
