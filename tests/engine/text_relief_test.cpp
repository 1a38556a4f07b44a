// The matrix side of the text tools on hand-made glyphs: flat, Angled and Rounded profiles for the
// brush and the knife, reverse video, glyphs smaller than their cell, the merge at the current
// height in both views, the fit rule and Backspace's restore from the undo copy.
#include "design_fixture.h"
#include "engine/editor/text_relief.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<int>>;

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

// Monochrome glyph bits from a picture: '#' is ink. Rows are padded to `rowBytes`.
struct GlyphPicture {
    std::vector<BYTE> bits;
    GlyphBits glyph;

    GlyphPicture(const std::vector<std::string>& picture, UINT rowBytes)
    {
        const UINT width = static_cast<UINT>(picture[0].size());
        bits.assign(static_cast<std::size_t>(rowBytes) * picture.size(), 0xFF);
        for (std::size_t y = 0; y < picture.size(); ++y) {
            for (std::size_t x = 0; x < width; ++x) {
                if (picture[y][x] == '#') {
                    bits[y * rowBytes + x / 8] &= static_cast<BYTE>(~(0x80 >> (x % 8)));
                }
            }
        }
        glyph = GlyphBits{bits.data(), width, static_cast<UINT>(picture.size()), rowBytes};
    }
};

// A stroke three cells thick: its middle row is two steps from the edge, its outer rows one.
const std::vector<std::string> kBar = {
    "..........",
    ".########.",
    ".########.",
    ".########.",
    "..........",
};

Rows build(const std::vector<std::string>& picture, TextProfile profile, bool knife, bool reverse)
{
    GlyphPicture glyph(picture, 2);
    DATA_MATRIX character;
    EXPECT_EQ(BuildCharacterMatrix(HWND{}, glyph.glyph, glyph.glyph.width, glyph.glyph.height, profile, knife,
                                   reverse, character),
              1);
    return rowsOf(character);
}

// The middle column of the bar, rows 0 to 4.
std::vector<int> middleColumn(const Rows& rows)
{
    std::vector<int> column;
    for (const auto& row : rows) {
        column.push_back(row[5]);
    }
    return column;
}

}  // namespace

TEST(TextRelief, ProfilesAcrossAStrokeForBrushAndKnife)
{
    // Angled: 3 x the distance to the edge (1, 2, 1 across the bar) gives 3, 6, 3; the thickest
    // point (6) comes to 127. Rounded: 3 x sqrt(near x far) gives 3 x sqrt(1 x 3) = 5 at the
    // sides and 3 x sqrt(2 x 2) = 6 in the middle, but the highest point is at the bar's ends,
    // where the far walk runs along the bar: 3 x sqrt(1 x 8) = 8 comes to 127. The knife turns
    // the profile upside down.
    const struct {
        TextProfile profile;
        bool knife;
        bool reverse;
        std::vector<int> column;
    } cases[] = {
        {TextProfile::Flat, false, false, {0, 127, 127, 127, 0}},
        {TextProfile::Flat, true, false, {0, 127, 127, 127, 0}},
        {TextProfile::Angled, false, false, {0, 124, 127, 124, 0}},
        {TextProfile::Angled, true, false, {0, 130, 127, 130, 0}},
        {TextProfile::Rounded, false, false, {0, 124, 125, 124, 0}},
        {TextProfile::Rounded, true, false, {0, 130, 129, 130, 0}},
        // Reverse video: the block around the letter at 127, the letter 254 - v - m inside it.
        {TextProfile::Flat, false, true, {127, 0, 0, 0, 127}},
        {TextProfile::Angled, false, true, {127, 124, 121, 124, 127}},
        {TextProfile::Angled, true, true, {127, 118, 121, 118, 127}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.profile)) + (c.knife ? " knife" : " brush") +
                     (c.reverse ? " reverse" : ""));
        EXPECT_EQ(middleColumn(build(kBar, c.profile, c.knife, c.reverse)), c.column);
    }
}

