// ToAscii over the keyboard state: letters with Shift and Caps Lock, shifted digits and
// punctuation, the keys that give control characters, and keys that give nothing.
#include "core/user.h"
#include "core/user/window_backend.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// One key with the modifiers held or switched on, and the character that must come out.
struct KeyCase {
    UINT key;
    bool shift;
    bool capsLock;
    bool control;
    int expected;   // -1: no character
};

// Builds a fresh key state for each case, so no modifier carries over. Returns the character code,
// -1 for no character, or -2 for any other count, which matches no expected value.
int translate(const KeyCase& c)
{
    std::array<BYTE, 256> keys{};
    if (c.shift) {
        // The high bit of a key's state means held down, the low bit means toggled on; Caps Lock
        // therefore gets 0x01 below.
        keys[VK_SHIFT] = 0x80;
    }
    if (c.capsLock) {
        keys[VK_CAPITAL] = 0x01;
    }
    if (c.control) {
        keys[VK_CONTROL] = 0x80;
    }
    DWORD translated = 0;
    // The same scan code goes with every key, so results can differ only by key and state.
    const int count = ToAscii(c.key, 0x1E, keys.data(), &translated, 0);
    return count == 1 ? static_cast<int>(translated & 0xFF) : (count == 0 ? -1 : -2);
}

}  // namespace

// The table follows the US layout, where Shift+7 is '&'. Control turns a letter into its control
// character: 'Z' is 0x5A, less 0x40 gives 0x1A. A digit with Control gives nothing.
TEST(Keyboard, ToAsciiFollowsShiftCapsLockAndControl)
{
    const KeyCase cases[] = {
        {'A', false, false, false, 'a'},
        {'A', true, false, false, 'A'},
        {'A', false, true, false, 'A'},
        {'A', true, true, false, 'a'},    // Shift undoes Caps Lock for letters
        {'Z', false, false, true, 0x1A},  // Control+Z
        {'7', false, false, false, '7'},
        {'7', true, false, false, '&'},
        {'7', false, true, false, '7'},   // Caps Lock leaves digits alone
        {'0', true, false, false, ')'},
        {'7', false, false, true, -1},
        {0xBE, false, false, false, '.'},
        {0xBE, true, false, false, '>'},
        {0xC0, true, false, false, '~'},
        {0xDE, true, false, false, '"'},
        {0xBA, false, true, false, ';'},
        {VK_SPACE, false, false, false, ' '},
        {VK_SPACE, true, false, false, ' '},
        {VK_RETURN, false, false, false, '\r'},
        {VK_BACK, false, false, false, '\b'},
        {VK_ESCAPE, false, false, false, 0x1B},
        {VK_NUMPAD0 + 3, false, false, false, '3'},
        {VK_LEFT, false, false, false, -1},
        {VK_DELETE, false, false, false, -1},
        {VK_F1, false, false, false, -1},
        {VK_SHIFT, true, false, false, -1},
        {VK_CAPITAL, false, true, false, -1},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(translate(c), c.expected)
            << "key " << c.key << (c.shift ? " shift" : "") << (c.capsLock ? " caps" : "") << (c.control ? " ctrl" : "");
    }
}

TEST(Keyboard, EveryPrintableAsciiCharacterHasAKey)
{
    // Each character from space to '~' comes from some key, with or without Shift.
    std::array<bool, 128> reached{};
    // Shared by both passes; only the Shift entry changes, and it is set anew at the start of each
    // pass.
    std::array<BYTE, 256> keys{};
    for (int shift = 0; shift < 2; ++shift) {
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        for (UINT key = 1; key < 256; ++key) {
            DWORD translated = 0;
            // The bound protects the 128-entry array from characters outside ASCII.
            if (ToAscii(key, 0x1E, keys.data(), &translated, 0) == 1 && translated < 128) {
                reached[translated] = true;
            }
        }
    }
    for (int c = 0x20; c <= 0x7E; ++c) {
        EXPECT_TRUE(reached[static_cast<std::size_t>(c)]) << "'" << static_cast<char>(c) << "'";
    }
}

TEST(Keyboard, KeyReleasesAndMissingArgumentsGiveNothing)
{
    std::array<BYTE, 256> keys{};
    DWORD translated = 0;
    // Bit 15 of the scan code marks a key release, which must not produce a second character.
    EXPECT_EQ(ToAscii('A', 0x8000 | 0x1E, keys.data(), &translated, 0), 0);
    EXPECT_EQ(ToAscii('A', 0x1E, nullptr, &translated, 0), 0);
    EXPECT_EQ(ToAscii('A', 0x1E, keys.data(), nullptr, 0), 0);
    // 0x141 lies past the 256 key states. Its low byte is 'A', so cutting it to a byte would
    // wrongly give a letter.
    EXPECT_EQ(ToAscii(0x141, 0x1E, keys.data(), &translated, 0), 0);
}

TEST(Keyboard, CapsLockTurnedOnBeforeTheProgramStartedIsTakenFromTheSystem)
{
    // The input state outlives a single test, so it is reset here and again at the end.
    platform::resetInputState();
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0);
    platform::inputToggleState(VK_CAPITAL, true);
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
    EXPECT_EQ(GetAsyncKeyState(VK_CAPITAL) & 0x8000, 0);   // on, but not held
    std::array<BYTE, 256> keys{};
    GetKeyboardState(keys.data());
    DWORD translated = 0;
    // Shift is not held, so a capital can only come from the toggle bit that GetKeyboardState
    // copied into the array.
    ASSERT_EQ(ToAscii('Q', 0x10, keys.data(), &translated, 0), 1);
    EXPECT_EQ(translated, static_cast<DWORD>('Q'));
    platform::inputToggleState(VK_CAPITAL, false);
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0);
    platform::resetInputState();
}
