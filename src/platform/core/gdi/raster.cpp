/*
 * Combines pattern, source and destination pixels and writes the result into a canvas, limited to
 * its clip. sourceFor decides how source pixels must be converted for the destination, and
 * transfer applies that conversion before applyRop. Plain copies and ORs of equal size skip both
 * and go through copyRows. transfer and fillPixels report the clipped rectangle with touch once
 * the pixels are written, and report nothing if the clip leaves no area.
 */
#include "raster.h"

#include <algorithm>

namespace platform::gdi {

// The rop byte is a truth table: bit number 4 * pattern + 2 * source + dest holds the result for
// that combination of input bits. The named cases are shortcuts that must agree with the loop
// below.
std::uint32_t applyRop(BYTE rop, std::uint32_t pattern, std::uint32_t source, std::uint32_t dest)
{
    std::uint32_t result = 0;
    switch (rop) {
    case 0x00: result = 0; break;
    case 0xFF: result = 0xFFFFFFFFu; break;
    case 0xCC: result = source; break;
    case 0xEE: result = source | dest; break;
    case 0x88: result = source & dest; break;
    case 0x66: result = source ^ dest; break;
    case 0x33: result = ~source; break;
    case 0x55: result = ~dest; break;
    case 0xF0: result = pattern; break;
    case 0x5A: result = pattern ^ dest; break;
    default:
        // Each set bit adds one combination. 0xC0 has bits 6 and 7 set, so it gives pattern &
        // source whatever the destination holds.
        for (int bit = 0; bit < 8; ++bit) {
            if ((rop >> bit) & 1) {
                result |= ((bit & 4) ? pattern : ~pattern) & ((bit & 2) ? source : ~source) & ((bit & 1) ? dest : ~dest);
            }
        }
        break;
    }
    // The inversions also set the top byte, which is cleared here to keep pixels in 0x00RRGGBB
    // form.
    return result & 0x00FFFFFFu;
}

// Going to colour, black takes the foreground and anything else the background. Going to
// monochrome, only an exact match with background becomes white, so the pixel must arrive with its
// top byte cleared, as transfer does.
std::uint32_t SourcePixels::convert(std::uint32_t pixel) const
{
    switch (conversion) {
    case Conversion::None: return pixel;
    case Conversion::MonoToColor: return pixel == 0 ? foreground : background;
    case Conversion::ColorToMono: return pixel == background ? 0x00FFFFFFu : 0u;
    case Conversion::ColorToMonoNearest: return isLightColor(toColorRef(pixel)) ? 0x00FFFFFFu : 0u;
    }
    return pixel;
}

// Keeps a pointer to the surface, which must outlive the result. Neither branch runs when both
// sides are monochrome or both are colour.
SourcePixels sourceFor(const Canvas& dest, const Surface& pixels, bool sourceMonochrome, COLORREF sourceBkColor)
{
    SourcePixels source;
    source.surface = &pixels;
    if (sourceMonochrome && !dest.monochrome()) {
        source.conversion = SourcePixels::Conversion::MonoToColor;
        source.foreground = dest.pixelFor(dest.state().textColor);
        source.background = dest.pixelFor(dest.state().bkColor);
    } else if (!sourceMonochrome && dest.monochrome()) {
        source.conversion = SourcePixels::Conversion::ColorToMono;
        // For this direction the background comes from the caller, not from the destination's
        // state.
        source.background = toPixel(sourceBkColor) & 0x00FFFFFFu;
    }
    return source;
}

namespace {

// The transfers a screen repaint and a dragged picture make, a row at a time: the source copied
// (SRCCOPY) or ORed onto the destination (SRCPAINT), same size, no colour conversion. The result is
// exactly what applyRop gives pixel by pixel. (dx, dy) is the source position minus the
// destination position; destination pixels whose source lies outside the source are left alone.
void copyRows(Surface& target, const PixelRect& visible, const Surface& from, int dx, int dy, bool orWithDest)
{
    // Trims the columns so that x + dx stays inside the source. With dx = -10 and a source 50
    // wide, only destination columns 10 to 59 remain.
    const int left = std::max(visible.left, -dx);
    const int right = std::min(visible.right, from.width - dx);
    if (left >= right) {
        return;
    }
    for (int y = visible.top; y < visible.bottom; ++y) {
        const int sy = y + dy;
        if (sy < 0 || sy >= from.height) {
            continue;
        }
        const std::uint32_t* src =
            from.pixels.data() + static_cast<std::size_t>(sy) * from.width + (left + dx);
        std::uint32_t* dst = &target.at(left, y);
        const int count = right - left;
        if (orWithDest) {
            for (int i = 0; i < count; ++i) {
                dst[i] = (src[i] | dst[i]) & 0x00FFFFFFu;
            }
        } else {
            for (int i = 0; i < count; ++i) {
                dst[i] = src[i] & 0x00FFFFFFu;
            }
        }
    }
}

} // namespace

// Stretches the source rectangle over dest. A null source is allowed: source bits then count as 0,
// which suits operations on pattern and destination alone.
void transfer(Canvas& canvas, const PixelRect& dest, const SourcePixels* source, int srcX, int srcY, int srcWidth,
              int srcHeight, BYTE rop, std::uint32_t pattern)
{
    const PixelRect visible = dest.intersected(canvas.clip());
    if (visible.empty()) {
        return;
    }
    Surface& target = canvas.surface();
    SourcePixels reading;
    Surface copy;
    if (source != nullptr) {
        reading = *source;
        // When a surface is drawn onto itself, writing could change pixels that are still to be
        // read, so reading goes through a full copy.
        if (source->surface == &target) {
            copy = target;
            reading.surface = &copy;
        }
    }
    const Surface* from = reading.surface;
    const bool sameSize = srcWidth == dest.width() && srcHeight == dest.height();
    if (from != nullptr && sameSize && reading.conversion == SourcePixels::Conversion::None &&
        (rop == 0xCC || rop == 0xEE)) {
        // Offsets are taken from the unclipped dest, so clipping the left or top edge does not
        // shift the picture.
        copyRows(target, visible, *from, srcX - dest.left, srcY - dest.top, rop == 0xEE);
        canvas.touch(visible);
        return;
    }
    for (int y = visible.top; y < visible.bottom; ++y) {
        int sy = 0;
        if (from != nullptr) {
            const long long row = y - dest.top;
            // Stretching picks the nearest earlier row: 2 source rows over 4 give 0, 0, 1, 1, and
            // 4 over 2 give 0, 2. The division cannot be by zero, since a visible area needs a
            // nonempty dest. The 64-bit type keeps the product from overflowing.
            const long long sourceRow = srcY + (sameSize ? row : row * srcHeight / dest.height());
            if (sourceRow < 0 || sourceRow >= from->height) {
                continue;
            }
            sy = static_cast<int>(sourceRow);
        }
        for (int x = visible.left; x < visible.right; ++x) {
            std::uint32_t sourcePixel = 0;
            if (from != nullptr) {
                const long long column = x - dest.left;
                const long long sx = srcX + (sameSize ? column : column * srcWidth / dest.width());
                // Positions outside the source leave the destination pixel as it was.
                if (sx < 0 || sx >= from->width) {
                    continue;
                }
                sourcePixel = reading.convert(from->at(static_cast<int>(sx), sy) & 0x00FFFFFFu);
            }
            std::uint32_t& pixel = target.at(x, y);
            pixel = applyRop(rop, pattern, sourcePixel, pixel & 0x00FFFFFFu);
        }
    }
    canvas.touch(visible);
}

// Stores the pixel value as given, without a raster operation or conversion, so it must already
// suit the canvas, as the result of brushPixel does.
void fillPixels(Canvas& canvas, const PixelRect& rect, std::uint32_t pixel)
{
    const PixelRect visible = rect.intersected(canvas.clip());
    if (visible.empty()) {
        return;
    }
    Surface& target = canvas.surface();
    for (int y = visible.top; y < visible.bottom; ++y) {
        std::fill_n(&target.at(visible.left, y), visible.width(), pixel);
    }
    canvas.touch(visible);
}

// No value means a hollow brush, for which there is nothing to fill.
std::optional<std::uint32_t> brushPixel(const Canvas& canvas, const BrushObject& brush)
{
    if (brush.hollow) {
        return std::nullopt;
    }
    return canvas.pixelFor(brush.color);
}

}  // namespace platform::gdi
