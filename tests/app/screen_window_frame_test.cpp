// The main window and the screen window sized as a person sizes them: the main window enlarged
// stays white over its whole client area and keeps its size; the screen window maximized by its
// box fills it, follows it and sets its scroll ranges for the new size.
#include "app/shell/main_menu.h"
#include "app_fixture.h"
#include "core/user/window_backend.h"

#include <algorithm>

namespace app_test {
namespace {

using platform::testing::Driver;

class WindowSizing : public AppFixture {
  protected:
    void SetUp() override { startProgram(); }

    HWND screen() { return program().ghScreen; }

    void enlargeMain(int dx, int dy)
    {
        RECT rect;
        GetWindowRect(mainWindow(), &rect);
        rect.right = static_cast<std::int16_t>(rect.right + dx);
        rect.bottom = static_cast<std::int16_t>(rect.bottom + dy);
        platform::nativeMoved(mainWindow(), rect);
        driver.runUntilIdle();
    }

    void clickMaximizeBox()
    {
        const RECT box = platform::maximizeBox(screen());
        ASSERT_LT(box.left, box.right);
        RECT window;
        GetWindowRect(screen(), &window);
        const POINT at{static_cast<std::int16_t>(window.left + (box.left + box.right) / 2),
                       static_cast<std::int16_t>(window.top + (box.top + box.bottom) / 2)};
        driver.after(20).click(at);
        driver.runUntil([this] { return driver.pendingInput() == 0; }, "the click on the maximize box");
        driver.runUntilIdle();
    }

    RECT screenRectInMain()
    {
        RECT rect;
        GetWindowRect(screen(), &rect);
        POINT topLeft{rect.left, rect.top};
        ScreenToClient(mainWindow(), &topLeft);
        return RECT{topLeft.x, topLeft.y, static_cast<std::int16_t>(topLeft.x + rect.right - rect.left),
                    static_cast<std::int16_t>(topLeft.y + rect.bottom - rect.top)};
    }
};

TEST_F(WindowSizing, TheEnlargedMainWindowIsWhiteAndTheMaximizedScreenWindowFillsIt)
{
    RECT before;
    GetWindowRect(mainWindow(), &before);
    enlargeMain(300, 200);
    RECT client;
    GetClientRect(mainWindow(), &client);
    const platform::Surface main = driver.snapshot(mainWindow());
    ASSERT_EQ(main.width, client.right);
    EXPECT_EQ(main.at(client.right - 2, client.bottom - 2), 0x00FFFFFFu) << "the grown part is painted white";

    clickMaximizeBox();
    const RECT filled = screenRectInMain();
    EXPECT_EQ(filled.left, 0);
    EXPECT_EQ(filled.top, 0);
    EXPECT_EQ(filled.right, client.right);
    EXPECT_EQ(filled.bottom, client.bottom);
    // The 560 x 400 design fits the larger client: nothing to scroll.
    int minimum = 0;
    int maximum = -1;
    GetScrollRange(screen(), SB_HORZ, &minimum, &maximum);
    EXPECT_EQ(maximum, 0);

    // Larger still: the maximized window follows; a command with a dialog keeps the sizes.
    enlargeMain(100, 50);
    GetClientRect(mainWindow(), &client);
    EXPECT_EQ(screenRectInMain().right, client.right);
    EXPECT_EQ(screenRectInMain().bottom, client.bottom);
    driver.onDialog("SAVEFILENAME", [this](HWND) { driver.key(VK_ESCAPE); });
    choose(command::kSaveAs);
    RECT after;
    GetWindowRect(mainWindow(), &after);
    EXPECT_EQ(after.right - after.left, before.right - before.left + 400);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top + 250);

    // The box again puts the screen window back where it was, with its scroll ranges.
    clickMaximizeBox();
    EXPECT_FALSE(GetWindowLong(screen(), GWL_STYLE) & WS_MAXIMIZE);
    RECT restored;
    GetClientRect(screen(), &restored);
    GetScrollRange(screen(), SB_HORZ, &minimum, &maximum);
    EXPECT_EQ(maximum, std::max(0, 560 - restored.right));
}

TEST_F(WindowSizing, TheScreenWindowMovesByItsCaptionAndResizesByItsFrame)
{
    const RECT start = screenRectInMain();
    RECT window;
    GetWindowRect(screen(), &window);
    // The caption, then the top-left corner of the thick frame.
    const POINT caption{static_cast<std::int16_t>(window.left + 60), static_cast<std::int16_t>(window.top + 10)};
    driver.after(20).mouseMove(caption).mouseDown();
    driver.after(20).mouseMove(POINT{static_cast<std::int16_t>(caption.x + 30), static_cast<std::int16_t>(caption.y + 20)});
    driver.after(20).mouseUp();
    driver.runUntil([this] { return driver.pendingInput() == 0; }, "the move");
    driver.runUntilIdle();
    const RECT moved = screenRectInMain();
    EXPECT_EQ(moved.left, start.left + 30);
    EXPECT_EQ(moved.top, start.top + 20);

    GetWindowRect(screen(), &window);
    const POINT corner{static_cast<std::int16_t>(window.left + 1), static_cast<std::int16_t>(window.top + 1)};
    driver.after(20).mouseMove(corner).mouseDown();
    driver.after(20).mouseMove(POINT{static_cast<std::int16_t>(corner.x + 100), static_cast<std::int16_t>(corner.y + 80)});
    driver.after(20).mouseUp();
    driver.runUntil([this] { return driver.pendingInput() == 0; }, "the resize");
    driver.runUntilIdle();
    const RECT resized = screenRectInMain();
    EXPECT_EQ(resized.right - resized.left, (start.right - start.left) - 100);
    EXPECT_EQ(resized.bottom - resized.top, (start.bottom - start.top) - 80);
    // The smaller client scrolls over the rest of the design.
    RECT client;
    GetClientRect(screen(), &client);
    int minimum = 0;
    int maximum = 0;
    GetScrollRange(screen(), SB_HORZ, &minimum, &maximum);
    EXPECT_EQ(maximum, 560 - client.right);
}

} // namespace
} // namespace app_test
