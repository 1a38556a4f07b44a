// The spin control: one report per value set by its owner, limits, step and wrapping through the
// keys, and the arrows' auto-repeat timed on the virtual clock.
#include "control_harness.h"
#include "spin/spin.h"

#include <cstring>
#include <functional>
#include <string>
#include <gtest/gtest.h>

namespace {

using libtest::ControlHarness;
using libtest::Delivery;
using libtest::ExpectedMessage;
using libtest::RecordedMessage;

constexpr int kSpinId = 7;
// A spin of 64 x 16 dialog units; its arrows are at the right edge, up over down.
constexpr int kSpinWidth = 128;
constexpr int kSpinHeight = 32;
// Points are relative to the spin's own client area. With a height of 32, y 6 falls in the upper
// half and y 26 in the lower, while x 90 lies left of the arrows.
constexpr POINT kUpArrow{119, 6};
constexpr POINT kDownArrow{119, 26};
constexpr POINT kValueBox{90, 16};

// The minimum comes before the maximum here, but the record stores the maximum first, so fields
// are assigned by name. The defaults give a spin at 50 within 0 to 255, step 1, without wrapping.
SPIN_ATTR heightSpin(std::int16_t value = 50, std::int16_t minimum = 0, std::int16_t maximum = 255,
                     std::int16_t step = 1, std::int16_t wrap = 0)
{
    SPIN_ATTR attributes{};
    std::strcpy(attributes.pzName, "HEIGHT");
    attributes.nValue = value;
    attributes.nMaxValue = maximum;
    attributes.nMinValue = minimum;
    attributes.nSpinStep = step;
    attributes.bSpinWrap = wrap;
    return attributes;
}

// The value travels in the low word and the notification code in the high word. The cast to WORD
// keeps the bit pattern of a negative value: -200 is sent as 0xFF38.
ExpectedMessage report(std::int16_t value)
{
    return ExpectedMessage{WM_COMMAND, Delivery::Sent, kSpinId, MAKELONG(static_cast<WORD>(value), SPIN_CHANGED)};
}

std::vector<ExpectedMessage> reports(std::initializer_list<std::int16_t> values)
{
    std::vector<ExpectedMessage> result;
    for (std::int16_t value : values) {
        result.push_back(report(value));
    }
    return result;
}

class SpinTest : public ::testing::Test {
  protected:
    SpinTest()
    {
        spin = CreateWindow(SPIN_CLASS_NAME, "", WS_CHILD | WS_VISIBLE, 10, 10, kSpinWidth, kSpinHeight,
                            parent, HMENU(static_cast<WORD>(kSpinId)), platform::programInstance(), nullptr);
        // Watching starts only once the spin exists, and the clear drops anything recorded during
        // creation, so a test's record begins with its own actions.
        harness.recorder().watch(parent, {WM_COMMAND});
        harness.recorder().clear();
    }
    ~SpinTest() override
    {
        // Destroying the parent destroys its child spin too, so the window is gone before the
        // attribute block it was given is freed.
        DestroyWindow(parent);
        GlobalFree(block);
    }

    // The fixture owns the block and replaces it on each call, which lets the table tests give one
    // spin a fresh set of attributes per case.
    void configure(const SPIN_ATTR& attributes)
    {
        GlobalFree(block);
        block = libtest::attributeBlock(attributes);
        SendMessage(spin, SPIN_SETATTR, static_cast<WPARAM>(block), 0);
        harness.run();
    }

    // "" when the parent heard exactly `expected`, else both sides.
    std::string compareParent(const std::vector<ExpectedMessage>& expected)
    {
        return harness.recorder().compare(parent, expected);
    }