TEST(TextRelief, TheEndsOfAStrokeSlopeTooAndOnlyTheThickestPointReaches127)
{
    const Rows angled = build(kBar, TextProfile::Angled, false, false);
    EXPECT_EQ(angled[2], (std::vector<int>{0, 124, 127, 127, 127, 127, 127, 127, 124, 0}));
    EXPECT_EQ(angled[1], (std::vector<int>{0, 124, 124, 124, 124, 124, 124, 124, 124, 0}));
    const Rows rounded = build(kBar, TextProfile::Rounded, false, false);
    EXPECT_EQ(rounded[2][1], 127);   // 3 x sqrt(1 x 8): one step to the end, eight along the bar
    EXPECT_EQ(rounded[2][8], 127);
}

TEST(TextRelief, CellsBeyondTheGlyphsBitsAreNoInkAndNeverRead)
{
    // The glyph was drawn into a 16 x 3 buffer, but the character is 40 x 9 (an overhang or a
    // cell larger than the bitmap): the bits are read only where they exist.
    GlyphPicture glyph({"################", "################", "################"}, 2);
    DATA_MATRIX character;
    ASSERT_EQ(BuildCharacterMatrix(HWND{}, glyph.glyph, 40, 9, TextProfile::Rounded, false, false, character), 1);
    const Rows rows = rowsOf(character);
    EXPECT_NE(rows[1][15], 0);
    EXPECT_EQ(rows[1][16], 0);
    EXPECT_EQ(rows[3][0], 0);
    EXPECT_EQ(rows[8][39], 0);
    // A missing glyph gives an empty character of the asked size.
    ASSERT_EQ(BuildCharacterMatrix(HWND{}, GlyphBits{}, 5, 4, TextProfile::Flat, false, false, character), 1);
    EXPECT_EQ(rowsOf(character), Rows(4, std::vector<int>(5, 0)));
}

TEST(TextRelief, ProfileOnlyInTheDepthView)
{
    DesignFixture f(8, 8, 4, 4);
    f.state.Display = TWOD_BM;
    EXPECT_EQ(TextProfileOf(f.state), TextProfile::Flat);
    f.state.TextAttr.bAngled = 1;
    EXPECT_EQ(TextProfileOf(f.state), TextProfile::Angled);
    f.state.TextAttr.bRounded = 1;
    EXPECT_EQ(TextProfileOf(f.state), TextProfile::Rounded);
    f.state.Display = STRIP_BM;
    EXPECT_EQ(TextProfileOf(f.state), TextProfile::Flat);
}

namespace {

// A 6 x 6 design at height 100 everywhere, with undo flags, and a 2 x 2 character: one flat
// cell (127), one profiled lower (124) and higher (130) cell, and one empty cell.
struct MergeFixture : DesignFixture {
    std::array<BYTE, kUndoSectsBytes> sections{};
    DATA_MATRIX character;

    MergeFixture() : DesignFixture(6, 6, 6, 6)
    {
        relivoData.fill(100);
        state.lpUndoSects = sections.data();
        state.Display = TWOD_BM;
        character.AllocMatrix(HWND{}, 2, 2);
        setRows(character, {{127, 124}, {130, 0}});
    }
    std::vector<int> merged(DRAW_TOOL tool, int height)
    {
        state.Tool = tool;
        state.nHeight = static_cast<std::int16_t>(height);
        MergeCharacter(state, character, 1, 2);
        return {relivoData.X[1].Y[2], relivoData.X[2].Y[2], relivoData.X[1].Y[3], relivoData.X[2].Y[3]};
    }
};

}  // namespace

