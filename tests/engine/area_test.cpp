/*
 * These tests follow a rectangular area through its life in the editor: it is lifted out of the
 * design or filled from a copy, transformed or resampled while it floats, and then merged back or
 * discarded. The engine functions share everything through state.CopyPaste, so a test sets the
 * rectangle, height range or paste mode there and then makes the call that reads it. The displayed
 * view decides whether the depth matrix or the strip is worked on, and which cell value counts as
 * transparent: 0 for depth, 255 for the strip. The last tests compare the pictures drawn for an
 * area pixel by pixel.
 */
#include "design_fixture.h"
#include "engine/editor/area.h"
#include "engine/editor/area_picture.h"
#include "engine/render/two_dim_view.h"
#include "message_recorder.h"

#include <array>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::vector<int>>;

// Matrices are indexed column first, while the expected values are written as rows; this turns a
// matrix round so that it can be compared with such a literal.
Rows rowsOf(const DATA_MATRIX& m)
{
    Rows rows(m.uHeight, std::vector<int>(m.uWidth));
    for (UINT y = 0; y < m.uHeight; ++y) {
        for (UINT x = 0; x < m.uWidth; ++x) {
            rows[y][x] = m.X[x].Y[y];
        }
    }
    return rows;
}

// A design whose depth matrix reads `rows`, with undo section flags, in the depth view.
struct AreaFixture : DesignFixture {
    std::array<BYTE, kUndoSectsBytes> sections{};

    // The design takes its size from the rows, so there must be at least one and all must be
    // equally long. The depth view is chosen because the view decides which matrix the area
    // functions use.
    explicit AreaFixture(const Rows& rows, UINT stripWidth = 4, UINT stripHeight = 4)
        : DesignFixture(static_cast<UINT>(rows[0].size()), static_cast<UINT>(rows.size()), stripWidth,
                        stripHeight)
    {
        setRows(relivoData, rows);
        // The state holds only a pointer to the flags; they live in the fixture and start at zero,
        // so a set flag comes from the call under test.
        state.lpUndoSects = sections.data();
        state.Display = TWOD_BM;
    }

    // LiftArea takes no rectangle of its own: it reads these four fields, so they must be set
    // first.
    void select(int x, int y, int w, int h)
    {
        state.CopyPaste.nAreaX = static_cast<std::int16_t>(x);
        state.CopyPaste.nAreaY = static_cast<std::int16_t>(y);
        state.CopyPaste.nAreaWidth = static_cast<std::int16_t>(w);
        state.CopyPaste.nAreaHeight = static_cast<std::int16_t>(h);
        ASSERT_EQ(LiftArea(HWND{}, state), 1);
    }

    // Makes `rows` the floating area at (x, y), as a paste of a depth copy does.
    void floatArea(const Rows& rows, int x, int y)
    {
        DATA_MATRIX& copy = state.CopyPaste.CopyData;
        copy.AllocMatrix(HWND{}, static_cast<UINT>(rows[0].size()), static_cast<UINT>(rows.size()));
        setRows(copy, rows);
        // The copy is marked as being of the same kind as the view, so its cells are taken as they
        // are and not recoloured.
        state.CopyPaste.bStripCopy = state.Display != TWOD_BM;
        ASSERT_EQ(FillAreaFromSource(HWND{}, state, x, y, 0), 1);
    }

    Rows area() const { return rowsOf(state.CopyPaste.AreaData); }
};

// The 6 x 5 area every transform test starts from: tens are rows, units columns, both from 1.
const Rows kSixByFive = {
    {11, 12, 13, 14, 15, 16}, {21, 22, 23, 24, 25, 26}, {31, 32, 33, 34, 35, 36},
    {41, 42, 43, 44, 45, 46}, {51, 52, 53, 54, 55, 56},
};

} // namespace

