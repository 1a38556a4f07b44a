// The tick count, the poll hook and the idle hook.
#include "core/idle.h"
#include "core/kernel.h"

#include <chrono>
#include <utility>

namespace platform {
namespace {

// The system's monotonic clock, counted from boot like the classic tick count.
class MonotonicClock final : public Clock {
  public:
    DWORD milliseconds() override
    {
        const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
    }
};

MonotonicClock realClock;
Clock* installedClock = nullptr;

PollHook& currentPollHook()
{
    static PollHook hook;
    return hook;
}

bool polling = false;

} // namespace

Clock* setClock(Clock* clock)
{
    return std::exchange(installedClock, clock);
}

IdleHook& currentIdleHook()
{
    static IdleHook hook;
    return hook;
}

IdleHook setIdleHook(IdleHook hook)
{
    return std::exchange(currentIdleHook(), std::move(hook));
}

void idleUntil(DWORD deadline)
{
    // Copied, so that the hook may replace itself while it runs.
    if (IdleHook hook = currentIdleHook()) {
        hook(deadline);
    }
}

PollHook setPollHook(PollHook hook)
{
    return std::exchange(currentPollHook(), std::move(hook));
}

void poll()
{
    if (polling || !currentPollHook()) {
        return;
    }
    // The flag is cleared however the hook leaves (a test driver may fail by throwing).
    struct PollingScope {
        PollingScope() { polling = true; }
        ~PollingScope() { polling = false; }
        PollingScope(const PollingScope&) = delete;
        PollingScope& operator=(const PollingScope&) = delete;
    } scope;
    // The hook is copied so that it may replace itself while it runs.
    PollHook hook = currentPollHook();
    hook();
}

} // namespace platform

DWORD GetTickCount()
{
    platform::Clock* clock = platform::installedClock ? platform::installedClock : &platform::realClock;
    return clock->milliseconds();
}
