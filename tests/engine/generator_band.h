#pragma once
// The pixels the stereogram generator makes for one printed band, as 0xRRGGBB rows top-down: what
// the printing tests compare the printed page (or the PDF's images) against.
#include "engine/data/draw_state.h"
#include "engine/render/palette.h"
#include "engine/render/stereogram.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

inline std::vector<std::uint32_t> generatorBand(const DRAW_STATE& state, UINT width, UINT rows, int colors,
                                                RECT rect, std::int16_t strip)
{
    BIT_MAP bm;
    const UINT bits = colors == 2 ? 1 : 4;
    EXPECT_EQ(bm.AllocBM(HWND{}, width, rows, bits), 1);
    EXPECT_EQ(MakeThreeDim(HWND{}, bm, state, rect, strip, bits == 1 ? 0 : 1), 1);
    std::vector<std::uint32_t> pixels;
    for (UINT y = 0; y < rows; ++y) {
        for (UINT x = 0; x < width; ++x) {
            if (bits == 1) {
                const BYTE* row = bm.lpBitdata + y * deviceRowBytes(width);
                pixels.push_back((row[x / 8] & (0x80 >> (x % 8))) ? 0xFFFFFFu : 0u);
            } else {
                const BYTE* row = bm.lpBitdata + (rows - 1 - y) * dibRowBytes(width, 4);
                const int index = (x % 2) ? row[x / 2] & 0x0F : row[x / 2] >> 4;
                const BYTE* bgr = &gcColorArray[index * 3];
                pixels.push_back((std::uint32_t{bgr[2]} << 16) | (std::uint32_t{bgr[1]} << 8) | bgr[0]);
            }
        }
    }
    return pixels;
}
