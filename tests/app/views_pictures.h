#pragma once
// Pictures the view tests compare the screen with: palette colours as a window's pixels hold them,
// a 4-bit DIB decoded through the palette, the engine's own stereogram of a design, and a readable
// first difference between two pictures.
#include "core/gdi.h"
#include "core/surface.h"
#include "engine/data/draw_state.h"
#include "engine/render/palette.h"
#include "engine/render/stereogram.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace render_test {

inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kRed = 0xFF0000;

// The palette colour of an index, as 0x00RRGGBB.
inline std::uint32_t paletteColour(int index)
{
    return static_cast<std::uint32_t>(gcColorArray[3 * index + 2]) << 16 |
           static_cast<std::uint32_t>(gcColorArray[3 * index + 1]) << 8 | gcColorArray[3 * index];
}

// A 4-bit bottom-up DIB of width x height through the palette, top row first.
inline platform::Surface decodeDib(const BYTE* bits, int width, int height)
{
    platform::Surface surface(width, height);
    const std::size_t rowBytes = dibRowBytes(static_cast<std::uint32_t>(width), 4);
    for (int y = 0; y < height; ++y) {
        const BYTE* row = bits + static_cast<std::size_t>(height - 1 - y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            const BYTE pair = row[x / 2];
            surface.at(x, y) = paletteColour(x % 2 == 0 ? pair >> 4 : pair & 0x0F);
        }
    }
    return surface;
}

// The pixels of a device bitmap, or an empty picture for no bitmap.
inline platform::Surface bitmapPixels(HBITMAP bitmap)
{
    const platform::Surface* pixels = platform::bitmapSurface(bitmap);
    return pixels ? *pixels : platform::Surface{};
}

// The whole-design stereogram the engine makes for the state as it is, one strip every
// width / nNumStrips pixels.
inline platform::Surface engineStereogram(const DRAW_STATE& state)
{
    BIT_MAP expected;
    const DATA_MATRIX& design = *state.RelivoData;
    expected.AllocBM(HWND{}, design.uWidth, design.uHeight, 4);
    RECT whole;
    whole.right = static_cast<std::int16_t>(design.uWidth - 1);
    whole.bottom = static_cast<std::int16_t>(design.uHeight - 1);
    const auto stripWidth = static_cast<std::int16_t>(design.uWidth / static_cast<UINT>(state.nNumStrips));
    EXPECT_EQ(MakeThreeDim(HWND{}, expected, state, whole, stripWidth, 1), 1);
    return decodeDib(expected.lpBitdata, static_cast<int>(design.uWidth), static_cast<int>(design.uHeight));
}

// Where two pictures first differ, or "" when they are the same.
inline std::string firstDifference(const platform::Surface& shown, const platform::Surface& expected)
{
    if (shown.width != expected.width || shown.height != expected.height) {
        return "size " + std::to_string(shown.width) + "x" + std::to_string(shown.height) + " instead of " +
               std::to_string(expected.width) + "x" + std::to_string(expected.height);
    }
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            if (shown.at(x, y) != expected.at(x, y)) {
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    return "";
}

// The top-left width x height part of a picture (all of it when it is smaller).
inline platform::Surface topLeft(const platform::Surface& picture, int width, int height)
{
    platform::Surface part(std::min(width, picture.width), std::min(height, picture.height));
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            part.at(x, y) = picture.at(x, y);
        }
    }
    return part;
}

// "" when a window's client pixels show the picture from its top-left corner, as the screen
// window does before it is scrolled.
inline std::string showsFromCorner(const platform::Surface& client, const platform::Surface& picture)
{
    if (client.width == 0 || client.height == 0) {
        return "the window shows nothing";
    }
    return firstDifference(topLeft(client, picture.width, picture.height),
                           topLeft(picture, client.width, client.height));
}

} // namespace render_test
