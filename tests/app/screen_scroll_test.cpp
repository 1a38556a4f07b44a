// Scroll ranges, positions and the scroll arrows and thumb of the screen window, at normal size
// and zoomed.
#include "app/views/views.h"
#include "core/user/window_backend.h"
#include "screen_fixture.h"

#include <algorithm>
#include <functional>
#include <string>

namespace screen_test {
namespace {

// Client size of the 450 x 346 screen window without and with its scroll bars.
constexpr int kWideClient = 442;
// Each scroll bar takes 17 pixels, so the two sizes below are 442 - 17 = 425 and 318 - 17 = 301.
constexpr int kTallClient = 318;
constexpr int kBarredWidth = 425;
constexpr int kBarredHeight = 301;

// What one scroll bar reports at a given moment; maximum is the highest position it can take, not
// the size of the bitmap.
struct BarState {
    int maximum = 0;
    int position = 0;
    bool visible = false;
};

// Range and position come from the scroll bar calls, visibility from the platform's window record.
// Every use also checks that the range starts at 0.
BarState barState(HWND window, int bar)
{
    platform::WindowInfo info;
    platform::windowInfo(window, &info);
    const platform::ScrollBarState& state = bar == SB_HORZ ? info.horizontal : info.vertical;
    // Starting at -1 makes a range call that writes nothing fail the check on the minimum.
    int minimum = -1;
    int maximum = -1;
    GetScrollRange(window, bar, &minimum, &maximum);
    EXPECT_EQ(minimum, 0);
    return BarState{maximum, GetScrollPos(window, bar), state.visible};
}

using ScreenScrollTest = ScreenWindowTest;

TEST_F(ScreenScrollTest, BitmapSmallerThanClientHidesBothBars)
{
    showBitmap(100, 80);
    EXPECT_EQ(clientWidth(), kWideClient);
    EXPECT_EQ(clientHeight(), kTallClient);
    for (int bar : {SB_HORZ, SB_VERT}) {
        const BarState state = barState(screen_, bar);
        EXPECT_EQ(state.maximum, 0);
        EXPECT_EQ(state.position, 0);
        EXPECT_FALSE(state.visible);
    }
    // The window words hold their own copy of the ranges and positions, so they must fall to 0
    // together with the bars.
    for (int index :
         {kScreenWordHScrollMax, kScreenWordVScrollMax, kScreenWordHScrollPos, kScreenWordVScrollPos}) {
        EXPECT_EQ(word(index), 0) << "word " << index;
    }
    // Nothing to scroll vertically: the horizontal range went first.
    EXPECT_EQ(word(kScreenWordRangeOrder), 1);
}

TEST_F(ScreenScrollTest, BitmapLargerThanClientShowsBothBarsWithTheRestAsRange)
{
    showBitmap(560, 400);
    EXPECT_EQ(clientWidth(), kBarredWidth);
    EXPECT_EQ(clientHeight(), kBarredHeight);
    const BarState horizontal = barState(screen_, SB_HORZ);
    const BarState vertical = barState(screen_, SB_VERT);
    EXPECT_TRUE(horizontal.visible);
    EXPECT_TRUE(vertical.visible);
    // The range is what the client cannot show once both bars have taken their room: 560 - 425 =
    // 135 across and 400 - 301 = 99 down.
    EXPECT_EQ(horizontal.maximum, 560 - kBarredWidth);
    EXPECT_EQ(vertical.maximum, 400 - kBarredHeight);
    EXPECT_EQ(word(kScreenWordHScrollMax), 560 - kBarredWidth);
    EXPECT_EQ(word(kScreenWordVScrollMax), 400 - kBarredHeight);
}

// Arrows move by 9 within 0..maximum, page clicks by the client size, a released thumb jumps
// (clamped); thumb tracking and the other codes change nothing.
struct ScrollCase {
    const char* name;
    // WM_HSCROLL or WM_VSCROLL; it also decides which axis is checked and which must stay at 0.
    UINT message;
    // Where the view stands before the tested code is sent, reached by a thumb jump.
    int start;
    WPARAM code;
    // The thumb's position, which matters to the thumb codes; the arrow and page cases pass 0.
    int position;
    int expected;
};

class ScreenScrollCodes : public ScreenWindowTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScreenScrollCodes, MovesTheViewAsTheBarSays)
{
    const ScrollCase& scrollCase = GetParam();
    showBitmap(560, 400);
    const bool horizontal = scrollCase.message == WM_HSCROLL;
    if (scrollCase.start != 0) {
        scroll(scrollCase.message, SB_THUMBPOSITION, scrollCase.start);
    }
    // Taken after the move to the start position, so that a case expecting no movement can compare
    // the whole picture.
    const platform::Surface before = snapshot();
    scroll(scrollCase.message, scrollCase.code, scrollCase.position);