TEST(AreaLift, LeavesAHoleOfHeightZeroAndFlagsItsSections)
{
    Rows design(40, std::vector<int>(40, 7));
    // Two odd heights mark where cells end up. With the area at (1, 30), design cell (2, 31) must
    // become area cell (1, 1), and (5, 33) must become (4, 3).
    design[31][2] = 90;
    design[33][5] = 3;
    AreaFixture f(design);
    f.select(1, 30, 6, 5);
    EXPECT_EQ(f.state.CopyPaste.AreaData.uWidth, 6);
    EXPECT_EQ(f.state.CopyPaste.AreaData.uHeight, 5);
    EXPECT_EQ(f.area()[1][1], 90);
    EXPECT_EQ(f.area()[3][4], 3);
    EXPECT_EQ(f.area()[0][0], 7);
    EXPECT_EQ(f.state.CopyPaste.nAreaLowHeight, 3);
    EXPECT_EQ(f.state.CopyPaste.nAreaHighHeight, 90);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            // Right and bottom are exclusive: x + width = 7 and y + height = 35 lie just outside
            // the hole.
            const bool inside = x >= 1 && x < 7 && y >= 30 && y < 35;
            EXPECT_EQ(f.relivoData.X[x].Y[y], inside ? 0 : design[y][x]) << x << "," << y;
        }
    }
    // Rows 30..34 reach across the section boundary at row 32.
    EXPECT_EQ(f.sections[0], 1);
    EXPECT_EQ(f.sections[kUndoSectsPerRow], 1);
    // Columns 1..6 do not reach the next section to the right, so its flag stays clear.
    EXPECT_EQ(f.sections[1], 0);
}

TEST(AreaLift, AllZeroAreaHasTheEmptyRangeAndARectangleOutsideIsRefused)
{
    AreaFixture f(Rows(5, std::vector<int>(5, 0)));
    f.select(0, 0, 4, 4);
    // Zero cells are left out of the height range. With nothing to count, the low end stays at 255
    // and the high end at 0, so low above high means an empty range.
    EXPECT_EQ(f.state.CopyPaste.nAreaLowHeight, 255);
    EXPECT_EQ(f.state.CopyPaste.nAreaHighHeight, 0);

    MessageRecorder boxes;
    f.state.CopyPaste.nAreaX = 2;
    // 2 + 4 = 6 is past the 5 columns of the design. The refusal returns 0 and shows one message,
    // which the recorder catches.
    f.state.CopyPaste.nAreaWidth = 4; // one column beyond the right edge
    EXPECT_EQ(LiftArea(HWND{}, f.state), 0);
    EXPECT_EQ(boxes.lines(),
              std::vector<std::string>({"Program Error: The area to select lies outside the design."}));
}

TEST(AreaTransform, EachTransformOfASixByFiveAreaCellByCell)
{
    struct Case {
        AreaTransform transform;
        Rows expected;
    };
    // The names of the flips refer to the axis: FlipVertically mirrors left and right, so 11 moves
    // to the right end of its row, while FlipHorizontally swaps top and bottom, so 11 moves to the
    // lowest row. Rotating left brings 16, the upper right corner, to the upper left.
    const Case cases[] = {
        {AreaTransform::RotateLeft,
         {{16, 26, 36, 46, 56},
          {15, 25, 35, 45, 55},
          {14, 24, 34, 44, 54},
          {13, 23, 33, 43, 53},
          {12, 22, 32, 42, 52},
          {11, 21, 31, 41, 51}}},
        {AreaTransform::RotateRight,
         {{51, 41, 31, 21, 11},
          {52, 42, 32, 22, 12},
          {53, 43, 33, 23, 13},
          {54, 44, 34, 24, 14},
          {55, 45, 35, 25, 15},
          {56, 46, 36, 26, 16}}},
        {AreaTransform::FlipVertically,
         {{16, 15, 14, 13, 12, 11},
          {26, 25, 24, 23, 22, 21},
          {36, 35, 34, 33, 32, 31},
          {46, 45, 44, 43, 42, 41},
          {56, 55, 54, 53, 52, 51}}},
        {AreaTransform::FlipHorizontally,
         {{51, 52, 53, 54, 55, 56},
          {41, 42, 43, 44, 45, 46},
          {31, 32, 33, 34, 35, 36},
          {21, 22, 23, 24, 25, 26},
          {11, 12, 13, 14, 15, 16}}},
        // Heights mirrored within 11..56: h becomes 67 - h.
        {AreaTransform::Invert,
         {{56, 55, 54, 53, 52, 51},
          {46, 45, 44, 43, 42, 41},
          {36, 35, 34, 33, 32, 31},
          {26, 25, 24, 23, 22, 21},
          {16, 15, 14, 13, 12, 11}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.transform));
        // The area lies at (1, 2) in a field of 99s, so a cell taken from the wrong place would
        // show up as 99.
        Rows design(8, std::vector<int>(9, 99));
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 6; ++x) {
                design[y + 2][x + 1] = kSixByFive[y][x];
            }
        }
        AreaFixture f(design);
        f.select(1, 2, 6, 5);
        ASSERT_EQ(TransformArea(HWND{}, f.state, c.transform), 1);
        EXPECT_EQ(f.area(), c.expected);
        // A rotation swaps the sides, 6 x 5 to 5 x 6, and the stored rectangle has to follow. Its
        // upper left corner stays where it was.
        EXPECT_EQ(f.state.CopyPaste.nAreaWidth, static_cast<int>(c.expected[0].size()));
        EXPECT_EQ(f.state.CopyPaste.nAreaHeight, static_cast<int>(c.expected.size()));
        EXPECT_EQ(f.state.CopyPaste.nAreaX, 1);
        EXPECT_EQ(f.state.CopyPaste.nAreaY, 2);
    }
}

