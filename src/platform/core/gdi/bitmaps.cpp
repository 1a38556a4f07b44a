// Device bitmaps: monochrome (one bit per pixel in their byte form) and colour (the display's
// 32 bits), their creation and their bits.
#include "device_context.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace platform::gdi {

namespace {

// The pixels of the last bitmap deleted while nothing else held them. The program replaces the
// view of a big design by a bitmap of the same size on every change of view; taking the old block
// spares the system clearing tens of megabytes of fresh pages and a fill that is overwritten.
// One block at most is kept, and it goes as soon as a bitmap of another size is made.
std::shared_ptr<Surface>& sparePixels()
{
    static std::shared_ptr<Surface> spare;
    return spare;
}

std::shared_ptr<Surface> newPixels(int width, int height, BitmapFill fill)
{
    std::shared_ptr<Surface> spare = std::move(sparePixels());
    if (spare && spare->width == width && spare->height == height) {
        if (fill == BitmapFill::Black) {
            std::fill(spare->pixels.begin(), spare->pixels.end(), 0u);
        }
        return spare;
    }
    spare.reset();
    return std::make_shared<Surface>(width, height, 0u);
}

}  // namespace

WORD createBitmapObject(int width, int height, bool monochrome, BitmapFill fill)
{
    if (width < 1 || height < 1 || width > 32767 || height > 32767 ||
        static_cast<long long>(width) * height > maxBitmapPixels) {
        return 0;
    }
    try {
        return addObject(BitmapObject{newPixels(width, height, fill), monochrome});
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

void keepSparePixels(std::shared_ptr<Surface> pixels)
{
    if (pixels && pixels.use_count() == 1) {
        sparePixels() = std::move(pixels);
    }
}

namespace {

// Bytes per row of a bitmap's bits: monochrome rows are padded to 16 bits, colour pixels take
// four bytes (blue, green, red, 0).
std::size_t bitmapRowBytes(const BitmapObject& bitmap)
{
    const int width = bitmap.pixels->width;
    return bitmap.monochrome ? static_cast<std::size_t>((width + 15) / 16 * 2) : static_cast<std::size_t>(width) * 4;
}

void writeBits(BitmapObject& bitmap, const BYTE* bits, std::size_t size)
{
    Surface& pixels = *bitmap.pixels;
    const std::size_t rowBytes = bitmapRowBytes(bitmap);
    for (int y = 0; y < pixels.height; ++y) {
        const std::size_t rowStart = static_cast<std::size_t>(y) * rowBytes;
        for (int x = 0; x < pixels.width; ++x) {
            if (bitmap.monochrome) {
                const std::size_t at = rowStart + static_cast<std::size_t>(x >> 3);
                if (at >= size) {
                    return;
                }
                pixels.at(x, y) = ((bits[at] >> (7 - (x & 7))) & 1) ? 0x00FFFFFFu : 0u;
            } else {
                const std::size_t at = rowStart + 4 * static_cast<std::size_t>(x);
                if (at + 3 > size) {
                    return;
                }
                pixels.at(x, y) = (std::uint32_t{bits[at + 2]} << 16) | (std::uint32_t{bits[at + 1]} << 8) | bits[at];
            }
        }
    }
}

}  // namespace
}  // namespace platform::gdi

using namespace platform::gdi;

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    const unsigned depth = static_cast<unsigned>(planes) * bitsPerPixel;
    if (depth != 1 && depth != 32) {
        return HBITMAP();
    }
    const WORD handle = createBitmapObject(width, height, depth == 1);
    if (handle != 0 && bits != nullptr) {
        BitmapObject& bitmap = *findObjectAs<BitmapObject>(handle);
        writeBits(bitmap, static_cast<const BYTE*>(bits), bitmapRowBytes(bitmap) * static_cast<std::size_t>(height));
    }
    return HBITMAP(handle);
}

HBITMAP CreateBitmapIndirect(const BITMAP* bitmap)
{
    if (bitmap == nullptr) {
        return HBITMAP();
    }
    return CreateBitmap(bitmap->bmWidth, bitmap->bmHeight, bitmap->bmPlanes, bitmap->bmBitsPixel, bitmap->bmBits);
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height)
{
    bool monochrome = false;
    if (dc) {
        const DeviceContext* context = findDC(dc.value);
        if (context == nullptr) {
            return HBITMAP();
        }
        monochrome = context->kind == DcKind::Memory ? context->state.bitmapMonochrome : context->device.bitsPixel == 1;
    }
    return HBITMAP(createBitmapObject(width, height, monochrome));
}

LONG GetBitmapBits(HBITMAP bitmap, LONG size, void* bits)
{
    const BitmapObject* object = findObjectAs<BitmapObject>(bitmap.value);
    if (object == nullptr || bits == nullptr || size <= 0) {
        return 0;
    }
    const platform::Surface& pixels = *object->pixels;
    const std::size_t rowBytes = bitmapRowBytes(*object);
    const std::size_t total = rowBytes * static_cast<std::size_t>(pixels.height);
    const std::size_t wanted = std::min(total, static_cast<std::size_t>(size));
    std::vector<BYTE> all(total, 0);
    for (int y = 0; y < pixels.height; ++y) {
        BYTE* row = all.data() + static_cast<std::size_t>(y) * rowBytes;
        for (int x = 0; x < pixels.width; ++x) {
            const std::uint32_t pixel = pixels.at(x, y);
            if (object->monochrome) {
                if (pixel & 0x00FFFFFFu) {
                    row[x >> 3] |= static_cast<BYTE>(0x80u >> (x & 7));
                }
            } else {
                BYTE* p = row + 4 * static_cast<std::size_t>(x);
                p[0] = static_cast<BYTE>(pixel);
                p[1] = static_cast<BYTE>(pixel >> 8);
                p[2] = static_cast<BYTE>(pixel >> 16);
            }
        }
    }
    std::memcpy(bits, all.data(), wanted);
    return static_cast<LONG>(wanted);
}

LONG SetBitmapBits(HBITMAP bitmap, DWORD size, const void* bits)
{
    BitmapObject* object = findObjectAs<BitmapObject>(bitmap.value);
    if (object == nullptr || bits == nullptr) {
        return 0;
    }
    const std::size_t total = bitmapRowBytes(*object) * static_cast<std::size_t>(object->pixels->height);
    const std::size_t used = std::min<std::size_t>(total, size);
    writeBits(*object, static_cast<const BYTE*>(bits), used);
    return static_cast<LONG>(used);
}

namespace platform {

const Surface* bitmapSurface(HBITMAP bitmap)
{
    const BitmapObject* object = findObjectAs<BitmapObject>(bitmap.value);
    return object ? object->pixels.get() : nullptr;
}

bool isMonochromeBitmap(HBITMAP bitmap)
{
    const BitmapObject* object = findObjectAs<BitmapObject>(bitmap.value);
    return object != nullptr && object->monochrome;
}

}  // namespace platform
