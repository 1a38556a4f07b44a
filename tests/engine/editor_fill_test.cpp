// The fill: interpolated values worked by hand, the table method against the direct scans on
// awkward shapes, regions the old 199-point work list could not hold, the paint bucket, Escape.
#include "editor_fixture.h"
#include "message_recorder.h"

#include "engine/editor/fill.h"
#include "engine/editor/undo.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Rows = std::vector<std::vector<int>>;

// A 7 x 6 design: column 0 is 40, column 6 is 200, row 0 is 80, row 5 is 120 (rows set after the
// columns lose the corners to the columns), and a 5 x 4 hole of height 0 inside.
void makeHoleDesign(EditorFixture& f)
{
    for (UINT x = 0; x < 7; ++x) {
        f.relivoData.X[x].Y[0] = 80;
        f.relivoData.X[x].Y[5] = 120;
    }
    for (UINT y = 0; y < 6; ++y) {
        f.relivoData.X[0].Y[y] = 40;
        f.relivoData.X[6].Y[y] = 200;
    }
    BACKUPDATA(HWND{}, f.state, 1);
}

Rows holeRows(const DATA_MATRIX& m)
{
    Rows rows;
    for (UINT y = 1; y < 5; ++y) {
        rows.emplace_back();
        for (UINT x = 1; x < 6; ++x) {
            rows.back().push_back(m.X[x].Y[y]);
        }
    }
    return rows;
}

}  // namespace

TEST(DoFill, InterpolatesAHoleAsWorkedByHand)
{
    // (1, 1): distances 1 left, 5 right, 1 up, 4 down; the factor is 1 / 2.45 and the value
    // (40 + 200/5 + 80 + 120/4) / 2.45 + 0.5 = 78.05 -> 78. (3, 2): distances 3, 3, 2, 3, factor
    // 1 / 1.5, (40/3 + 200/3 + 80/2 + 120/3) / 1.5 + 0.5 = 107.17 -> 107.
    const Rows expected = {{78, 90, 99, 110, 130}, {79, 95, 107, 120, 142}, {82, 99, 111, 124, 145}, {90, 105, 115, 125, 142}};
    for (FillMethod method : {FillMethod::Direct, FillMethod::NearestTables}) {
        EditorFixture f(7, 6);
        makeHoleDesign(f);
        FillNeighbourMemory memory;
        EXPECT_EQ(DoFill(HWND{}, f.state, 3, 2, memory, method), FillOutcome::Done);
        EXPECT_EQ(holeRows(f.relivoData), expected);
        EXPECT_EQ(f.relivoData.X[0].Y[2], 40);
        EXPECT_EQ(f.sections[0], 1);
    }
}

TEST(DoFill, TablesGiveTheDirectValuesOnAwkwardShapes)
{
    // Random sparse outlines on sizes down to one row or column, filled from seed after seed with
    // the neighbour memory carried from fill to fill, as the program carries it. Holes at the edges
    // make the remembered left neighbour and a fresh scan disagree; both methods must agree anyway.
    const std::pair<UINT, UINT> sizes[] = {{1, 1}, {1, 9}, {9, 1}, {7, 6}, {37, 23}, {64, 65}};
    std::mt19937 random(7);
    for (auto [width, height] : sizes) {
        for (int density : {3, 10, 40}) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " density " + std::to_string(density));
            EditorFixture direct(width, height, 2, 2);
            EditorFixture fast(width, height, 2, 2);
            for (UINT x = 0; x < width; ++x) {
                for (UINT y = 0; y < height; ++y) {
                    const int roll = static_cast<int>(random() % 100);
                    const auto value = static_cast<BYTE>(roll < density ? 1 + random() % 255 : 0);
                    direct.relivoData.X[x].Y[y] = value;
                    fast.relivoData.X[x].Y[y] = value;
                }
            }
            FillNeighbourMemory directMemory;
            FillNeighbourMemory fastMemory;
            for (int seed = 0; seed < 12; ++seed) {
                const int x = static_cast<int>(random() % width);
                const int y = static_cast<int>(random() % height);
                BACKUPDATA(HWND{}, direct.state, 0);
                BACKUPDATA(HWND{}, fast.state, 0);
                DoFill(HWND{}, direct.state, x, y, directMemory, FillMethod::Direct);
                DoFill(HWND{}, fast.state, x, y, fastMemory, FillMethod::NearestTables);
                ASSERT_EQ(DesignFixture::cells(direct.relivoData), DesignFixture::cells(fast.relivoData)) << "seed " << seed;
                ASSERT_EQ(std::tie(directMemory.nLastX, directMemory.nLastY, directMemory.nLastDistLeft,
                                   directMemory.nLastLeftDepth, directMemory.nLastDistRight, directMemory.nLastRightDepth),
                          std::tie(fastMemory.nLastX, fastMemory.nLastY, fastMemory.nLastDistLeft, fastMemory.nLastLeftDepth,
                                   fastMemory.nLastDistRight, fastMemory.nLastRightDepth));
            }
        }
    }
}

