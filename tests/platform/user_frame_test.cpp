// Captioned child windows inside their parent: moved by the caption, resized by the frame,
// maximized and restored by their box; and the mouse wheel.
#include "testing/driver.h"

#include "core/user/window_backend.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::testing::Driver;

// Each style bit gives the mouse a part to grab: the caption moves the child, the thick frame
// resizes it and the box maximizes it.
constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX;

// The window class uses DefWindowProc directly, so the moving, sizing and maximizing seen here is
// all default processing. Helpers turn child positions into screen points for the mouse and read
// the result back in the parent's client coordinates.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASS windowClass;
        windowClass.lpfnWndProc = DefWindowProc;
        windowClass.hbrBackground = HBRUSH(static_cast<WORD>(COLOR_WINDOW + 1));
        windowClass.lpszClassName = "Framed";
        ASSERT_TRUE(RegisterClass(&windowClass));
        main = CreateWindow("Framed", "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 400, 300, HWND{}, HMENU{},
                            HINSTANCE{}, nullptr);
        // The child starts at (20,20)-(170,120) in the parent's client area; the expected
        // rectangles of the drag test build on these numbers.
        child = CreateWindow("Framed", "Screen", kChildStyle, 20, 20, 150, 100, main, HMENU{}, HINSTANCE{}, nullptr);
    }
    void TearDown() override
    {
        // Destroying the parent takes the child along, so no window of the class is left when it
        // is unregistered.
        DestroyWindow(main);
        UnregisterClass("Framed", HINSTANCE{});
    }

    // The child's window rectangle in the main window's client coordinates.
    RECT childRect() const
    {
        RECT rect;
        // GetWindowRect answers in screen coordinates; converting both corners makes the result
        // independent of where the parent stands.
        GetWindowRect(child, &rect);
        POINT topLeft{rect.left, rect.top};
        POINT bottomRight{rect.right, rect.bottom};
        ScreenToClient(main, &topLeft);
        ScreenToClient(main, &bottomRight);
        return RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }

    // A point of the child's frame, in window coordinates (0, 0 is its outer top-left corner).
    POINT framePoint(int x, int y) const
    {
        // The rectangle is read on each call, so the same frame point stays right after the child
        // has moved or changed size.
        RECT rect;
        GetWindowRect(child, &rect);
        return POINT{static_cast<std::int16_t>(rect.left + x), static_cast<std::int16_t>(rect.top + y)};
    }

    // Presses at a screen point, moves halfway, then to the full distance, and releases. The last
    // point is computed from the start, so rounding in the halfway point (-15 / 2 is -7) does not
    // add up.
    void drag(POINT from, int dx, int dy)
    {
        driver.after(10).mouseMove(from).mouseDown();
        driver.after(20).mouseMove(POINT{static_cast<std::int16_t>(from.x + dx / 2), static_cast<std::int16_t>(from.y + dy / 2)});
        driver.after(20).mouseMove(POINT{static_cast<std::int16_t>(from.x + dx), static_cast<std::int16_t>(from.y + dy)});
        driver.after(20).mouseUp();
        // The scripted input must be used up first; running until idle then handles the messages
        // it caused, before a caller reads the rectangle.
        driver.runUntil([&] { return driver.pendingInput() == 0; }, "the drag to end");
        driver.runUntilIdle();
    }

    void clickMaximizeBox()
    {
        const RECT box = platform::maximizeBox(child);
        // An empty box would put the click on some other part of the frame. A failed ASSERT leaves
        // only this helper, not the test that called it.
        ASSERT_LT(box.left, box.right);
        driver.after(10).click(framePoint((box.left + box.right) / 2, (box.top + box.bottom) / 2));
        driver.runUntil([&] { return driver.pendingInput() == 0; }, "the click on the maximize box");
        driver.runUntilIdle();
    }

    Driver driver;
    HWND main;
    HWND child;
};

