#pragma once
// Designs the benchmarks work on: a depth map with the relief a user paints (plateaus, a dome, a
// ramp, lettering-like bars, cut-outs) and a strip of clumped random dots, both the same on every
// run.
#include "engine/data/data_matrix.h"
#include "engine/data/draw_state.h"
#include "engine/render/random_dots.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace bench {

inline void paintRelief(DATA_MATRIX& m)
{
    const int w = m.uWidth;
    const int h = m.uHeight;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const double u = double(x) / w;
            const double v = double(y) / h;
            double height = 0;
            if (u > 0.08 && u < 0.3 && v > 0.1 && v < 0.45) {
                height = 150;  // plateau
            }
            const double dx = (u - 0.62) / 0.22;
            const double dy = (v - 0.35) / 0.28;
            if (dx * dx + dy * dy < 1) {
                height = std::max(height, 255 * std::sqrt(1 - dx * dx - dy * dy));  // dome
            }
            if (v > 0.6 && v < 0.75) {
                height = std::max(height, 200 * u);  // ramp
            }
            if (v > 0.8 && v < 0.95 && int(u * 40) % 3 == 0) {
                height = 100;  // lettering-like bars
            }
            if (v > 0.2 && v < 0.3 && u > 0.55 && u < 0.7) {
                height *= 0.4;  // a cut into the dome
            }
            m.X[x].Y[y] = static_cast<BYTE>(height);
        }
    }
}

// A design state that owns its matrices; the strip is filled by FillRandomDots from a fixed seed.
struct Design {
    DATA_MATRIX depth;
    DATA_MATRIX strip;
    DATA_MATRIX undo;
    DRAW_STATE state;

    Design(UINT width, UINT height, UINT stripWidth, UINT stripHeight)
    {
        SetDrawStateStartValues(state, depth, strip, undo);
        depth.AllocMatrix(HWND{}, width, height);
        paintRelief(depth);
        strip.AllocMatrix(HWND{}, stripWidth, stripHeight);
        const CalendarClock previous = setCalendarClock([] { return std::uint32_t(1234); });
        FillRandomDots(HWND{}, state);
        setCalendarClock(previous);
    }
};

// Time per output pixel, shown in seconds with an SI prefix: "1.2n" is 1.2 ns a pixel.
inline void reportTimePerPixel(benchmark::State& state, double pixels)
{
    state.counters["time_per_px"] =
        benchmark::Counter(pixels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace bench
