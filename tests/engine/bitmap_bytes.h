/*
 * Turns a small picture description into the bytes of a BMP file and lets a test damage the
 * result. A caller sets the fields, file() lays out headers, colour table and rows from them, and
 * pokeLittle then overwrites a field at its byte offset. Nothing is validated on the way, so
 * contradictory values reach the reader as given.
 */
#pragma once
// Builds BMP files byte by byte for reader tests, so that each test can break exactly one field.
#include "core/win16_types.h"

#include <cstdint>
#include <string>
#include <vector>

struct BitmapBytes {
    std::int32_t width = 3;
    std::int32_t height = 2;
    std::uint16_t bits = 4;
    std::uint32_t colorsUsed = 0;
    std::uint32_t compression = 0;
    // Colours as 0xRRGGBB, one per table entry.
    std::vector<std::uint32_t> colors;
    // Pixels top-down: palette indices, or 0xRRGGBB for 24 bits.
    std::vector<std::uint32_t> pixels;

    // Rows are rounded up to whole 32-bit words: 3 pixels of 4 bits give (12 + 31) / 32 * 4 = 4
    // bytes, 3 pixels of 24 bits give 12.
    std::size_t rowBytes() const { return (static_cast<std::size_t>(width) * bits + 31) / 32 * 4; }
    std::size_t tableEntries() const
    {
        if (bits > 8) {
            return colors.size();
        }
        // A count of 0 stands for the full table, 16 entries at 4 bits. A count beyond the depth
        // is kept, so 300 at 1 bit writes 300 entries.
        return colorsUsed != 0 ? colorsUsed : (1u << bits);
    }

    // The whole file: headers, table, rows bottom-up.
    std::vector<BYTE> file() const
    {
        std::vector<BYTE> out;
        const auto put = [&out](std::uint64_t value, int bytes) {
            for (int i = 0; i < bytes; ++i) {
                out.push_back(static_cast<BYTE>(value >> (8 * i)));
            }
        };
        const std::size_t table = 4 * tableEntries();
        const std::size_t offBits = 14 + 40 + table;
        const std::size_t image = rowBytes() * static_cast<std::size_t>(height > 0 ? height : 0);
        put(0x4D42, 2);
        put(offBits + image, 4);
        put(0, 4);
        put(offBits, 4);
        put(40, 4);
        put(static_cast<std::uint32_t>(width), 4);
        put(static_cast<std::uint32_t>(height), 4);
        put(1, 2);
        put(bits, 2);
        put(compression, 4);
        put(image, 4);
        put(2835, 4);
        put(2835, 4);
        put(colorsUsed, 4);
        put(0, 4);
        for (std::size_t i = 0; i < tableEntries(); ++i) {
            // Entries without a colour are written as black, so the table fills the length already
            // counted in offBits.
            const std::uint32_t c = i < colors.size() ? colors[i] : 0;
            put(c & 0xFF, 1);
            put(c >> 8 & 0xFF, 1);
            put(c >> 16 & 0xFF, 1);
            put(0, 1);
        }
        for (std::int32_t y = height - 1; y >= 0; --y) {
            // Starting from zeros supplies the padding bytes and lets the packed depths OR their
            // pixels in.
            std::vector<BYTE> row(rowBytes(), 0);
            for (std::int32_t x = 0; x < width; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * width + x;
                const std::uint32_t p = at < pixels.size() ? pixels[at] : 0;
                switch (bits) {
                // The leftmost pixel takes the highest bits, so at 1 bit pixel 8 lands in the top
                // bit of byte 1.
                case 1: row[x / 8] |= static_cast<BYTE>((p & 1) << (7 - x % 8)); break;
                case 4: row[x / 2] |= static_cast<BYTE>((p & 15) << (x % 2 ? 0 : 4)); break;
                case 8: row[x] = static_cast<BYTE>(p); break;
                case 24:
                    row[3 * x] = static_cast<BYTE>(p);
                    row[3 * x + 1] = static_cast<BYTE>(p >> 8);
                    row[3 * x + 2] = static_cast<BYTE>(p >> 16);
                    break;
                default: break;
                }
            }
            out.insert(out.end(), row.begin(), row.end());
        }
        return out;
    }
};

// Overwrites a little-endian field of a built file.
inline void pokeLittle(std::vector<BYTE>& file, std::size_t at, std::uint64_t value, int bytes)
{
    // The field must lie wholly inside the file, since the vector is not grown.
    for (int i = 0; i < bytes; ++i) {
        file[at + i] = static_cast<BYTE>(value >> (8 * i));
    }
}
