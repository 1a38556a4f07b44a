// Dabs at normal size and magnified, the pending redraw, and the undo exchange.
#include "editor_fixture.h"

#include "engine/editor/dab.h"
#include "engine/editor/undo.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::vector<int>>;

}  // namespace

// Each case sets up a fresh 4 x 3 matrix, applies one dab and checks the return value, the touched
// rectangle, the cells and the undo section mark. The 2 x 2 footprint at (x, y) covers columns x -
// 1 to x and rows y - 1 to y, so (2, 2) touches cells 1 and 2 both ways, and (0, 0) keeps a single
// cell inside.
TEST(ApplyDab, FootprintsAgainstTheSurfaceAndTheEdges)
{
    // A 2 x 2 square flat brush has the footprint 127 everywhere: its target is nHeight itself.
    struct Case {
        const char* name;
        DISPLAYED_BM display;
        DRAW_TOOL tool;
        int height;       // nHeight
        int brushHeight;  // the strip colour in the strip view
        int x, y;
        // Whether any part of the footprint falls on the matrix. At x = 5 it would cover columns 4
        // and 5, both past the last column 3, so the dab is not counted and its rectangle is not
        // checked.
        bool counted;
        // Right and bottom are exclusive: {1, 1, 3, 3} stands for cells 1 and 2 in each direction.
        CellRect rect;
        Rows after;
    };
    // The 90s stand above and the 10s below the height of 50, so one dab shows both what a tool
    // changes and what it leaves.
    const Rows before = {{10, 10, 10, 10}, {10, 90, 90, 10}, {10, 10, 10, 10}};
    const Case cases[] = {
        {"brush raises only", TWOD_BM, BRUSH, 50, 0, 2, 2, true, {1, 1, 3, 3}, {{10, 10, 10, 10}, {10, 90, 90, 10}, {10, 50, 50, 10}}},
        {"knife lowers only", TWOD_BM, KNIFE, 50, 0, 2, 2, true, {1, 1, 3, 3}, {{10, 10, 10, 10}, {10, 50, 50, 10}, {10, 10, 10, 10}}},
        {"top-left corner, half outside", TWOD_BM, BRUSH, 50, 0, 0, 0, true, {0, 0, 1, 1}, {{50, 10, 10, 10}, {10, 90, 90, 10}, {10, 10, 10, 10}}},
        {"bottom-right corner", TWOD_BM, BRUSH, 50, 0, 4, 3, true, {3, 2, 4, 3}, {{10, 10, 10, 10}, {10, 90, 90, 10}, {10, 10, 10, 50}}},
        {"right of the matrix", TWOD_BM, BRUSH, 50, 0, 5, 1, false, {}, before},
        {"left of the matrix", TWOD_BM, BRUSH, 50, 0, -1, 1, false, {}, before},
        {"far above the matrix", TWOD_BM, BRUSH, 50, 0, 1, -30000, false, {}, before},
        {"strip brush paints", STRIP_BM, BRUSH, 50, 7, 2, 2, true, {1, 1, 3, 3}, {{10, 10, 10, 10}, {10, 7, 7, 10}, {10, 7, 7, 10}}},
        {"strip knife paints 0", STRIP_BM, KNIFE, 50, 7, 1, 1, true, {0, 0, 2, 2}, {{0, 0, 10, 10}, {0, 0, 90, 10}, {10, 10, 10, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture f(4, 3, 4, 3);
        f.setBrush(c.tool, 1, 0, 0);
        f.state.Display = c.display;
        f.state.nHeight = static_cast<std::int16_t>(c.height);
        f.state.nBrushHeight = static_cast<std::int16_t>(c.brushHeight);
        // The view decides which matrix is edited. The strip cases set nHeight to 50 as well, but
        // paint 7 or 0 whatever the cell held before.
        DATA_MATRIX& data = c.display == TWOD_BM ? f.relivoData : f.randomDots;
        DesignFixture::setRows(data, before);
        CellRect rect;
        EXPECT_EQ(ApplyDab(f.state, c.x, c.y, rect), c.counted);
        EXPECT_EQ(EditorFixture::rows(data), c.after);
        if (c.counted) {
            EXPECT_EQ(std::tie(rect.left, rect.top, rect.right, rect.bottom),
                      std::tie(c.rect.left, c.rect.top, c.rect.right, c.rect.bottom));
        }
        // The whole matrix lies in section 0, which must be marked exactly when a cell changed.
        EXPECT_EQ(f.sections[0], c.after != before ? 1 : 0);
    }
}

TEST(ApplyDab, TheDomeAtHeightZeroChangesNothingAndTheKnifeBowlReachesZero)
{
    EditorFixture f(10, 10);
    f.setBrush(BRUSH, 0, 1, 8);
    f.relivoData.fill(0);
    f.state.nHeight = 0;
    CellRect rect;
    ApplyDab(f.state, 5, 5, rect);
    EXPECT_EQ(DesignFixture::cells(f.relivoData), std::vector<BYTE>(100, 0));
    // The dab does land on the matrix, but a section is marked for changed cells, not for covered
    // ones.
    EXPECT_EQ(f.sections[0], 0);

    f.setBrush(KNIFE, 0, 1, 8);
    // 200 is higher than the bowl near its centre, so the knife has something to lower there.
    f.relivoData.fill(200);
    ApplyDab(f.state, 5, 5, rect);
    EXPECT_EQ(f.relivoData.X[5].Y[5], 0);  // the bowl's bottom
    EXPECT_EQ(f.relivoData.X[4].Y[5], 1);  // 128 - 127 beside it
    EXPECT_EQ(f.relivoData.X[2].Y[2], 200);  // outside the round footprint
}

TEST(ApplyDab, AFootprintWiderThanTheDesignStaysInside)
{
    EditorFixture f(3, 2, 3, 2);  // the undo copy is exactly as large as the design
    f.setBrush(BRUSH, 1, 7, 0);   // 30 x 30
    f.state.nHeight = 77;
    CellRect rect;
    // Centred well outside, the 30 x 30 footprint still reaches to about column 10 and row 5 and
    // so covers the whole 3 x 2 design. Its other cells exist in neither the design nor the undo
    // copy and must be clipped.
    ASSERT_TRUE(ApplyDab(f.state, -4, -9, rect));
    EXPECT_EQ(std::tie(rect.left, rect.top, rect.right, rect.bottom), std::make_tuple(0, 0, 3, 2));
    EXPECT_EQ(DesignFixture::cells(f.relivoData), std::vector<BYTE>(6, 77));
}

TEST(ApplyDab, MarksTheSectionsOfChangedCellsOnly)
{
    EditorFixture f(100, 100);
    f.setBrush(BRUSH, 1, 0, 0);
    f.state.nHeight = 9;
    CellRect rect;
    ApplyDab(f.state, 64, 33, rect);  // cells (63..64, 32..33)
    // Sections are 32 cells wide and high. Columns 63 and 64 fall into sections 1 and 2, rows 32
    // and 33 both into section 1, which gives two marks.
    EXPECT_EQ(f.sections[1 + 1 * kUndoSectsPerRow], 1);
    EXPECT_EQ(f.sections[2 + 1 * kUndoSectsPerRow], 1);
    EXPECT_EQ(std::count(f.sections.begin(), f.sections.end(), 1), 2);
}

TEST(ApplyZoomedDab, BlocksOfOneOrTwoCellsClippedAtTheLastColumnAndRow)
{
    EditorFixture f(4, 3, 4, 3);
    f.setBrush(BRUSH, 0, 2, 5);
    f.state.nHeight = 60;
    CellRect rect;
    // Magnified, (x, y) is the top-left cell of the block and not its middle. The 2 x 2 block at
    // (3, 2) would reach column 4 and row 3, so one cell is left.
    ASSERT_TRUE(ApplyZoomedDab(f.state, 3, 2, rect));
    EXPECT_EQ(EditorFixture::rows(f.relivoData), (Rows{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 60}}));
    EXPECT_EQ(rect.width() * rect.height(), 1);
    ASSERT_TRUE(ApplyZoomedDab(f.state, 1, 0, rect));
    EXPECT_EQ(EditorFixture::rows(f.relivoData), (Rows{{0, 60, 60, 0}, {0, 60, 60, 0}, {0, 0, 0, 60}}));
    EXPECT_FALSE(ApplyZoomedDab(f.state, 4, 0, rect));
    // A block starting at column -1 would still reach column 0, but a start outside the matrix is
    // refused, not clipped.
    EXPECT_FALSE(ApplyZoomedDab(f.state, -1, 0, rect));

    f.state.Tool = KNIFE;
    f.state.nHeight = 20;
    // Brush size 0 gives a block of one cell, so the knife lowers (1, 1) from 60 to 20 and leaves
    // its neighbours.
    f.state.nBrushSize = 0;
    ApplyZoomedDab(f.state, 1, 1, rect);
    EXPECT_EQ(EditorFixture::rows(f.relivoData), (Rows{{0, 60, 60, 0}, {0, 20, 60, 0}, {0, 0, 0, 60}}));

    f.state.Display = STRIP_BM;
    f.state.Tool = BRUSH;
    ApplyZoomedDab(f.state, 0, 0, rect);
    // The strip view takes the brush's strip colour, 5 from setBrush, and not the nHeight of 20.
    EXPECT_EQ(f.randomDots.X[0].Y[0], 5);
}

TEST(PendingRedraw, CollectsTheUnionUntilDue)
{
    // Nothing is due while nothing has been added, even with a limit of 0. Two dabs are too few
    // for a limit of 6; the four added in the loop make six.
    PendingRedraw pending;
    EXPECT_FALSE(pending.due(0));
    pending.add({10, 10, 12, 12});
    pending.add({4, 11, 6, 20});
    EXPECT_FALSE(pending.due(6));
    EXPECT_TRUE(pending.due(0));
    for (int i = 0; i < 4; ++i) {
        pending.add({10, 10, 11, 11});
    }
    EXPECT_TRUE(pending.due(6));
    EXPECT_EQ(std::tie(pending.rUpdateRect.left, pending.rUpdateRect.top, pending.rUpdateRect.right,
                       pending.rUpdateRect.bottom),
              std::make_tuple(4, 10, 12, 20));
    // After clearing, the next rectangle stands alone. Joined to an all-zero rectangle, its left
    // edge would be 0 and not 1.
    pending.clear();
    pending.add({1, 2, 3, 4});
    EXPECT_EQ(pending.rUpdateRect.left, 1);
}

TEST(SwapWithUndo, ExchangesTheEditedMatrixWithTheUndoCopy)
{
    EditorFixture f(40, 40, 8, 8);
    f.relivoData.fill(3);
    // Puts the 3s into the undo copy, from where the first swap has to bring them back.
    BACKUPDATA(HWND{}, f.state, 1);
    f.setBrush(BRUSH, 1, 0, 0);
    f.state.nHeight = 200;
    CellRect rect;
    ASSERT_EQ(BACKUPDATA(HWND{}, f.state, 0), 1);
    // The dab changes cells 34 and 35 both ways, which lie outside section 0, so the swap has to
    // reach further than the first section.
    ApplyDab(f.state, 35, 35, rect);
    const std::vector<BYTE> edited = DesignFixture::cells(f.relivoData);
    SwapWithUndo(f.state);
    EXPECT_EQ(DesignFixture::cells(f.relivoData), std::vector<BYTE>(1600, 3));
    // The second swap brings the edit back, which works only if the first one kept it in the undo
    // copy instead of overwriting it.
    SwapWithUndo(f.state);
    EXPECT_EQ(DesignFixture::cells(f.relivoData), edited);
}
