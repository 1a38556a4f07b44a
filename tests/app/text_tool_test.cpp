// The text tools as a user works them: a click opens a text entry with a caret, typed characters
// become relief at the current height, Backspace and Enter, the limits, the caret's size and place,
// the zoomed view, and the end of the entry.
#include "text_fixture.h"

#include "engine/editor/undo.h"
#include "app/views/views.h"
#include "app/common/command_ids.h"
#include "app/objects/object_panel.h"
#include "core/user/window_backend.h"
#include "engine/editor/text_relief.h"

namespace app_test {
namespace {

// Drives the text tools through the running program and checks the cells they write. A click at a
// design cell opens the entry, key presses write letters into RelivoData, and text() exposes the
// entry's record: letter count, letter rectangles and next writing place. Cells are compared with
// the glyph picture kArialBold32A or with profiledA, which builds the same glyph through the
// engine. Tests that write cells directly call BACKUPDATA before they click, so the undo copy
// matches the design the entry starts from. Caret places are in view pixels, while letter places
// are in design cells, so scrolling and zooming separate the two.
constexpr int kHeight = 50;  // the drawing height at start-up
// Width of the fixture's "A" in cells at size 32. An A begun at column 100 covers 100 to 120, and
// the next letter starts at 121.
constexpr int kAdvanceA = 21;
// Height of a letter cell, and so of a text line, at font size 32. A line begun at row 100 is
// followed by one at row 132.
constexpr int kCell32 = 32;

// Adds whole-design and caret helpers to the shared fixture. They read the program's live data at
// the moment of the call, so a test that needs an earlier state has to keep its own copy.
class TextTool : public TextFixture {
  protected:
    // Gives the design a pattern of every height and makes it the undo copy too, as if it had been
    // opened from a file.
    void patternDesign()
    {
        DATA_MATRIX& design = program().RelivoData;
        for (UINT x = 0; x < design.uWidth; ++x) {
            for (UINT y = 0; y < design.uHeight; ++y) {
                // The height wraps to a byte, for instance x = 40, y = 0 gives 280 & 255 = 24.
                // Neighbours differ by 7 across and 3 down (modulo 256), so a cell put back in the
                // wrong place is noticed.
                design.X[x].Y[y] = static_cast<BYTE>((x * 7 + y * 3) & 0xFF);
            }
        }
        BACKUPDATA(mainWindow(), drawState(), 1);
    }
    // Copies the cells column after column: cell (x, y) is at x * 400 + y, so (100, 100) is at
    // 40100. The fixed count holds only while the design is 560 x 400, so don't call it after a
    // resize.
    std::vector<BYTE> designCells() { return std::vector<BYTE>(program().RelivoData.cells(), program().RelivoData.cells() + 560 * 400); }
    static bool sameRect(const RECT& r, int left, int top, int right, int bottom)
    {
        // Right and bottom lie one past the last cell, so a letter 21 wide at 100 has right = 121.
        return r.left == left && r.top == top && r.right == right && r.bottom == bottom;
    }
    platform::CaretInfo caret()
    {
        platform::CaretInfo info;
        // EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value. A
        // missing caret fails the test but lets it go on; tests that want no caret call
        // platform::caretInfo themselves.
        EXPECT_TRUE(platform::caretInfo(&info));
        return info;
    }
};

// What a one-character entry of the fixture's "A" at (x, y) gives with a profile: the engine's
// relief of the same glyph, merged at the drawing height.
Cells profiledA(TextProfile profile, bool knife)
{
    // A one-bit picture of 32 rows, 4 bytes each. Set bits are paper and cleared bits are ink, so
    // it starts as all paper.
    std::vector<BYTE> bits(static_cast<std::size_t>(4 * kCell32), 0xFF);
    for (std::size_t y = 0; y < kArialBold32A.size(); ++y) {
        for (std::size_t x = 0; x < kArialBold32A[y].size(); ++x) {
            if (kArialBold32A[y][x] == '#') {
                // The leftmost pixel is the highest bit. Column 10 lies in byte 1 under the mask
                // 0x80 >> 2 = 0x20, and that bit is cleared for ink.
                bits[y * 4 + x / 8] &= static_cast<BYTE>(~(0x80 >> (x % 8)));
            }
        }
    }
    DATA_MATRIX character;
    // The glyph bitmap is 32 wide, but the character is cut to the advance of 21 columns. The
    // result 1 is required here because the loops below read the matrix it filled.
    EXPECT_EQ(BuildCharacterMatrix(HWND{}, GlyphBits{bits.data(), 32, 32, 4}, kAdvanceA, kCell32, profile, knife, false,
                                   character),
              1);
    // The result is indexed by row and then column, like the glyph picture, whereas the matrix is
    // indexed by column first.
    Cells rows(kCell32, std::vector<int>(kAdvanceA, 0));
    for (int y = 0; y < kCell32; ++y) {
        for (int x = 0; x < kAdvanceA; ++x) {
            const int c = character.X[x].Y[y];
            // Relief values are shifted so that 127 lands on the drawing height: 127 gives 50, 100
            // gives 23, and 70 would give -7 and is held at 0. A zero means no ink and must not be
            // shifted.
            rows[y][x] = c ? std::max(0, c + kHeight - 127) : 0;
        }
    }
    return rows;
}

}  // namespace

TEST_F(TextTool, TypingAbRaisesExactlyTheGlyphCellsAtTheDrawingHeight)
{
    startWithTextTool();
    clickCell(100, 100);
    ASSERT_TRUE(drawState().bTextOn) << boxesShown();
    EXPECT_FALSE(menuGrey(command::kUndo)) << "the click made the state before it undoable";
    typeText("Ab");
    ASSERT_EQ(text().nLength, 2) << boxesShown();
    EXPECT_TRUE(sameRect(text().rStart[0], 100, 100, 100 + kAdvanceA, 100 + kCell32));
    EXPECT_EQ(cells(100, 100, kAdvanceA, kCell32), cellsOfPicture(kArialBold32A, kHeight));

    // The "b" has no reference picture here. Its place is checked against the A, and its cells are
    // checked below by the values they may hold.
    const RECT b = text().rStart[1];
    EXPECT_EQ(b.left, 100 + kAdvanceA);
    EXPECT_EQ(b.top, 100);
    EXPECT_EQ(b.bottom, 100 + kCell32);
    int inkOfB = 0;
    const DATA_MATRIX& design = program().RelivoData;
    for (UINT x = 0; x < design.uWidth; ++x) {
        for (UINT y = 0; y < design.uHeight; ++y) {
            const int v = design.X[x].Y[y];
            const bool inB = static_cast<int>(x) >= b.left && static_cast<int>(x) < b.right &&
                             static_cast<int>(y) >= b.top && static_cast<int>(y) < b.bottom;
            const bool inA = x >= 100 && x < 100 + kAdvanceA && y >= 100 && y < 100 + kCell32;
            if (!inA && !inB) {
                // Scans the whole design rather than the neighbourhood, so a stray write anywhere
                // outside the two rectangles stops the test.
                ASSERT_EQ(v, 0) << "outside both letters at " << x << "," << y;
            }
            if (inB) {
                // A plain letter has no slopes: a cell is either untouched or at the full drawing
                // height.
                ASSERT_TRUE(v == 0 || v == kHeight) << x << "," << y;
                inkOfB += v != 0;
            }
        }
    }
    // An empty rectangle would pass the loop above, so a minimum of ink is asked for as well.
    EXPECT_GT(inkOfB, 100);
    // The caret waits where the next letter goes, and the depth view shows the letters.
    POINT at;
    GetCaretPos(&at);
    EXPECT_EQ(at.x, b.right);
    EXPECT_EQ(at.y, 100);
    // The view shows the letters: grey where they are, black around them.
    const platform::Surface shown = driver.snapshot(program().ghScreen);
    int lit = 0;
    for (int y = 100; y < 100 + kCell32; ++y) {
        for (int x = 100; x < b.right; ++x) {
            lit += shown.at(x, y) != 0;
        }
    }
    EXPECT_GT(lit, 200);
    EXPECT_EQ(shown.at(90, 90), 0u);
}

TEST_F(TextTool, RoundedAndAngledLettersReachTheDrawingHeightAtTheirThickestPoint)
{
    startWithTextTool();
    const struct {
        WORD style;
        TextProfile profile;
        bool knife;
    } cases[] = {
        {command::kAngled, TextProfile::Angled, false},
        {command::kRounded, TextProfile::Rounded, false},
        {command::kRounded, TextProfile::Rounded, true},
    };
    int x = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        if (c.knife) {
            chooseTextTool(true);
            // The knife lowers cells, so on an empty design it would leave no trace. Ground at 200
            // gives it something to cut into.
            program().RelivoData.fill(200);
            BACKUPDATA(mainWindow(), drawState(), 1);
        }
        // The third case finds Rounded still checked from the second, so the command is not sent
        // again.
        if (!menuChecked(c.style)) {
            choose(c.style);
        }
        clickCell(x, 100);
        typeText("A");
        Cells expected = profiledA(c.profile, c.knife);
        if (c.knife) {
            for (auto& row : expected) {
                for (int& v : row) {
                    // Works out what the knife leaves on ground of 200: a profile value of 100
                    // cuts to 100, 230 would raise the ground and stays 200, and 0 is no ink and
                    // leaves 200.
                    v = v ? std::min(v, 200) : 200;
                }
            }
        }
        EXPECT_EQ(cells(x, 100, kAdvanceA, kCell32), expected);
        int highest = 0;
        int lowest = 255;
        for (const auto& row : expected) {
            for (int v : row) {
                // Ground cells are left out of the maximum, and the next line leaves zeros out of
                // the minimum. The knife's thickest point is its deepest, hence the choice between
                // the two below.
                highest = std::max(highest, v == 200 ? 0 : v);
                lowest = v ? std::min(lowest, v) : lowest;
            }
        }
        EXPECT_EQ(c.knife ? lowest : highest, kHeight);
        // Letters are 21 wide and begin at 20, 60 and 100, so no case writes over the one before.
        x += 40;
    }
    // If both profiles gave the same relief, the cases above could not tell which style was in
    // use.
    EXPECT_NE(profiledA(TextProfile::Rounded, false), profiledA(TextProfile::Angled, false));
}

