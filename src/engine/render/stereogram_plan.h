#pragma once
// What MakeThreeDim works out once per call, before any row is rendered: the row layout of the
// output buffer, the four scale factors, and index tables that replace every per-pixel float
// evaluation by a lookup. Each table holds exactly the truncated values the factors give.
#include "engine/data/data_matrix.h"
#include "engine/data/draw_state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace stereogram {

// The working line holds at most this many pixels, so no strip may be wider.
constexpr int kMaxStripWidth = 3000;
// No output row may be wider than this.
constexpr int kMaxOutputWidth = 30000;

struct RowLayout {
    int bitsPerPixel = 4;      // 1 or 4
    std::size_t rowBytes = 0;  // packed pixels plus the zero bytes that end the row
    bool bottomUp = true;      // output row Ho - 1 comes first in memory
};

// 4 bits: two pixels a byte, padded to 4 bytes. 1 bit as a DIB: padded to 4 bytes. 1 bit for a
// monochrome device bitmap: padded to an even count and stored top-down.
RowLayout rowLayoutFor(int width, int bitsPerPixel, bool isDib);

struct ScaleFactors {
    float fWidthMult = 1;   // output pixels per depth column
    float fHeightMult = 1;  // output rows per depth row
    float fStripXMult = 1;  // strip-line pixels per strip column
    float fStripYMult = 1;  // strip rows per depth row of the whole matrix
};

struct Plan {
    const DATA_MATRIX* depth = nullptr;
    const DATA_MATRIX* strip = nullptr;
    ALGORITHM algorithm = SMOOTH_BACK;
    int stripWidth = 1;  // S
    int outputWidth = 0;
    int outputHeight = 0;
    int top = 0;
    RowLayout layout;
    ScaleFactors factors;
    std::int32_t startPixel = 0;  // output position of the rectangle's first column
    // Every row walks positions 0 .. positions - 1: up to 90 million for a narrow rectangle at the
    // design's right edge drawn 30000 pixels wide, so positions are 32-bit throughout.
    std::int32_t positions = 0;

    // Depth columns 0 .. columnCount - 1 are the ones the positions reach; column c covers the
    // positions columnStart[c] .. columnStart[c + 1] - 1 (none when the output is scaled down).
    int columnCount = 0;
    std::unique_ptr<std::int32_t[]> columnStart;
    // Strip column of every strip-line pixel j < S.
    std::unique_ptr<std::uint16_t[]> stripColumn;
    // Pixel value of a strip cell: the cell modulo the colour count, white for colour 1 of two.
    std::array<BYTE, 256> pixelOfCell{};
    // nNormalizedDepth of every height.
    std::array<std::uint16_t, 256> depthOfHeight{};

    int depthRowOf(int outputRow) const;
    int stripRowOf(int outputRow) const;
};

struct PlanRequest {
    const DATA_MATRIX* depth = nullptr;
    const DATA_MATRIX* strip = nullptr;
    int numColors = 16;
    ALGORITHM algorithm = SMOOTH_BACK;
    RECT rect{};
    int stripWidth = 1;
    int outputWidth = 0;
    int outputHeight = 0;
    int bitsPerPixel = 4;
    bool isDib = true;
};

// Fills the plan for a request that passed the generator's checks. False when memory is short.
bool buildPlan(const PlanRequest& request, Plan& plan);

}  // namespace stereogram
