// The push button: what its parent hears for each kind of press, how it looks selected and not,
// and how it fails without attributes.
#include "control_harness.h"
#include "tapnub/tapnub.h"

#include <gtest/gtest.h>

namespace {

using libtest::ControlHarness;
using libtest::Delivery;
using libtest::ExpectedMessage;
using libtest::RecordedMessage;

constexpr int kButtonId = 42;
constexpr std::uint32_t kWhite = 0xFFFFFF;

class TapnubTest : public ::testing::Test {
  protected:
    TapnubTest()
    {
        // Until a window is watched the recorder takes every window's messages; start afresh.
        harness.recorder().watch(parent, {WM_COMMAND, WM_LBUTTONDBLCLK});
        harness.recorder().clear();
    }

    // A window of windowSize x windowSize with a field of fieldSize x fieldSize and a picture of
    // pictureSize x pictureSize.
    HWND createButton(int fieldSize = 26, int pictureSize = 16, int windowSize = 26)
    {
        picture = libtest::makePicture(pictureSize, pictureSize, 1);
        const auto field = static_cast<std::int16_t>(fieldSize);
        const auto side = static_cast<std::int16_t>(pictureSize);
        block = libtest::attributeBlock(TAPNUBATTR{field, field, picture, side, side});
        button =
            CreateWindow(TAPNUB_CLASS_NAME, "Tapnub", WS_CHILD | WS_VISIBLE, 10, 10, windowSize, windowSize,
                         parent, HMENU(static_cast<WORD>(kButtonId)), platform::programInstance(), nullptr);
        SendMessage(button, WM_USER, static_cast<WPARAM>(block), 0);
        harness.run();
        return button;
    }

    void TearDown() override
    {
        // The creator frees the picture and the block after the button is gone.
        DestroyWindow(button);
        DeleteObject(picture);
        GlobalFree(block);
    }

    WORD state() const { return GetWindowWord(button, TAPNUB_WORD_STATE); }

