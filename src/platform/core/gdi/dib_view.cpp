/*
 * Checks device-independent bitmap headers and reads their pixels at 1, 4, 8, 24 or 32 bits as
 * 0x00RRGGBB values. readDibHeader validates a copy of the header, and viewDib relies on those
 * limits when it builds a DibView. The view copies the colour table but only borrows the pixel
 * memory, which must outlive it. Since a view may hold just a band of rows, hasRow has to be asked
 * before pixel or decodeRow touches a row, as decodeDib does.
 */
#include "dib.h"

#include <cstring>

namespace platform {

// Rows are padded to whole 32-bit units: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4
// units, so 16 bytes. A result of 0 means an unsupported width or depth, and readDibHeader uses it
// as its test for both.
DWORD dibRowBytes(LONG width, WORD bitCount)
{
    if (width <= 0 || width > 32767 ||
        (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32)) {
        return 0;
    }
    return static_cast<DWORD>((static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4);
}

DWORD dibImageSize(const BITMAPINFOHEADER& header)
{
    // Checking again here bounds the height, so the negation and the 32-bit product below cannot
    // overflow. A rejected header gives size 0.
    const std::optional<BITMAPINFOHEADER> checked = gdi::readDibHeader(&header);
    if (!checked) {
        return 0;
    }
    const LONG rows = checked->biHeight < 0 ? -checked->biHeight : checked->biHeight;
    return dibRowBytes(checked->biWidth, checked->biBitCount) * static_cast<DWORD>(rows);
}

namespace gdi {

std::optional<BITMAPINFOHEADER> readDibHeader(const void* header)
{
    if (header == nullptr) {
        return std::nullopt;
    }
    BITMAPINFOHEADER h{};
    // Copying lets the header sit at any alignment. The caller must supply a full
    // BITMAPINFOHEADER, because biSize is examined only afterwards.
    std::memcpy(&h, header, sizeof h);
    // Widened before negating, as the most negative height has no positive counterpart in its own
    // type.
    const long long rows = h.biHeight < 0 ? -static_cast<long long>(h.biHeight) : h.biHeight;
    // dibRowBytes limits the width before it is multiplied, and rows is already 64-bit. 8192 x
    // 8192 is exactly maxBitmapPixels and passes; one more column fails.
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biSize > 1024 || h.biPlanes != 1 || h.biCompression != BI_RGB ||
        dibRowBytes(h.biWidth, h.biBitCount) == 0 || rows < 1 || rows > 32767 ||
        h.biWidth * rows > maxBitmapPixels) {
        return std::nullopt;
    }
    // A palette depth cannot name more colours than its indexes reach, 16 at 4 bits. Zero passes
    // and means a full table in viewDib.
    if (h.biBitCount <= 8 && h.biClrUsed > (1u << h.biBitCount)) {
        return std::nullopt;
    }
    return h;
}

// Expects a header that readDibHeader accepted. firstRow and rowCount say which rows, in memory
// order, start at bits.
std::optional<DibView> viewDib(const BITMAPINFOHEADER& header, const void* info, const void* bits, UINT usage,
                               const DcState* state, int firstRow, int rowCount)
{
    if (bits == nullptr) {
        return std::nullopt;
    }
    DibView view;
    view.width = header.biWidth;
    view.topDown = header.biHeight < 0;
    view.height = view.topDown ? -header.biHeight : header.biHeight;
    view.bitCount = header.biBitCount;
    view.rowBytes = dibRowBytes(header.biWidth, header.biBitCount);
    view.bits = static_cast<const BYTE*>(bits);
    view.firstRow = firstRow;
    view.rowCount = rowCount;
    if (view.bitCount <= 8) {
        if (info == nullptr) {
            return std::nullopt;
        }
        const DWORD count = header.biClrUsed != 0 ? header.biClrUsed : (1u << view.bitCount);
        // The table follows the header's own stated size, so longer headers work too.
        const BYTE* table = static_cast<const BYTE*>(info) + header.biSize;
        if (usage == DIB_RGB_COLORS) {
            for (DWORD i = 0; i < count; ++i) {
                // Each entry is stored blue, green, red, unused: bytes 10 20 30 00 (hex) become
                // 0x302010.
                const BYTE* quad = table + 4 * i;
                view.colors.push_back((std::uint32_t{quad[2]} << 16) | (std::uint32_t{quad[1]} << 8) | quad[0]);
            }
        } else if (usage == DIB_PAL_COLORS && state != nullptr) {
            const PaletteObject* palette = findObjectAs<PaletteObject>(state->palette);
            if (palette == nullptr || palette->entries.empty()) {
                return std::nullopt;
            }
            for (DWORD i = 0; i < count; ++i) {
                // Here the table holds 16-bit indexes into the DC's palette instead of colours.
                // One out of range takes entry 0, which exists because an empty palette was
                // refused above.
                WORD index = 0;
                std::memcpy(&index, table + 2 * i, sizeof index);
                const PALETTEENTRY& e = palette->entries[index < palette->entries.size() ? index : 0];
                view.colors.push_back((std::uint32_t{e.peRed} << 16) | (std::uint32_t{e.peGreen} << 8) | e.peBlue);
            }
        } else {
            return std::nullopt;
        }
    }
    return view;
}

// y counts from the top of the picture, while a bottom-up image stores its last row first. With
// height 100, y = 0 is memory row 99, present if firstRow is 90 and rowCount 10.
bool DibView::hasRow(int y) const
{
    if (y < 0 || y >= height) {
        return false;
    }
    const int memoryRow = topDown ? y : height - 1 - y;
    return memoryRow >= firstRow && memoryRow < firstRow + rowCount;
}

// Checks no bounds: hasRow(y) must be true and x must lie within the width.
std::uint32_t DibView::pixel(int x, int y) const
{
    const int memoryRow = topDown ? y : height - 1 - y;
    const BYTE* row = bits + static_cast<std::size_t>(memoryRow - firstRow) * rowBytes;
    unsigned index = 0;
    switch (bitCount) {
    // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
    case 1: index = (row[x >> 3] >> (7 - (x & 7))) & 1u; break;
    case 4: index = (x & 1) ? (row[x >> 1] & 0x0Fu) : (row[x >> 1] >> 4); break;
    case 8: index = row[x]; break;
    case 24: {
        const BYTE* p = row + 3 * static_cast<std::size_t>(x);
        return (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
    }
    default: {
        const BYTE* p = row + 4 * static_cast<std::size_t>(x);
        return (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
    }
    }
    // An index beyond a short colour table takes the first entry rather than reading past it.
    return colors[index < colors.size() ? index : 0];
}

// Gives what pixel() gives for x from 0 to count - 1, but finds the row and the depth once per
// row. The row must be present, count must not exceed the width, and out needs room for count
// values.
void DibView::decodeRow(int y, int count, std::uint32_t* out) const
{
    const int memoryRow = topDown ? y : height - 1 - y;
    const BYTE* row = bits + static_cast<std::size_t>(memoryRow - firstRow) * rowBytes;
    const std::size_t tableSize = colors.size();
    // An index beyond a short colour table takes the first entry, as in pixel().
    const auto lookUp = [this, tableSize](unsigned index) { return colors[index < tableSize ? index : 0]; };
    switch (bitCount) {
    case 1:
        for (int x = 0; x < count; ++x) {
            out[x] = lookUp((row[x >> 3] >> (7 - (x & 7))) & 1u);
        }
        break;
    case 4: {
        // Views are 4-bit and big: each byte gives two pixels through a table of all 16 indexes.
        std::uint32_t table[16];
        for (unsigned index = 0; index < 16; ++index) {
            table[index] = lookUp(index);
        }
        // An odd count leaves one pixel over: for 5, two bytes give four pixels and the fifth is
        // the high half of byte 2.
        const int pairs = count / 2;
        for (int i = 0; i < pairs; ++i) {
            const BYTE both = row[i];
            out[2 * i] = table[both >> 4];
            out[2 * i + 1] = table[both & 0x0F];
        }
        if (count & 1) {
            out[count - 1] = table[row[pairs] >> 4];
        }
        break;
    }
    case 8:
        for (int x = 0; x < count; ++x) {
            out[x] = lookUp(row[x]);
        }
        break;
    default: {
        const std::size_t step = bitCount == 24 ? 3 : 4;
        for (int x = 0; x < count; ++x) {
            const BYTE* p = row + step * static_cast<std::size_t>(x);
            out[x] = (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
        }
        break;
    }
    }
}

Surface decodeDib(const DibView& dib)
{
    Surface pixels(dib.width, dib.height, 0);
    for (int y = 0; y < dib.height; ++y) {
        // Rows the view does not hold keep the value 0 the surface was created with.
        if (!dib.hasRow(y)) {
            continue;
        }
        for (int x = 0; x < dib.width; ++x) {
            pixels.at(x, y) = dib.pixel(x, y);
        }
    }
    return pixels;
}

}  // namespace gdi
}  // namespace platform
