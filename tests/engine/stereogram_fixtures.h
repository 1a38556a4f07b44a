#pragma once
// Designs, strips and a message recorder for the stereogram tests.
#include "core/message_box.h"
#include "engine/data/bit_map.h"
#include "engine/data/data_matrix.h"
#include "engine/data/draw_state.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace stereogram_test {

// A small deterministic generator, so every run builds the same designs.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : state_(seed) {}
    int next(int n)
    {
        state_ = state_ * 1664525u + 1013904223u;
        return int((state_ >> 8) % std::uint32_t(n));
    }

private:
    std::uint32_t state_;
};

inline void fillRandom(DATA_MATRIX& m, std::uint32_t seed, int values)
{
    Lcg lcg(seed);
    for (UINT x = 0; x < m.uWidth; ++x) {
        for (UINT y = 0; y < m.uHeight; ++y) {
            m.X[x].Y[y] = static_cast<BYTE>(lcg.next(values));
        }
    }
}

// Relief like a user paints it: a flat background with a raised plateau, a dome, a ramp and a
// pit of cut-outs, each scaled by `peak` (255 for a deep design, small for a shallow one).
inline void paintRelief(DATA_MATRIX& m, int peak, std::uint32_t seed)
{
    const int w = m.uWidth;
    const int h = m.uHeight;
    Lcg lcg(seed);
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            double v = 0;
            if (x > w / 10 && x < w / 3 && y > h / 8 && y < h / 2) {
                v = 0.8;  // plateau
            }
            const double dx = (x - 0.65 * w) / (0.2 * w + 1);
            const double dy = (y - 0.35 * h) / (0.25 * h + 1);
            const double r2 = dx * dx + dy * dy;
            if (r2 < 1) {
                v = std::max(v, std::sqrt(1 - r2));  // dome
            }
            if (y > 0.6 * h) {
                v = std::max(v, double(x) / w);  // ramp rising to the right
            }
            if (y > 0.8 * h && (x / 7) % 3 == 0) {
                v *= 0.3;  // cut-outs
            }
            m.X[x].Y[y] = static_cast<BYTE>(std::lround(v * peak));
        }
    }
    // A few sharp single-cell spikes.
    for (int i = 0; i < (w * h) / 500 + 1; ++i) {
        m.X[lcg.next(w)].Y[lcg.next(h)] = static_cast<BYTE>(lcg.next(peak + 1));
    }
}

// A design state holding its own depth matrix and strip.
struct Design {
    DATA_MATRIX depth;
    DATA_MATRIX strip;
    DATA_MATRIX undo;
    DRAW_STATE state;

    Design(UINT width, UINT height, UINT stripWidth, UINT stripHeight, int colours = 16)
    {
        SetDrawStateStartValues(state, depth, strip, undo);
        depth.AllocMatrix(HWND{}, width, height);
        depth.fill(0);
        strip.AllocMatrix(HWND{}, stripWidth, stripHeight);
        fillRandom(strip, 7 + stripWidth * 31 + stripHeight, colours);
        state.nNumColors = static_cast<std::int16_t>(colours);
    }
};

inline RECT rect(int left, int top, int right, int bottom)
{
    return RECT{std::int16_t(left), std::int16_t(top), std::int16_t(right), std::int16_t(bottom)};
}

inline RECT wholeDesign(const Design& d) { return rect(0, 0, int(d.depth.uWidth) - 1, int(d.depth.uHeight) - 1); }

// Records every message box while it lives.
class RecordedMessages {
public:
    RecordedMessages()
    {
        previous_ = platform::setMessageBoxSink([this](const platform::MessageBoxRequest& r) {
            seen.push_back(r);
            return IDOK;
        });
    }
    ~RecordedMessages() { platform::setMessageBoxSink(previous_); }
    RecordedMessages(const RecordedMessages&) = delete;
    RecordedMessages& operator=(const RecordedMessages&) = delete;

    std::vector<platform::MessageBoxRequest> seen;

private:
    platform::MessageBoxSink previous_;
};

}  // namespace stereogram_test