TEST(AreaTransform, RotatingLeftThenRightAndInvertingTwiceGiveBackTheArea)
{
    AreaFixture f(kSixByFive);
    f.select(0, 0, 6, 5);
    ASSERT_EQ(TransformArea(HWND{}, f.state, AreaTransform::RotateLeft), 1);
    ASSERT_EQ(TransformArea(HWND{}, f.state, AreaTransform::RotateRight), 1);
    EXPECT_EQ(f.area(), kSixByFive);
    // Mirroring keeps the range at 11..56, so the second pass computes 67 - (67 - h) = h for every
    // cell.
    ASSERT_EQ(TransformArea(HWND{}, f.state, AreaTransform::Invert), 1);
    ASSERT_EQ(TransformArea(HWND{}, f.state, AreaTransform::Invert), 1);
    EXPECT_EQ(f.area(), kSixByFive);
}

TEST(AreaTransform, InvertMirrorsARampAndLeavesZerosAlone)
{
    AreaFixture f({{10, 20, 0, 30, 40}});
    f.select(0, 0, 5, 1);
    ASSERT_EQ(TransformArea(HWND{}, f.state, AreaTransform::Invert), 1);
    // The range of the non-zero cells is 10..40, so h becomes 50 - h and 20 changes to 30. The 0
    // is transparent; mirrored like the others it would turn into 50 and become solid.
    EXPECT_EQ(f.area(), Rows({{40, 30, 0, 20, 10}}));
}

TEST(AreaResample, ResizeByTwoAndByHalfAlwaysFromTheFirstResolution)
{
    AreaFixture f({{1, 2, 3, 0}, {4, 5, 6, 0}, {0, 0, 0, 0}});
    f.select(0, 0, 3, 2);
    // The wanted size is passed by changing the rectangle before the call. The height range is
    // left alone, so only the size changes.
    f.state.CopyPaste.nAreaWidth = 6;
    f.state.CopyPaste.nAreaHeight = 4;
    ASSERT_EQ(ResampleArea(HWND{}, f.state), 1);
    EXPECT_EQ(f.area(),
              Rows({{1, 1, 2, 2, 3, 3}, {1, 1, 2, 2, 3, 3}, {4, 4, 5, 5, 6, 6}, {4, 4, 5, 5, 6, 6}}));

    // Down to half of the doubled size is the first size again, pixel for pixel.
    f.state.CopyPaste.nAreaWidth = 3;
    f.state.CopyPaste.nAreaHeight = 2;
    ASSERT_EQ(ResampleArea(HWND{}, f.state), 1);
    EXPECT_EQ(f.area(), Rows({{1, 2, 3}, {4, 5, 6}}));

    AreaFixture g(
        {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {13, 14, 15, 16, 17, 18}, {19, 20, 21, 22, 23, 24}});
    g.select(0, 0, 6, 4);
    g.state.CopyPaste.nAreaWidth = 3;
    g.state.CopyPaste.nAreaHeight = 2;
    ASSERT_EQ(ResampleArea(HWND{}, g.state), 1);
    // Shrinking picks cells and does not average: with a factor of 2, columns 0, 2 and 4 of rows 0
    // and 2 remain.
    EXPECT_EQ(g.area(), Rows({{1, 3, 5}, {13, 15, 17}}));
}

