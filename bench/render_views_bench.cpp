// The depth view of a 3000 x 3000 design and random dots for a 400 x 3000 strip.
#include "bench_designs.h"
#include "engine/render/random_dots.h"
#include "engine/render/two_dim_view.h"

#include <benchmark/benchmark.h>

namespace {

void depthView3000(benchmark::State& state)
{
    // The arguments are the design's width and height, then the strip's: 3000 x 3000 with an 80 x
    // 400 strip.
    bench::Design d(3000, 3000, 80, 400);
    FillColorMap(d.state);
    BIT_MAP bm;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildTwoDimView(HWND{}, d.state, bm));
        benchmark::ClobberMemory();
    }
    // One iteration builds the view once, so its time is divided over 9,000,000 pixels.
    bench::reportTimePerPixel(state, 3000.0 * 3000.0);
}

void fillRandomDots400x3000(benchmark::State& state)
{
    bench::Design d(560, 400, 400, 3000);
    // The replacement clock answers 99 at each call. It is process-wide, so the previous clock
    // goes back after the loop and no later benchmark sees the fixed one.
    const CalendarClock previous = setCalendarClock([] { return std::uint32_t(99); });
    for (auto _ : state) {
        benchmark::DoNotOptimize(FillRandomDots(HWND{}, d.state));
        benchmark::ClobberMemory();
    }
    setCalendarClock(previous);
    bench::reportTimePerPixel(state, 400.0 * 3000.0);
}

}  // namespace

BENCHMARK(depthView3000)->Name("depth_view_3000x3000")->Unit(benchmark::kMicrosecond);
BENCHMARK(fillRandomDots400x3000)->Name("FillRandomDots_400x3000")->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
