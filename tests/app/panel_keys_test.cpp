// The up and down arrows step the drawing height through the panel's height spin while held: at
// once, then after 225, 200, ... ms down to every 25 ms, in the direction of the key that started.
#include "panel_fixture.h"

#include <functional>
#include <utility>

namespace app_test {
namespace {

using namespace tool_panel;

// The heights the main window took from the panel, with the virtual time each arrived.
class PanelKeys : public PanelFixture {
  protected:
    void SetUp() override
    {
        startWithPanel();
        previousObserver_ = platform::setMessageObserver([this](const platform::MessageEvent& event) {
            if (previousObserver_) {
                previousObserver_(event);
            }
            if (event.hwnd == mainWindow() && event.message == WM_USER && event.wParam == kCmdHeight) {
                steps.emplace_back(driver.now(),
                                   static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(event.lParam))));
            }
        });
    }
    void TearDown() override { platform::setMessageObserver(previousObserver_); }

    std::vector<std::pair<DWORD, int>> steps;

  private:
    platform::MessageObserver previousObserver_;
};

// The wait before step n + 1 (n from 1): 250 - 25 n ms, at least 25 ms. The tick count must be
// later than that time, so a step comes at the first poll after it, one millisecond on.
DWORD expectedGap(std::size_t n)
{
    return 250 - 25 * static_cast<DWORD>(std::min<std::size_t>(n, 9)) + 1;
}

TEST_F(PanelKeys, HeldUpArrowStepsFasterAndFaster)
{
    ASSERT_EQ(GetFocus(), mainWindow());
    const DWORD start = driver.now() + 100;
    driver.at(start).keyDown(VK_UP);
    driver.at(start + 2000).keyUp(VK_UP);
    driver.runUntil([this] { return driver.pendingInput() == 0; }, "the key to be released");
    driver.runUntilIdle();

    ASSERT_GE(steps.size(), 12u);
    EXPECT_LE(steps[0].first - start, 2u) << "the first step comes at once";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].second, 51 + static_cast<int>(i)) << "step " << i;
        if (i > 0) {
            EXPECT_EQ(steps[i].first - steps[i - 1].first, expectedGap(i)) << "before step " << i;
        }
    }
    EXPECT_LT(steps.back().first, start + 2000);
    EXPECT_GE(steps.back().first, start + 2000 - expectedGap(steps.size()));
    EXPECT_EQ(drawState().nHeight, 50 + static_cast<int>(steps.size()));
}

TEST_F(PanelKeys, DirectionStaysThatOfTheFirstKey)
{
    const DWORD start = driver.now() + 100;
    driver.at(start).keyDown(VK_DOWN);
    driver.at(start + 300).keyDown(VK_UP);
    driver.at(start + 350).keyUp(VK_DOWN);
    driver.at(start + 600).keyUp(VK_UP);
    driver.runUntil([this] { return driver.pendingInput() == 0; }, "the keys to be released");
    driver.runUntilIdle();

    // Steps at 0, 226, 427 ms while one of the two keys is held, all downwards: the up key pressed
    // meanwhile starts no loop of its own. Its press is taken from the queue once the loop is over
    // and, as a press of its own, steps once upwards.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].second, 49);
    EXPECT_EQ(steps[1].second, 48);
    EXPECT_EQ(steps[2].second, 47);
    EXPECT_LT(steps[2].first, start + 600);
    EXPECT_EQ(steps[3].second, 48);
    EXPECT_GE(steps[3].first, start + 600);
    EXPECT_EQ(drawState().nHeight, 48);
}

TEST_F(PanelKeys, HeightStopsAtTheSpinLimits)
{
    SendMessage(panel(), kPanelShowHeight, 1, 0);
    ASSERT_EQ(drawState().nHeight, 1);
    steps.clear();
    const DWORD start = driver.now() + 100;
    driver.at(start).keyDown(VK_DOWN);
    driver.at(start + 500).keyUp(VK_DOWN);
    driver.runUntil([this] { return driver.pendingInput() == 0; }, "the key to be released");
    driver.runUntilIdle();
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].second, 0);
    EXPECT_EQ(steps[1].second, 0);
    EXPECT_EQ(drawState().nHeight, 0);

    SendMessage(panel(), kPanelShowHeight, 300, 0);
    EXPECT_EQ(drawState().nHeight, 255);
}

// The keyboard repeats a held key: its presses come with the "was down" bit while the stepping
// loop already repeats. None of them may start another step once the key is up.
TEST_F(PanelKeys, TheKeyboardsOwnRepeatAddsNoStepsAfterTheRelease)
{
    const DWORD start = driver.now() + 100;
    driver.at(start).keyDown(VK_UP);
    for (DWORD at = start + 500; at < start + 2000; at += 33) {
        driver.at(at).keyDown(VK_UP);
    }
    driver.at(start + 2000).keyUp(VK_UP);
    driver.runUntil([this] { return driver.pendingInput() == 0; }, "the key to be released");
    driver.runUntilIdle();
    ASSERT_FALSE(steps.empty());
    EXPECT_LT(steps.back().first, start + 2000) << steps.size() << " steps";
    EXPECT_EQ(drawState().nHeight, 50 + static_cast<int>(steps.size()));
}

// The height spin takes a typed number (Return, or the focus leaving, applies it, within the
// limits, with one report) and steps with the mouse wheel.
TEST_F(PanelKeys, AHeightTypedIntoTheSpinOrWheeledIsTaken)
{
    const POINT valueBox{90, 16};
    clickAt(control(kHeightSpin), valueBox);
    ASSERT_EQ(GetFocus(), control(kHeightSpin));
    steps.clear();
    driver.after(20).type("120").key(VK_RETURN);
    driver.runUntil([this] { return driver.pendingInput() == 0; }, "the typed height");
    driver.runUntilIdle();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].second, 120);
    EXPECT_EQ(drawState().nHeight, 120);

    driver.after(20).type("999").key(VK_RETURN);
    driver.runUntil([this] { return driver.pendingInput() == 0; }, "a height beyond the limit");
    driver.runUntilIdle();
    EXPECT_EQ(drawState().nHeight, 255);

    steps.clear();
    driver.after(20).mouseMove(platform::testing::Driver::screenPoint(control(kHeightSpin), valueBox.x, valueBox.y));
    driver.after(20).wheel(-2 * WHEEL_DELTA);
    driver.runUntil([this] { return driver.pendingInput() == 0; }, "the wheel");
    driver.runUntilIdle();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(drawState().nHeight, 253);
}

} // namespace
} // namespace app_test
