/*
 * Decodes the first image of a cursor file into top-down 32-bit pixels with a hot spot. The
 * directory entry leads to the bitmap header, whose fields fix where the palette, colour rows and
 * mask rows lie. Reader does not check bounds in its read methods, so readCursorFile tests each
 * region with has() before reading from it. A failed test gives an empty result, never a partly
 * filled cursor.
 */
#include "cursor_file.h"

#include <algorithm>

namespace platform::user {
namespace {

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool has(std::size_t offset, std::size_t count) const
    {
        // Subtracting, where offset + count could overflow, keeps the test right even for huge
        // offsets taken from the file.
        return offset <= bytes_.size() && count <= bytes_.size() - offset;
    }
    // Little-endian reads; the caller must have checked the range with has().
    std::uint32_t u16(std::size_t offset) const { return bytes_[offset] | (bytes_[offset + 1] << 8); }
    std::uint32_t u32(std::size_t offset) const { return u16(offset) | (u16(offset + 2) << 16); }
    std::uint8_t u8(std::size_t offset) const { return bytes_[offset]; }

private:
    std::span<const std::uint8_t> bytes_;
};

constexpr int kMaxSide = 256;

}  // namespace

std::optional<CursorInfo> readCursorFile(std::span<const std::uint8_t> bytes)
{
    const Reader in(bytes);
    // Six bytes of file header and one 16-byte directory entry must be present. Type 2 marks a
    // cursor, and the image count may not be zero.
    if (!in.has(0, 6 + 16) || in.u16(0) != 0 || in.u16(2) != 2 || in.u16(4) == 0) {
        return std::nullopt;
    }
    CursorInfo cursor;
    cursor.hotX = static_cast<int>(in.u16(6 + 4));
    cursor.hotY = static_cast<int>(in.u16(6 + 6));
    const std::size_t image = in.u32(6 + 12);
    if (!in.has(image, 40) || in.u32(image) < 40) {
        return std::nullopt;
    }
    const auto width = static_cast<std::int32_t>(in.u32(image + 4));
    const auto doubledHeight = static_cast<std::int32_t>(in.u32(image + 8));
    const int bits = static_cast<int>(in.u16(image + 14));
    // The stored height covers the colour rows and the mask rows together, so it must be even: 64
    // means a 32-pixel cursor. Limiting the sides here also keeps the size calculations below
    // small.
    if (width <= 0 || width > kMaxSide || doubledHeight <= 0 || doubledHeight > 2 * kMaxSide || doubledHeight % 2 ||
        (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) || in.u32(image + 16) != 0) {
        return std::nullopt;
    }
    const int height = doubledHeight / 2;
    // A colour count of zero means the full palette for the depth, such as 16 entries at 4 bits.
    std::size_t paletteSize = bits <= 8 ? (in.u32(image + 32) ? in.u32(image + 32) : (1u << bits)) : 0;
    if (paletteSize > 256) {
        return std::nullopt;
    }
    const std::size_t palette = image + in.u32(image);
    // Rows are padded to whole 32-bit words: 33 pixels at 1 bit take (33 + 31) / 32 = 2 words, or
    // 8 bytes.
    const std::size_t colourStride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    const std::size_t maskStride = ((static_cast<std::size_t>(width) + 31) / 32) * 4;
    const std::size_t colours = palette + paletteSize * 4;
    const std::size_t mask = colours + colourStride * static_cast<std::size_t>(height);
    // The colour rows lie between the palette and the mask, so these two checks cover them as
    // well.
    if (!in.has(palette, paletteSize * 4) || !in.has(mask, maskStride * static_cast<std::size_t>(height))) {
        return std::nullopt;
    }
    cursor.width = width;
    cursor.height = height;
    // A hot spot outside the image is pulled to its last column or row.
    cursor.hotX = std::min(cursor.hotX, width - 1);
    cursor.hotY = std::min(cursor.hotY, height - 1);
    cursor.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    for (int row = 0; row < height; ++row) {
        // Rows are stored bottom-up.
        const std::size_t colourRow = colours + colourStride * static_cast<std::size_t>(height - 1 - row);
        const std::size_t maskRow = mask + maskStride * static_cast<std::size_t>(height - 1 - row);
        for (int x = 0; x < width; ++x) {
            const auto ux = static_cast<std::size_t>(x);
            const bool transparent = (in.u8(maskRow + ux / 8) >> (7 - ux % 8)) & 1;
            std::uint32_t rgb = 0;
            if (bits <= 8) {
                const std::size_t bitOffset = ux * static_cast<std::size_t>(bits);
                const std::uint8_t byte = in.u8(colourRow + bitOffset / 8);
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 has bit offset 12,
                // so byte 1 is shifted by 8 - 4 - 4 = 0 and gives its low half. An index beyond a
                // short palette leaves the pixel black.
                const unsigned index = (byte >> (8 - bits - bitOffset % 8)) & ((1u << bits) - 1);
                if (index < paletteSize) {
                    const std::size_t entry = palette + index * 4;
                    rgb = (in.u8(entry + 2) << 16) | (in.u8(entry + 1) << 8) | in.u8(entry);
                }
            } else {
                const std::size_t entry = colourRow + ux * static_cast<std::size_t>(bits / 8);
                rgb = (in.u8(entry + 2) << 16) | (in.u8(entry + 1) << 8) | in.u8(entry);
            }
            // A transparent pixel with colour inverts the screen classically; it is shown black here.
            if (transparent && rgb == 0) {
                // The pixel keeps the zero it was given by assign(), which is fully transparent.
                continue;
            }
            cursor.pixels[static_cast<std::size_t>(row * width + x)] = 0xFF000000u | (transparent ? 0u : rgb);
        }
    }
    return cursor;
}

}  // namespace platform::user
