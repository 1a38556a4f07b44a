// The menu commands on the largest floating area, 800 x 800 cells of a painted relief: each flip,
// rotation and the invert (transform and resample), the height change (resample), and the area's
// picture that every one of them rebuilds.
#include "bench_designs.h"
#include "engine/editor/area.h"
#include "engine/editor/area_picture.h"
#include "engine/render/two_dim_view.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSide = 800;

// A design with the largest area lifted out of it at (100, 100).
struct FloatingArea {
    bench::Design design{3000, 3000, 80, 400};

    FloatingArea()
    {
        DRAW_STATE& s = design.state;
        s.Display = TWOD_BM;
        FillColorMap(s);
        s.CopyPaste.nAreaX = 100;
        s.CopyPaste.nAreaY = 100;
        s.CopyPaste.nAreaWidth = kSide;
        s.CopyPaste.nAreaHeight = kSide;
        LiftArea(HWND{}, s);
    }
};

void transform(benchmark::State& state, AreaTransform which)
{
    FloatingArea area;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TransformArea(HWND{}, area.design.state, which));
        benchmark::ClobberMemory();
    }
    bench::reportTimePerPixel(state, double(kSide) * kSide);
}

void changeHeight(benchmark::State& state)
{
    FloatingArea area;
    COPY_PASTE& paste = area.design.state.CopyPaste;
    for (auto _ : state) {
        // Alternating ranges, so every pass maps the heights anew.
        paste.nAreaLowHeight = static_cast<std::int16_t>(paste.nAreaLowHeight == 20 ? 40 : 20);
        paste.nAreaHighHeight = 200;
        benchmark::DoNotOptimize(ResampleArea(HWND{}, area.design.state));
        benchmark::ClobberMemory();
    }
    bench::reportTimePerPixel(state, double(kSide) * kSide);
}

void picture(benchmark::State& state)
{
    FloatingArea area;
    BIT_MAP bits;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            BuildAreaPicture(HWND{}, area.design.state, area.design.state.CopyPaste.AreaData, 1, bits));
        benchmark::ClobberMemory();
    }
    bench::reportTimePerPixel(state, double(kSide) * kSide);
}

} // namespace

BENCHMARK_CAPTURE(transform, flip_vertically, AreaTransform::FlipVertically)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(transform, flip_horizontally, AreaTransform::FlipHorizontally)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(transform, rotate_left, AreaTransform::RotateLeft)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(transform, rotate_right, AreaTransform::RotateRight)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(transform, invert, AreaTransform::Invert)->Unit(benchmark::kMillisecond);
BENCHMARK(changeHeight)->Name("change_height")->Unit(benchmark::kMillisecond);
BENCHMARK(picture)->Name("area_picture")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
