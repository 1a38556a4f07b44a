// The DIB calls: CreateDIBitmap, GetDIBits, SetDIBitsToDevice and StretchDIBits.
#include "dib.h"
#include "raster.h"

#include <algorithm>
#include <cstring>

using namespace platform::gdi;

namespace {

// The result points at pixels without owning them, so the surface must live until the transfer is
// done.
SourcePixels dibSource(const Canvas& canvas, const Surface& pixels)
{
    SourcePixels source;
    source.surface = &pixels;
    if (canvas.monochrome()) {
        source.conversion = SourcePixels::Conversion::ColorToMonoNearest;
    }
    return source;
}

// Whether a bitmap made for this DC is monochrome: a memory DC holding a monochrome bitmap or a
// monochrome device. A null DC stands for the display.
bool dcMakesMonochrome(HDC dc, bool* valid)
{
    *valid = true;
    if (!dc) {
        return false;
    }
    const DeviceContext* context = findDC(dc.value);
    if (context == nullptr) {
        *valid = false;
        return false;
    }
    // The selected bitmap decides, not the device: a fresh context from CreateCompatibleDC holds a
    // monochrome bitmap even when its device is a colour display.
    if (context->kind == DcKind::Memory) {
        return context->state.bitmapMonochrome;
    }
    return context->device.bitsPixel == 1;
}

// Picks the table entry with the smallest squared RGB distance. For a black and white table,
// 0x808080 is 3 * 128 * 128 = 49152 from black and 3 * 127 * 127 = 48387 from white, so it yields
// index 1. On a tie the lower index wins, and an empty table yields 0.
std::uint32_t nearestIndex(const std::vector<std::uint32_t>& colors, std::uint32_t pixel)
{
    std::uint32_t best = 0;
    // Negative means nothing measured yet, so the first entry is taken whatever its distance.
    long bestDistance = -1;
    for (std::uint32_t i = 0; i < colors.size(); ++i) {
        const long dr = static_cast<long>((colors[i] >> 16) & 0xFF) - static_cast<long>((pixel >> 16) & 0xFF);
        const long dg = static_cast<long>((colors[i] >> 8) & 0xFF) - static_cast<long>((pixel >> 8) & 0xFF);
        const long db = static_cast<long>(colors[i] & 0xFF) - static_cast<long>(pixel & 0xFF);
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits, const BITMAPINFO* info,
                       UINT usage)
{
    const std::optional<BITMAPINFOHEADER> checked = readDibHeader(header);
    bool validDc = false;
    const bool monochrome = dcMakesMonochrome(dc, &validDc);
    if (!checked || !validDc) {
        return HBITMAP();
    }
    // Supplies the state whose palette a DIB_PAL_COLORS table indexes; without a context there is
    // none to pass.
    const DeviceContext* context = dc ? findDC(dc.value) : nullptr;
    std::optional<DibView> dib;
    if (init & CBM_INIT) {
        // The colour table comes from info; its header must describe the same bits.
        const std::optional<BITMAPINFOHEADER> infoHeader = readDibHeader(info);
        if (!infoHeader || infoHeader->biBitCount != checked->biBitCount) {
            return HBITMAP();
        }
        const int rows = checked->biHeight < 0 ? -checked->biHeight : checked->biHeight;
        dib = viewDib(*infoHeader, info, bits, usage, context ? &context->state : nullptr, 0, rows);
        if (!dib) {
            return HBITMAP();
        }
        // Size, row order and stride come from header, while info supplied the colour table. The
        // stride has to be recomputed along with the width, or rows after the first would be read
        // from the wrong offset.
        dib->width = checked->biWidth;
        dib->height = rows;
        dib->topDown = checked->biHeight < 0;
        dib->rowBytes = platform::dibRowBytes(checked->biWidth, checked->biBitCount);
    }
    const int rows = checked->biHeight < 0 ? -checked->biHeight : checked->biHeight;
    // A colour bitmap made with its bits gets every pixel from them below.
    const WORD handle = createBitmapObject(checked->biWidth, rows, monochrome,
                                           dib && !monochrome ? BitmapFill::Overwritten : BitmapFill::Black);
    // Without CBM_INIT there is nothing to decode, and the bitmap is returned black as created.
    if (handle == 0 || !dib) {
        return HBITMAP(handle);
    }
    Surface& pixels = *findObjectAs<BitmapObject>(handle)->pixels;
    if (!monochrome) {
        // The colour path writes whole rows straight into the bitmap. It has to cover every pixel,
        // because the bitmap was created as Overwritten instead of being filled with black.
        const int count = std::min(dib->width, pixels.width);
        for (int y = 0; y < rows && y < pixels.height; ++y) {
            dib->decodeRow(y, count, &pixels.at(0, y));
        }
        return HBITMAP(handle);
    }
    // Each pixel becomes white or black by its own lightness. The colour goes through toColorRef
    // first because isLightColor takes a COLORREF, whose red and blue are in the opposite order to
    // a decoded pixel.
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < dib->width; ++x) {
            const std::uint32_t color = dib->pixel(x, y);
            pixels.at(x, y) = monochrome ? (isLightColor(platform::toColorRef(color)) ? 0x00FFFFFFu : 0u) : color;
        }
    }
    return HBITMAP(handle);
}

