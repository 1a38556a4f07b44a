#pragma once
// The bitmap-info block every view and printed band is described by: the 40-byte header and a
// 16-entry colour table, 104 bytes in all, as device-independent bitmaps store it.
#include "core/gdi/records.h"

struct DibInfo {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[16];
};
static_assert(sizeof(DibInfo) == 104);

// Fills the block for a bitmap of this size and depth (1 or 4 bits): the header, then black and
// white for 1 bit or the 16 palette colours otherwise. Entries a 1-bit table does not use are 0.
void FillDibInfo(DibInfo& info, UINT uWidth, UINT uHeight, UINT uBitsPerPix);
