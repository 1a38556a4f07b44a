/*
 * Builds the header and colour table that describe an uncompressed 1-bit or 16-colour bitmap.
 */
#include "dib_info.h"

#include "engine/render/palette.h"

void FillDibInfo(DibInfo& info, UINT uWidth, UINT uHeight, UINT uBitsPerPix)
{
    info = DibInfo{};
    BITMAPINFOHEADER& header = info.bmiHeader;
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = uWidth;
    // A positive height declares the rows bottom-up, the last picture row first in memory.
    header.biHeight = uHeight;
    header.biPlanes = 1;
    header.biBitCount = uBitsPerPix;
    header.biCompression = 0;
    header.biSizeImage = dibRowBytes(uWidth, uBitsPerPix) * static_cast<std::uint32_t>(uHeight);
    header.biClrUsed = uBitsPerPix == 1 ? 2 : 16;
    if (uBitsPerPix == 1) {
        // Entry 0 is already black from the reset above, so only white is set.
        info.bmiColors[1] = RGBQUAD{255, 255, 255, 0};
        return;
    }
    for (int i = 0; i < 16; ++i) {
        info.bmiColors[i] = RGBQUAD{gcColorArray[3 * i], gcColorArray[3 * i + 1], gcColorArray[3 * i + 2], 0};
    }
}