TEST(AreaResample, SinglePrecisionFactorsDecideTheNearestPixelAndTheHeight)
{
    // 14 / 10 is just below 1.4 as a float, so column 5 samples column 6, not 7.
    Rows ramp(1, std::vector<int>(14));
    for (int x = 0; x < 14; ++x) {
        // Each cell holds its column plus 1, so a result names the column it was sampled from: 6
        // in the fifth place means column 5.
        ramp[0][x] = x + 1;
    }
    AreaFixture f(ramp);
    f.select(0, 0, 14, 1);
    f.state.CopyPaste.nAreaWidth = 10;
    ASSERT_EQ(ResampleArea(HWND{}, f.state), 1);
    EXPECT_EQ(f.area(), Rows({{1, 2, 3, 5, 6, 7, 9, 10, 12, 13}}));

    // 10..40 onto 0..100: the factor 100 / 30 is a float just below 10 / 3, so 40 gives 99; the
    // lowest height lands on 0 and becomes transparent.
    AreaFixture g({{10, 20, 0, 30, 40}});
    g.select(0, 0, 5, 1);
    // Changing the range asks for the heights to be stretched from 10..40 to this one; the size
    // stays the same.
    g.state.CopyPaste.nAreaLowHeight = 0;
    g.state.CopyPaste.nAreaHighHeight = 100;
    ASSERT_EQ(ResampleArea(HWND{}, g.state), 1);
    EXPECT_EQ(g.area(), Rows({{0, 33, 0, 66, 99}}));
}

TEST(AreaResample, HeightChangeClampsAndTheStripViewKeepsColours)
{
    AreaFixture f({{10, 20, 30}});
    f.select(0, 0, 3, 1);
    f.state.CopyPaste.nAreaLowHeight = 240; // raised by 230: 30 would reach 260
    f.state.CopyPaste.nAreaHighHeight = 260;
    ASSERT_EQ(ResampleArea(HWND{}, f.state), 1);
    EXPECT_EQ(f.area(), Rows({{240, 250, 255}}));
    f.state.CopyPaste.nAreaLowHeight = -10; // a low value below 0 sinks the lower part to 0
    f.state.CopyPaste.nAreaHighHeight = 10;
    // The heights are mapped from the lifted 10..30, not from the clamped result of the call
    // before. Lowered by 20 they become -10, 0 and 10, and the first is held at 0.
    ASSERT_EQ(ResampleArea(HWND{}, f.state), 1);
    EXPECT_EQ(f.area(), Rows({{0, 0, 10}}));

    AreaFixture s(Rows{{0}}, 3, 1);
    s.state.Display = STRIP_BM;
    DesignFixture::setRows(s.randomDots, {{5, 255, 9}});
    s.select(0, 0, 3, 1);
    s.state.CopyPaste.nAreaWidth = 6;
    // In the strip the cells are colour numbers, so a changed height range must not touch them;
    // only the doubled width takes effect, and 255 stays transparent.
    s.state.CopyPaste.nAreaLowHeight = 0;
    ASSERT_EQ(ResampleArea(HWND{}, s.state), 1);
    EXPECT_EQ(s.area(), Rows({{5, 5, 255, 255, 9, 9}}));
}

