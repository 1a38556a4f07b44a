// The whole program, run headless through the test driver, on a 3000 x 3000 design: opening it,
// switching between the views, switching the algorithm, zooming in and out. Each benchmark is the
// wall time of one command from the menu choice until the program is idle again, with everything
// the program does for it (building the view, handing the bitmap over, scroll sizing, painting).
#include "app/files/file_dialog.h"
#include "app/screen/screen_window.h"
#include "app/shell/main_menu.h"
#include "app/shell/main_window.h"
#include "app/shell/program_resources.h"
#include "app/common/program_state.h"
#include "app/shell/winmain.h"
#include "bench_designs.h"
#include "engine/files/design_file_writer.h"
#include "platform/testing/driver.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;
using platform::testing::Driver;

constexpr int kSide = 3000;

// The program started once for all benchmarks, with the big design opened.
class Program {
public:
    Program()
    {
        const HINSTANCE instance = platform::programInstance();
        programState().ghInstance = instance;
        RegisterProgramResources(instance);
        RegisterProgramTemplates(instance);
        if (!RegisterMainWindowClass(instance) || !LoadControlLibraries(libraries_)) {
            throw std::runtime_error("the program could not start");
        }
        driver_.setDefaultMessageBoxAnswer(IDOK);
        driver_.after(100).key(VK_RETURN);
        main_ = CreateMainWindow(instance, SW_SHOWNORMAL);
        driver_.runUntil([] { return programState().DrawState.Display != NONE; }, "the first view");
        driver_.runUntilIdle();
        folder_ = fs::temp_directory_path() / "relivo_program_views_bench";
        fs::create_directories(folder_);
        bench::Design design(kSide, kSide, 200, kSide);
        std::ofstream(folder_ / "big.rdd", std::ios::binary) << DesignFileBytes(design.state);
    }
    ~Program()
    {
        if (IsWindow(main_)) {
            DestroyWindow(main_);
        }
        driver_.runUntilIdle();
        FreeControlLibraries(libraries_);
        endProgramState();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    void choose(WORD id)
    {
        driver_.chooseMenu(main_, id);
        driver_.runUntilIdle();
    }

    // Shows a view unless it is the one shown already (its menu item is grey then).
    void show(WORD id)
    {
        if (!(GetMenuState(GetMenu(main_), id, MF_BYCOMMAND) & MF_GRAYED)) {
            choose(id);
        }
    }

    void open()
    {
        const std::string path = (folder_ / "big.rdd").string();
        driver_.onDialog("OPENFILENAME", [path](HWND dialog) {
            SetDlgItemText(dialog, file_dialog::kNameEdit, path.c_str());
            SendMessage(dialog, WM_COMMAND, file_dialog::kConfirm, 0);
        });
        choose(command::kOpenFile);
        if (programState().RelivoData.uWidth != kSide) {
            throw std::runtime_error("the design was not opened");
        }
    }

    // Zoom In waits for the click that places its band.
    void zoomIn()
    {
        const POINT at = Driver::screenPoint(programState().ghScreen, 100, 100);
        driver_.after(20).mouseMove(at).after(20).mouseDown().after(20).mouseUp();
        choose(command::kZoomIn);
    }

private:
    Driver driver_;
    ControlLibraries libraries_{};
    HWND main_;
    fs::path folder_;
};

// Started by the first benchmark that runs, ended by main before the window system goes.
std::unique_ptr<Program> started;

Program& program()
{
    if (!started) {
        started = std::make_unique<Program>();
        started->open();
    }
    return *started;
}

void openDesign(benchmark::State& state)
{
    Program& running = program();
    for (auto _ : state) {
        running.open();
    }
}

// Each iteration shows the named view, coming from the other one.
template <WORD kFrom, WORD kTo>
void switchView(benchmark::State& state)
{
    Program& running = program();
    for (auto _ : state) {
        state.PauseTiming();
        running.show(kFrom);
        state.ResumeTiming();
        running.choose(kTo);
    }
}

void switchAlgorithm(benchmark::State& state)
{
    Program& running = program();
    running.show(command::kAsThreeDimensions);
    bool smooth = programState().DrawState.Algorithm == SMOOTH_BACK;
    for (auto _ : state) {
        smooth = !smooth;
        running.choose(smooth ? command::kSmoothBackground : command::kNoShadowing);
    }
}

void zoomInAndOut(benchmark::State& state)
{
    Program& running = program();
    running.show(command::kAsTwoDimensions);
    for (auto _ : state) {
        running.zoomIn();
        running.choose(command::kZoomOut);
    }
}

}  // namespace

BENCHMARK(openDesign)->Name("open_3000x3000")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(switchView<command::kAsTwoDimensions, command::kAsThreeDimensions>)
    ->Name("view_depth_to_stereogram_3000x3000")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);
BENCHMARK(switchView<command::kAsThreeDimensions, command::kAsTwoDimensions>)
    ->Name("view_stereogram_to_depth_3000x3000")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);
BENCHMARK(switchView<command::kAsTwoDimensions, command::kThreeDStrip>)
    ->Name("view_depth_to_strip_3000x3000")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);
BENCHMARK(switchAlgorithm)->Name("algorithm_switch_3000x3000")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);
BENCHMARK(zoomInAndOut)->Name("zoom_in_and_out_3000x3000")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    started.reset();
    return 0;
}