TEST_F(TextTool, TheKnifeOnlyLowersAndTheBrushOnlyRaises)
{
    startWithTextTool(true);
    DATA_MATRIX& design = program().RelivoData;
    for (UINT x = 0; x < design.uWidth; ++x) {
        for (UINT y = 0; y < design.uHeight; ++y) {
            // Columns 100 to 109 of the letter stand on ground of 30 and the rest on 100, so the
            // letter crosses the step.
            design.X[x].Y[y] = x < 110 ? 30 : 100;  // the left of the letter is below the height
        }
    }
    BACKUPDATA(mainWindow(), drawState(), 1);
    clickCell(100, 100);
    typeText("A");
    const Cells after = cells(100, 100, kAdvanceA, kCell32);
    for (int y = 0; y < kCell32; ++y) {
        for (int x = 0; x < kAdvanceA; ++x) {
            const int before = 100 + x < 110 ? 30 : 100;
            const bool ink = kArialBold32A[y][x] == '#';
            // With the knife set to 50, ink on 100 becomes 50, ink on 30 stays 30, and cells
            // without ink keep their ground.
            EXPECT_EQ(after[y][x], ink ? std::min(before, kHeight) : before) << x << "," << y;
        }
    }
}

TEST_F(TextTool, BackspaceRestoresEveryByteInReverseOrderAcrossLines)
{
    startWithTextTool();
    patternDesign();
    // Taken before the click, so the comparisons below cover whatever the entry did to the design.
    const std::vector<BYTE> before = designCells();
    clickCell(100, 100);
    typeText("Ab");
    pressKey(VK_RETURN);
    typeText("C");
    ASSERT_EQ(text().nLength, 3);
    EXPECT_NE(designCells(), before);
    pressKey(VK_BACK);
    // Delete takes back the last letter just as Backspace does: the C went first, now the b goes,
    // and the caret returns to the first line.
    pressKey(VK_DELETE);
    POINT at;
    GetCaretPos(&at);
    EXPECT_EQ(at.x, 100 + kAdvanceA) << "after the A of the first line";
    pressKey(VK_BACK);
    EXPECT_EQ(text().nLength, 0);
    EXPECT_EQ(designCells(), before);
    GetCaretPos(&at);
    EXPECT_EQ(at.x, 100);
    EXPECT_EQ(at.y, 100);
    pressKey(VK_BACK);  // nothing left: nothing happens
    EXPECT_EQ(text().nLength, 0);
    EXPECT_EQ(designCells(), before);
}

