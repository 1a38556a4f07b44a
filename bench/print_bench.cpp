// Printing to the built-in PDF printer: one A4 page at 600 dpi of the start design (as relivo-cli
// print does it, PDF written), and a poster 30000 printer pixels wide over seven sheets, with the
// cost of each sheet against the first (sheets further right must not cost more per pixel).
#include "bench_designs.h"
#include "engine/print/pdf_print.h"
#include "engine/print/print_job.h"

#include "core/print.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

std::string temporaryPdf()
{
    return "/tmp/relivo_print_bench_" + std::to_string(getpid()) + ".pdf";
}

// CPU seconds of the whole process (every thread), which a busy shared machine disturbs far less
// than the wall clock.
double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// One A4 page at 600 dpi: 4960 x 7016 pixels, the design at full sheet (4956 x 3540 printed).
void a4PageAt600Dpi(benchmark::State& state)
{
    bench::Design d(560, 400, 80, 400);
    PdfPrintSettings settings;
    settings.output = temporaryPdf();
    settings.nDpi = 600;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PrintDesignToPdf(HWND{}, d.state, settings));
    }
    std::remove(settings.output.c_str());
    bench::reportTimePerPixel(state, 4956.0 * 3540.0);
    state.counters["peak_MB"] = peakMegabytes();
}

// 1500 x 100 cells at 2000 percent with 10 strips: 30000 x 2000 printer pixels on seven A4
// sheets at 600 dpi. The counters give the first sheet's CPU time and the dearest sheet's
// per-pixel CPU cost over the first's.
void posterSheets(benchmark::State& state)
{
    bench::Design d(1500, 100, 80, 400);
    d.state.nNumStrips = 10;
    const platform::PaperSize a4 = platform::standardPapers().front();
    const DEVMODE mode = platform::makeDevMode(platform::kPdfPrinterName, a4, false, 600, true);
    PrintRequest request;
    request.nXPixels = 4960;
    request.nYPixels = 7016;
    request.dwWidth = 30000;
    request.dwHeight = 2000;
    request.nColors = 16;
    request.uDesignWidth = 1500;
    request.uDesignHeight = 100;
    request.nNumStrips = 10;
    std::vector<double> sheetSeconds;
    const std::string output = temporaryPdf();
    for (auto _ : state) {
        const HDC dc = CreateDC("relivo", platform::kPdfPrinterName, nullptr, &mode);
        const DOCINFO info{sizeof(DOCINFO), "poster", output.c_str()};
        StartDoc(dc, &info);
        sheetSeconds.clear();
        double last = processCpuSeconds();
        PrintJobHooks hooks;
        hooks.pageDone = [&](bool) {
            const double now = processCpuSeconds();
            sheetSeconds.push_back(now - last);
            last = now;
        };
        benchmark::DoNotOptimize(PrintSheets(HWND{}, dc, d.state, request, hooks));
        Escape(dc, ENDDOC, 0, nullptr, nullptr);
        DeleteDC(dc);
    }
    std::remove(output.c_str());
    bench::reportTimePerPixel(state, 30000.0 * 2000.0);
    // Every sheet but the last is 4960 pixels wide; the last is 240.
    const double firstPerPixel = sheetSeconds.front() / 4960.0;
    double worst = 0;
    for (std::size_t i = 0; i + 1 < sheetSeconds.size(); ++i) {
        worst = std::max(worst, sheetSeconds[i] / 4960.0 / firstPerPixel);
    }
    state.counters["sheets"] = static_cast<double>(sheetSeconds.size());
    state.counters["first_sheet_cpu_s"] = sheetSeconds.front();
    state.counters["worst_sheet_vs_first"] = worst;
    state.counters["peak_MB"] = peakMegabytes();
}

BENCHMARK(a4PageAt600Dpi)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(posterSheets)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
