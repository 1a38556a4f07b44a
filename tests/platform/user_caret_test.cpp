// The caret: made from a bitmap or solid, moved, shown and hidden (nesting), inverting the pixels
// under it only in what the screen shows, blinking on the driver's virtual clock, and gone with
// its window.
#include "testing/driver.h"

#include "core/gdi.h"
#include "core/user/window_backend.h"

#include <gtest/gtest.h>

namespace {

using platform::CaretInfo;
using platform::Surface;
using platform::testing::Driver;

LRESULT whiteProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(window, message, wParam, lParam);
}

class CaretTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASS windowClass;
        windowClass.lpfnWndProc = whiteProcedure;
        windowClass.hbrBackground = HBRUSH(static_cast<WORD>(COLOR_WINDOW + 1));
        windowClass.lpszClassName = "CaretHost";
        ASSERT_TRUE(RegisterClass(&windowClass));
        window = CreateWindow("CaretHost", "Caret", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 150, HWND{},
                              HMENU{}, HINSTANCE{}, nullptr);
        ASSERT_TRUE(window);
        driver.runUntilIdle();
    }
    void TearDown() override
    {
        DestroyCaret();
        for (HWND top : platform::topLevelWindows()) {
            DestroyWindow(top);
        }
        EXPECT_TRUE(UnregisterClass("CaretHost", HINSTANCE{}));
    }

    static CaretInfo caret()
    {
        CaretInfo info;
        EXPECT_TRUE(platform::caretInfo(&info));
        return info;
    }

    // The window as a screen shows it: the backing surface with the caret drawn over it.
    Surface shown() const
    {
        Surface pixels = driver.snapshot(window);
        platform::drawCaretOver(window, pixels);
        return pixels;
    }

    Driver driver;
    HWND window;
};

// A 3 x 4 monochrome picture: the left column white (inverts), the rest black (leaves alone).
HBITMAP leftColumnCaret()
{
    // Monochrome rows are padded to 16 bits: one word per row, most significant bit leftmost.
    const BYTE bits[] = {0x80, 0, 0x80, 0, 0x80, 0, 0x80, 0};
    return CreateBitmap(3, 4, 1, 1, bits);
}

}  // namespace

TEST_F(CaretTest, BitmapCaretInvertsItsWhitePixelsOverTheWindowButNotInTheBackingSurface)
{
    HBITMAP picture = leftColumnCaret();
    ASSERT_TRUE(CreateCaret(window, picture, 0, 0));
    // The caret keeps its own copy: the program may delete the bitmap whenever it likes.
    DeleteObject(picture);
    ASSERT_TRUE(SetCaretPos(20, 30));
    EXPECT_FALSE(caret().shown);   // a new caret is hidden
    EXPECT_EQ(shown().at(20, 30), 0x00FFFFFFu);
    ASSERT_TRUE(ShowCaret(window));
    const CaretInfo info = caret();
    EXPECT_TRUE(info.shown && info.visibleNow);
    EXPECT_EQ(info.window, window);
    EXPECT_EQ(info.rect.left, 20);
    EXPECT_EQ(info.rect.top, 30);
    EXPECT_EQ(info.rect.right, 23);
    EXPECT_EQ(info.rect.bottom, 34);
    const Surface screen = shown();
    for (int y = 28; y < 36; ++y) {
        for (int x = 18; x < 25; ++x) {
            const bool inverted = x == 20 && y >= 30 && y < 34;
            EXPECT_EQ(screen.at(x, y), inverted ? 0u : 0x00FFFFFFu) << x << "," << y;
        }
    }
    EXPECT_EQ(driver.snapshot(window).at(20, 30), 0x00FFFFFFu);   // GDI's pixels are untouched
    // What Qt paints for the window shows the caret too.
    EXPECT_EQ(driver.screenshot(window).at(20, 31), 0u);
    EXPECT_EQ(driver.screenshot(window).at(21, 31), 0x00FFFFFFu);
}

TEST_F(CaretTest, ShowAndHideNestAndOnlyTheOwnerOrAnyWindowMayDoIt)
{
    ASSERT_TRUE(CreateCaret(window, HBITMAP{}, 2, 10));
    EXPECT_TRUE(ShowCaret(window));
    EXPECT_FALSE(ShowCaret(window));   // already shown: no count above zero
    EXPECT_TRUE(HideCaret(HWND{}));
    EXPECT_TRUE(HideCaret(window));
    EXPECT_TRUE(ShowCaret(window));
    EXPECT_FALSE(caret().shown);       // hidden twice, shown once
    EXPECT_TRUE(ShowCaret(HWND{}));
    EXPECT_TRUE(caret().shown);
    const HWND other = CreateWindow("CaretHost", "Other", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, HWND{}, HMENU{},
                                    HINSTANCE{}, nullptr);
    EXPECT_FALSE(HideCaret(other));
    EXPECT_FALSE(ShowCaret(other));
    EXPECT_FALSE(CreateCaret(window, HBITMAP{}, 0, 10));   // a solid caret needs a size
    EXPECT_TRUE(caret().shown);                             // and a failed one leaves the old
}

TEST_F(CaretTest, BlinksOnTheVirtualClockAndRestartsVisibleWhenMoved)
{
    SetCaretBlinkTime(500);
    ASSERT_TRUE(CreateCaret(window, HBITMAP{}, 2, 10));
    ShowCaret(window);
    const struct {
        DWORD advance;
        bool visible;
    } steps[] = {{0, true}, {499, true}, {1, false}, {499, false}, {1, true}};
    for (const auto& step : steps) {
        driver.advance(step.advance);
        EXPECT_EQ(caret().visibleNow, step.visible) << "after " << step.advance;
        EXPECT_EQ(shown().at(0, 0), step.visible ? 0u : 0x00FFFFFFu);
    }
    driver.advance(500);
    EXPECT_FALSE(caret().visibleNow);
    SetCaretPos(40, 40);   // typing moves it: it shows at once
    EXPECT_TRUE(caret().visibleNow);
    SetCaretBlinkTime(GetCaretBlinkTime());
}

TEST_F(CaretTest, DestroyCaretAndDestroyingItsWindowRemoveIt)
{
    ASSERT_TRUE(CreateCaret(window, HBITMAP{}, 2, 10));
    ShowCaret(window);
    EXPECT_TRUE(DestroyCaret());
    CaretInfo info;
    EXPECT_FALSE(platform::caretInfo(&info));
    EXPECT_FALSE(DestroyCaret());
    EXPECT_FALSE(SetCaretPos(1, 1));
    EXPECT_FALSE(ShowCaret(HWND{}));

    ASSERT_TRUE(CreateCaret(window, HBITMAP{}, 2, 10));
    DestroyWindow(window);
    EXPECT_FALSE(platform::caretInfo(&info));
    EXPECT_FALSE(CreateCaret(window, HBITMAP{}, 2, 10));   // no caret for a window that is gone
}