TEST_F(TextTool, EnterStartsTheNextLineUnderTheFirstLetterBelowTheLastOne)
{
    startWithTextTool();
    clickCell(100, 100);
    pressKey(VK_RETURN);  // nothing typed yet: the caret stays
    EXPECT_EQ(text().nCurXLoc, 100);
    EXPECT_EQ(text().nCurYLoc, 100);
    typeText("Ab");
    pressKey(VK_RETURN);
    EXPECT_EQ(text().nCurXLoc, 100);
    EXPECT_EQ(text().nCurYLoc, 100 + kCell32);
    typeText("A");
    // The third letter starts at the first letter's column and at row 100 + 32 = 132, not under
    // the end of the "b".
    EXPECT_TRUE(sameRect(text().rStart[2], 100, 132, 100 + kAdvanceA, 132 + kCell32));
    EXPECT_EQ(cells(100, 132, kAdvanceA, kCell32), cellsOfPicture(kArialBold32A, kHeight));

    // A new line that would reach below the view scrolls it down until the line's bottom shows.
    RECT client;
    GetClientRect(program().ghScreen, &client);
    // The first line ends 8 pixels above the view's bottom, so the second would end 24 below it.
    // The view must scroll by exactly those 24, and the caret's top then stands 32 above the
    // bottom.
    const int top = client.bottom - kCell32 - 8;
    clickCell(300, top);
    typeText("A");
    pressKey(VK_RETURN);
    EXPECT_EQ(text().nCurYLoc, top + kCell32);
    EXPECT_EQ(scrollOrigin().y, top + 2 * kCell32 - client.bottom);
    EXPECT_EQ(caret().rect.top, client.bottom - kCell32);
}