TEST(TextMerge, BrushRaisesAndKnifeCutsAtTheCurrentHeight)
{
    const struct {
        DRAW_TOOL tool;
        int height;
        std::vector<int> cells;   // (1,2), (2,2), (1,3), (2,3)
    } cases[] = {
        {TEXTBRUSH, 150, {150, 147, 153, 100}},   // raised to c + nHeight - 127
        {TEXTBRUSH, 101, {101, 100, 104, 100}},   // only where the design is lower
        {TEXTBRUSH, 0, {100, 100, 100, 100}},     // height 0 changes nothing
        {TEXTKNIFE, 50, {50, 47, 53, 100}},       // cut down to it
        {TEXTKNIFE, 99, {99, 96, 100, 100}},      // only where the design is higher
        {TEXTKNIFE, 255, {100, 100, 100, 100}},   // height 255 changes nothing
        {TEXTKNIFE, 1, {1, 0, 4, 100}},           // 124 + 1 - 127 stops at 0, never wraps to 254
        {TEXTBRUSH, 254, {254, 251, 255, 100}},   // 130 + 254 - 127 stops at 255
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tool) + " at " + std::to_string(c.height));
        MergeFixture f;
        EXPECT_EQ(f.merged(c.tool, c.height), c.cells);
        const bool changed = c.cells != std::vector<int>{100, 100, 100, 100};
        EXPECT_EQ(f.sections[0], changed ? 1 : 0);
    }
}

TEST(TextMerge, InTheStripViewLettersPaintTheBrushColourOrColourZero)
{
    MergeFixture f;
    f.state.Display = STRIP_BM;
    f.randomDots.fill(9);
    f.state.nBrushHeight = 5;
    f.state.Tool = TEXTBRUSH;
    MergeCharacter(f.state, f.character, 0, 0);
    EXPECT_EQ(rowsOf(f.randomDots)[0], (std::vector<int>{5, 5, 9, 9, 9, 9}));
    EXPECT_EQ(rowsOf(f.randomDots)[1], (std::vector<int>{5, 9, 9, 9, 9, 9}));
    f.state.Tool = TEXTKNIFE;
    MergeCharacter(f.state, f.character, 3, 3);
    EXPECT_EQ(rowsOf(f.randomDots)[3], (std::vector<int>{9, 9, 9, 0, 0, 9}));
    EXPECT_EQ(f.relivoData.X[0].Y[0], 100);   // the depth map is not the strip view's
}

TEST(TextMerge, ACharacterMustFitWithACellToSpare)
{
    MergeFixture f;
    EXPECT_TRUE(CharacterFits(f.state, 3, 3, 2, 2));     // ends at column and row 4 of 0..5
    EXPECT_FALSE(CharacterFits(f.state, 4, 3, 2, 2));    // would touch the last column
    EXPECT_FALSE(CharacterFits(f.state, 3, 4, 2, 2));
    EXPECT_FALSE(CharacterFits(f.state, -1, 0, 2, 2));
    EXPECT_FALSE(CharacterFits(f.state, 0, 0, 600, 2));
    f.state.Tool = TEXTBRUSH;
    f.state.nHeight = 200;
    const auto before = DesignFixture::cells(f.relivoData);
    MergeCharacter(f.state, f.character, 4, 4);   // does not fit: nothing at all changes
    EXPECT_EQ(DesignFixture::cells(f.relivoData), before);
}

TEST(TextMerge, RestoreFromUndoPutsBackEveryByteInsideBothMatrices)
{
    MergeFixture f;
    for (UINT x = 0; x < 6; ++x) {
        for (UINT y = 0; y < 6; ++y) {
            f.undoData.X[x].Y[y] = static_cast<BYTE>(x * 10 + y);
        }
    }
    RestoreFromUndo(f.state, RECT{1, 2, 3, 4});
    const Rows rows = rowsOf(f.relivoData);
    EXPECT_EQ(rows[2], (std::vector<int>{100, 12, 22, 100, 100, 100}));
    EXPECT_EQ(rows[3], (std::vector<int>{100, 13, 23, 100, 100, 100}));
    EXPECT_EQ(rows[4][1], 100);
    EXPECT_EQ(f.sections[0], 1);
    // A rectangle reaching beyond the design (it was resized meanwhile) is cut to it.
    RestoreFromUndo(f.state, RECT{4, 4, 40, 40});
    EXPECT_EQ(f.relivoData.X[5].Y[5], 55);
}
