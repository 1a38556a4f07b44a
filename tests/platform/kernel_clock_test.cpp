#include "core/kernel.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class FixedClock final : public platform::Clock {
  public:
    DWORD now = 0;
    DWORD milliseconds() override { return now; }
};

} // namespace

TEST(KernelClock, TickCountFollowsTheInstalledClockUntilTheRealOneIsBack)
{
    FixedClock clock;
    clock.now = 0xFFFFFFF0u;
    platform::Clock* previous = platform::setClock(&clock);
    EXPECT_EQ(GetTickCount(), 0xFFFFFFF0u);
    clock.now += 0x20; // wraps like the classic count
    EXPECT_EQ(GetTickCount(), 0x10u);
    EXPECT_EQ(platform::setClock(previous), &clock);

    // The real clock again: the fixed one is no longer read, and time never runs back.
    clock.now = 0xDEADBEEFu;
    const DWORD before = GetTickCount();
    EXPECT_NE(before, 0xDEADBEEFu);
    EXPECT_LT(GetTickCount() - before, 60000u);
}

TEST(KernelPoll, RunsTheHookOnceAndNeverRecurses)
{
    int calls = 0;
    auto previous = platform::setPollHook([&] {
        ++calls;
        platform::poll(); // a hook that pumps into a poll of its own
    });
    platform::poll();
    platform::poll();
    EXPECT_EQ(calls, 2);

    // Reading the tick count does not poll.
    GetTickCount();
    EXPECT_EQ(calls, 2);

    // A hook that leaves by an exception does not block later polls.
    platform::setPollHook([&] {
        ++calls;
        throw std::runtime_error("driver gave up");
    });
    EXPECT_THROW(platform::poll(), std::runtime_error);
    EXPECT_THROW(platform::poll(), std::runtime_error);
    EXPECT_EQ(calls, 4);

    platform::setPollHook(previous);
    platform::poll();
    EXPECT_EQ(calls, 4);
}
