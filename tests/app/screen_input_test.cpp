// What the screen window passes on to the main window: button presses as WM_USER + 2 with the
// button and the client position, key-downs unchanged; nothing else of the mouse.
#include "screen_fixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace screen_test {
namespace {

// Checks what the screen window sends to its parent when the mouse and keyboard are used on it.
// The driver plays the input, its recorder logs what reaches the parent, and forwarded() reduces
// that log to Forwarded records compared with an expected list. Focus changes and the dialog code
// are checked directly. Tests that cause traffic while setting up clear the recorder before the
// input that matters.
struct Forwarded {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    friend bool operator==(const Forwarded&, const Forwarded&) = default;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Forwarded;
// failures then show message names instead of raw bytes.
void PrintTo(const Forwarded& forwarded, std::ostream* out)
{
    *out << platform::testing::MessageRecorder::messageName(forwarded.message) << " w=" << forwarded.wParam
         << " l=0x" << std::hex << forwarded.lParam;
}

class ScreenInputTest : public ScreenWindowTest {
  protected:
    ScreenInputTest()
    {
        showBitmap(560, 400);
        // Watching starts once the bitmap is shown, and the clear leaves each test an empty log.
        driver_.recorder().watch(parent_);
        driver_.recorder().clear();
    }

    // The mouse and key messages the parent received, in order.
    std::vector<Forwarded> forwarded()
    {
        std::vector<Forwarded> result;
        for (const auto& entry : driver_.recorder().messages()) {
            const bool mouse = entry.message >= WM_MOUSEFIRST && entry.message <= WM_MOUSELAST;
            const bool key = entry.message >= WM_KEYFIRST && entry.message <= WM_KEYLAST;
            // Raw mouse messages and the whole key range are let through on purpose, so anything
            // forwarded by mistake appears as an extra record.
            if (entry.hwnd == parent_ && (entry.message == kScreenPress || mouse || key)) {
                result.push_back(Forwarded{entry.message, entry.wParam, entry.lParam});
            }
        }
        return result;
    }

    POINT at(int x, int y) const { return platform::testing::Driver::screenPoint(screen_, x, y); }
};

TEST_F(ScreenInputTest, EachButtonPressIsSentWithItsNumberAndClientPosition)
{
    // With the origin at column 50, a press at client x 30 must still report 30, not 80.
    scroll(WM_HSCROLL, SB_THUMBPOSITION, 50); // the position stays the client's, not the bitmap's
    driver_.recorder().clear();
    driver_.click(at(30, 40), VK_LBUTTON);
    // Released at another point than pressed; only the press position (200, 7) may arrive.
    driver_.mouseMove(at(200, 7)).mouseDown(VK_MBUTTON).mouseMove(at(210, 9)).mouseUp(VK_MBUTTON);
    driver_.click(at(424, 300), VK_RBUTTON);
    driver_.runUntilIdle();

    const std::vector<Forwarded> expected = {
        {kScreenPress, kPressLeft, MAKELPARAM(30, 40)},
        {kScreenPress, kPressMiddle, MAKELPARAM(200, 7)},
        {kScreenPress, kPressRight, MAKELPARAM(424, 300)},
    };
    EXPECT_EQ(forwarded(), expected);
}

TEST_F(ScreenInputTest, LeftPressTakesTheFocusFromAnotherWindow)
{
    SetFocus(parent_);
    driver_.recorder().clear();
    driver_.click(at(5, 5));
    driver_.runUntilIdle();
    EXPECT_EQ(GetFocus(), screen_);
    const auto received = driver_.recorder().messagesOf(parent_);
    EXPECT_NE(std::find(received.begin(), received.end(), WM_KILLFOCUS), received.end())
        << "the window that had the focus is told it lost it";
}

TEST_F(ScreenInputTest, RightAndMiddlePressesLeaveTheFocusWhereItIs)
{
    SetFocus(parent_);
    driver_.click(at(5, 5), VK_RBUTTON);
    driver_.click(at(5, 5), VK_MBUTTON);
    driver_.runUntilIdle();
    EXPECT_EQ(GetFocus(), parent_);
    // The presses themselves are still forwarded, one for each button.
    EXPECT_EQ(forwarded().size(), 2u);
}

TEST_F(ScreenInputTest, KeyDownsGoToTheParentUnchanged)
{
    SetFocus(screen_);
    driver_.key(VK_LEFT).key('A').key(VK_DELETE).key(VK_RETURN);
    driver_.runUntilIdle();
    const std::vector<Forwarded> keys = forwarded();
    // An assertion that stops the test, because the loop below indexes two arrays of four by the
    // number of keys received.
    ASSERT_EQ(keys.size(), 4u) << "key-downs only; key releases stay with the screen window";
    const WPARAM expectedKeys[] = {VK_LEFT, 'A', VK_DELETE, VK_RETURN};
    const int expectedScanCodes[] = {0x4B, 0x1E, 0x53, 0x1C};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].message, WM_KEYDOWN);
        EXPECT_EQ(keys[i].wParam, expectedKeys[i]);
        // Bits 16 to 23 of the key data hold the scan code; the mask drops the extended-key flag
        // in bit 24.
        EXPECT_EQ((static_cast<DWORD>(keys[i].lParam) >> 16) & 0xFF, static_cast<DWORD>(expectedScanCodes[i]))
            << "the key data travel with the key";
    }
}

TEST_F(ScreenInputTest, KeyDataArePassedOnAsTheyCame)
{
    // Repeat count 3 in the low word, scan code 0x4B with the extended flag in the high word:
    // 0x014B0003. Sending it directly allows a repeat count other than one.
    const LPARAM keyData = MAKELPARAM(3, 0x4B | 0x0100);
    SendMessage(screen_, WM_KEYDOWN, VK_LEFT, keyData);
    const std::vector<Forwarded> expected = {{WM_KEYDOWN, static_cast<WPARAM>(VK_LEFT), keyData}};
    EXPECT_EQ(forwarded(), expected);
}

// Without this answer a dialog manager would keep keys such as the arrows and Enter for its own
// navigation.
TEST_F(ScreenInputTest, WantsEveryKeyInADialogContext)
{
    EXPECT_EQ(SendMessage(screen_, WM_GETDLGCODE, 0, 0), DLGC_WANTALLKEYS);
}

TEST_F(ScreenInputTest, MovesReleasesAndScrollBarClicksAreNotForwarded)
{
    driver_.mouseMove(at(10, 10)).mouseMove(at(100, 100));
    // Eight pixels past the client's right edge, so the press is a non-client one.
    driver_.mouseMove(at(clientWidth() + 8, 50)).mouseDown().mouseUp(); // on the vertical bar
    driver_.runUntilIdle();
    EXPECT_TRUE(forwarded().empty());
}

} // namespace
} // namespace screen_test
