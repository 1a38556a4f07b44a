#pragma once
// Raster operations on pixel values and the one transfer loop every blit, stretch and DIB call
// goes through: nearest-pixel sampling, source conversion between monochrome and colour, clip.
#include "device_context.h"

namespace platform::gdi {

// The truth-table byte of a ternary raster operation (bits 16..23 of the classic code).
constexpr BYTE ropIndex(DWORD rop) { return static_cast<BYTE>((rop >> 16) & 0xFFu); }
constexpr bool ropUsesSource(BYTE rop) { return (((rop >> 2) ^ rop) & 0x33) != 0; }
constexpr bool ropUsesPattern(BYTE rop) { return (((rop >> 4) ^ rop) & 0x0F) != 0; }

// Applies the operation bit by bit: result bit = rop bit number (P << 2 | S << 1 | D).
std::uint32_t applyRop(BYTE rop, std::uint32_t pattern, std::uint32_t source, std::uint32_t dest);

// Source pixels and how they become destination pixels.
struct SourcePixels {
    enum class Conversion {
        None,            // same kind of pixels on both sides
        MonoToColor,     // black -> foreground, white -> background
        ColorToMono,     // the background colour -> white, everything else -> black
        ColorToMonoNearest,   // each colour to the nearer of black and white (DIB colours)
    };
    const Surface* surface = nullptr;
    Conversion conversion = Conversion::None;
    std::uint32_t foreground = 0;
    std::uint32_t background = 0x00FFFFFF;

    std::uint32_t convert(std::uint32_t pixel) const;
};

// The conversion between a source of the given kind and the canvas, following the classic
// rules with the destination's text and background colours and the source DC's background.
SourcePixels sourceFor(const Canvas& dest, const Surface& pixels, bool sourceMonochrome, COLORREF sourceBkColor);

// Fills dest (device pixels, before clipping) with rop over the sampled source rectangle;
// pixels whose source falls outside the source surface are left alone. source may be null for
// operations without a source. A source that is the destination's own surface is read from a
// copy, so overlapping copies come out right.
void transfer(Canvas& canvas, const PixelRect& dest, const SourcePixels* source, int srcX, int srcY, int srcWidth,
              int srcHeight, BYTE rop, std::uint32_t pattern);

// Fills a device rectangle (clipped) with one pixel value.
void fillPixels(Canvas& canvas, const PixelRect& rect, std::uint32_t pixel);

// The pattern pixel of the selected brush, or nothing for a hollow brush.
std::optional<std::uint32_t> brushPixel(const Canvas& canvas, const BrushObject& brush);

}  // namespace platform::gdi