    const int positionWord = horizontal ? kScreenWordHScrollPos : kScreenWordVScrollPos;
    // The position is kept in three places, the window word, the bar and the attribute block's
    // start, and all three must agree; the other axis must not move.
    EXPECT_EQ(word(positionWord), scrollCase.expected);
    EXPECT_EQ(GetScrollPos(screen_, horizontal ? SB_HORZ : SB_VERT), scrollCase.expected);
    const SCREENATTR shown = attributes();
    EXPECT_EQ(horizontal ? shown.nStartX : shown.nStartY, scrollCase.expected);
    EXPECT_EQ(horizontal ? shown.nStartY : shown.nStartX, 0);

    // The client area shows the bitmap from the new origin.
    const platform::Surface after = snapshot();
    const int startX = horizontal ? scrollCase.expected : 0;
    const int startY = horizontal ? 0 : scrollCase.expected;
    // Two opposite corners and a point between them. At the horizontal maximum the far corner is
    // column 424 + 135 = 559, the last of the bitmap.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{kBarredWidth - 1, kBarredHeight - 1}, std::pair{17, 33}}) {
        EXPECT_EQ(after.at(x, y), bitmapPixel(x + startX, y + startY)) << "client " << x << "," << y;
    }
    // Covers the ignored codes and also arrows pressed at either end of the range, where not one
    // pixel may change.
    if (scrollCase.expected == scrollCase.start) {
        EXPECT_EQ(after.pixels, before.pixels);
    }
}

// The ends of the two ranges for the 560 x 400 bitmap: 135 across and 99 down.
constexpr int kMaxX = 560 - kBarredWidth;
constexpr int kMaxY = 400 - kBarredHeight;

// Steps are clamped, not refused. From 132 the right arrow would reach 141 and stops at 135; from
// 5 the left arrow would reach -4 and stops at 0; a page right from 40 would reach 465 and also
// stops at 135.
INSTANTIATE_TEST_SUITE_P(
    Codes, ScreenScrollCodes,
    ::testing::Values(
        ScrollCase{"RightArrowFromZero", WM_HSCROLL, 0, SB_LINERIGHT, 0, 9},
        ScrollCase{"LeftArrowAtFiveStopsAtZero", WM_HSCROLL, 5, SB_LINELEFT, 0, 0},
        ScrollCase{"RightArrowThreeBelowMaximumStopsAtIt", WM_HSCROLL, kMaxX - 3, SB_LINERIGHT, 0, kMaxX},
        ScrollCase{"RightArrowAtMaximum", WM_HSCROLL, kMaxX, SB_LINERIGHT, 0, kMaxX},
        ScrollCase{"LeftArrowAtZero", WM_HSCROLL, 0, SB_LINELEFT, 0, 0},
        ScrollCase{"ThumbReleased", WM_HSCROLL, 0, SB_THUMBPOSITION, 77, 77},
        ScrollCase{"ThumbBeyondMaximum", WM_HSCROLL, 0, SB_THUMBPOSITION, 400, kMaxX},
        ScrollCase{"ThumbBelowZero", WM_HSCROLL, 40, SB_THUMBPOSITION, -20, 0},
        ScrollCase{"ThumbTrackingIgnored", WM_HSCROLL, 40, SB_THUMBTRACK, 90, 40},
        ScrollCase{"PageRightStopsAtTheMaximum", WM_HSCROLL, 40, SB_PAGERIGHT, 0, kMaxX},
        ScrollCase{"PageLeftStopsAtZero", WM_HSCROLL, 40, SB_PAGELEFT, 0, 0},
        ScrollCase{"EndScrollIgnored", WM_HSCROLL, 40, SB_ENDSCROLL, 0, 40},
        ScrollCase{"DownArrowFromZero", WM_VSCROLL, 0, SB_LINEDOWN, 0, 9},
        ScrollCase{"UpArrowAtFiveStopsAtZero", WM_VSCROLL, 5, SB_LINEUP, 0, 0},
        ScrollCase{"DownArrowThreeBelowMaximumStopsAtIt", WM_VSCROLL, kMaxY - 3, SB_LINEDOWN, 0, kMaxY},
        ScrollCase{"VerticalThumbBeyondMaximum", WM_VSCROLL, 0, SB_THUMBPOSITION, 1000, kMaxY},
        ScrollCase{"VerticalThumbTrackingIgnored", WM_VSCROLL, 20, SB_THUMBTRACK, 60, 20},
        ScrollCase{"PageDownStopsAtTheMaximum", WM_VSCROLL, 20, SB_PAGEDOWN, 0, kMaxY}),
    [](const ::testing::TestParamInfo<ScrollCase>& param) { return std::string(param.param.name); });

