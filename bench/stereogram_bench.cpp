// MakeThreeDim for the start design, a 300-dpi page and a 4800 x 3424 output: on one core through
// the row renderer, and as the program calls it (rows on every core from a million pixels).
#include "bench_designs.h"
#include "engine/render/stereogram.h"
#include "engine/render/stereogram_plan.h"
#include "engine/render/stereogram_row.h"

#include <benchmark/benchmark.h>

namespace {

struct Output {
    UINT width;
    UINT height;
    int bits;
    bool isDib;
    int S;
};

stereogram::PlanRequest requestFor(const bench::Design& d, const Output& out)
{
    stereogram::PlanRequest request;
    request.depth = &d.depth;
    request.strip = &d.strip;
    request.numColors = d.state.nNumColors;
    request.algorithm = d.state.Algorithm;
    request.rect = RECT{0, 0, std::int16_t(d.depth.uWidth - 1), std::int16_t(d.depth.uHeight - 1)};
    request.stripWidth = out.S;
    request.outputWidth = out.width;
    request.outputHeight = out.height;
    request.bitsPerPixel = out.bits;
    request.isDib = out.isDib;
    return request;
}

// One core: the rows rendered one after another by a single renderer.
void oneCore(benchmark::State& state, Output out)
{
    bench::Design d(560, 400, 80, 400);
    BIT_MAP bm;
    bm.AllocBM(HWND{}, out.width, out.height, UINT(out.bits));
    stereogram::Plan plan;
    stereogram::buildPlan(requestFor(d, out), plan);
    for (auto _ : state) {
        stereogram::renderRows(plan, bm.lpBitdata, 1);
        benchmark::DoNotOptimize(bm.lpBitdata);
        benchmark::ClobberMemory();
    }
    bench::reportTimePerPixel(state, double(out.width) * out.height);
}

// The whole call as the program makes it, timed by the wall clock.
void makeThreeDim(benchmark::State& state, Output out)
{
    bench::Design d(560, 400, 80, 400);
    BIT_MAP bm;
    bm.AllocBM(HWND{}, out.width, out.height, UINT(out.bits));
    const RECT whole{0, 0, 559, 399};
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakeThreeDim(HWND{}, bm, d.state, whole, std::int16_t(out.S), out.isDib));
        benchmark::ClobberMemory();
    }
    bench::reportTimePerPixel(state, double(out.width) * out.height);
}

const Output kStart{560, 400, 4, true, 80};
const Output kPageDib{2396, 1712, 4, true, 342};
const Output kPageDevice{2396, 1712, 1, false, 342};
const Output kLarge{4800, 3424, 4, true, 4800 / 7};

}  // namespace

BENCHMARK_CAPTURE(oneCore, start_560x400_S80, kStart)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(oneCore, page_2396x1712_S342_4bit_dib, kPageDib)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(oneCore, page_2396x1712_S342_1bit_device, kPageDevice)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(oneCore, large_4800x3424_S685, kLarge)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(makeThreeDim, start_560x400_S80, kStart)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(makeThreeDim, page_2396x1712_S342_4bit_dib, kPageDib)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(makeThreeDim, page_2396x1712_S342_1bit_device, kPageDevice)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(makeThreeDim, large_4800x3424_S685, kLarge)->Unit(benchmark::kMicrosecond)->UseRealTime();

BENCHMARK_MAIN();