int GetDIBits(HDC dc, HBITMAP bitmap, UINT startScan, UINT scanCount, void* bits, BITMAPINFO* info, UINT usage)
{
    const BitmapObject* object = findObjectAs<BitmapObject>(bitmap.value);
    if (object == nullptr || info == nullptr || (dc && findDC(dc.value) == nullptr)) {
        return 0;
    }
    const Surface& pixels = *object->pixels;
    BITMAPINFOHEADER header{};
    // Copied out by bytes so that info may sit at any address. The full header size is read, so
    // the caller must provide that much even for a query.
    std::memcpy(&header, info, sizeof header);
    // A bit count of 0 makes this a query: the header is filled in and neither the colour table
    // nor bits is used. Colour bitmaps are described as 32 bits deep.
    if (header.biBitCount == 0) {
        // Only the description is asked for: the bitmap's own size and depth.
        header.biWidth = pixels.width;
        header.biHeight = pixels.height;
        header.biPlanes = 1;
        header.biBitCount = object->monochrome ? 1 : 32;
        header.biCompression = BI_RGB;
        header.biSizeImage = platform::dibRowBytes(header.biWidth, header.biBitCount) * static_cast<DWORD>(pixels.height);
        std::memcpy(info, &header, sizeof header);
        return pixels.height;
    }
    const std::optional<BITMAPINFOHEADER> checked = readDibHeader(info);
    if (!checked) {
        return 0;
    }
    // The image size is written back even when bits is null, so a caller can ask once for the
    // size, allocate, and call again for the rows.
    header.biSizeImage = platform::dibImageSize(*checked);
    std::memcpy(info, &header, sizeof header);
    if (bits == nullptr) {
        return pixels.height;
    }
    std::vector<std::uint32_t> colors;
    if (checked->biBitCount <= 8) {
        // Used only to read the colour table: zero rows are requested, and info merely fills the
        // place of the bits pointer. The caller must have put the table in info beforehand, since
        // pixels are matched to it and it is not written.
        std::optional<DibView> table = viewDib(*checked, info, info, usage, nullptr, 0, 0);
        if (!table || usage != DIB_RGB_COLORS) {
            return 0;
        }
        colors = table->colors;
    }
    const int height = checked->biHeight < 0 ? -checked->biHeight : checked->biHeight;
    const bool topDown = checked->biHeight < 0;
    const DWORD rowBytes = platform::dibRowBytes(checked->biWidth, checked->biBitCount);
    BYTE* out = static_cast<BYTE*>(bits);
    int copied = 0;
    for (UINT memoryRow = startScan; memoryRow < startScan + scanCount && memoryRow < static_cast<UINT>(height);
         ++memoryRow, ++copied) {
        BYTE* row = out + static_cast<std::size_t>(memoryRow - startScan) * rowBytes;
        // Clearing first is needed because the 1 and 4 bit cases OR their bits in. It also zeroes
        // the row padding and the pixels that lie outside the bitmap.
        std::memset(row, 0, rowBytes);
        // Bottom-up images store the last row first: at height 10, memory row 0 is picture row 9.
        // For top-down images the two numbers agree.
        const int y = topDown ? static_cast<int>(memoryRow) : height - 1 - static_cast<int>(memoryRow);
        for (int x = 0; x < checked->biWidth && x < pixels.width && y < pixels.height; ++x) {
            const std::uint32_t pixel = pixels.at(x, y) & 0x00FFFFFFu;
            switch (checked->biBitCount) {
            // The leftmost pixel takes the highest bit: x = 10 goes to byte 1, shifted left by 5.
            case 1: row[x >> 3] |= static_cast<BYTE>(nearestIndex(colors, pixel) << (7 - (x & 7))); break;
            // Even pixels take the high half of the byte: x = 5 goes to the low half of byte 2.
            case 4: row[x >> 1] |= static_cast<BYTE>(nearestIndex(colors, pixel) << ((x & 1) ? 0 : 4)); break;
            case 8: row[x] = static_cast<BYTE>(nearestIndex(colors, pixel)); break;
            default: {
                // Three or four bytes per pixel, stored blue, green, red. At 32 bits the fourth
                // byte keeps the 0 from the clearing above.
                const std::size_t step = checked->biBitCount / 8;
                BYTE* p = row + step * static_cast<std::size_t>(x);
                p[0] = static_cast<BYTE>(pixel);
                p[1] = static_cast<BYTE>(pixel >> 8);
                p[2] = static_cast<BYTE>(pixel >> 16);
                break;
            }
            }
        }
    }
    // Counts the rows written to bits, including those below the bitmap's last row, which stay
    // zero.
    return copied;
}