// A large design: a page is what the client shows, a notch of the wheel three arrow steps (with
// Shift, or a wheel tilted sideways, across), and each thumb is as long as the part shown.
TEST_F(ScreenScrollTest, PagesWheelAndThumbsOnALargeBitmap)
{
    // Large enough that a page of 425 or 301 fits into the range several times; on the 560 x 400
    // bitmap each page click ends at a limit.
    showBitmap(3000, 3000);
    EXPECT_EQ(GetScrollPage(screen_, SB_HORZ), kBarredWidth);
    EXPECT_EQ(GetScrollPage(screen_, SB_VERT), kBarredHeight);
    // The steps build on one another: x and y are the positions expected after this step and all
    // those before it, so their order cannot be changed on its own.
    struct Step {
        const char* what;
        std::function<void()> act;
        int x, y;
    };
    // Returns the action instead of doing it. The inner function copies its arguments because it
    // runs later, from the table, when this call is long over.
    auto wheel = [this](int delta, bool sideways, bool shift) {
        return [this, delta, sideways, shift] {
            // The pointer is first put over the screen window's client, so that the wheel is
            // turned there.
            driver_.after(10).mouseMove(platform::testing::Driver::screenPoint(screen_, 50, 50));
            if (shift) {
                driver_.keyDown(VK_SHIFT);
            }
            driver_.after(10).wheel(delta, sideways);
            if (shift) {
                driver_.after(10).keyUp(VK_SHIFT);
            }
            // The input is queued with delays. It must all be delivered, and the messages it
            // causes handled, before the positions are read.
            driver_.runUntil([this] { return driver_.pendingInput() == 0; }, "the wheel");
            driver_.runUntilIdle();
        };
    };
    // A notch is 120 and moves three arrow steps, 3 * 9 = 27. From 301 one notch down gives 328,
    // and two notches up take 54 off, giving 274, which is kBarredHeight - 27.
    const Step steps[] = {
        {"page down", [this] { scroll(WM_VSCROLL, SB_PAGEDOWN); }, 0, kBarredHeight},
        {"page down again", [this] { scroll(WM_VSCROLL, SB_PAGEDOWN); }, 0, 2 * kBarredHeight},
        {"page up", [this] { scroll(WM_VSCROLL, SB_PAGEUP); }, 0, kBarredHeight},
        {"page right", [this] { scroll(WM_HSCROLL, SB_PAGERIGHT); }, kBarredWidth, kBarredHeight},
        {"wheel a notch towards the user", wheel(-120, false, false), kBarredWidth, kBarredHeight + 27},
        {"wheel two notches away", wheel(240, false, false), kBarredWidth, kBarredHeight - 27},
        {"wheel with Shift", wheel(-120, false, true), kBarredWidth + 27, kBarredHeight - 27},
        {"wheel tilted left", wheel(-120, true, false), kBarredWidth, kBarredHeight - 27},
        {"page down at the end", [this] { scroll(WM_VSCROLL, SB_THUMBPOSITION, 3000 - kBarredHeight - 5);
                                          scroll(WM_VSCROLL, SB_PAGEDOWN); },
         kBarredWidth, 3000 - kBarredHeight},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(word(kScreenWordHScrollPos), step.x) << step.what;
        EXPECT_EQ(word(kScreenWordVScrollPos), step.y) << step.what;
        EXPECT_EQ(GetScrollPos(screen_, SB_VERT), step.y) << step.what;
    }
    const platform::Surface shown = snapshot();
    // Both axes at once: the corner shows column 425 from the page right and row 2699, the end of
    // the vertical range.
    EXPECT_EQ(shown.at(0, 0), bitmapPixel(kBarredWidth, 3000 - kBarredHeight));
}