TEST_F(TextTool, AtMostNinetyNineCharactersPerEntry)
{
    startWithTextTool();
    clickCell(10, 10);
    // Ten lines of ten dots ask for 100 characters, one more than fits, so the last dot is
    // dropped.
    for (int line = 0; line < 10; ++line) {
        typeText("..........");
        pressKey(VK_RETURN);
    }
    EXPECT_EQ(text().nLength, 99);
    const RECT last = text().rStart[98];
    // Index 98 is the ninth place of the tenth line, whose top is 10 + 9 * 32 = 298.
    EXPECT_EQ(last.top, 10 + 9 * kCell32) << "the 99th is the ninth of the tenth line";
    const POINT before{text().nCurXLoc, text().nCurYLoc};
    typeText("A");
    EXPECT_EQ(text().nLength, 99);
    EXPECT_EQ(text().nCurXLoc, before.x);
    EXPECT_EQ(cells(before.x, before.y, kAdvanceA, kCell32), Cells(kCell32, std::vector<int>(kAdvanceA, 0)));
    // A new click starts a new entry with room for 99 more.
    const POINT origin = scrollOrigin();  // the view has followed the lines down
    // The scroll origin is added so that the clicked cell is inside the visible part of the view.
    clickCell(origin.x + 300, origin.y + 10);
    typeText("A");
    EXPECT_EQ(text().nLength, 1);
}

TEST_F(TextTool, KeysThatGiveNoPrintableCharacterAreIgnored)
{
    startWithTextTool();
    clickCell(100, 100);
    for (int key : {VK_F1, VK_TAB, VK_ESCAPE, VK_LEFT, VK_RIGHT, VK_HOME, VK_INSERT, VK_SHIFT, VK_CONTROL}) {
        pressKey(key);
    }
    // Control+A reaches a window as character code 1, which is below the space. It tests the
    // filter on characters, where the keys above mostly give no character at all.
    driver.after(50).keyDown(VK_CONTROL).key('A').keyUp(VK_CONTROL);
    // The keys are queued behind a delay, so the queue must run empty before the checks mean
    // anything.
    driver.runUntil([this] { return driver.pendingInput() == 0; }, "Control+A");
    EXPECT_EQ(text().nLength, 0);
    EXPECT_EQ(text().nCurXLoc, 100);
    EXPECT_EQ(designCells(), std::vector<BYTE>(560 * 400, 0));
    // Up and Down still step the height, and the next letter takes it.
    pressKey(VK_UP);
    EXPECT_EQ(drawState().nHeight, kHeight + 1);
    typeText("A");
    EXPECT_EQ(cells(100, 100, kAdvanceA, kCell32), cellsOfPicture(kArialBold32A, kHeight + 1));
}

