// ToAscii with the US keyboard layout: letters, digits, punctuation, space and the control keys
// that give characters (Return, Backspace, Tab, Escape).
#include "user_state.h"

#include <cctype>

namespace {

// Turns a virtual key and a 256-byte key state into at most one character. ToAscii rejects what
// cannot give one, then character tries letters, digits, the number pad, fixed keys and finally
// the punctuation table, with -1 for no character. Nothing is remembered between calls.
struct Punctuation {
    int key;
    char plain;
    char shifted;
};

constexpr Punctuation kPunctuation[] = {
    {0xBA, ';', ':'}, {0xBB, '=', '+'}, {0xBC, ',', '<'}, {0xBD, '-', '_'}, {0xBE, '.', '>'}, {0xBF, '/', '?'},
    {0xC0, '`', '~'}, {0xDB, '[', '{'}, {0xDC, '\\', '|'}, {0xDD, ']', '}'}, {0xDE, '\'', '"'},
};
// Indexed by the digit's value, so it starts with the sign above 0; Shift+2 picks '@'.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

bool isDown(const BYTE* keys, int key) { return (keys[key] & 0x80) != 0; }

int character(UINT key, const BYTE* keys)
{
    const bool shift = isDown(keys, VK_SHIFT);
    const bool control = isDown(keys, VK_CONTROL);
    const bool capsLock = (keys[VK_CAPITAL] & 0x01) != 0;
    if (key >= 'A' && key <= 'Z') {
        if (control) {
            // Control with a letter gives codes 1 to 26, whatever Shift and Caps Lock say: Ctrl+C
            // is 3.
            return static_cast<int>(key - 'A' + 1);
        }
        // Shift and Caps Lock cancel each other, so both together give a small letter.
        const bool upper = shift != capsLock;
        return upper ? static_cast<int>(key) : std::tolower(static_cast<int>(key));
    }
    // Tested after the letters, so Control with anything else, even Return or Tab, gives no
    // character.
    if (control) {
        return -1;
    }
    if (key >= '0' && key <= '9') {
        return shift ? kShiftedDigits[key - '0'] : static_cast<int>(key);
    }
    if (key >= static_cast<UINT>(VK_NUMPAD0) && key <= static_cast<UINT>(VK_NUMPAD0 + 9)) {
        return static_cast<int>('0' + (key - VK_NUMPAD0));
    }
    switch (key) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_BACK: return '\b';
    case VK_TAB: return '\t';
    case VK_ESCAPE: return 0x1B;
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DECIMAL: return '.';
    case VK_DIVIDE: return '/';
    default: break;
    }
    for (const Punctuation& entry : kPunctuation) {
        if (static_cast<UINT>(entry.key) == key) {
            return shift ? entry.shifted : entry.plain;
        }
    }
    return -1;
}

}  // namespace

int ToAscii(UINT virtualKey, UINT scanCode, const BYTE* keyState, DWORD* translated, UINT)
{
    // A key release (bit 15 of the scan code) gives no character.
    if (!keyState || !translated || (scanCode & 0x8000) || virtualKey > 0xFF) {
        return 0;
    }
    const int result = character(virtualKey, keyState);
    if (result < 0) {
        return 0;
    }
    *translated = static_cast<DWORD>(result & 0xFF);
    return 1;
}