TEST_F(ScreenScrollTest, GrowingTheWindowPastTheBitmapHidesBothBarsAndResetsTheOrigin)
{
    showBitmap(500, 330);
    scroll(WM_HSCROLL, SB_THUMBPOSITION, 500);
    scroll(WM_VSCROLL, SB_THUMBPOSITION, 500);
    // Asking for 500 stops at the ends of the ranges, 75 and 29. The test goes no further without
    // this, as an origin already at 0 would prove nothing about the reset.
    ASSERT_EQ(word(kScreenWordHScrollPos), 500 - kBarredWidth);
    ASSERT_EQ(word(kScreenWordVScrollPos), 330 - kBarredHeight);

    // The frame takes 8 across and 28 down, leaving a client of 512 x 352, into which the 500 x
    // 330 bitmap fits without bars.
    MoveWindow(screen_, kScreenX, kScreenY, 520, 380, TRUE);
    driver_.runUntilIdle();

    EXPECT_EQ(clientWidth(), 512);
    EXPECT_EQ(clientHeight(), 352);
    for (int bar : {SB_HORZ, SB_VERT}) {
        const BarState state = barState(screen_, bar);
        EXPECT_EQ(state.maximum, 0);
        EXPECT_EQ(state.position, 0);
        EXPECT_FALSE(state.visible);
    }
    EXPECT_EQ(word(kScreenWordHScrollPos), 0);
    EXPECT_EQ(word(kScreenWordVScrollPos), 0);
    EXPECT_EQ(attributes().nStartX, 0);
    EXPECT_EQ(attributes().nStartY, 0);
    const platform::Surface pixels = snapshot();
    EXPECT_EQ(pixels.at(0, 0), bitmapPixel(0, 0));
    EXPECT_EQ(pixels.at(499, 329), bitmapPixel(499, 329));
    // Column 500 is the first beyond the bitmap.
    EXPECT_EQ(pixels.at(500, 0), kWhite);
}

TEST_F(ScreenScrollTest, ShrinkingTheWindowKeepsTheOriginInsideTheNewRange)
{
    showBitmap(560, 400);
    scroll(WM_HSCROLL, SB_THUMBPOSITION, 100);
    // The client becomes 550 - 8 - 17 = 525 wide, since the vertical bar stays, so the range falls
    // from 135 to 35. The origin at 100 lies outside it and is pulled back to 35.
    MoveWindow(screen_, kScreenX, kScreenY, 550, kScreenHeight, TRUE);
    driver_.runUntilIdle();
    const int maximum = 560 - clientWidth();
    EXPECT_EQ(word(kScreenWordHScrollMax), maximum);
    EXPECT_EQ(word(kScreenWordHScrollPos), std::min(100, maximum));
    EXPECT_EQ(attributes().nStartX, std::min(100, maximum));
    EXPECT_EQ(snapshot().at(0, 0), bitmapPixel(std::min(100, maximum), 0));
}