TEST_F(TextTool, ACharacterThatDoesNotFitIsDroppedAndTheCaretStays)
{
    startWithTextTool();
    // Brings the lowest rows into view, since the clicks below land near row 368.
    scrollTo(WM_VSCROLL, 200);
    clickCell(100, 400 - kCell32);  // its last row would be the design's last: not inside
    ASSERT_TRUE(drawState().bTextOn);
    typeText("A");
    EXPECT_EQ(text().nLength, 0);
    EXPECT_EQ(text().nCurYLoc, 400 - kCell32);
    EXPECT_EQ(designCells(), std::vector<BYTE>(560 * 400, 0));
    // Started at row 367, the letter ends at row 398 and leaves one row free beneath it, which is
    // enough.
    clickCell(100, 400 - kCell32 - 1);
    typeText("A");
    EXPECT_EQ(text().nLength, 1);
}

TEST_F(TextTool, TheLargestBoldItalicLettersAreWrittenInsideTheirCells)
{
    // 128-pixel cells, bold italic with underline and strike-out, the widest letters: each becomes
    // one character as wide as its advance and 128 high, with ink in it and nothing beyond it.
    startWithTextTool(false, 128);
    for (WORD style : {command::kItalic, command::kUnderline, command::kStrikeOut}) {
        choose(style);
    }
    // Bold comes from the start-up state and is not chosen above, so it is checked rather than
    // assumed.
    ASSERT_TRUE(menuChecked(command::kBold));
    clickCell(10, 10);
    typeText("WM@");
    ASSERT_EQ(text().nLength, 3);
    int ink = 0;
    const DATA_MATRIX& design = program().RelivoData;
    for (UINT x = 0; x < design.uWidth; ++x) {
        for (UINT y = 0; y < design.uHeight; ++y) {
            // The three letters share one line, so the area runs from column 10 to the right edge
            // of the last letter and over rows 10 to 137.
            const bool inside = x >= 10 && static_cast<int>(x) < text().rStart[2].right && y >= 10 && y < 10 + 128;
            if (!inside) {
                ASSERT_EQ(design.X[x].Y[y], 0) << x << "," << y;
            }
            ink += design.X[x].Y[y] == kHeight;
        }
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(text().rStart[i].bottom - text().rStart[i].top, 128);
        EXPECT_GT(text().rStart[i].right - text().rStart[i].left, 60);
    }
    EXPECT_GT(ink, 3000);
}

TEST_F(TextTool, ClicksOutsideTheDesignOpenNoEntry)
{
    startWithTextTool();
    // A design smaller than the window: the white beyond it is no place for text.
    ASSERT_TRUE(program().RelivoData.ResizeMatrix(mainWindow(), 200, 150));
    // The view has to be redrawn at the new size before the clicks are tried against its edges.
    ASSERT_TRUE(DrawTwoDim(mainWindow(), drawState()));
    driver.runUntilIdle();
    clickClient(202, 20);
    EXPECT_FALSE(drawState().bTextOn);
    clickClient(20, 152);
    EXPECT_FALSE(drawState().bTextOn);
    // A click inside the design opens an entry, which shows that the two before were refused for
    // their place.
    clickClient(170, 20);
    EXPECT_TRUE(drawState().bTextOn);
}

