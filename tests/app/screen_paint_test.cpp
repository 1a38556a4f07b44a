// Painting the screen window from the view bitmap: white beyond the bitmap, the whole client or
// one rectangle at once on request, and what a failure to paint does.
#include "screen_fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace screen_test {
namespace {

// fillClient paints this over the client before a repaint, so a pixel that still holds it
// afterwards was not touched. It has to differ from kWhite and from the bitmap's own colours at
// the compared pixels.
constexpr std::uint32_t kMarker = 0x0000FF00;

using ScreenPaintTest = ScreenWindowTest;

// Every client pixel is the bitmap's at the scroll origin where the bitmap reaches, white beyond.
void expectBitmapThenWhite(const platform::Surface& pixels, int width, int height, int startX, int startY)
{
    int wrong = 0;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            // A client pixel maps to the bitmap by adding the origin. With a 560 wide bitmap at
            // startX 135, client column 424 is bitmap column 559, the last one; column 425 would
            // be expected white.
            const bool onBitmap = x + startX < width && y + startY < height;
            const std::uint32_t expected = onBitmap ? bitmapPixel(x + startX, y + startY) : kWhite;
            // The increment runs for each mismatch, but the report stops after five, so a wholly
            // wrong picture gives five lines and the total below instead of thousands.
            if (pixels.at(x, y) != expected && ++wrong <= 5) {
                ADD_FAILURE() << "client " << x << "," << y << " is " << std::hex << pixels.at(x, y)
                              << ", not " << expected;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(ScreenPaintTest, BitmapSmallerThanClientHasWhiteRightOfAndBelowIt)
{
    showBitmap(100, 80);
    expectBitmapThenWhite(snapshot(), 100, 80, 0, 0);
}

TEST_F(ScreenPaintTest, WhitePaintedOverEarlierPixelsWhenTheBitmapShrinks)
{
    showBitmap(560, 400);
    // The origin must really move first. If it stayed at 60 after the next bitmap, all 37 columns
    // would lie left of the client and only white would show.
    scroll(WM_HSCROLL, SB_THUMBPOSITION, 60);
    showBitmap(37, 300); // narrower than the client: the range and origin fall to 0
    expectBitmapThenWhite(snapshot(), 37, 300, 0, 0);
}

TEST_F(ScreenPaintTest, ScrolledBitmapFillsTheClientFromItsOrigin)
{
    showBitmap(560, 400);
    // 135 is the end of the horizontal range (560 less a 425 wide client), so the bitmap's last
    // column meets the client's right edge. 40 lies inside the vertical range.
    scroll(WM_HSCROLL, SB_THUMBPOSITION, 135);
    scroll(WM_VSCROLL, SB_THUMBPOSITION, 40);
    expectBitmapThenWhite(snapshot(), 560, 400, 135, 40);
}

TEST_F(ScreenPaintTest, WholeRepaintRestoresEveryPixel)
{
    showBitmap(300, 200);
    fillClient(kMarker);
    // A zero size and position ask for the whole client. The marker laid down before makes the
    // check depend on this repaint and not on pixels left by showBitmap.
    SendMessage(screen_, kScreenRepaint, 0, 0);
    expectBitmapThenWhite(snapshot(), 300, 200, 0, 0);
}

// A rectangle repaint touches exactly that rectangle; where it reaches past the bitmap, it is
// painted white there.
struct RectangleCase {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits or underscores.
    const char* name;
    // Client coordinates; left and top belong to the rectangle, left + width and top + height are
    // the first column and row outside it.
    int left, top, width, height;
};

class ScreenRectangleRepaint : public ScreenWindowTest,
                               public ::testing::WithParamInterface<RectangleCase> {};

TEST_P(ScreenRectangleRepaint, TouchesOnlyThatRectangle)
{
    const RectangleCase& rectangle = GetParam();
    showBitmap(300, 200);
    // The origin is 0 here, which lets the check below use client coordinates directly as bitmap
    // coordinates.
    scroll(WM_HSCROLL, SB_THUMBPOSITION, 0);
    fillClient(kMarker);
    // The size travels in wParam and the top-left corner in lParam, x in the low word and y in the
    // high word.
    SendMessage(screen_, kScreenRepaint, screenRepaintSize(rectangle.width, rectangle.height),
                MAKELPARAM(static_cast<WORD>(rectangle.left), static_cast<WORD>(rectangle.top)));

    const platform::Surface pixels = snapshot();
    int wrong = 0;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const bool inside = x >= rectangle.left && x < rectangle.left + rectangle.width &&
                                y >= rectangle.top && y < rectangle.top + rectangle.height;
            std::uint32_t expected = kMarker;
            if (inside) {
                // For the case at left 290 with width 30, columns 290 to 299 come from the bitmap,
                // 300 to 319 are white, and 320 onwards must still be the marker.
                expected = x < 300 && y < 200 ? bitmapPixel(x, y) : kWhite;
            }
            if (pixels.at(x, y) != expected && ++wrong <= 5) {
                ADD_FAILURE() << "client " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

// The corner case takes 20 x 10 pixels from the bitmap and the rest of its 40 x 40 in white. The
// 255 x 255 case runs past the client too; only the pixels inside the client are compared.
INSTANTIATE_TEST_SUITE_P(Rectangles, ScreenRectangleRepaint,
                         ::testing::Values(RectangleCase{"Square20At100And40", 100, 40, 20, 20},
                                           RectangleCase{"AcrossTheRightEdge", 290, 10, 30, 5},
                                           RectangleCase{"AcrossTheBottomRightCorner", 280, 190, 40, 40},
                                           RectangleCase{"WhollyBeyondTheBitmap", 350, 250, 255, 255},
                                           RectangleCase{"OnePixel", 0, 0, 1, 1}),
                         [](const ::testing::TestParamInfo<RectangleCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(ScreenPaintTest, RectangleRepaintFollowsTheScrollOrigin)
{
    showBitmap(560, 400);
    scroll(WM_VSCROLL, SB_THUMBPOSITION, 50);
    fillClient(kMarker);
    // The rectangle is given in client coordinates and covers columns 5 to 14 and rows 6 to 15.
    // With the origin at row 50, client row 6 shows bitmap row 56 and row 15 shows row 65; column
    // 15 is the first one outside.
    SendMessage(screen_, kScreenRepaint, screenRepaintSize(10, 10), MAKELPARAM(5, 6));
    const platform::Surface pixels = snapshot();
    EXPECT_EQ(pixels.at(5, 6), bitmapPixel(5, 56));
    EXPECT_EQ(pixels.at(14, 15), bitmapPixel(14, 65));
    EXPECT_EQ(pixels.at(15, 15), kMarker);
}

TEST_F(ScreenPaintTest, NoBitmapYetPaintsNothingAndFailsNothing)
{
    fillClient(kMarker);
    SendMessage(screen_, kScreenRepaint, 0, 0);
    // Without a bitmap not even the white is painted, and this counts as success: the window stays
    // and no box appears, unlike the paint failures further down.
    EXPECT_EQ(snapshot().at(10, 10), kMarker);
    EXPECT_TRUE(IsWindow(screen_));
    EXPECT_TRUE(driver_.messageBoxes().empty());
}

TEST_F(ScreenPaintTest, InvalidatedAreaIsPaintedThroughTheMessageLoop)
{
    showBitmap(120, 90);
    fillClient(kMarker);
    InvalidateRect(screen_, nullptr, TRUE);
    // InvalidateRect only marks the area; the painting happens when the loop delivers the paint
    // message, so the snapshot has to wait for this.
    driver_.runUntilIdle();
    expectBitmapThenWhite(snapshot(), 120, 90, 0, 0);
}

// The selected area's picture is drawn over every repaint.
class ScreenAreaPaintTest : public ScreenWindowTest {
  protected:
    // Prepares a black area at columns 10 to 39 and rows 20 to 59 but leaves bAreaSelected alone,
    // so a test that wants it drawn must switch it on.
    ScreenAreaPaintTest()
    {
        showBitmap(200, 200);
        COPY_PASTE& area = state_.CopyPaste;
        area.nAreaX = 10;
        area.nAreaY = 20;
        area.nAreaWidth = 30;
        area.nAreaHeight = 40;
        // A black picture of the area's size.
        const HDC screenDc = GetDC(screen_);
        // Made from the window's DC, because a new memory DC holds a monochrome bitmap and would
        // yield a monochrome picture.
        area.hBitmap = CreateCompatibleBitmap(screenDc, 30, 40);
        const HDC dc = CreateCompatibleDC(screenDc);
        const HBITMAP old = SelectObject(dc, area.hBitmap);
        PatBlt(dc, 0, 0, 30, 40, BLACKNESS);
        // The picture has to leave this DC before others can use it, since a bitmap can be
        // selected into only one DC at a time.
        SelectObject(dc, old);
        DeleteDC(dc);
        ReleaseDC(screen_, screenDc);
    }
    // The fixture owns the picture and frees it whether or not a test had it drawn.
    ~ScreenAreaPaintTest() override { DeleteObject(state_.CopyPaste.hBitmap); }
};

TEST_F(ScreenAreaPaintTest, SelectedAreaIsDrawnOverTheRepaint)
{
    state_.CopyPaste.bAreaSelected = 1;
    SendMessage(screen_, kScreenRepaint, screenRepaintSize(100, 100), MAKELPARAM(0, 0));
    const platform::Surface pixels = snapshot();
    // The probes are the area's first and last pixels, then the neighbours just left and right of
    // its top row, which must still show the view.
    EXPECT_EQ(pixels.at(10, 20), 0u) << "the area over the view";
    EXPECT_EQ(pixels.at(39, 59), 0u);
    EXPECT_EQ(pixels.at(9, 20), bitmapPixel(9, 20));
    EXPECT_EQ(pixels.at(40, 20), bitmapPixel(40, 20));
}

TEST_F(ScreenAreaPaintTest, WithoutASelectionNothingIsDrawnOverTheView)
{
    SendMessage(screen_, kScreenRepaint, 0, 0);
    EXPECT_EQ(snapshot().at(10, 20), bitmapPixel(10, 20));
}

TEST_F(ScreenAreaPaintTest, AreaThatCannotBeDrawnIsAPaintFailure)
{
    state_.CopyPaste.bAreaSelected = 1;
    // Only the drawing state loses the handle; the window's own word is left as it was. The first
    // box names the cause and the second the failed painting.
    state_.hScreenMem = HGLOBAL{};  // the area's place cannot be read
    driver_.setDefaultMessageBoxAnswer(IDOK);
    SendMessage(screen_, kScreenRepaint, 0, 0);
    EXPECT_FALSE(IsWindow(screen_));
    ASSERT_EQ(driver_.messageBoxes().size(), 2u);
    EXPECT_EQ(driver_.messageBoxes()[0].text, "Invalid screen attribute handle during Lock.");
    EXPECT_EQ(driver_.messageBoxes()[1].text, "Problem Painting Screen");
}

TEST_F(ScreenPaintTest, AttributesThatCannotBeLockedEndTheScreenWindowWithAReport)
{
    showBitmap(100, 100);
    driver_.setDefaultMessageBoxAnswer(IDOK);
    // Makes each memory lock fail while the hook is set, and keeps the earlier hook for putting
    // back.
    const auto previous = platform::setMemoryFaultHook([](platform::MemoryOperation operation, DWORD) {
        return operation == platform::MemoryOperation::Lock;
    });
    SendMessage(screen_, kScreenRepaint, 0, 0);
    // Restored before the checks, because a failing ASSERT leaves the test at once and the hook
    // would then stay on for later tests.
    platform::setMemoryFaultHook(previous);

    EXPECT_FALSE(IsWindow(screen_));
    ASSERT_EQ(driver_.messageBoxes().size(), 2u);
    EXPECT_EQ(driver_.messageBoxes()[0].text, "Can't lock screen attribute memory.");
    EXPECT_EQ(driver_.messageBoxes()[0].caption, "Memory Error");
    EXPECT_EQ(driver_.messageBoxes()[1].text, "Problem Painting Screen");
    EXPECT_EQ(driver_.messageBoxes()[1].caption, "Program Error");
    EXPECT_EQ(driver_.messageBoxes()[1].style, MB_OK | MB_ICONSTOP);
    EXPECT_TRUE(IsWindow(parent_)) << "the program goes on without its screen window";
}

TEST_F(ScreenPaintTest, LockReportsAMissingHandle)
{
    driver_.setDefaultMessageBoxAnswer(IDOK);
    // Both functions find the block through this window word, so clearing it makes each report its
    // own error and return its failure value, null or 0.
    SetWindowWord(screen_, kScreenWordAttr, 0);
    EXPECT_EQ(LockScreenAttr(screen_), nullptr);
    EXPECT_EQ(UnLockScreenAttr(screen_), 0);
    ASSERT_EQ(driver_.messageBoxes().size(), 2u);
    EXPECT_EQ(driver_.messageBoxes()[0].text, "Invalid screen attribute handle during Lock.");
    EXPECT_EQ(driver_.messageBoxes()[1].text, "Invalid screen attribute handle during Unlock.");
    for (const auto& box : driver_.messageBoxes()) {
        EXPECT_EQ(box.caption, "Program Error");
        EXPECT_EQ(box.style, MB_OK | MB_ICONSTOP);
        EXPECT_EQ(box.owner, screen_);
    }
    // Puts the handle back so that the window has its attribute block again before the fixture is
    // torn down.
    SetWindowWord(screen_, kScreenWordAttr, static_cast<WORD>(hScreenMem_));
}

TEST_F(ScreenPaintTest, LockAndUnlockLeaveTheBlockUnlocked)
{
    SCREENATTR* locked = LockScreenAttr(screen_);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->DrawState, &state_);
    EXPECT_EQ(UnLockScreenAttr(screen_), 1);
    // The lock count sits in the low bits of GlobalFlags. One lock without its unlock, on whatever
    // path, would leave it above 0.
    EXPECT_EQ(GlobalFlags(hScreenMem_) & GMEM_LOCKCOUNT, 0u);
    // Scrolling and painting lock and unlock too.
    showBitmap(560, 400);
    scroll(WM_HSCROLL, SB_LINERIGHT);
    EXPECT_EQ(GlobalFlags(hScreenMem_) & GMEM_LOCKCOUNT, 0u);
}

} // namespace
} // namespace screen_test
