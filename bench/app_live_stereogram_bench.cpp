// The live stereogram window, headless, refreshing after one redraw step of a brush stroke: the 32
// rows a stroke's redraw step typically covers (six dabs of a middle-sized brush) rendered again,
// taken into the window's picture and shown; against the whole picture rendered again and shown,
// as a window that regenerates everything on every update would do. And the comparison a menu
// command or a whole view redraw asks for when nothing changed. For the start-up design and the
// largest one (3000 x 3000, shown scaled into a 1280 x 1024 screen).
#include "app/common/program_state.h"
#include "app/views/live_view.h"
#include "bench_designs.h"
#include "bench_windows.h"
#include "platform/testing/driver.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kStrokeRows = 32;
constexpr char kOwnerClass[] = "LiveBenchOwner";

// The program's state holding a design of the given size with the bench relief, and the live
// window open beside an owner window, on the headless driver.
class OpenLiveWindow {
  public:
    OpenLiveWindow(UINT width, UINT height) : driver_(bench::desktopScreen()), design_(width, height, 80, 400)
    {
        ProgramState& program = programState();
        DRAW_STATE& s = program.DrawState;
        SetDrawStateStartValues(s, program.RelivoData, program.RandomDots, program.UndoData);
        program.RelivoData.AllocMatrix(HWND{}, width, height);
        std::memcpy(program.RelivoData.cells(), design_.depth.cells(), std::size_t(width) * height);
        program.RandomDots.AllocMatrix(HWND{}, design_.strip.uWidth, design_.strip.uHeight);
        std::memcpy(program.RandomDots.cells(), design_.strip.cells(),
                    std::size_t(design_.strip.uWidth) * design_.strip.uHeight);
        owner_ = bench::createPlainWindow(kOwnerClass, 200, 200);
        ToggleLiveStereogram(owner_, s, platform::programInstance());
        driver_.runUntilIdle();
    }
    ~OpenLiveWindow()
    {
        DestroyWindow(owner_);
        endProgramState();
    }

    bool open() const { return LiveStereogramWindow() != HWND{}; }
    DRAW_STATE& state() { return programState().DrawState; }
    // A display frame passes, so the next update is shown at once rather than held back.
    void nextFrame() { driver_.advance(kLiveFrameMs); }

  private:
    platform::testing::Driver driver_;
    bench::Design design_;
    HWND owner_{};
};

void strokeStep(benchmark::State& state, UINT width, UINT height)
{
    OpenLiveWindow live(width, height);
    if (!live.open()) {
        state.SkipWithError("the live window did not open");
        return;
    }
    const int top = static_cast<int>(height) / 2;
    for (auto _ : state) {
        state.PauseTiming();
        live.nextFrame();
        state.ResumeTiming();
        LiveStereogramRowsChanged(top, top + kStrokeRows - 1);
    }
    bench::reportTimePerPixel(state, double(width) * kStrokeRows);
}

// What a window that regenerates the whole stereogram on every update costs: the algorithm
// switched back and forth, so every update renders and shows every row.
void wholePicture(benchmark::State& state, UINT width, UINT height)
{
    OpenLiveWindow live(width, height);
    if (!live.open()) {
        state.SkipWithError("the live window did not open");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        live.nextFrame();
        live.state().Algorithm = live.state().Algorithm == SMOOTH_BACK ? NO_SHADOW : SMOOTH_BACK;
        state.ResumeTiming();
        LiveStereogramDesignChanged();
    }
    bench::reportTimePerPixel(state, double(width) * height);
}

void compareUnchanged(benchmark::State& state, UINT width, UINT height)
{
    OpenLiveWindow live(width, height);
    if (!live.open()) {
        state.SkipWithError("the live window did not open");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        live.nextFrame();
        state.ResumeTiming();
        LiveStereogramDesignChanged();
    }
    bench::reportTimePerPixel(state, double(width) * height);
}

} // namespace

BENCHMARK_CAPTURE(strokeStep, stroke_step_560x400, 560, 400)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(strokeStep, stroke_step_3000x3000, 3000, 3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(wholePicture, whole_picture_560x400, 560, 400)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(wholePicture, whole_picture_3000x3000, 3000, 3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(compareUnchanged, compare_unchanged_3000x3000, 3000, 3000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // The window runs on Qt's offscreen platform, as the scenario tests do.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