TEST_F(TextTool, CaretSizeFollowsTheFontSizeAndTheZoom)
{
    startWithTextTool();
    const struct {
        int fontSize;
        int caret;
    } sizes[] = {{32, 32}, {36, 32}, {48, 48}, {60, 48}, {96, 96}, {100, 96}, {124, 112}, {128, 128}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.fontSize);
        drawState().TextAttr.nFontSize = static_cast<std::int16_t>(s.fontSize);
        // The size was set directly in the draw state, so a new click is needed for the caret to
        // take it up.
        clickCell(60, 70);
        EXPECT_EQ(drawState().TextAttr.nCaretSize, s.caret);
        EXPECT_EQ(caret().height, s.caret);
        EXPECT_TRUE(caret().shown);
        EXPECT_EQ(caret().rect.left, 60);
        EXPECT_EQ(caret().rect.top, 70);
    }
    // Zoomed, the caret is the 200-pixel one at the cell's square.
    ASSERT_TRUE(DrawZoomIn(mainWindow(), drawState(), 50, 60));
    // Each cell is 8 pixels wide and the view starts at cell (50, 60). Pixel (27, 21) falls in
    // square (3, 2), which is cell (53, 62), and the caret snaps to that square's corner at (24,
    // 16).
    clickClient(3 * 8 + 3, 2 * 8 + 5);
    EXPECT_EQ(text().nCurXLoc, 53);
    EXPECT_EQ(text().nCurYLoc, 62);
    EXPECT_EQ(caret().height, 200);
    EXPECT_EQ(caret().rect.left, 24);
    EXPECT_EQ(caret().rect.top, 16);
}

TEST_F(TextTool, ZoomedTextIsWrittenIntoTheCellsAndShownMagnified)
{
    startWithTextTool();
    ASSERT_TRUE(DrawZoomIn(mainWindow(), drawState(), 50, 60));
    clickClient(2 * 8 + 1, 1 * 8 + 1);
    typeText("A");
    ASSERT_EQ(text().nLength, 1);
    EXPECT_EQ(cells(52, 61, kAdvanceA, kCell32), cellsOfPicture(kArialBold32A, kHeight));
    // The caret moves by the whole advance, magnified: cell 73 is 23 cells from the view's left
    // edge, so pixel 184.
    EXPECT_EQ(caret().rect.left, (52 + kAdvanceA - 50) * 8);
    // The A's crossbar (row 18 of the glyph, column 5) is drawn eight times larger.
    const platform::Surface shown = driver.snapshot(program().ghScreen);
    // Adding 4 samples the middle of a magnified cell. Pixel (60, 156) is on the crossbar, and
    // (60, 28) is the same column at glyph row 2, where there is no ink.
    EXPECT_NE(shown.at((52 + 5 - 50) * 8 + 4, (61 + 18 - 60) * 8 + 4), shown.at((52 + 5 - 50) * 8 + 4, (61 + 2 - 60) * 8 + 4));
}

TEST_F(TextTool, TheCaretFollowsTheViewWhenItScrolls)
{
    startWithTextTool();
    clickCell(200, 150);
    typeText("A");
    scrollTo(WM_HSCROLL, 40);
    scrollTo(WM_VSCROLL, 30);
    const POINT origin = scrollOrigin();
    ASSERT_EQ(origin.x, 40);
    EXPECT_EQ(caret().rect.left, 200 + kAdvanceA - 40);
    // The vertical origin is read back rather than taken as 30, so the check holds wherever the
    // scroll really stopped.
    EXPECT_EQ(caret().rect.top, 150 - origin.y);
}

TEST_F(TextTool, TypingPastTheRightEdgeScrollsTheViewAlong)
{
    startWithTextTool();
    RECT client;
    GetClientRect(program().ghScreen, &client);
    // The first A ends 9 pixels inside the right edge and the second 12 beyond it, so the second
    // letter makes the view scroll.
    clickCell(client.right - 30, 100);
    typeText("AA");
    ASSERT_EQ(text().nLength, 2);
    const POINT origin = scrollOrigin();
    EXPECT_GT(origin.x, 0);
    EXPECT_LE(text().nCurXLoc - origin.x + 2, client.right) << "the caret's bar is in sight";
    EXPECT_EQ(caret().rect.left, text().nCurXLoc - origin.x);
}