    // The order of declaration matters: the initialiser of parent calls harness, so harness must
    // be constructed first. It is also destroyed after the fixture's destructor body has finished
    // with the windows.
    ControlHarness harness;
    HWND parent = harness.createParent(POINT{100, 100}, 300, 100);
    HWND spin;
    HGLOBAL block;
};

TEST_F(SpinTest, SpinAttrCarriesItsFieldsInOrder)
{
    // Five different values make any swapped pair of fields visible. The copy starts at byte 10,
    // which fixes the offset of the first number as well as the order.
    const SPIN_ATTR attributes = heightSpin(1, 2, 3, 4, 5);
    std::int16_t words[5];
    std::memcpy(words, reinterpret_cast<const char*>(&attributes) + 10, sizeof words);
    // value, maximum, minimum, step, wrap
    EXPECT_EQ(words[0], 1);
    EXPECT_EQ(words[1], 3);
    EXPECT_EQ(words[2], 2);
    EXPECT_EQ(words[3], 4);
    EXPECT_EQ(words[4], 5);
    // The low word must be read back as signed: -255 is stored as 0xFF01, which would be 65281 if
    // taken as unsigned.
    EXPECT_EQ(spinValue(MAKELONG(static_cast<WORD>(-255), SPIN_CHANGED)), -255);
}

// Every value set by the owner comes back exactly once, also when it is already shown; one
// outside the limits comes back at the nearer limit.
TEST_F(SpinTest, EachValueSetIsReportedExactlyOnce)
{
    configure(heightSpin());
    EXPECT_EQ(compareParent({}), "") << "taking the attributes reports nothing";
    // The cases share one spin and run in order. The second 80 covers a value already shown, and
    // 300 and -5 come back as 255 and 0.
    const std::pair<int, std::int16_t> cases[] = {{80, 80},   {80, 80}, {50, 50},
                                                  {300, 255}, {-5, 0},  {255, 255}};
    for (const auto& [given, shown] : cases) {
        SCOPED_TRACE("set " + std::to_string(given));
        harness.recorder().clear();
        SendMessage(spin, SPIN_SETVALUE, static_cast<WPARAM>(static_cast<std::int16_t>(given)), 0);
        // No run is needed before comparing: the report is sent, not posted, so it has arrived by
        // the time SendMessage returns.
        EXPECT_EQ(compareParent(reports({shown})), "");
    }
}

TEST_F(SpinTest, NegativeValuesTravelInTheLowWord)
{
    configure(heightSpin(0, -255, 255));
    SendMessage(spin, SPIN_SETVALUE, static_cast<WPARAM>(static_cast<std::int16_t>(-200)), 0);
    // Reads the raw record instead of comparing it, so that spinValue is checked on the lParam the
    // parent really received.
    const std::vector<RecordedMessage> toParent = harness.recorder().recordsOf(parent);
    ASSERT_EQ(toParent.size(), 1u);
    EXPECT_EQ(spinValue(toParent[0].lParam), -200);
}

// A design made elsewhere may hold a value beyond the limits: the spin keeps it until the user
// changes it, and a step brings it to the nearer limit.
TEST_F(SpinTest, AnInitialValueOutsideTheLimitsIsKeptUntilTheUserStepsIt)
{
    // A plain step down from 3100 would give 3090, still above the maximum of 3000, so the spin
    // must land on 3000 itself.
    configure(heightSpin(3100, 10, 3000, 10));
    EXPECT_EQ(compareParent({}), "");
    SetFocus(spin);
    harness.key(VK_UP);
    harness.run();
    EXPECT_EQ(compareParent({}), "") << "up from above the limit goes nowhere";
    harness.key(VK_DOWN);
    harness.run();
    EXPECT_EQ(compareParent(reports({3000})), "");
}

// A number typed into the box is taken on Return or when the focus leaves, within the limits and
// on the step, with one report when it changes the value; Escape drops it.
TEST_F(SpinTest, ATypedNumberIsTakenWithinTheLimitsAndOnTheStep)
{
    struct Case {
        const char* name;
        SPIN_ATTR attributes;
        std::function<void(platform::testing::Driver&)> keys;
        std::vector<ExpectedMessage> expected;
    };
    // Builds the input script for a case. The text is captured by value because the script runs
    // later, when the helper's parameter no longer exists.
    const auto typeThen = [](std::string text, int end) {
        return [text, end](platform::testing::Driver& driver) { driver.type(text).key(end); };
    };
    // With step 10, 1234 goes down to 1230 and 1236 up to 1240. Backspace turns 129 into 12, so
    // the following 5 gives 125. An arrow key after typing 70 yields two reports, first the typed
    // value and then the step to 71.
    const Case cases[] = {
        {"Return takes it", heightSpin(50), typeThen("123", VK_RETURN), reports({123})},
        {"onto the step", heightSpin(560, 10, 3000, 10), typeThen("1234", VK_RETURN), reports({1230})},
        {"nearer step upwards", heightSpin(560, 10, 3000, 10), typeThen("1236", VK_RETURN), reports({1240})},
        {"above the limit", heightSpin(560, 10, 3000, 10), typeThen("5000", VK_RETURN), reports({3000})},
        {"below the limit", heightSpin(560, 10, 3000, 10), typeThen("3", VK_RETURN), reports({10})},
        {"the value already shown", heightSpin(50), typeThen("50", VK_RETURN), {}},
        {"Escape drops it", heightSpin(50), typeThen("99", VK_ESCAPE), {}},
        {"Backspace", heightSpin(50), [](auto& driver) { driver.type("129").key(VK_BACK).type("5").key(VK_RETURN); },
         reports({125})},
        {"negative when the limits allow", heightSpin(0, -255, 255), typeThen("-40", VK_RETURN), reports({-40})},
        {"an arrow key takes it first", heightSpin(50), typeThen("70", VK_UP), reports({70, 71})},
        {"the focus leaving takes it", heightSpin(50),
         [this](auto& driver) { driver.type("77").after(20).action([this] { SetFocus(parent); }); }, reports({77})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        configure(c.attributes);
        // The focus is set again for each case because keys go to the focused window, and a case
        // may have moved the focus away.
        SetFocus(spin);
        harness.recorder().clear();
        c.keys(harness.driver());
        harness.run();
        EXPECT_EQ(compareParent(c.expected), "");
    }
}

TEST_F(SpinTest, EachNotchOfTheWheelStepsOnce)
{
    configure(heightSpin(50, 0, 255, 5));
    // The spin is never given the focus here; the pointer is placed over it, in screen
    // coordinates, before the wheel turns.
    harness.driver().after(10).mouseMove(platform::testing::Driver::screenPoint(spin, kValueBox.x, kValueBox.y));
    // One notch is 120. With step 5, 240 moves 50 to 60 in a single report, -120 gives 55, and
    // sixty notches would add 300 but stop at 255.
    harness.driver().after(10).wheel(240).after(10).wheel(-120).after(10).wheel(120 * 60);
    harness.run();
    EXPECT_EQ(compareParent(reports({60, 55, 255})), "");
}

TEST_F(SpinTest, BeforeItsAttributesTheSpinIgnoresValuesAndKeys)
{
    SendMessage(spin, SPIN_SETVALUE, 10, 0);
    SetFocus(spin);
    harness.key(VK_UP);
    harness.run();
    EXPECT_EQ(compareParent({}), "");
}

TEST_F(SpinTest, KeysStepWithinTheLimits)
{
    struct Case {
        const char* name;
        SPIN_ATTR attributes;
        int key;
        std::vector<ExpectedMessage> expected;
    };
    // A page key moves ten steps, cut at the limit: 50 becomes 60, and 5 goes down to 0. Wrapping
    // happens only from the limit itself: 250 plus 10 stops at 255, and only a further step up
    // from 255 gives 0. A key that leaves the value unchanged reports nothing.
    const Case cases[] = {
        {"up", heightSpin(50), VK_UP, reports({51})},
        {"down", heightSpin(50), VK_DOWN, reports({49})},
        {"page up", heightSpin(50), VK_PRIOR, reports({60})},
        {"page down near the bottom", heightSpin(5), VK_NEXT, reports({0})},
        {"home", heightSpin(50), VK_HOME, reports({0})},
        {"end", heightSpin(50), VK_END, reports({255})},
        {"up at the top", heightSpin(255), VK_UP, {}},
        {"down at the bottom", heightSpin(0), VK_DOWN, {}},
        {"home at the bottom", heightSpin(0), VK_HOME, {}},
        {"step 10 up to the top", heightSpin(2995, 10, 3000, 10), VK_UP, reports({3000})},
        {"step 10 down", heightSpin(560, 10, 3000, 10), VK_DOWN, reports({550})},
        {"wrapping stops at the limit first", heightSpin(250, 0, 255, 10, 1), VK_UP, reports({255})},
        {"wrapping from the top", heightSpin(255, 0, 255, 1, 1), VK_UP, reports({0})},
        {"wrapping from the bottom", heightSpin(0, 0, 255, 1, 1), VK_DOWN, reports({255})},
        {"other keys", heightSpin(50), VK_RETURN, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        configure(c.attributes);
        SetFocus(spin);
        harness.recorder().clear();
        harness.key(c.key);
        harness.run();
        EXPECT_EQ(compareParent(c.expected), "");
    }
}

TEST_F(SpinTest, ClickingAnArrowStepsOnceAndTakesTheFocus)
{
    configure(heightSpin(50));
    // The pauses of a second keep the two clicks on the down arrow from counting as a double
    // click.
    harness.click(spin, kUpArrow, 50)
        .pause(1000)
        .click(spin, kDownArrow, 50)
        .pause(1000)
        .click(spin, kDownArrow, 50);
    harness.run();
    EXPECT_EQ(compareParent(reports({51, 50, 49})), "");
    EXPECT_EQ(GetFocus(), spin);

    harness.recorder().clear();
    harness.pause(1000).click(spin, kValueBox, 50);
    harness.run();
    EXPECT_EQ(compareParent({}), "") << "the value box is no arrow";
}

// Held down, an arrow steps at once, again after 400 ms, then every 100 ms.
TEST_F(SpinTest, AHeldArrowRepeatsOnTheClock)
{
    configure(heightSpin(50));
    std::vector<DWORD> times;
    // Stamps each report with the virtual time. Only WM_COMMAND to the parent is watched, so each
    // stamp belongs to one step.
    harness.recorder().onRecord([&](const RecordedMessage&) { times.push_back(harness.now()); });
    // Releasing at 950 falls midway between the repeats at 900 and 1000, so small timing shifts
    // can't change the count: one step at once and six repeats, 51 to 57.
    harness.press(spin, kUpArrow).release(spin, kUpArrow, 950);
    harness.run();
    EXPECT_EQ(compareParent(reports({51, 52, 53, 54, 55, 56, 57})), "");
    const DWORD expectedDelays[] = {0, 400, 500, 600, 700, 800, 900};
    // This has to stop the test on a mismatch, since the loop indexes expectedDelays by the number
    // of recorded times.
    ASSERT_EQ(times.size(), std::size(expectedDelays));
    for (std::size_t i = 0; i < times.size(); ++i) {
        // Within the few virtual milliseconds that the polls in between take.
        EXPECT_NEAR(static_cast<double>(times[i] - times[0]), expectedDelays[i], 4.0) << "step " << i;
    }
}

TEST_F(SpinTest, RepeatingPausesWhileThePointerIsOffTheArrow)
{
    configure(heightSpin(50));
    // Each delay counts from the previous action, so the pointer leaves at 450, returns at 950 and
    // the button is released at 1100. Returning neither steps at once nor starts a new 400 ms
    // wait.
    harness.press(spin, kUpArrow)
        .move(spin, kValueBox, 450)
        .move(spin, kUpArrow, 500)
        .release(spin, kUpArrow, 150);
    harness.run();
    // At once, at 400, nothing while away from 450 to 950, then at 1000 and 1100.
    EXPECT_EQ(compareParent(reports({51, 52, 53, 54})), "");
}

TEST_F(SpinTest, AHeldArrowStopsAtTheLimit)
{
    configure(heightSpin(3, 0, 255, 1));
    // The value reaches 0 at about 500 ms, the second repeat; for the rest of the 1500 ms the
    // arrow stays held and must report nothing.
    harness.press(spin, kDownArrow).release(spin, kDownArrow, 1500);
    harness.run();
    EXPECT_EQ(compareParent(reports({2, 1, 0})), "");
    // The mouse capture must be given up after the release, or the spin would go on receiving
    // mouse input meant for other windows.
    EXPECT_EQ(GetCapture(), HWND{});
}

TEST_F(SpinTest, ABlockTooSmallForTheRecordIsRefused)
{
    // Ten bytes end exactly where the numeric fields begin, so the block has no room for any of
    // them.
    const HGLOBAL tooSmall = GlobalAlloc(GMEM_MOVEABLE, 10);
    SendMessage(spin, SPIN_SETATTR, static_cast<WPARAM>(tooSmall), 0);
    GlobalFree(tooSmall);
    EXPECT_EQ(harness.boxes(), std::vector<std::string>{"Program Error: Invalid spin attribute handle."});
    // After the refusal the spin still has no attributes, so it ignores a value just as it does
    // before any block is sent.
    SendMessage(spin, SPIN_SETVALUE, 10, 0);
    EXPECT_EQ(compareParent({}), "");
}

} // namespace