    // The field as the button should show it: the picture centred on white, inverted when selected.
    void expectField(int fieldSize, int pictureSize, bool selected) const
    {
        const int start = (fieldSize - pictureSize) / 2;
        int wrong = 0;
        for (int y = 0; y < fieldSize; ++y) {
            for (int x = 0; x < fieldSize; ++x) {
                const int px = x - start;
                const int py = y - start;
                const bool onPicture = px >= 0 && py >= 0 && px < pictureSize && py < pictureSize;
                std::uint32_t expected = onPicture ? libtest::pictureColour(1, px, py) : kWhite;
                if (selected) {
                    expected ^= 0xFFFFFF;
                }
                if (ControlHarness::pixel(button, x, y) != expected && ++wrong <= 5) {
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex
                                  << ControlHarness::pixel(button, x, y) << ", expected " << expected;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }

    // "" when the parent heard exactly `expected`, else both sides.
    std::string compareParent(const std::vector<ExpectedMessage>& expected)
    {
        return harness.recorder().compare(parent, expected);
    }

    ControlHarness harness;
    HWND parent = harness.createParent(POINT{100, 100}, 200, 200);
    HWND button;
    HBITMAP picture;
    HGLOBAL block;
};

const ExpectedMessage kClicked{WM_COMMAND, Delivery::Sent, kButtonId, 0x00010000};

TEST_F(TapnubTest, ClickInsideSelectsTheButtonAndNotifiesOnce)
{
    createButton();
    expectField(26, 16, false);
    harness.click(button, POINT{13, 13});
    harness.run();
    EXPECT_EQ(state(), TAPNUB_SELECTED);
    EXPECT_EQ(compareParent({kClicked}), "");
    expectField(26, 16, true);
}

TEST_F(TapnubTest, TheParentFindsTheButtonSelectedWhenItIsNotified)
{
    createButton();
    WORD stateWhenNotified = 99;
    harness.recorder().onRecord([&](const RecordedMessage&) { stateWhenNotified = state(); });
    harness.click(button, POINT{13, 13});
    harness.run();
    EXPECT_EQ(stateWhenNotified, TAPNUB_SELECTED);
}

// A press inside that ends outside leaves the button unselected, whatever it was before, and
// tells the parent nothing; a click on a selected button notifies again and keeps it selected.
TEST_F(TapnubTest, PressesDecidedOnTheReleasePoint)
{
    struct Case {
        const char* name;
        bool selectedBefore;
        POINT releaseAt;
        bool notified;
        bool selectedAfter;
    };
    const Case cases[] = {
        {"not selected, released outside", false, POINT{60, 13}, false, false},
        {"selected, released outside", true, POINT{13, 60}, false, false},
        {"selected, released inside", true, POINT{20, 20}, true, true},
        {"not selected, released on the far corner", false, POINT{25, 25}, true, true},
    };
    createButton();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SendMessage(button, WM_ENABLE, c.selectedBefore ? 1 : 0, 0);
        harness.recorder().clear();
        harness.pause(1000).clickAndRelease(button, POINT{13, 13}, c.releaseAt);
        harness.run();
        EXPECT_EQ(state(), c.selectedAfter ? TAPNUB_SELECTED : TAPNUB_NOT_SELECTED);
        EXPECT_EQ(compareParent(c.notified ? std::vector<ExpectedMessage>{kClicked} : std::vector<ExpectedMessage>{}),
                  "");
        expectField(26, 16, c.selectedAfter);
    }
}

// The field's right and bottom edges count as inside, also where the window is larger than the
// field; one pixel further a press does nothing at all.
TEST_F(TapnubTest, TheFieldBoundsAreInclusive)
{
    createButton(26, 16, 30);
    harness.click(button, POINT{26, 26});
    harness.run();
    EXPECT_EQ(compareParent({kClicked}), "");
    EXPECT_EQ(state(), TAPNUB_SELECTED);

    harness.recorder().clear();
    harness.pause(1000).click(button, POINT{27, 10});
    harness.run();
    EXPECT_EQ(compareParent({}), "");
    EXPECT_EQ(state(), TAPNUB_SELECTED) << "a press outside the field leaves the selection alone";
}

TEST_F(TapnubTest, DoubleClickNotifiesTwiceThenPostsTheDoubleClickToTheParent)
{
    createButton();
    harness.click(button, POINT{13, 13}, 20).click(button, POINT{13, 13}, 20);
    harness.run();
    EXPECT_EQ(compareParent({kClicked, kClicked, {WM_LBUTTONDBLCLK, Delivery::Dispatched, 0, 0}}), "");
    EXPECT_EQ(state(), TAPNUB_SELECTED);
}

// The parent's WM_ENABLE is a selection command: it repaints only on a change (a mark drawn on
// the button survives a repeated command) and never disables the window.
TEST_F(TapnubTest, EnableSelectsAndRepaintsOnlyOnAChange)
{
    createButton();
    const HDC dc = GetDC(button);
    SetPixel(dc, 0, 0, RGB(1, 2, 3));
    ReleaseDC(button, dc);

    SendMessage(button, WM_ENABLE, 0, 0);
    EXPECT_EQ(ControlHarness::pixel(button, 0, 0), 0x010203u);

    SendMessage(button, WM_ENABLE, 1, 0);
    EXPECT_EQ(state(), TAPNUB_SELECTED);
    expectField(26, 16, true);
    SendMessage(button, WM_ENABLE, 1, 0);
    EXPECT_EQ(state(), TAPNUB_SELECTED);
    expectField(26, 16, true);
    EXPECT_TRUE(IsWindowEnabled(button));

    SendMessage(button, WM_ENABLE, 0, 0);
    expectField(26, 16, false);
}

// The picture is centred with truncating division: the spare pixel goes right and bottom, and a
// picture larger than the field starts left of it and is clipped.
TEST_F(TapnubTest, PictureIsCentredOnTheWhiteField)
{
    for (const auto& [field, side] :
         {std::pair{26, 16}, std::pair{27, 16}, std::pair{42, 42}, std::pair{10, 16}}) {
        SCOPED_TRACE(std::to_string(field) + " x " + std::to_string(field) + " field");
        createButton(field, side, field);
        expectField(field, side, false);
        SendMessage(button, WM_ENABLE, 1, 0);
        expectField(field, side, true);
        TearDown();
    }
    button = HWND{};
    picture = HBITMAP{};
    block = HGLOBAL{};
}

TEST_F(TapnubTest, PaintingWithoutAttributesReportsAndDestroysTheButton)
{
    button = CreateWindow(TAPNUB_CLASS_NAME, "Tapnub", WS_CHILD | WS_VISIBLE, 10, 10, 26, 26, parent,
                          HMENU(static_cast<WORD>(kButtonId)), platform::programInstance(), nullptr);
    harness.run();
    EXPECT_FALSE(IsWindow(button));
    const std::vector<std::string> expected{
        "Program Error: Invalid push button attribute handle during Lock.",
        "Program Error: Problem Painting Push Button Control"};
    EXPECT_EQ(harness.boxes(), expected);
}

TEST_F(TapnubTest, ALockFailureWhilePressedReportsAndDestroysTheButton)
{
    createButton();
    const auto previous = platform::setMemoryFaultHook([](platform::MemoryOperation operation, DWORD) {
        return operation == platform::MemoryOperation::Lock;
    });
    harness.click(button, POINT{13, 13});
    harness.run();
    platform::setMemoryFaultHook(previous);
    EXPECT_FALSE(IsWindow(button));
    EXPECT_EQ(harness.boxes(),
              std::vector<std::string>{"Memory Error: Can't lock push button attribute memory."});
    EXPECT_EQ(compareParent({}), "");
    EXPECT_EQ(GetCapture(), HWND{});
}

} // namespace