TEST_F(TextTool, AnotherToolEndsTheEntryAndBrushToKnifeDoesNot)
{
    startWithTextTool();
    clickCell(100, 100);
    typeText("A");
    // Changes from brush to knife within the text tools, and the open entry survives it.
    chooseTextTool(true);
    EXPECT_TRUE(drawState().bTextOn);
    SendMessage(mainWindow(), WM_USER, tool_panel::kCmdBrush, 0);
    driver.runUntilIdle();
    EXPECT_FALSE(drawState().bTextOn);
    platform::CaretInfo info;
    // No caret may be left, so the platform is asked directly; the caret() helper would report
    // this as a failure.
    EXPECT_FALSE(platform::caretInfo(&info));
    EXPECT_EQ(cells(100, 100, kAdvanceA, kCell32), cellsOfPicture(kArialBold32A, kHeight)) << "the letter stays";
}

TEST_F(TextTool, AnObjectButtonEndsTheEntry)
{
    startWithTextTool();
    clickCell(100, 100);
    typeText("A");
    ASSERT_TRUE(drawState().bTextOn);
    clickAt(GetDlgItem(program().ghObjects, object_panel::kFirstButton), POINT{10, 10});
    EXPECT_FALSE(drawState().bTextOn);
    platform::CaretInfo info;
    EXPECT_FALSE(platform::caretInfo(&info)) << "the caret went with the entry";
    EXPECT_FALSE(drawState().TextAttr.hBitmap);
    EXPECT_EQ(cells(100, 100, kAdvanceA, kCell32), cellsOfPicture(kArialBold32A, kHeight)) << "the letter stays";
    typeText("b");
    // The count keeps the closed entry's value: it stays 1, neither growing nor going back to 0.
    EXPECT_EQ(text().nLength, 1) << "keys no longer write";
}

TEST_F(TextTool, EverythingTypedAfterOneClickIsOneUndoStep)
{
    startWithTextTool();
    patternDesign();
    const std::vector<BYTE> before = designCells();
    clickCell(100, 100);
    typeText("Ab");
    pressKey(VK_RETURN);
    typeText("A");
    EXPECT_FALSE(menuGrey(command::kUndo));
    // The undo copy holds the design as it was at the click, for every cell the entry changed.
    const DATA_MATRIX& undo = program().UndoData;
    const DATA_MATRIX& design = program().RelivoData;
    for (UINT x = 0; x < design.uWidth; ++x) {
        for (UINT y = 0; y < design.uHeight; ++y) {
            // The saved copy is one flat run, column by column, hence the index x * uHeight + y.
            ASSERT_EQ(undo.X[x].Y[y], before[x * design.uHeight + y]) << x << "," << y;
        }
    }
    const std::vector<BYTE> typed = designCells();
    EXPECT_NE(typed, before);
    // Undo takes the whole entry back at once (and, as after every undo, the arrow tool is in hand);
    // a second Undo brings it back.
    choose(command::kUndo);
    EXPECT_EQ(designCells(), before);
    EXPECT_FALSE(drawState().bTextOn);
    choose(command::kUndo);
    // Undo exchanges the two states, so the letters come back cell for cell without being typed
    // again.
    EXPECT_EQ(designCells(), typed);
}

TEST_F(TextTool, InTheStripViewLettersArePaintedFlatInTheBrushColour)
{
    startWithTextTool();
    choose(command::kThreeDStrip);
    chooseTextTool(false);
    // Rounded would give sloping heights in the depth view. Choosing it here shows that the strip
    // takes one flat value whatever the profile.
    choose(command::kRounded);
    drawState().nBrushHeight = 5;
    program().RandomDots.fill(9);
    BACKUPDATA(mainWindow(), drawState(), 1);
    clickCell(20, 100);
    typeText("A");
    ASSERT_EQ(text().nLength, 1) << boxesShown();
    const DATA_MATRIX& strip = program().RandomDots;
    for (int y = 0; y < kCell32; ++y) {
        for (int x = 0; x < kAdvanceA; ++x) {
            // The letter goes into RandomDots, the strip's own matrix: ink becomes the brush
            // colour 5 and the other cells keep the 9 filled in above.
            ASSERT_EQ(strip.X[20 + x].Y[100 + y], kArialBold32A[y][x] == '#' ? 5 : 9) << x << "," << y;
        }
    }
}

}  // namespace app_test