// Showing one bar narrows the client and can make the other bar necessary (or not). Whatever
// bars were shown before, the ranges, the words and the client size agree afterwards, and a
// repeated hand-over of the same bitmap changes nothing.
TEST_F(ScreenScrollTest, RangesAgreeWithTheClientAroundEveryBarThreshold)
{
    // Values on both sides of each client size, with and without a bar. A 430 x 319 bitmap shows
    // the interplay: one row too many brings the vertical bar, the client narrows to 425, and now
    // 430 columns need the horizontal bar too.
    const int widths[] = {400, kBarredWidth, kBarredWidth + 1, 430, kWideClient, kWideClient + 1, 520};
    const int heights[] = {290, kBarredHeight, kBarredHeight + 1, 310, kTallClient, kTallClient + 1, 380};
    // The earlier bitmap sets the bars the next one starts from: none, both, or only the
    // horizontal one. A result that depended on them would fail for some of these.
    for (const auto& [firstWidth, firstHeight] :
         {std::pair{10, 10}, std::pair{900, 900}, std::pair{900, 10}}) {
        for (int width : widths) {
            for (int height : heights) {
                showBitmap(firstWidth, firstHeight);
                showBitmap(width, height);
                const std::string where = "bitmap " + std::to_string(width) + " x " + std::to_string(height) +
                                          " after " + std::to_string(firstWidth) + " x " +
                                          std::to_string(firstHeight);
                const BarState horizontal = barState(screen_, SB_HORZ);
                const BarState vertical = barState(screen_, SB_VERT);
                // Compared with the client as it is now, so the check holds for whichever bars
                // were chosen.
                EXPECT_EQ(horizontal.maximum, std::max(0, width - clientWidth())) << where;
                EXPECT_EQ(vertical.maximum, std::max(0, height - clientHeight())) << where;
                EXPECT_EQ(word(kScreenWordHScrollMax), horizontal.maximum) << where;
                EXPECT_EQ(word(kScreenWordVScrollMax), vertical.maximum) << where;
                EXPECT_EQ(horizontal.visible, horizontal.maximum > 0) << where;
                EXPECT_EQ(vertical.visible, vertical.maximum > 0) << where;

                // Packs both sizes into one number, as 425 x 301 gives 425301; the height stays
                // below 1000, so the two cannot mix.
                const int clientBefore = clientWidth() * 1000 + clientHeight();
                const int orderBefore = word(kScreenWordRangeOrder);
                // Hands over the same block once more. Bars that flickered between two states
                // would show here as a changed client size or range.
                SendMessage(screen_, kScreenAttach, static_cast<WPARAM>(hScreenMem_), 0);
                EXPECT_EQ(clientWidth() * 1000 + clientHeight(), clientBefore) << where;
                EXPECT_EQ(word(kScreenWordRangeOrder), orderBefore) << where;
                EXPECT_EQ(barState(screen_, SB_HORZ).maximum, horizontal.maximum) << where;
            }
        }
    }
}

// While a text entry is open, every scroll moves the caret with the view (the editor's
// UpdateCaret, called by the screen window).
class ScreenCaretScrollTest : public ScreenWindowTest {
  protected:
    // The caret code takes the window, the module with the caret pictures and the text position
    // from the drawing state. The position is in bitmap coordinates; bTextOn is left for the tests
    // to set.
    ScreenCaretScrollTest()
    {
        showBitmap(560, 400);
        state_.hScreen = screen_;
        state_.hInstance = instance_;
        state_.TextAttr.nCurXLoc = 100;
        state_.TextAttr.nCurYLoc = 50;
    }
    // The caret is shared by the whole thread and not owned by this fixture's window alone, so it
    // must not outlive the test.
    ~ScreenCaretScrollTest() override { DestroyCaret(); }
    static platform::CaretInfo caret()
    {
        platform::CaretInfo info;
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(platform::caretInfo(&info));
        return info;
    }
};

TEST_F(ScreenCaretScrollTest, CaretFollowsOnlyAnOpenTextEntryAndOnlyWhenTheViewMoved)
{
    scroll(WM_HSCROLL, SB_LINERIGHT);
    platform::CaretInfo none;
    EXPECT_FALSE(platform::caretInfo(&none)) << "no entry, no caret";
    state_.bTextOn = 1;
    scroll(WM_HSCROLL, SB_LINERIGHT);
    EXPECT_EQ(caret().window, screen_);
    // The first arrow moved the view by 9 without a caret and the second by 9 more, so the text at
    // 100 now appears at 82.
    EXPECT_EQ(caret().rect.left, 100 - 18);
    EXPECT_EQ(caret().rect.top, 50);
    // Puts the caret where no text is. Any update would bring it back to 82, so a left edge of 0
    // afterwards proves that none took place.
    SetCaretPos(0, 0);
    scroll(WM_HSCROLL, SB_THUMBTRACK, 100);
    scroll(WM_VSCROLL, SB_LINEUP); // already at the top
    EXPECT_EQ(caret().rect.left, 0) << "the view did not move, so neither did the caret";
}