TEST(AreaDrop, EachPasteModeOverAKnownBackground)
{
    struct Case {
        const char* name;
        DISPLAYED_BM view;
        BOOL brush, knife, replace;
        Rows expected;
    };
    const Rows depthArea = {{0, 30, 50, 70, 255}};
    const Rows stripArea = {{255, 3, 0, 7, 1}};
    // Zero is never written in the depth view but is an ordinary colour in the strip, where 255 is
    // skipped instead. In the depth view 255 is a normal height, which the brush writes over 50
    // because it is higher and the knife leaves out for the same reason.
    const Case cases[] = {
        {"depth brush raises only", TWOD_BM, 1, 0, 0, {{50, 50, 50, 70, 255}}},
        {"depth knife lowers only", TWOD_BM, 0, 1, 0, {{50, 30, 50, 50, 50}}},
        {"depth replace writes every non-zero cell", TWOD_BM, 0, 0, 1, {{50, 30, 50, 70, 255}}},
        {"strip brush skips transparent and colour 3", STRIP_BM, 1, 0, 0, {{50, 50, 0, 7, 1}}},
        {"strip knife the same", STRIP_BM, 0, 1, 0, {{50, 50, 0, 7, 1}}},
        {"strip replace writes colour 3 too", STRIP_BM, 0, 0, 1, {{50, 3, 0, 7, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Rows background = {{50, 50, 50, 50, 50}};
        AreaFixture f(background, 5, 1);
        // Both matrices get the same background, so the unchanged cells read 50 in either view.
        DesignFixture::setRows(f.randomDots, background);
        f.state.Display = c.view;
        f.state.CopyPaste.bBrush = c.brush;
        f.state.CopyPaste.bKnife = c.knife;
        f.state.CopyPaste.bReplace = c.replace;
        DATA_MATRIX& copy = f.state.CopyPaste.CopyData;
        copy.AllocMatrix(HWND{}, 5, 1);
        DesignFixture::setRows(copy, c.view == TWOD_BM ? depthArea : stripArea);
        f.state.CopyPaste.bStripCopy = c.view != TWOD_BM;
        ASSERT_EQ(FillAreaFromSource(HWND{}, f.state, 0, 0, 0), 1);
        RECT changed;
        MergeArea(f.state, changed);
        EXPECT_EQ(rowsOf(c.view == TWOD_BM ? f.relivoData : f.randomDots), c.expected);
        // The changed rectangle covers the area as placed, not just the cells written: the depth
        // knife alters one cell, yet the right edge is still 5.
        EXPECT_EQ(changed.right, 5);
        EXPECT_EQ(changed.bottom, 1);
    }
}

TEST(AreaDrop, OverhangingAreasKeepOnlyThePartInside)
{
    const Rows zeros(4, std::vector<int>(4, 0));
    const Rows area = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    struct Case {
        int x, y;
        Rows expected;
        RECT changed;
    };
    // At (-1, -1) the first row and column of the area are cut off, so its middle cell 5 lands at
    // (0, 0). The rectangle is clipped too, with exclusive right and bottom edges. At x = 4 or x =
    // -3 no column is inside, which gives an empty rectangle and an unchanged design.
    const Case cases[] = {
        {-1, -1, {{5, 6, 0, 0}, {8, 9, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 2, 2}},
        {2, 3, {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 1, 2}}, {2, 3, 4, 4}},
        {4, 0, zeros, {0, 0, 0, 0}},
        {-3, 1, zeros, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        AreaFixture f(zeros);
        f.state.CopyPaste.bReplace = 1;
        f.floatArea(area, c.x, c.y);
        RECT changed;
        MergeArea(f.state, changed);
        EXPECT_EQ(rowsOf(f.relivoData), c.expected);
        EXPECT_EQ(changed.left, c.changed.left);
        EXPECT_EQ(changed.top, c.changed.top);
        EXPECT_EQ(changed.right, c.changed.right);
        EXPECT_EQ(changed.bottom, c.changed.bottom);
    }
}

TEST(AreaCopy, CopyCarriesTransformsAndADepthCopyPastesIntoTheStripInTheBrushColour)
{
    AreaFixture f(kSixByFive, 8, 8);
    f.select(0, 0, 6, 5);
    ASSERT_EQ(TransformArea(HWND{}, f.state, AreaTransform::RotateRight), 1);
    ASSERT_EQ(CopyAreaToBuffer(HWND{}, f.state), 1);
    EXPECT_EQ(f.state.CopyPaste.bCopyArea, 1);
    EXPECT_EQ(f.state.CopyPaste.bStripCopy, 0);
    // The copy is taken from the area as it looks now, after the rotation, not from the cells
    // first lifted.
    EXPECT_EQ(rowsOf(f.state.CopyPaste.CopyData), f.area());
    DiscardArea(f.state);
    // Discarding releases both the shown area and the original kept for resampling, while the copy
    // buffer survives for the pastes below.
    EXPECT_EQ(f.state.CopyPaste.AreaData.bAllocated, 0);
    EXPECT_EQ(f.state.CopyPaste.OriginalData.bAllocated, 0);

    // Paste into the depth view: the copy unchanged, with its height range.
    ASSERT_TRUE(PasteSourceFitsView(f.state, 0));
    // The 5 x 6 copy at (2, 1) reaches past the 6 x 5 design. A floating area may overhang, unlike
    // a rectangle to lift, and is clipped only when merged.
    ASSERT_EQ(FillAreaFromSource(HWND{}, f.state, 2, 1, 0), 1);
    EXPECT_EQ(f.area(), rowsOf(f.state.CopyPaste.CopyData));
    EXPECT_EQ(f.state.CopyPaste.nAreaLowHeight, 11);
    EXPECT_EQ(f.state.CopyPaste.nAreaHighHeight, 56);
    EXPECT_EQ(f.state.CopyPaste.nAreaX, 2);
    EXPECT_EQ(f.state.CopyPaste.nAreaWidth, 5);
    EXPECT_EQ(f.state.CopyPaste.nAreaHeight, 6);

    // Into the strip: the shape in the brush colour, the rest transparent.
    DATA_MATRIX& copy = f.state.CopyPaste.CopyData;
    DesignFixture::setRows(copy, {{0, 9}});
    f.state.Display = STRIP_BM;
    f.state.nBrushHeight = 4;
    ASSERT_TRUE(PasteSourceFitsView(f.state, 0));
    ASSERT_EQ(FillAreaFromSource(HWND{}, f.state, 0, 0, 0), 1);
    // A depth of 0 is outside the shape and becomes the strip's transparent value; the depth 9
    // only says that the cell belongs to the shape, and its height is lost.
    EXPECT_EQ(f.area()[0][0], 255);
    EXPECT_EQ(f.area()[0][1], 4);

    // A strip copy never goes into the depth view.
    f.state.CopyPaste.bStripCopy = 1;
    f.state.Display = TWOD_BM;
    EXPECT_FALSE(PasteSourceFitsView(f.state, 0));
}

TEST(AreaPicture, DepthPictureAtNormalSizeIsTheDepthViewOfTheSameCells)
{
    const Rows cells = {{0, 40, 80, 120, 160, 200, 240},
                        {255, 0, 9, 60, 60, 60, 60},
                        {1, 2, 3, 4, 5, 6, 7},
                        {90, 90, 90, 0, 0, 200, 0},
                        {17, 250, 33, 64, 128, 5, 77}};
    AreaFixture f(cells);
    // The colours of the depth view come from this map, so it must be filled before either picture
    // is built.
    FillColorMap(f.state);
    f.state.bGridOn = 0;
    BIT_MAP view;
    ASSERT_EQ(BuildTwoDimView(HWND{}, f.state, view), 1);
    BIT_MAP picture;
    ASSERT_EQ(BuildAreaPicture(HWND{}, f.state, f.relivoData, 1, picture), 1);
    EXPECT_EQ(picture.uWidth, 7);
    EXPECT_EQ(picture.uHeight, 5);
    // A row of 7 pixels at 4 bits is 28 bits, stored as 4 bytes, so 20 bytes are compared,
    // including the unused half byte at the end of each row.
    const std::size_t bytes = dibRowBytes(7, 4) * 5;
    EXPECT_EQ(std::memcmp(view.lpBitdata, picture.lpBitdata, bytes), 0);
}

TEST(AreaPicture, StripAndZoomedPixels)
{
    // Reads pixel (x, y), counted from the top, of a bottom-up 4-bit picture.
    const auto pixel = [](const BIT_MAP& bits, UINT x, UINT y) {
        // The lowest row is stored first, and the pixel with the even x is in the high half of its
        // byte. In a 24 x 8 picture, pixel (9, 0) is in row 7 of 12 bytes each, at byte 84 + 4 =
        // 88, low half.
        const BYTE b = bits.lpBitdata[(bits.uHeight - 1 - y) * dibRowBytes(bits.uWidth, 4) + x / 2];
        return x % 2 == 0 ? b >> 4 : b & 0x0F;
    };
    AreaFixture f(Rows{{0}});
    f.state.Display = STRIP_BM;
    f.state.nNumColors = 16;
    f.state.nBrushHeight = 0;
    DATA_MATRIX data;
    data.AllocMatrix(HWND{}, 3, 1);
    DesignFixture::setRows(data, {{255, 5, 0}});
    BIT_MAP bits;
    ASSERT_EQ(BuildAreaPicture(HWND{}, f.state, data, 1, bits), 1);
    // Transparent shows as 1 when the brush colour is 0.
    EXPECT_EQ(pixel(bits, 0, 0), 1);
    EXPECT_EQ(pixel(bits, 1, 0), 5);
    EXPECT_EQ(pixel(bits, 2, 0), 0);
    // A depth copy in the strip: its shape in the brush colour, two colours shown black and white.
    f.state.nNumColors = 2;
    f.state.nBrushHeight = 1;
    // With 0 as the fourth argument the cells are depths, so 255 is a solid cell here and not
    // transparent. It takes brush colour 1, which a two-colour strip shows as 3, while the cell of
    // depth 0 shows as 0.
    ASSERT_EQ(BuildAreaPicture(HWND{}, f.state, data, 0, bits), 1);
    EXPECT_EQ(pixel(bits, 0, 0), 3);
    EXPECT_EQ(pixel(bits, 2, 0), 0);

    f.state.DisplaySize = ZOOM_IN;
    f.state.nNumColors = 16;
    ASSERT_EQ(BuildAreaPicture(HWND{}, f.state, data, 1, bits), 1);
    ASSERT_EQ(bits.uWidth, 24);
    ASSERT_EQ(bits.uHeight, 8);
    for (UINT y = 0; y < 8; ++y) {
        for (UINT x = 0; x < 24; ++x) {
            // Each cell becomes 8 x 8 pixels with a frame one pixel wide, which leaves 6 x 6 for
            // its colour. Only the middle cell, x from 8 to 15, has a colour other than 0.
            const bool frame = x % 8 == 0 || x % 8 == 7 || y == 0 || y == 7;
            const int expected = frame || x < 8 || x >= 16 ? 0 : 5; // 255 is shown as 0 zoomed
            EXPECT_EQ(pixel(bits, x, y), expected) << x << "," << y;
        }
    }

    // Zoomed depth cells take their dither entry from the row of the pixel and its column parity.
    f.state.Display = TWOD_BM;
    FillColorMap(f.state);
    DesignFixture::setRows(data, {{128, 128, 128}});
    ASSERT_EQ(BuildAreaPicture(HWND{}, f.state, data, 1, bits), 1);
    const std::int8_t* dither = gcPixels[f.state.lpColorMap[128]];
    for (UINT y = 1; y < 7; ++y) {
        for (UINT x = 1; x < 7; ++x) {
            // The pattern has three rows of two entries, counted from the first row inside the
            // frame, with even columns taking the second entry. Pixel (2, 5) thus uses entry 2 *
            // (4 % 3) + 1 = 3.
            EXPECT_EQ(pixel(bits, x, y), dither[2 * ((y - 1) % 3) + (x % 2 == 0 ? 1 : 0)]) << x << "," << y;
        }
    }
}
