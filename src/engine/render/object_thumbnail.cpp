#include "object_thumbnail.h"

#include "engine/render/palette.h"
#include "engine/render/two_dim_view.h"

#include <cstring>

namespace {

constexpr BYTE kFrameColor = 0;

// Sets the 4-bit pixel (x, y), y counted from the top, of a bottom-up picture.
void setPixel(BIT_MAP& bits, UINT x, UINT y, BYTE color)
{
    const std::uint32_t rowBytes = dibRowBytes(bits.uWidth, 4);
    BYTE& pair = bits.lpBitdata[(bits.uHeight - 1 - y) * rowBytes + x / 2];
    pair = (x % 2 == 0) ? static_cast<BYTE>((pair & 0x0F) | (color << 4)) : static_cast<BYTE>((pair & 0xF0) | color);
}

void setByte(BIT_MAP& bits, UINT x, UINT y, BYTE pair)
{
    const std::uint32_t rowBytes = dibRowBytes(bits.uWidth, 4);
    bits.lpBitdata[(bits.uHeight - 1 - y) * rowBytes + x / 2] = pair;
}

void drawFrame(BIT_MAP& bits)
{
    for (UINT y = 0; y < kThumbnailSide; ++y) {
        for (UINT x = 0; x < kThumbnailSide; ++x) {
            const bool edge = x == 0 || y == 0 || x == kThumbnailSide - 1 || y == kThumbnailSide - 1;
            setPixel(bits, x, y, edge ? kFrameColor : kWhiteIndex);
        }
    }
}

// A strip cell is a palette index; anything beyond the palette (the transparent value of a pasted
// depth shape among them) shows as the background.
void drawStripContent(BIT_MAP& bits, const DATA_MATRIX& content)
{
    for (UINT y = 0; y < kThumbnailContent; ++y) {
        for (UINT x = 0; x < kThumbnailContent; ++x) {
            const BYTE value = content.X[x].Y[y];
            setPixel(bits, kThumbnailMargin + x, kThumbnailMargin + y, value < 16 ? value : kWhiteIndex);
        }
    }
}

// Heights become the depth view's grey dither, two columns and three rows at a time from the
// bottom of the square; a group reaching above the square takes height 0 for the missing rows.
void drawDepthContent(BIT_MAP& bits, const DATA_MATRIX& content)
{
    std::int8_t intensities[kColorMapEntries];
    FillIntensityMap(intensities, 0, 255);
    const auto cell = [&content](UINT x, int y) -> BYTE { return y < 0 ? 0 : content.X[x].Y[y]; };
    for (UINT x = 0; x < kThumbnailContent; x += 2) {
        for (int y = static_cast<int>(kThumbnailContent) - 1; y >= 0; y -= 3) {
            const TwoDimBytes block = depthBlockBytes(intensities, cell(x, y), cell(x + 1, y), cell(x, y - 1),
                                                      cell(x + 1, y - 1), cell(x, y - 2), cell(x + 1, y - 2));
            const UINT px = kThumbnailMargin + x;
            const UINT py = kThumbnailMargin + static_cast<UINT>(y);
            setByte(bits, px, py, block.top);
            if (y >= 1) {
                setByte(bits, px, py - 1, block.middle);
            }
            if (y >= 2) {
                setByte(bits, px, py - 2, block.bottom);
            }
        }
    }
}

} // namespace

int SampleObjectThumbnail(HWND hWnd, const DATA_MATRIX& object, BOOL bStripObject, DATA_MATRIX& content)
{
    if (!content.AllocMatrix(hWnd, kThumbnailContent, kThumbnailContent)) {
        return 0;
    }
    const BYTE background = bStripObject ? kWhiteIndex : 0;
    if (object.uWidth == 0 || object.uHeight == 0) {
        content.fill(background);
        return 1;
    }
    const auto side = static_cast<float>(kThumbnailContent);
    const auto width = static_cast<float>(object.uWidth);
    const auto height = static_cast<float>(object.uHeight);
    // One scale for both directions, so the object keeps its proportions; the shorter direction
    // is centred with a margin of background.
    float f = width / side;
    int m = 0;
    int n = 0;
    if (height / side > f) {
        f = height / side;
        m = static_cast<int>((side * f - width) / (2 * f));
    } else {
        n = static_cast<int>((side * f - height) / (2 * f));
    }
    for (int x = 0; x < static_cast<int>(kThumbnailContent); ++x) {
        for (int y = 0; y < static_cast<int>(kThumbnailContent); ++y) {
            BYTE value = background;
            if (x >= m && y >= n) {
                const auto sx = static_cast<UINT>(static_cast<float>(x - m) * f);
                const auto sy = static_cast<UINT>(static_cast<float>(y - n) * f);
                if (sx < object.uWidth && sy < object.uHeight) {
                    value = object.X[sx].Y[sy];
                }
            }
            content.X[x].Y[y] = value;
        }
    }
    return 1;
}

int BuildObjectThumbnail(HWND hWnd, const DATA_MATRIX& object, BOOL bStripObject, BIT_MAP& bits)
{
    DATA_MATRIX content;
    if (!SampleObjectThumbnail(hWnd, object, bStripObject, content) ||
        !bits.AllocBM(hWnd, kThumbnailSide, kThumbnailSide, 4)) {
        return 0;
    }
    std::memset(bits.lpBitdata, 0, dibRowBytes(kThumbnailSide, 4) * kThumbnailSide);
    drawFrame(bits);
    if (bStripObject) {
        drawStripContent(bits, content);
    } else {
        drawDepthContent(bits, content);
    }
    return 1;
}