int SetDIBitsToDevice(HDC dc, int xDest, int yDest, int width, int height, int xSrc, int ySrc, UINT startScan,
                      UINT scanCount, const void* bits, const BITMAPINFO* info, UINT usage)
{
    int drawnRows = 0;
    // On a printer the call runs again with the page's own context, which is not a printer one and
    // so takes the normal path below. The row count travels out through drawnRows, since the
    // callback can only return a BOOL.
    if (std::optional<BOOL> printed = drawOnPrinterPage(dc, xDest, yDest, width, height, [&](HDC page) {
            drawnRows = SetDIBitsToDevice(page, xDest, yDest, width, height, xSrc, ySrc, startScan, scanCount, bits,
                                          info, usage);
            return static_cast<BOOL>(drawnRows > 0);
        })) {
        return *printed ? drawnRows : 0;
    }
    Canvas canvas(dc);
    const std::optional<BITMAPINFOHEADER> header = readDibHeader(info);
    if (!canvas || !header || width < 0 || height < 0) {
        return 0;
    }
    const int imageHeight = header->biHeight < 0 ? -header->biHeight : header->biHeight;
    // Also keeps the subtraction below positive, so at least one row remains available.
    if (startScan >= static_cast<UINT>(imageHeight)) {
        return 0;
    }
    // The last band may ask for more rows than are left: for height 100, start 90 and count 20,
    // only 10 are used.
    const int rows = std::min<int>(static_cast<int>(scanCount), imageHeight - static_cast<int>(startScan));
    const std::optional<DibView> dib =
        viewDib(*header, info, bits, usage, &canvas.state(), static_cast<int>(startScan), rows);
    if (!dib) {
        return 0;
    }
    // ySrc names the source rectangle's lower edge counted from the bottom (for bottom-up DIBs)
    // or its upper edge from the top (for top-down ones), as the classic call has it.
    const int sourceTop = Canvas::limited(dib->topDown ? ySrc : static_cast<long long>(imageHeight) - ySrc - height);
    const PixelRect target = canvas.deviceExtent(xDest, yDest, width, height).intersected(canvas.clip());
    // Taken from the unclipped destination origin, so clipping does not shift the picture: if the
    // clip hides the top 5 rows, drawing starts at source row sourceTop + 5.
    const int dx = canvas.deviceX(xDest);
    const int dy = canvas.deviceY(yDest);
    Surface& surface = canvas.surface();
    for (int y = target.top; y < target.bottom; ++y) {
        const long long sy = static_cast<long long>(sourceTop) + (y - dy);
        // Rows outside the image or outside the given band leave the destination as it is, which
        // lets a picture arrive in bands over several calls without one erasing another.
        if (sy < 0 || sy >= imageHeight || !dib->hasRow(static_cast<int>(sy))) {
            continue;
        }
        for (int x = target.left; x < target.right; ++x) {
            const long long sx = static_cast<long long>(xSrc) + (x - dx);
            if (sx < 0 || sx >= dib->width) {
                continue;
            }
            const std::uint32_t color = dib->pixel(static_cast<int>(sx), static_cast<int>(sy));
            surface.at(x, y) = canvas.monochrome() ? (isLightColor(platform::toColorRef(color)) ? 0x00FFFFFFu : 0u) : color;
        }
    }
    canvas.touch(target);
    // Reports the rows taken from bits, even if clipping left none of them visible.
    return rows;
}

