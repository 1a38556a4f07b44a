// The screen window's cursors: the 29 of the table through word 12, and the sizing and move
// cursors over a selected area as the mouse moves over it.
#include "core/user/window_backend.h"
#include "screen_fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace screen_test {
namespace {

// Checks which cursor the screen window shows, by comparing the current cursor with handles that
// expectedCursor loads from kCursorTable. The first tests put an index into the window's cursor
// word and look at the result after the helper, the apply message or a mouse move. The
// ScreenAreaCursor tests fill the selection fields of state_, move the mouse, and expect a sizing
// cursor near an edge, the hand further in and the word's cursor outside. One list of cells serves
// both the normal and the zoomed display.
struct CursorEntry {
    int index;
    LPCSTR systemCursor; // null for one of the program's cursor files
    const char* resource;
};

const CursorEntry kCursorTable[] = {
    {0, IDC_ARROW, nullptr},     {1, IDC_WAIT, nullptr},    {2, nullptr, "fillcur"},
    {3, nullptr, "sqrcur1"},     {4, nullptr, "sqrcur2"},   {5, nullptr, "sqrcur3"},
    {6, nullptr, "sqrcur4"},     {7, nullptr, "sqrcur5"},   {8, nullptr, "sqrcur6"},
    {9, nullptr, "sqrcur7"},     {10, nullptr, "sqrcur8"},  {11, nullptr, "rndcur1"},
    {12, nullptr, "rndcur2"},    {13, nullptr, "rndcur3"},  {14, nullptr, "rndcur4"},
    {15, nullptr, "rndcur5"},    {16, nullptr, "rndcur6"},  {17, nullptr, "rndcur7"},
    {18, nullptr, "rndcur8"},    {19, nullptr, "zbrush"},   {20, nullptr, "zknife"},
    {21, nullptr, "zbigbr"},     {22, nullptr, "zbigkn"},   {23, nullptr, "text"},
    {24, IDC_SIZENS, nullptr},   {25, IDC_SIZEWE, nullptr}, {26, IDC_SIZENESW, nullptr},
    {27, IDC_SIZENWSE, nullptr}, {28, nullptr, "hand"},
};

using ScreenCursorTest = ScreenWindowTest;

// Handles are compared, not pictures, so this relies on LoadCursor giving the same handle whenever
// the same cursor is asked for. System cursors load with a null instance, the program's own from
// the instance the fixture registered them for.
HCURSOR expectedCursor(const CursorEntry& entry)
{
    return entry.systemCursor ? LoadCursor(HINSTANCE{}, entry.systemCursor)
                              : LoadCursor(platform::programInstance(), entry.resource);
}

TEST_F(ScreenCursorTest, EveryIndexOfTheTableShowsItsCursorAtOnce)
{
    // A new window starts with the arrow; from then on previous trails the loop by one entry,
    // because the helper returns the index it replaces.
    int previous = kCursorArrow;
    for (const CursorEntry& entry : kCursorTable) {
        EXPECT_EQ(SetScreenCursorCode(screen_, entry.index), previous);
        const HCURSOR shown = platform::currentCursor();
        EXPECT_EQ(shown, expectedCursor(entry)) << "index " << entry.index;
        const platform::CursorInfo info = platform::cursorInfo(shown);
        if (entry.resource) {
            // One of our own pictures, not a stand-in.
            EXPECT_EQ(info.systemId, 0) << entry.resource;
            EXPECT_GT(info.width, 0) << entry.resource;
        } else {
            // An IDC_ constant is a small integer dressed as a string pointer, so casting it back
            // yields the id.
            EXPECT_EQ(info.systemId, static_cast<int>(reinterpret_cast<std::uintptr_t>(entry.systemCursor)));
        }
        previous = entry.index;
    }
}

TEST_F(ScreenCursorTest, WordAndCursorMessageWorkWithoutTheHelper)
{
    SetWindowWord(screen_, kScreenWordCursor, kCursorHourglass);
    EXPECT_NE(platform::currentCursor(), LoadCursor(HINSTANCE{}, IDC_WAIT)) << "only the message applies it";
    SendMessage(screen_, kScreenApplyCursor, 0, 0);
    EXPECT_EQ(platform::currentCursor(), LoadCursor(HINSTANCE{}, IDC_WAIT));
}

TEST_F(ScreenCursorTest, IndicesOutsideTheTableShowTheArrow)
{
    for (int index : {29, 30, 200, -1}) {
        // Starting from the text cursor makes each index prove itself; an arrow left by the round
        // before would otherwise satisfy the check.
        SetScreenCursorCode(screen_, kCursorText);
        SetScreenCursorCode(screen_, index);
        EXPECT_EQ(platform::currentCursor(), LoadCursor(HINSTANCE{}, IDC_ARROW)) << "index " << index;
    }
}

TEST_F(ScreenCursorTest, MouseOverTheClientShowsTheCursorOfTheWord)
{
    // rndcur3 stands at index 13 of the table, so this also pins the round brushes to start at 11.
    SetWindowWord(screen_, kScreenWordCursor, kCursorRoundBrush + 2);
    driver_.mouseMove(platform::testing::Driver::screenPoint(screen_, 50, 50));
    driver_.runUntilIdle();
    EXPECT_EQ(platform::currentCursor(), LoadCursor(platform::programInstance(), "rndcur3"));
}

// A selected area of 50 x 40 cells at column 10, row 20 (far edges at 60 and 60).
struct AreaCase {
    const char* name;
    // A cell of the design, not a client pixel; each test converts it for its own origin and
    // scale.
    int column, row;
    int expected; // -1: the cursor of word 12
};

// Serves TEST_P and TEST_F alike. Only the TEST_P cases have a parameter, so the TEST_F ones must
// not call GetParam.
class ScreenAreaCursor : public ScreenWindowTest, public ::testing::WithParamInterface<AreaCase> {
  protected:
    // Writes straight into state_, which the window reaches through the DrawState pointer attached
    // by the fixture, so no message has to follow. Values must fit in 16 bits.
    void selectArea(int x, int y, int width, int height)
    {
        COPY_PASTE& area = state_.CopyPaste;
        area.bAreaSelected = 1;
        area.nAreaX = static_cast<std::int16_t>(x);
        area.nAreaY = static_cast<std::int16_t>(y);
        area.nAreaWidth = static_cast<std::int16_t>(width);
        area.nAreaHeight = static_cast<std::int16_t>(height);
    }
    // The queue has to run dry before the cursor is read, so that the window has handled the move.
    HCURSOR cursorAtClient(int x, int y)
    {
        driver_.mouseMove(platform::testing::Driver::screenPoint(screen_, x, y));
        driver_.runUntilIdle();
        return platform::currentCursor();
    }
    HCURSOR tableCursor(int index)
    {
        for (const CursorEntry& entry : kCursorTable) {
            if (entry.index == index) {
                return expectedCursor(entry);
            }
        }
        return HCURSOR{};
    }
};

// Client pixel plus scroll origin gives the cell. For cell (60, 58) the mouse goes to client (51,
// 54), and 51 + 9 and 54 + 4 lead back to it. Forgetting the origin would shift the cases off
// their edges.
TEST_P(ScreenAreaCursor, NormalDisplayCountsFromTheScrollOrigin)
{
    const AreaCase& areaCase = GetParam();
    // Larger than the window in both directions, which leaves room to scroll.
    showBitmap(560, 400);
    scroll(WM_HSCROLL, SB_LINERIGHT); // origin column 9
    scroll(WM_VSCROLL, SB_THUMBPOSITION, 4);
    selectArea(10, 20, 50, 40);
    // Neither a sizing cursor nor the hand, so a case marked -1 cannot pass by confusion with an
    // area cursor.
    SetWindowWord(screen_, kScreenWordCursor, kCursorText);
    const int expected = areaCase.expected < 0 ? kCursorText : areaCase.expected;
    EXPECT_EQ(cursorAtClient(areaCase.column - 9, areaCase.row - 4), tableCursor(expected));
}

// Cell (60, 58) starts at x = (60 - 8) * 8 = 416 and y = (58 - 18) * 8 = 320. The window is
// enlarged because row 60 is probed down to y = 343, too low for the fixture's usual client.
TEST_P(ScreenAreaCursor, ZoomedDisplayCountsEightPixelCellsFromTheZoomStart)
{
    const AreaCase& areaCase = GetParam();
    // A client of 472 x 352 pixels shows the area's cells from column 8, row 18 on.
    MoveWindow(screen_, kScreenX, kScreenY, 480, 380, TRUE);
    driver_.runUntilIdle();
    state_.DisplaySize = ZOOM_IN;
    state_.nZoomStartX = 8;
    state_.nZoomStartY = 18;
    selectArea(10, 20, 50, 40);
    SetWindowWord(screen_, kScreenWordCursor, kCursorZoomBrush);
    const int expected = areaCase.expected < 0 ? kCursorZoomBrush : areaCase.expected;
    // Any pixel of the cell's 8 x 8 square gives the cell.
    for (int inside : {0, 7}) {
        // The two rounds probe opposite corners of the square, bottom left at (0, 7) and top right
        // at (7, 0), so a rounding error on either axis shows.
        EXPECT_EQ(cursorAtClient((areaCase.column - 8) * 8 + inside, (areaCase.row - 18) * 8 + 7 - inside),
                  tableCursor(expected))
            << "pixel " << inside << " of the cell";
    }
}

// The edge bands reach two cells inward: columns 10 to 12 and 58 to 60, rows 20 to 22 and 58 to
// 60. Two bands together make a corner, one makes an edge, none makes the hand. The far edge
// itself, 10 + 50 = 60, still counts as inside, while 61 does not. Names must be unique and
// alphanumeric, since they become test names.
INSTANTIATE_TEST_SUITE_P(
    Rules, ScreenAreaCursor,
    ::testing::Values(AreaCase{"RightEdgeTwoAboveBottomIsNorthWestSouthEast", 60, 58, kCursorSizeNWSE},
                      AreaCase{"TopLeftCornerIsNorthWestSouthEast", 10, 20, kCursorSizeNWSE},
                      AreaCase{"BottomRightCornerIsNorthWestSouthEast", 60, 60, kCursorSizeNWSE},
                      AreaCase{"BottomLeftCornerIsNorthEastSouthWest", 11, 59, kCursorSizeNESW},
                      AreaCase{"TopRightCornerIsNorthEastSouthWest", 58, 22, kCursorSizeNESW},
                      AreaCase{"LeftEdgeIsWestEast", 12, 40, kCursorSizeWE},
                      AreaCase{"RightEdgeIsWestEast", 60, 40, kCursorSizeWE},
                      AreaCase{"TopEdgeIsNorthSouth", 30, 20, kCursorSizeNS},
                      AreaCase{"BottomEdgeIsNorthSouth", 30, 58, kCursorSizeNS},
                      AreaCase{"ThreeInsideTheCornerIsTheHand", 13, 23, kCursorHand},
                      AreaCase{"ThreeInsideTheFarCornerIsTheHand", 57, 57, kCursorHand},
                      AreaCase{"MiddleIsTheHand", 35, 40, kCursorHand},
                      AreaCase{"JustRightOfTheAreaIsTheWordCursor", 61, 40, -1},
                      AreaCase{"JustAboveTheAreaIsTheWordCursor", 30, 19, -1},
                      AreaCase{"FarOutsideIsTheWordCursor", 62, 50, -1}),
    [](const ::testing::TestParamInfo<AreaCase>& param) { return std::string(param.param.name); });

// The area spans 20 to 26, so the bands 20 to 22 and 24 to 26 leave 23 as the only hand position
// on each axis. Without scrolling or zoom, client pixels equal cells.
TEST_F(ScreenAreaCursor, SixCellAreaIsTheHandOnlyThreeFromEverySide)
{
    selectArea(20, 20, 6, 6);
    EXPECT_EQ(cursorAtClient(23, 23), tableCursor(kCursorHand));
    EXPECT_EQ(cursorAtClient(24, 23), tableCursor(kCursorSizeWE));
    EXPECT_EQ(cursorAtClient(23, 22), tableCursor(kCursorSizeNS));
}

TEST_F(ScreenAreaCursor, WithoutASelectionTheAreaMeansNothing)
{
    selectArea(10, 20, 50, 40);
    // Must come after selectArea, which sets the flag. The coordinates stay valid, and (10, 20)
    // would be a corner if the flag were ignored.
    state_.CopyPaste.bAreaSelected = 0;
    SetWindowWord(screen_, kScreenWordCursor, kCursorFill);
    EXPECT_EQ(cursorAtClient(10, 20), tableCursor(kCursorFill));
}

TEST_F(ScreenAreaCursor, OverTheScrollBarTheScreenLeavesTheCursorToDefaultProcessing)
{
    showBitmap(560, 400);
    // Big enough to lie under the bar as well, so a window that wrongly treated the bar as client
    // would show the hand there.
    selectArea(0, 0, 1000, 1000);
    SetWindowWord(screen_, kScreenWordCursor, kCursorText);
    const HCURSOR overBar = cursorAtClient(clientWidth() + 5, 40);
    EXPECT_NE(overBar, tableCursor(kCursorText));
    EXPECT_NE(overBar, tableCursor(kCursorSizeWE));
    EXPECT_NE(overBar, tableCursor(kCursorHand));
    // The client's right edge still belongs to the screen.
    EXPECT_EQ(cursorAtClient(clientWidth() - 1, 40), tableCursor(kCursorHand));
}

} // namespace
} // namespace screen_test
