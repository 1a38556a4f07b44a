/*
 * Swaps the screen window's stored cursor index and has the window show it.
 */
#include "screen_protocol.h"

#include <cstdint>

int SetScreenCursorCode(HWND hScreen, int index)
{
    // The signed cast restores a negative index from the unsigned word.
    const int previous = static_cast<std::int16_t>(
        SetWindowWord(hScreen, kScreenWordCursor, static_cast<WORD>(static_cast<std::int16_t>(index))));
    SendMessage(hScreen, kScreenApplyCursor, 0, 0);
    return previous;
}
