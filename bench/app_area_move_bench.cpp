// One step of dragging the largest floating area (800 x 800) over a 3000 x 3000 design in a large
// screen window, as the drag does it: the old place repainted from the view bitmap (the whole
// window, as the area is wider than 255 pixels) and the area's picture drawn at the new place.
// Runs the program's screen window and area code headless.
#include "app/editor/area.h"
#include "app/views/views.h"
#include "app/common/screen_protocol.h"
#include "app/screen/screen_window.h"
#include "bench_designs.h"
#include "engine/render/two_dim_view.h"
#include "platform/testing/driver.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

void registerRelivoResources(HINSTANCE module);

namespace {

constexpr int kSide = 800;
constexpr char kParentClass[] = "AreaBenchParent";

LRESULT parentProcedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hWnd, message, wParam, lParam);
}

void moveStep(benchmark::State& state)
{
    platform::testing::DriverOptions options;
    options.screenWidth = 1280;
    options.screenHeight = 1024;
    platform::testing::Driver driver(options);
    const HINSTANCE instance = platform::programInstance();
    registerRelivoResources(instance);
    WNDCLASS parentClass;
    parentClass.lpfnWndProc = parentProcedure;
    parentClass.hInstance = instance;
    parentClass.lpszClassName = kParentClass;
    RegisterClass(&parentClass);
    REGISTERSCREENCLASS(instance);

    bench::Design design(3000, 3000, 80, 400);
    DRAW_STATE& s = design.state;
    s.Display = TWOD_BM;
    FillColorMap(s);
    const HWND parent = CreateWindow(kParentClass, "Bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1280,
                                     1000, HWND{}, HMENU{}, instance, nullptr);
    s.hScreen = CreateWindow(gszScreenName, "GRAPHIC DISPLAY",
                             WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_VSCROLL | WS_HSCROLL | WS_THICKFRAME, 0,
                             0, 1200, 900, parent, HMENU{}, instance, nullptr);
    s.hScreenMem = GlobalAlloc(GHND, sizeof(SCREENATTR));
    static_cast<SCREENATTR*>(GlobalLock(s.hScreenMem))->DrawState = &s;
    GlobalUnlock(s.hScreenMem);
    SendMessage(s.hScreen, kScreenAttach, static_cast<WPARAM>(s.hScreenMem), 0);
    if (!BuildTwoDimView(parent, s, s.BitMap) || !DrawBitmapScreen(parent, s)) {
        state.SkipWithError("the view could not be shown");
        return;
    }
    s.BitMap.DeallocBM();
    COPY_PASTE& area = s.CopyPaste;
    area.nAreaX = 50;
    area.nAreaY = 50;
    area.nAreaWidth = kSide;
    area.nAreaHeight = kSide;
    if (!LiftArea(parent, s) || !MAKEBITMAP(parent, s, area.AreaData, 1)) {
        state.SkipWithError("the area could not be made");
        return;
    }
    driver.runUntilIdle();

    int step = 0;
    for (auto _ : state) {
        SendMessage(s.hScreen, kScreenRepaint, 0, 0);
        area.nAreaX = static_cast<std::int16_t>(50 + (++step % 100));
        benchmark::DoNotOptimize(REDRAWAREABORDER(parent, s, 1));
    }
    bench::reportTimePerPixel(state, double(kSide) * kSide);

    DeleteObject(area.hBitmap);
    DestroyWindow(parent);
    DeleteObject(s.hBitmap);
    GlobalFree(s.hInfoMem);
    GlobalFree(s.hScreenMem);
}

} // namespace

BENCHMARK(moveStep)->Name("move_800x800_area_one_step")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The screen window runs on Qt's offscreen platform, as the scenario tests do.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
