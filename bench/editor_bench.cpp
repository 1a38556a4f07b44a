// The editor's hot paths on the largest design: a freehand dab with its share of the redraw, the
// fill by the direct scans and by the nearest-non-zero tables side by side, the whole relivo-cli
// fill of an all-zero 3000 x 3000 design, and undo.
#include "bench_designs.h"
#include "engine/editor/brush.h"
#include "engine/editor/dab.h"
#include "engine/editor/fill.h"
#include "engine/editor/undo.h"
#include "engine/render/two_dim_view.h"
#include "engine/render/view_update.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A design state with an allocated undo copy and section flags.
struct EditedDesign : bench::Design {
    std::vector<BYTE> sections = std::vector<BYTE>(kUndoSectsBytes, 0);

    EditedDesign(UINT width, UINT height) : bench::Design(width, height, 80, 400)
    {
        undo.AllocMatrix(HWND{}, width, height);
        state.lpUndoSects = sections.data();
        state.Display = TWOD_BM;
        BACKUPDATA(HWND{}, state, 1);
    }
};

// One dab of the largest round dome brush per iteration, moving along a diagonal as a dragged
// pointer does, and every sixth dab the rendering of the pending rectangle as the stroke redraws it.
void dabAndRedraw3000(benchmark::State& state)
{
    EditedDesign d(3000, 3000);
    d.state.Tool = BRUSH;
    d.state.nBrushSize = 7;
    d.state.nBrushHeight = 8;
    d.state.nHeight = 200;
    TranslateBrush(d.state);
    FillColorMap(d.state);
    PendingRedraw pending;
    std::vector<BYTE> bits(ViewUpdateBytes({0, 0, 282, 282}));
    int step = 0;
    for (auto _ : state) {
        const int x = 100 + (step * 3) % 2800;
        const int y = 100 + (step * 2) % 2800;
        ++step;
        CellRect rect;
        if (ApplyDab(d.state, x, y, rect)) {
            pending.add(rect);
        }
        if (pending.due(6)) {
            ViewUpdateRect update{pending.rUpdateRect.left, pending.rUpdateRect.top, pending.rUpdateRect.width(),
                                  pending.rUpdateRect.height()};
            if (AlignViewUpdate(d.state, update)) {
                RenderViewUpdate(d.state, update, bits.data());
            }
            pending.clear();
        }
        benchmark::ClobberMemory();
    }
}

// Fills an all-zero design from its centre; the design is cleared again outside the timing.
void fillAllZero(benchmark::State& state, UINT side, FillMethod method)
{
    EditedDesign d(side, side);
    FillNeighbourMemory memory;
    for (auto _ : state) {
        state.PauseTiming();
        d.depth.fill(0);
        BACKUPDATA(HWND{}, d.state, 1);
        state.ResumeTiming();
        DoFill(HWND{}, d.state, static_cast<int>(side / 2), static_cast<int>(side / 2), memory, method);
        benchmark::ClobberMemory();
    }
    bench::reportTimePerPixel(state, static_cast<double>(side) * side);
}

// relivo-cli edit --fill on an all-zero 3000 x 3000 design, the whole process: reading, the
// backup, the fill and the atomic write.
void cliFill3000(benchmark::State& state)
{
    const std::string folder = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp");
    const std::string in = folder + "/relivo_bench_fill_in.rdd";
    const std::string out = folder + "/relivo_bench_fill_out.rdd";
    const std::string cli = RELIVO_CLI;
    if (std::system((cli + " new " + in + " --size 3000x3000 --seed 1").c_str()) != 0) {
        state.SkipWithError("relivo-cli new failed");
        return;
    }
    const std::string command = cli + " edit " + in + " " + out + " --fill 1500,1500";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("relivo-cli edit failed");
            break;
        }
    }
    std::remove(in.c_str());
    std::remove(out.c_str());
}

void undo3000(benchmark::State& state)
{
    EditedDesign d(3000, 3000);
    for (auto _ : state) {
        SwapWithUndo(d.state);
        benchmark::ClobberMemory();
    }
    bench::reportTimePerPixel(state, 3000.0 * 3000.0);
}

}  // namespace

BENCHMARK(dabAndRedraw3000)->Name("dab_and_redraw_3000x3000_size7")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(fillAllZero, direct_1000, 1000, FillMethod::Direct)
    ->Name("fill_all_zero_1000x1000_direct")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(fillAllZero, tables_1000, 1000, FillMethod::NearestTables)
    ->Name("fill_all_zero_1000x1000_tables")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fillAllZero, tables_3000, 3000, FillMethod::NearestTables)
    ->Name("fill_all_zero_3000x3000_tables")->Unit(benchmark::kMillisecond);
BENCHMARK(cliFill3000)->Name("relivo_cli_edit_fill_all_zero_3000x3000")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(undo3000)->Name("undo_3000x3000")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
