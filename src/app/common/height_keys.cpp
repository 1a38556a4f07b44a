/*
 * Steps the height in a loop that polls the keyboard, so a call returns only once both arrow keys
 * are up.
 */
#include "app/common/height_keys.h"

namespace {

constexpr DWORD kFirstRepeatMs = 250;
constexpr DWORD kRepeatSpeedUpMs = 25;
constexpr int kMaxSpeedUps = 9;

bool arrowKeyHeld()
{
    return (GetAsyncKeyState(VK_UP) & 0x8000) != 0 || (GetAsyncKeyState(VK_DOWN) & 0x8000) != 0;
}

} // namespace

void StepHeightWhileArrowHeld(HWND hPanel, DRAW_STATE& DrawState, WPARAM key)
{
    if (key != VK_UP && key != VK_DOWN) {
        return;
    }
    const int direction = key == VK_UP ? 1 : -1;
    DWORD nextStep = 0;
    int steps = 0;
    do {
        const DWORD now = GetTickCount();
        if (now > nextStep) {
            if (hPanel) {
                SendMessage(hPanel, WM_USER + 1, static_cast<WPARAM>(DrawState.nHeight + direction), 0);
            }
            // The cap keeps the wait above zero: a tenth speed-up would make it 250 - 250 = 0.
            if (steps < kMaxSpeedUps) {
                ++steps;
            }
            // The count is already raised here, so the first wait is 250 - 25 = 225 ms.
            nextStep = now + kFirstRepeatMs - kRepeatSpeedUpMs * static_cast<DWORD>(steps);
        }
    } while (arrowKeyHeld());
}
