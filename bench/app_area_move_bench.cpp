// One step of dragging the largest floating area (800 x 800) over a 3000 x 3000 design in a large
// screen window, as the drag does it: the old place repainted from the view bitmap (the whole
// window, as the area is wider than 255 pixels) and the area's picture drawn at the new place.
// And dropping a 100 x 100 area into the same design: merged, and the view brought up to date.
// Runs the program's screen window and area code headless.
#include "app/editor/area.h"
#include "app/views/views.h"
#include "app/common/screen_protocol.h"
#include "app/screen/screen_window.h"
#include "bench_designs.h"
#include "bench_windows.h"
#include "engine/render/two_dim_view.h"
#include "platform/testing/driver.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

void registerRelivoResources(HINSTANCE module);

namespace {

constexpr int kSide = 800;
constexpr char kParentClass[] = "AreaBenchParent";

// A 3000 x 3000 design shown in a large screen window, headless.
class ShownDesign {
  public:
    ShownDesign() : driver_(bench::desktopScreen()), design_(3000, 3000, 80, 400) {}
    ~ShownDesign()
    {
        DRAW_STATE& s = design_.state;
        if (s.CopyPaste.hBitmap) {
            DeleteObject(s.CopyPaste.hBitmap);
        }
        DestroyWindow(parent_);
        DeleteObject(s.hBitmap);
        GlobalFree(s.hInfoMem);
        GlobalFree(s.hScreenMem);
    }

    bool show();
    DRAW_STATE& state() { return design_.state; }
    HWND parent() const { return parent_; }
    platform::testing::Driver& driver() { return driver_; }

  private:
    platform::testing::Driver driver_;
    bench::Design design_;
    HWND parent_{};
};

bool ShownDesign::show()
{
    const HINSTANCE instance = platform::programInstance();
    registerRelivoResources(instance);
    REGISTERSCREENCLASS(instance);

    DRAW_STATE& s = design_.state;
    s.Display = TWOD_BM;
    FillColorMap(s);
    parent_ = bench::createPlainWindow(kParentClass, 1280, 1000);
    s.hScreen = CreateWindow(gszScreenName, "GRAPHIC DISPLAY",
                             WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_VSCROLL | WS_HSCROLL | WS_THICKFRAME, 0,
                             0, 1200, 900, parent_, HMENU{}, instance, nullptr);
    s.hScreenMem = GlobalAlloc(GHND, sizeof(SCREENATTR));
    static_cast<SCREENATTR*>(GlobalLock(s.hScreenMem))->DrawState = &s;
    GlobalUnlock(s.hScreenMem);
    SendMessage(s.hScreen, kScreenAttach, static_cast<WPARAM>(s.hScreenMem), 0);
    if (!BuildTwoDimView(parent_, s, s.BitMap) || !DrawBitmapScreen(parent_, s)) {
        return false;
    }
    s.BitMap.DeallocBM();
    return true;
}

// Lifts a side x side area at (50, 50) and builds its picture.
bool liftArea(ShownDesign& shown, int side)
{
    DRAW_STATE& s = shown.state();
    COPY_PASTE& area = s.CopyPaste;
    area.nAreaX = 50;
    area.nAreaY = 50;
    area.nAreaWidth = static_cast<std::int16_t>(side);
    area.nAreaHeight = static_cast<std::int16_t>(side);
    return LiftArea(shown.parent(), s) && MAKEBITMAP(shown.parent(), s, area.AreaData, 1);
}

void dropArea(benchmark::State& state)
{
    constexpr int kDropSide = 100;
    ShownDesign shown;
    if (!shown.show()) {
        state.SkipWithError("the view could not be shown");
        return;
    }
    DRAW_STATE& s = shown.state();
    for (auto _ : state) {
        state.PauseTiming();
        const bool lifted = liftArea(shown, kDropSide);
        s.CopyPaste.bAreaSelected = 1;
        state.ResumeTiming();
        if (!lifted || !REMOVEAREA(shown.parent(), s)) {
            state.SkipWithError("the area could not be lifted or dropped");
            return;
        }
    }
    bench::reportTimePerPixel(state, double(kDropSide) * kDropSide);
}

void moveStep(benchmark::State& state)
{
    ShownDesign shown;
    if (!shown.show()) {
        state.SkipWithError("the view could not be shown");
        return;
    }
    if (!liftArea(shown, kSide)) {
        state.SkipWithError("the area could not be made");
        return;
    }
    shown.driver().runUntilIdle();

    DRAW_STATE& s = shown.state();
    int step = 0;
    for (auto _ : state) {
        SendMessage(s.hScreen, kScreenRepaint, 0, 0);
        s.CopyPaste.nAreaX = static_cast<std::int16_t>(50 + (++step % 100));
        benchmark::DoNotOptimize(REDRAWAREABORDER(shown.parent(), s, 1));
    }
    bench::reportTimePerPixel(state, double(kSide) * kSide);
}

} // namespace

BENCHMARK(moveStep)->Name("move_800x800_area_one_step")->Unit(benchmark::kMillisecond);
BENCHMARK(dropArea)->Name("drop_100x100_area_into_3000x3000")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The screen window runs on Qt's offscreen platform, as the scenario tests do.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