// A rectangle as text, so that a failure shows both sides.
std::string text(const RECT& rect)
{
    return "(" + std::to_string(rect.left) + "," + std::to_string(rect.top) + ")-(" + std::to_string(rect.right) +
           "," + std::to_string(rect.bottom) + ")";
}

// The cases run in order on one child, each starting from the rectangle the previous one left, so
// they cannot be reordered. In the third, the right edge stays at 240 while the left one is pulled
// 300 pixels; the width stops at 100, which gives 140.
TEST_F(FrameTest, ChildMovesByItsCaptionAndResizesByItsFrameNoSmallerThanTheMinimum)
{
    struct Case {
        const char* what;
        int x, y;  // where the drag starts, in the child's window coordinates
        int dx, dy;
        RECT expected;
    };
    // The frame is 4 pixels wide and the caption 20 high inside it.
    const Case cases[] = {
        {"caption", 40, 10, 40, 25, RECT{60, 45, 210, 145}},
        {"bottom-right corner", 148, 98, 30, 20, RECT{60, 45, 240, 165}},
        {"left edge past the right one", 1, 60, 300, 0, RECT{140, 45, 240, 165}},
        {"top edge", 60, 1, 0, -15, RECT{140, 30, 240, 165}},
    };
    for (const Case& step : cases) {
        drag(framePoint(step.x, step.y), step.dx, step.dy);
        EXPECT_EQ(text(childRect()), text(step.expected)) << step.what;
    }
}

TEST_F(FrameTest, MaximizeBoxFillsTheParentClientAreaFollowsItAndRestores)
{
    driver.recorder().watch(child, {WM_SIZE});
    driver.recorder().clear();
    // Kept to check that the second click on the box brings back this exact place, although the
    // parent is resized in between.
    const RECT before = childRect();
    clickMaximizeBox();
    RECT parentClient;
    GetClientRect(main, &parentClient);
    EXPECT_EQ(text(childRect()), text(parentClient));
    EXPECT_TRUE(GetWindowLong(child, GWL_STYLE) & WS_MAXIMIZE);
    ASSERT_FALSE(driver.recorder().recordsOf(child).empty());
    // Only the last WM_SIZE is checked, so earlier ones do not matter; the ASSERT above keeps
    // back() off an empty list.
    EXPECT_EQ(driver.recorder().recordsOf(child).back().wParam, SIZE_MAXIMIZED);
    // A maximized child is not dragged by its caption, and follows its parent's size.
    drag(framePoint(40, 10), 30, 30);
    EXPECT_EQ(text(childRect()), text(parentClient));
    MoveWindow(main, 10, 10, 600, 450, TRUE);
    GetClientRect(main, &parentClient);
    EXPECT_EQ(text(childRect()), text(parentClient));
    clickMaximizeBox();
    EXPECT_EQ(text(childRect()), text(before));
    EXPECT_FALSE(GetWindowLong(child, GWL_STYLE) & WS_MAXIMIZE);
}

TEST_F(FrameTest, WheelGoesToTheWindowUnderTheCursorAndAChildPassesItToItsParent)
{
    driver.recorder().watch(main, {WM_MOUSEWHEEL, WM_MOUSEHWHEEL});
    driver.recorder().clear();
    // The child lies under the cursor but only the parent is watched, so a record proves that the
    // message was passed on. The second turn, with true, is the horizontal one.
    driver.after(10).mouseMove(Driver::screenPoint(child, 10, 10)).wheel(-240).after(10).wheel(120, true);
    driver.runUntil([&] { return driver.pendingInput() == 0; }, "the wheel");
    driver.runUntilIdle();
    const auto records = driver.recorder().recordsOf(main);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].message, WM_MOUSEWHEEL);
    // The low 16 bits of wParam hold the distance; the cast restores the sign, as -240 is stored
    // as 0xFF10.
    EXPECT_EQ(static_cast<SHORT>(records[0].wParam), -240);
    EXPECT_EQ(records[1].message, WM_MOUSEHWHEEL);
    EXPECT_EQ(static_cast<SHORT>(records[1].wParam), 120);
}

}  // namespace