TEST(DoFill, TheRememberedLeftNeighbourOutlivesTheScanAtTheEdge)
{
    // Row 0 of a 4 x 1 design is all 0: the first cell scans (distances 1 and 3, all values 0), the
    // next ones carry the left distance on (2, 3, 4) although a scan would find the edge at 1, 2, 3.
    // With nothing non-zero anywhere every value rounds to 0 and becomes 1.
    EditorFixture f(4, 1, 2, 1);
    FillNeighbourMemory memory;
    DoFill(HWND{}, f.state, 2, 0, memory, FillMethod::Direct);
    EXPECT_EQ(DesignFixture::cells(f.relivoData), (std::vector<BYTE>{1, 1, 1, 1}));
    EXPECT_EQ(memory.nLastX, 3);
    EXPECT_EQ(memory.nLastDistLeft, 4);
    EXPECT_EQ(memory.nLastDistRight, 1);  // 0 after the carry, then at least 1
}

TEST(DoFill, FillsRegionsFarBeyondTwoHundredPendingPoints)
{
    // A comb: 150 vertical slots open at the bottom into one channel. Each slot leaves a pending
    // point on the stack while the channel's run is filled, so the old 199-point list overflowed.
    MessageRecorder messages;
    EditorFixture f(301, 40);
    for (UINT x = 1; x < 301; x += 2) {
        for (UINT y = 0; y < 38; ++y) {
            f.relivoData.X[x].Y[y] = 90;
        }
    }
    BACKUPDATA(HWND{}, f.state, 1);
    FillNeighbourMemory memory;
    DoFill(HWND{}, f.state, 0, 39, memory, FillMethod::NearestTables);
    EXPECT_EQ(std::count(f.relivoData.cells(), f.relivoData.cells() + 301 * 40, 0), 0);
    EXPECT_TRUE(messages.boxes.empty());
}

TEST(DoFill, FourConnectedRegionsOnlyAndNothingOnANonZeroSeed)
{
    EditorFixture f(4, 4);
    DesignFixture::setRows(f.relivoData, {{0, 0, 9, 0}, {0, 0, 9, 0}, {9, 9, 0, 0}, {0, 0, 0, 9}});
    BACKUPDATA(HWND{}, f.state, 1);
    FillNeighbourMemory memory;
    DoFill(HWND{}, f.state, 2, 0, memory, FillMethod::Direct);
    EXPECT_EQ(f.sections[0], 0);
    DoFill(HWND{}, f.state, 0, 0, memory, FillMethod::Direct);
    const Rows after = EditorFixture::rows(f.relivoData);
    for (int x : {0, 1}) {
        for (int y : {0, 1}) {
            EXPECT_NE(after[y][x], 0);
        }
    }
    EXPECT_EQ(after[2][2], 0);  // touches the filled corner only diagonally
    EXPECT_EQ(after[3][0], 0);
}

TEST(DoFill, TheStripViewIsAPaintBucket)
{
    EditorFixture f(2, 2, 5, 3);
    f.state.Display = STRIP_BM;
    f.state.nBrushHeight = 4;
    DesignFixture::setRows(f.randomDots, {{2, 2, 3, 2, 2}, {3, 2, 3, 2, 4}, {2, 2, 3, 3, 2}});
    BACKUPDATA(HWND{}, f.state, 1);
    FillNeighbourMemory memory;
    DoFill(HWND{}, f.state, 0, 0, memory, FillMethod::NearestTables);
    EXPECT_EQ(EditorFixture::rows(f.randomDots), (Rows{{4, 4, 3, 2, 2}, {3, 4, 3, 2, 4}, {4, 4, 3, 3, 2}}));
    DoFill(HWND{}, f.state, 4, 1, memory, FillMethod::NearestTables);  // already the brush colour
    EXPECT_EQ(f.randomDots.X[4].Y[1], 4);
    DoFill(HWND{}, f.state, 4, 0, memory, FillMethod::NearestTables);
    EXPECT_EQ(EditorFixture::rows(f.randomDots), (Rows{{4, 4, 3, 4, 4}, {3, 4, 3, 4, 4}, {4, 4, 3, 3, 2}}));
}

TEST(DoFill, EscapeRestoresEveryByte)
{
    EditorFixture f(50, 40);
    for (UINT x = 0; x < 50; ++x) {
        f.relivoData.X[x].Y[20] = static_cast<BYTE>(x + 1);
    }
    BACKUPDATA(HWND{}, f.state, 1);
    const std::vector<BYTE> before = DesignFixture::cells(f.relivoData);
    FillNeighbourMemory memory;
    int runs = 0;
    EXPECT_EQ(DoFill(HWND{}, f.state, 10, 5, memory, FillMethod::NearestTables, [&runs] { return ++runs == 3; }),
              FillOutcome::Canceled);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(DesignFixture::cells(f.relivoData), before);
}

TEST(DoFill, AHoleAtTheEdgesFallsTowardZeroThere)
{
    EditorFixture f(9, 5);
    for (UINT y = 0; y < 5; ++y) {
        f.relivoData.X[8].Y[y] = 250;
    }
    BACKUPDATA(HWND{}, f.state, 1);
    FillNeighbourMemory memory;
    DoFill(HWND{}, f.state, 0, 0, memory, FillMethod::NearestTables);
    const Rows rows = EditorFixture::rows(f.relivoData);
    for (const auto& row : rows) {
        EXPECT_EQ(std::count(row.begin(), row.end(), 0), 0);
        EXPECT_LT(row[0], row[6]);
    }
}