TEST_F(ScreenCaretScrollTest, CaretThatCannotMoveEndsTheScreenWindow)
{
    // A caret picture the program does not have: the failure is reported and the window ends.
    state_.bTextOn = 1;
    state_.hInstance = HINSTANCE(static_cast<WORD>(0x7FFF));  // a module without the pictures
    driver_.setDefaultMessageBoxAnswer(IDOK);
    // The view has to move for the caret to be updated at all, which a line down from the top
    // does.
    scroll(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_FALSE(IsWindow(screen_));
    // back() on an empty list is undefined, so the test stops here if nothing was reported.
    ASSERT_FALSE(driver_.messageBoxes().empty());
    EXPECT_EQ(driver_.messageBoxes().back().text, "Can't load bitmap crt96");
}

// Zoomed, the ranges count matrix cells: the matrix size less the whole cells the client shows.
class ScreenZoomScrollTest : public ScreenWindowTest {
  protected:
    ScreenZoomScrollTest()
    {
        // A client 456 pixels wide once the vertical bar is shown: 57 whole cells across.
        MoveWindow(screen_, kScreenX, kScreenY, 456 + 8 + 17, kScreenHeight, TRUE);
        // Zooms in with cell 0,0 at the corner. A constructor cannot use ASSERT, so a failure is
        // recorded and the test still runs.
        EXPECT_EQ(DrawZoomIn(parent_, state_, 0, 0), 1);
        driver_.runUntilIdle();
    }
};

TEST_F(ScreenZoomScrollTest, RangesCountWholeCells)
{
    ASSERT_EQ(clientWidth(), 456);
    // A cell is 8 pixels wide, so 456 pixels show 57 cells and 503 of the 560 remain. For the
    // height the division drops a cell that is only partly visible.
    EXPECT_EQ(word(kScreenWordHScrollMax), 560 - 57);
    EXPECT_EQ(word(kScreenWordVScrollMax), 400 - clientHeight() / 8);
    EXPECT_EQ(barState(screen_, SB_HORZ).maximum, 503);
}

TEST_F(ScreenZoomScrollTest, ScrollingRedrawsTheZoomedViewAtTheNewCell)
{
    relivoData_.X[9].Y[0] = 255; // the cell that comes to the top-left corner
    state_.lpColorMap[255] = 18; // the brightest grey: white all over
    // An arrow moves 9 units as at normal size, but here a unit is a cell, so cell 9 comes to the
    // corner.
    scroll(WM_HSCROLL, SB_LINERIGHT);
    EXPECT_EQ(word(kScreenWordHScrollPos), 9);
    EXPECT_EQ(state_.nZoomStartX, 9);
    // The zoomed bitmap is always shown from its corner.
    EXPECT_EQ(attributes().nStartX, 0);
    const platform::Surface pixels = snapshot();
    EXPECT_EQ(pixels.at(3, 3), 0x00FFFFFFu) << "cell 9 of height 255 at the corner";
    // Each cell covers 8 x 8 pixels, so x = 11 is inside the second one, away from its edges.
    EXPECT_EQ(pixels.at(8 + 3, 3), 0x00000000u) << "cell 10 of height 0 beside it";

    scroll(WM_HSCROLL, SB_THUMBPOSITION, 2000);
    EXPECT_EQ(word(kScreenWordHScrollPos), 503);
    EXPECT_EQ(state_.nZoomStartX, 503);
    scroll(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(state_.nZoomStartY, 9);
    // Scrolling down must leave the horizontal start where the thumb put it.
    EXPECT_EQ(state_.nZoomStartX, 503);
}

TEST_F(ScreenZoomScrollTest, GrowingTheWindowClampsTheZoomStartAndRedraws)
{
    scroll(WM_HSCROLL, SB_THUMBPOSITION, 503);
    ASSERT_EQ(state_.nZoomStartX, 503);
    // The client becomes 580 - 8 - 17 = 555 wide and shows 69 whole cells, so the maximum drops
    // from 503 to 491 and the start has to follow it.
    MoveWindow(screen_, kScreenX, kScreenY, 580, kScreenHeight, TRUE);
    driver_.runUntilIdle();
    const int maximum = 560 - clientWidth() / 8;
    EXPECT_EQ(word(kScreenWordHScrollMax), maximum);
    EXPECT_EQ(word(kScreenWordHScrollPos), maximum);
    EXPECT_EQ(state_.nZoomStartX, maximum);
    // The new bitmap covers the cells from the clamped start to the matrix's right edge.
    EXPECT_EQ(attributes().nBMWidth, (560 - maximum) * 8);
}

} // namespace
} // namespace screen_test
