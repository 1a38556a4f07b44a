/*
 * Drives the text tool through window messages and scripted input, then reads the outcome from the
 * depth matrix rather than from the screen. A test starts the program with the tool chosen, clicks
 * a cell, types, and compares the cells with a glyph picture turned into the same row layout. The
 * input helpers let the program run until it is idle before they return, so a following read sees
 * finished work.
 */
#include "text_fixture.h"

#include "app/common/screen_protocol.h"

namespace app_test {

void TextFixture::startWithTextTool(bool knife, int fontSize)
{
    startWithPanel();
    drawState().TextAttr.nFontSize = static_cast<std::int16_t>(fontSize);
    chooseTextTool(knife);
}

void TextFixture::chooseTextTool(bool knife)
{
    // As the panel reports a choice of its text button (brush or knife mode).
    SendMessage(mainWindow(), WM_USER, knife ? tool_panel::kCmdTextKnife : tool_panel::kCmdTextBrush, 0);
    driver.runUntilIdle();
}

void TextFixture::clickCell(int x, int y)
{
    const POINT origin = scrollOrigin();
    // With the view scrolled to (30, 10), cell (100, 50) lies at client point (70, 40). A cell
    // scrolled out to the left or top gives a negative coordinate.
    clickClient(x - origin.x, y - origin.y);
}

void TextFixture::clickClient(int x, int y)
{
    clickAt(program().ghScreen, POINT{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
}

void TextFixture::scrollTo(UINT message, int position)
{
    // Follows the 16-bit message layout: the scroll code fills wParam and the position is the low
    // word of lParam.
    SendMessage(program().ghScreen, message, SB_THUMBPOSITION, MAKELONG(static_cast<WORD>(position), 0));
    driver.runUntilIdle();
}

POINT TextFixture::scrollOrigin()
{
    const SCREENATTR* attributes = LockScreenAttr(program().ghScreen);
    EXPECT_NE(attributes, nullptr);
    // Copied while the attributes are locked, as the pointer must not be used after the unlock.
    const POINT origin{attributes->nStartX, attributes->nStartY};
    UnLockScreenAttr(program().ghScreen);
    return origin;
}

void TextFixture::typeText(std::string_view text)
{
    driver.after(50).type(text);
    // No pending input means only that the keys were handed over; the idle run after it lets the
    // program finish with them.
    driver.runUntil([this] { return driver.pendingInput() == 0; }, "the keys to be taken");
    driver.runUntilIdle();
}

void TextFixture::pressKey(int virtualKey)
{
    driver.after(50).key(virtualKey);
    driver.runUntil([this] { return driver.pendingInput() == 0; }, "the key to be taken");
    driver.runUntilIdle();
}

Cells TextFixture::cells(int x, int y, int w, int h) const
{
    const DATA_MATRIX& matrix = *programState().DrawState.RelivoData;
    Cells rows(static_cast<std::size_t>(h), std::vector<int>(static_cast<std::size_t>(w)));
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // The matrix is indexed column first, the result row first: for cells(100, 50, 21,
            // 32), X[103].Y[56] lands in rows[6][3]. The rectangle must lie inside the matrix.
            rows[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = matrix.X[x + i].Y[y + j];
        }
    }
    return rows;
}

// Ink fills rows 6 to 25 of the 32; the blank margin is compared too, so stray ink around the
// letter shows up.
const std::vector<std::string> kArialBold32A = {
    ".....................", ".....................", ".....................", ".....................",
    ".....................", ".....................", ".......#####.........", "......#######........",
    "......#######........", "......###.###........", "......###.###........", ".....####.####.......",
    ".....####.####.......", ".....###...###.......", "....####...####......", "....####...####......",
    "....####...####......", "...####.....####.....", "...#############.....", "...#############.....",
    "...#############.....", "..####.......####....", "..####.......####....", "..####.......####....",
    ".#####.......#####...", ".####.........####...", ".....................", ".....................",
    ".....................", ".....................", ".....................", ".....................",
};

Cells cellsOfPicture(const std::vector<std::string>& picture, int height)
{
    Cells rows;
    for (const std::string& line : picture) {
        std::vector<int> row;
        for (char c : line) {
            // Only '#' counts as ink: ".#." at height 50 becomes 0, 50, 0.
            row.push_back(c == '#' ? height : 0);
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace app_test
