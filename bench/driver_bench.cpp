// The headless driver's clock under a modal loop that only waits, as the title screen does: the
// loop polls the Return key until a deadline 19.5 s of virtual time away. Polling its way there
// costs a poll (and a Qt event pump) per virtual millisecond; telling the clock that the loop is
// idle lets the driver move straight to the deadline. Both report the time per wait.
#include "core/idle.h"
#include "core/kernel.h"
#include "core/user.h"
#include "testing/driver.h"

#include <benchmark/benchmark.h>

namespace {

constexpr DWORD kWaitMs = 19500;

void waitForReturn(bool idle)
{
    const DWORD deadline = GetTickCount() + kWaitMs;
    while ((GetAsyncKeyState(VK_RETURN) & 0x8001) == 0 &&
           static_cast<LONG>(GetTickCount() - deadline) < 0) {
        if (idle) {
            platform::idleUntil(deadline);
        }
    }
}

// Nothing is scripted, so the limit on waiting without input is lifted.
platform::testing::DriverOptions patientDriver()
{
    platform::testing::DriverOptions options;
    options.idleLimitMs = 0x3FFFFFFF;
    return options;
}

void titleWaitPollingAllTheWay(benchmark::State& state)
{
    platform::testing::Driver driver(patientDriver());
    for (auto _ : state) {
        waitForReturn(false);
    }
}

void titleWaitIdleJumps(benchmark::State& state)
{
    platform::testing::Driver driver(patientDriver());
    for (auto _ : state) {
        waitForReturn(true);
    }
}

} // namespace

BENCHMARK(titleWaitPollingAllTheWay)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(titleWaitIdleJumps)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_MAIN();
