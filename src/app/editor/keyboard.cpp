// The main window's keys: the up and down arrows step the drawing height through the tool panel's
// height spin, which reports the value back so that nHeight takes it; every other key goes to an
// open text entry.
#include "app/editor/keyboard.h"
#include "app/editor/text_tool.h"

namespace {

constexpr DWORD kFirstRepeatMs = 250;
constexpr DWORD kRepeatSpeedUpMs = 25;
constexpr int kMaxSpeedUps = 9;

bool arrowKeyHeld()
{
    return (GetAsyncKeyState(VK_UP) & 0x8000) != 0 || (GetAsyncKeyState(VK_DOWN) & 0x8000) != 0;
}

// Steps at once, then after 225 ms, 200 ms, ... down to every 25 ms, while an arrow key is held;
// the direction stays that of the key that started it.
void stepHeight(HWND hPanel, DRAW_STATE& DrawState, int direction)
{
    DWORD nextStep = 0;
    int steps = 0;
    do {
        const DWORD now = GetTickCount();
        if (now > nextStep) {
            if (hPanel) {
                SendMessage(hPanel, WM_USER + 1, static_cast<WPARAM>(DrawState.nHeight + direction), 0);
            }
            if (steps < kMaxSpeedUps) {
                ++steps;
            }
            nextStep = now + kFirstRepeatMs - kRepeatSpeedUpMs * static_cast<DWORD>(steps);
        }
    } while (arrowKeyHeld());
}

} // namespace

// The keyboard's own repeat of a held key comes with the "was down" bit. The stepping loop above
// repeats by itself while the key is held, so those presses must not start it again once the key
// is released.
constexpr LPARAM kWasDownBit = LPARAM{1} << 30;

int ProcessKeyDown(HWND hWnd, HWND hPanel, DRAW_STATE& DrawState, WPARAM key, LPARAM keyData)
{
    if (key == VK_UP || key == VK_DOWN) {
        if (keyData & kWasDownBit) {
            return 1;
        }
        stepHeight(hPanel, DrawState, key == VK_UP ? 1 : -1);
        return 1;
    }
    // Every other key belongs to a text entry in progress, if there is one.
    if (DrawState.bTextOn) {
        return WriteText(hWnd, DrawState, key, (static_cast<DWORD>(keyData) >> 16) & 0xFF);
    }
    return 1;
}
