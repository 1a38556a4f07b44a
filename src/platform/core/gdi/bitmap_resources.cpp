// LoadBitmap: a module's bitmap resource is the bytes of a BMP file, checked before any use.
#include "../resources.h"
#include "dib.h"

#include <cstring>

using namespace platform::gdi;

namespace {

// True for a 1-bit picture whose two colours are pure black or pure white: it becomes a
// monochrome bitmap, like the classic loader makes of such files.
bool isBlackAndWhite(const DibView& dib)
{
    if (dib.bitCount != 1) {
        return false;
    }
    for (std::uint32_t color : dib.colors) {
        if (color != 0 && color != 0x00FFFFFFu) {
            return false;
        }
    }
    return true;
}

}  // namespace

HBITMAP LoadBitmap(HINSTANCE module, LPCSTR name)
{
    if (name == nullptr) {
        return HBITMAP();
    }
    const std::span<const std::uint8_t> file = platform::findResource(module, platform::ResourceKind::Bitmap, name);
    if (file.size() < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)) {
        return HBITMAP();
    }
    BITMAPFILEHEADER fileHeader{};
    std::memcpy(&fileHeader, file.data(), sizeof fileHeader);
    const std::uint8_t* info = file.data() + sizeof(BITMAPFILEHEADER);
    const std::optional<BITMAPINFOHEADER> header = readDibHeader(info);
    if (fileHeader.bfType != 0x4D42 || !header || header->biBitCount == 32) {
        return HBITMAP();
    }
    const std::size_t tableEntries =
        header->biBitCount <= 8 ? (header->biClrUsed != 0 ? header->biClrUsed : (1u << header->biBitCount)) : 0;
    const std::size_t tableEnd = sizeof(BITMAPFILEHEADER) + header->biSize + 4 * tableEntries;
    const std::size_t imageSize = platform::dibImageSize(*header);
    if (tableEnd > file.size() || fileHeader.bfOffBits < tableEnd || fileHeader.bfOffBits > file.size() ||
        imageSize > file.size() - fileHeader.bfOffBits) {
        return HBITMAP();
    }
    const int rows = header->biHeight < 0 ? -header->biHeight : header->biHeight;
    std::optional<DibView> dib =
        viewDib(*header, info, file.data() + fileHeader.bfOffBits, DIB_RGB_COLORS, nullptr, 0, rows);
    if (!dib) {
        return HBITMAP();
    }
    const bool monochrome = isBlackAndWhite(*dib);
    const WORD handle = createBitmapObject(dib->width, dib->height, monochrome);
    if (handle == 0) {
        return HBITMAP();
    }
    *findObjectAs<BitmapObject>(handle)->pixels = decodeDib(*dib);
    return HBITMAP(handle);
}