int StretchDIBits(HDC dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop)
{
    if (std::optional<BOOL> printed = drawOnPrinterPage(dc, xDest, yDest, destWidth, destHeight, [&](HDC page) {
            return static_cast<BOOL>(StretchDIBits(page, xDest, yDest, destWidth, destHeight, xSrc, ySrc, srcWidth,
                                                   srcHeight, bits, info, usage, rop) > 0);
        })) {
        return *printed ? srcHeight : 0;
    }
    Canvas canvas(dc);
    const std::optional<BITMAPINFOHEADER> header = readDibHeader(info);
    if (!canvas || !header || destWidth < 0 || destHeight < 0 || srcWidth < 0 || srcHeight < 0) {
        return 0;
    }
    const int imageHeight = header->biHeight < 0 ? -header->biHeight : header->biHeight;
    // Views every row from 0, so bits must hold the whole image, unlike in SetDIBitsToDevice.
    const std::optional<DibView> dib = viewDib(*header, info, bits, usage, &canvas.state(), 0, imageHeight);
    if (!dib) {
        return 0;
    }
    const BYTE index = ropIndex(rop);
    std::uint32_t pattern = 0;
    // The brush is resolved only if the raster operation uses it. When it yields no pixel value,
    // nothing is drawn, yet the call still returns srcHeight.
    if (ropUsesPattern(index)) {
        const std::optional<std::uint32_t> brush = brushPixel(canvas, canvas.state().brushValue);
        if (!brush) {
            return srcHeight;
        }
        pattern = *brush;
    }
    if (srcWidth == 0 || srcHeight == 0) {
        return 0;
    }
    // Decoded in full so that transfer can read it like any other surface. It must stay in scope
    // until transfer returns, because source only points at it.
    const Surface pixels = decodeDib(*dib);
    const SourcePixels source = dibSource(canvas, pixels);
    // For bottom-up images ySrc counts from the bottom: with image height 100, ySrc 10 and
    // srcHeight 20, the top source row is 70.
    const int sourceTop = Canvas::limited(dib->topDown ? ySrc : static_cast<long long>(imageHeight) - ySrc - srcHeight);
    transfer(canvas, canvas.deviceExtent(xDest, yDest, destWidth, destHeight), &source, Canvas::limited(xSrc), sourceTop,
             srcWidth, srcHeight, index, pattern);
    return srcHeight;
}
