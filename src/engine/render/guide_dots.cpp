#include "guide_dots.h"

#include "engine/render/palette.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr BYTE kBlackIndex = 0;

// A length at scale, never below one pixel, so the dots stay visible on the smallest output.
int scaled(int length, double scale)
{
    const double value = scale > 0 ? std::round(length * scale) : length;
    return static_cast<int>(std::clamp(value, 1.0, 30000.0));
}

// Whether a pixel dx, dy from a dot's centre lies within radius r. The half pixel added to r
// (r * r + r is (r + 1/2)^2 less a quarter) keeps small discs round instead of diamond-shaped.
bool within(long long dx, long long dy, long long r)
{
    return dx * dx + dy * dy <= r * r + r;
}

void setPixel(const PixelBlock& block, int x, int memoryRow, bool white)
{
    BYTE& byte = block.bits[static_cast<std::size_t>(memoryRow) * block.rowBytes +
                            static_cast<std::size_t>(x) / (block.bitsPerPixel == 4 ? 2u : 8u)];
    if (block.bitsPerPixel == 4) {
        const BYTE value = white ? kWhiteIndex : kBlackIndex;
        byte = x % 2 == 0 ? static_cast<BYTE>((byte & 0x0F) | value << 4)
                          : static_cast<BYTE>((byte & 0xF0) | value);
    } else {
        const auto mask = static_cast<BYTE>(0x80u >> (x % 8));
        byte = white ? static_cast<BYTE>(byte | mask) : static_cast<BYTE>(byte & ~mask);
    }
}

void drawDot(int centreX, const GuideDots& dots, const PixelBlock& block)
{
    const int R = dots.rimRadius;
    const int firstY = std::max(dots.centreY - R, block.top);
    const int lastY = std::min(dots.centreY + R, block.top + block.rows - 1);
    const int firstX = std::max(centreX - R, block.left);
    const int lastX = std::min(centreX + R, block.left + block.width - 1);
    for (int y = firstY; y <= lastY; ++y) {
        const int inBlock = y - block.top;
        const int memoryRow = block.bottomUp ? block.rows - 1 - inBlock : inBlock;
        const int dy = y - dots.centreY;
        for (int x = firstX; x <= lastX; ++x) {
            const int dx = x - centreX;
            if (within(dx, dy, dots.radius)) {
                setPixel(block, x - block.left, memoryRow, false);
            } else if (within(dx, dy, R)) {
                setPixel(block, x - block.left, memoryRow, true);
            }
        }
    }
}

} // namespace

GuideDots PlaceGuideDots(int width, int stripWidth, double scale)
{
    GuideDots dots;
    dots.radius = scaled(kGuideDotRadius, scale);
    dots.rimRadius = dots.radius + scaled(kGuideDotRim, scale);
    dots.centreY = 2 * dots.rimRadius;
    // Exactly one strip width apart, the pair centred on the picture's middle.
    dots.leftX = (width - stripWidth) / 2;
    dots.rightX = dots.leftX + stripWidth;
    return dots;
}

PixelBlock PictureRows(BYTE* bits, int bitsPerPixel, std::size_t rowBytes, bool bottomUp, int width,
                       int pictureHeight, int firstRow, int rowCount)
{
    PixelBlock block;
    block.bits = bits;
    block.bitsPerPixel = bitsPerPixel;
    block.rowBytes = rowBytes;
    block.bottomUp = bottomUp;
    block.width = width;
    block.rows = rowCount;
    block.top = bottomUp ? pictureHeight - firstRow - rowCount : firstRow;
    return block;
}

void DrawGuideDots(const GuideDots& dots, const PixelBlock& block)
{
    if (!block.bits || block.width < 1 || block.rows < 1) {
        return;
    }
    drawDot(dots.leftX, dots, block);
    drawDot(dots.rightX, dots, block);
}
