#pragma once
// The bitmap-info block every view and printed band is described by: a 40-byte header and a
// 16-entry colour table, 104 bytes in all, laid out as device-independent bitmaps store it.
#include "core/win16_types.h"

#include <cstdint>

struct DibRgbQuad {
    BYTE rgbBlue = 0;
    BYTE rgbGreen = 0;
    BYTE rgbRed = 0;
    BYTE rgbReserved = 0;
};

struct DibInfoHeader {
    std::uint32_t biSize = 0;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;
    std::uint16_t biPlanes = 0;
    std::uint16_t biBitCount = 0;
    std::uint32_t biCompression = 0;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;
};

struct DibInfo {
    DibInfoHeader bmiHeader;
    DibRgbQuad bmiColors[16];
};
static_assert(sizeof(DibInfoHeader) == 40);
static_assert(sizeof(DibInfo) == 104);

// Fills the block for a bitmap of this size and depth (1 or 4 bits): the header, then black and
// white for 1 bit or the 16 palette colours otherwise. Entries a 1-bit table does not use are 0.
void FillDibInfo(DibInfo& info, UINT uWidth, UINT uHeight, UINT uBitsPerPix);
