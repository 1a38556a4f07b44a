/*
 * Checks the square table of depths that TranslateBrush derives from the tool, shape, size and
 * height in the drawing state. Each test sets those fields on a fresh fixture, calls
 * TranslateBrush and reads nDepthSize and cDepthArray back. In the expected tables 127 is the
 * level value: inside the footprint brushes go below it and knives above it, while cells outside
 * hold 0.
 */
#include "design_fixture.h"

#include "engine/editor/brush.h"

#include <gtest/gtest.h>

namespace {

struct BrushCase {
    const char* name;
    DRAW_TOOL tool;
    std::int16_t shape, size, height;
    std::int16_t depthSize;
    int row;
    std::vector<int> cells;
};

std::vector<int> rowOf(const DRAW_STATE& s, int j)
{
    // Takes just the used part of the row, so nDepthSize must already be set by TranslateBrush.
    return std::vector<int>(s.cDepthArray[j], s.cDepthArray[j] + s.nDepthSize);
}

}  // namespace

TEST(TranslateBrush, WorkedFootprints)
{
    // The side is 4 * size + 2 and the centre lies at side / 2. Round shapes leave out cells at a
    // distance of the centre index or more: in the round cusp of side 10, row 1 is 4 from the
    // centre row, so column 3 at sqrt(20) is inside and column 2 at exactly 5 is 0.
    const BrushCase cases[] = {
        {"square cone", BRUSH, 1, 0, 7, 2, 0, {125, 125}},
        {"square cone, row 1", BRUSH, 1, 0, 7, 2, 1, {125, 127}},
        {"round cone", BRUSH, 0, 0, 7, 2, 0, {0, 0}},
        {"round cone, row 1", BRUSH, 0, 0, 7, 2, 1, {0, 127}},
        {"round dome, top row", BRUSH, 0, 1, 8, 6, 0, {0, 0, 0, 0, 0, 0}},
        {"round dome, centre", BRUSH, 0, 1, 8, 6, 3, {0, 125, 126, 127, 126, 125}},
        // (1, 2) lies at single-precision distance sqrt(5); 9 - d*d is just below 4, so 3 + 121.
        {"round dome, row 1", BRUSH, 0, 1, 8, 6, 1, {0, 123, 124, 125, 124, 123}},
        {"round dome knife", KNIFE, 0, 1, 8, 6, 3, {0, 129, 128, 127, 128, 129}},
        {"flat line brush", LINEBRUSH, 1, 2, 0, 10, 4, {127, 127, 127, 127, 127, 127, 127, 127, 127, 127}},
        {"square cusp line knife", LINEKNIFE, 1, 1, 9, 6, 3, {133, 132, 131, 127, 131, 132}},
        {"round cusp", BRUSH, 0, 2, 3, 10, 1, {0, 0, 0, 126, 126, 126, 126, 126, 0, 0}},
    };
    for (const BrushCase& c : cases) {
        SCOPED_TRACE(c.name);
        DesignFixture f(1, 1, 1, 1);
        f.state.Tool = c.tool;
        f.state.nBrushShape = c.shape;
        f.state.nBrushSize = c.size;
        f.state.nBrushHeight = c.height;
        TranslateBrush(f.state);
        EXPECT_EQ(f.state.nDepthSize, c.depthSize);
        EXPECT_EQ(rowOf(f.state, c.row), c.cells);
    }
}

TEST(TranslateBrush, LargestCuspStaysWithinItsRangeAndOutsideCellsStayZero)
{
    DesignFixture f(1, 1, 1, 1);
    f.state.Tool = BRUSH;
    f.state.nBrushShape = 1;
    f.state.nBrushSize = 7;
    f.state.nBrushHeight = 12;
    TranslateBrush(f.state);
    ASSERT_EQ(f.state.nDepthSize, 30);
    int low = 255;
    int high = 0;
    // Scans past the 30 x 30 footprint, so that a write outside it is noticed.
    for (int j = 0; j < 40; ++j) {
        for (int k = 0; k < 40; ++k) {
            const int v = f.state.cDepthArray[j][k];
            if (j < 30 && k < 30) {
                low = std::min(low, v);
                high = std::max(high, v);
            } else {
                ASSERT_EQ(v, 0);
            }
        }
    }
    // The deepest cell lies 60 below the level value of 127.
    EXPECT_EQ(low, 67);
    EXPECT_EQ(high, 127);
}

TEST(TranslateBrush, OtherToolsLeaveTheFootprintAlone)
{
    DesignFixture f(1, 1, 1, 1);
    f.state.Tool = BRUSH;
    f.state.nBrushSize = 1;
    TranslateBrush(f.state);
    const std::vector<int> before = rowOf(f.state, 3);
    f.state.Tool = ARROW;
    // With a brush this size would give a side of 22, so a recomputed table could not pass for the
    // old one of side 6.
    f.state.nBrushSize = 5;
    TranslateBrush(f.state);
    EXPECT_EQ(f.state.nDepthSize, 6);
    EXPECT_EQ(rowOf(f.state, 3), before);
}

TEST(TranslateBrush, SettingsNoPanelProducesStayInsideTheTable)
{
    DesignFixture f(1, 1, 1, 1);
    f.state.Tool = KNIFE;
    f.state.nBrushSize = 12;    // would be 50 x 50
    f.state.nBrushHeight = 15;  // a colour index from the colour picker
    TranslateBrush(f.state);
    // The side is held at 30, and the centre cell [15][15] keeps the level value despite the
    // unusual height.
    EXPECT_EQ(f.state.nDepthSize, 30);
    EXPECT_EQ(f.state.cDepthArray[15][15], 127);
}
