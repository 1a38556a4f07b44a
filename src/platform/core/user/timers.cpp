// Window timers: WM_TIMER comes from the queue once everything else is served, as classically.
#include "user_state.h"

#include "../kernel.h"

#include <algorithm>
#include <cstdint>

namespace platform::user {
namespace {

// Tick counts wrap after 49 days; a due time counts as reached within half the range behind now.
bool reached(DWORD due, DWORD now) { return static_cast<std::int32_t>(now - due) >= 0; }

}  // namespace

bool takeTimerMessage(MSG* out, HWND filter, bool remove)
{
    const DWORD now = GetTickCount();
    for (Timer& timer : state().timers) {
        if ((filter && timer.window != filter) || !reached(timer.due, now)) {
            continue;
        }
        if (out) {
            *out = MSG{timer.window, WM_TIMER, static_cast<WPARAM>(timer.id), 0, now, state().input.cursor};
        }
        if (remove) {
            timer.due = now + timer.interval;
            // The next due timer is found first: one that keeps falling due cannot starve another.
            std::rotate(state().timers.begin(), state().timers.begin() + (&timer - state().timers.data()) + 1,
                        state().timers.end());
        }
        return true;
    }
    return false;
}

std::optional<DWORD> nextTimerDue()
{
    std::optional<DWORD> first;
    const DWORD now = GetTickCount();
    for (const Timer& timer : state().timers) {
        if (!first || static_cast<std::int32_t>(timer.due - now) < static_cast<std::int32_t>(*first - now)) {
            first = timer.due;
        }
    }
    return first;
}

void removeTimersOf(HWND window)
{
    std::erase_if(state().timers, [window](const Timer& timer) { return timer.window == window; });
}

}  // namespace platform::user

using namespace platform::user;

UINT SetTimer(HWND window, UINT id, UINT elapse)
{
    if (!IsWindow(window)) {
        return 0;
    }
    const DWORD due = GetTickCount() + elapse;
    for (Timer& timer : state().timers) {
        if (timer.window == window && timer.id == id) {
            timer.interval = elapse;
            timer.due = due;
            return id;
        }
    }
    state().timers.push_back(Timer{window, id, elapse, due});
    return id;
}

BOOL KillTimer(HWND window, UINT id)
{
    const auto removed = std::erase_if(state().timers, [&](const Timer& timer) {
        return timer.window == window && timer.id == id;
    });
    return removed != 0 ? TRUE : FALSE;
}
