#pragma once
// The program's fixed 16-colour palette, the dithered grey ramp of the depth view, and the row
// rules of the device-independent bitmaps every view is built as.
#include "core/win16_types.h"

#include <cstdint>

// 16 entries of (blue, green, red). Indices 0..3 are the grey ramp of the depth view, 6 the grid.
extern const BYTE gcColorArray[48];

// Row n is the grey pattern of depth intensity n (0..18): entries 0..5 are the six pixels of a
// 2 x 3 dither cell (0, 1 the row first in DIB memory, i.e. lowest on screen; 2, 3 the row above;
// 4, 5 the highest), entry 6 the single grey used when a cell is drawn pixel by pixel.
constexpr int kIntensities = 19;
extern const std::int8_t gcPixels[kIntensities][7];

constexpr BYTE kGridColor = 6;
constexpr BYTE kGridByte = 0x66;  // both pixels of a 4-bit byte in the grid colour
constexpr BYTE kWhiteIndex = 3;

// Bytes of one row of a bottom-up DIB, extended to a multiple of 4.
constexpr std::uint32_t dibRowBytes(std::uint32_t width, std::uint32_t bitsPerPix)
{
    const std::uint32_t used = bitsPerPix == 1 ? width / 8 + (width % 8 != 0 ? 1 : 0) : width / 2 + width % 2;
    return (used + 3) & ~3u;
}

// Bytes of one row of a monochrome device bitmap: the pixel bytes, extended to an even count.
constexpr std::uint32_t deviceRowBytes(std::uint32_t width)
{
    const std::uint32_t used = width / 8 + (width % 8 != 0 ? 1 : 0);
    return used + (used % 2);
}

// The colour count the views and the generator fold strip values onto. A design file cannot carry
// a count outside 1..16, but the record can be set by anyone, and 0 would divide by zero while
// counts above 16 would spill into the neighbouring pixel of a 4-bit byte; both clamp into 1..16.
constexpr int usableColorCount(std::int16_t nNumColors)
{
    return nNumColors < 1 ? 1 : (nNumColors > 16 ? 16 : nNumColors);
}

// Palette index of a strip value as the strip view, the zoomed strip view and the 4-bit stereogram
// show it: the value modulo the colour count, and with two colours 1 shown as white.
constexpr BYTE stripPixel(BYTE value, int colorCount)
{
    const BYTE index = static_cast<BYTE>(value % colorCount);
    return colorCount == 2 ? static_cast<BYTE>(index * kWhiteIndex) : index;
}
