/*
 * Unpacks packed pixel rows into one byte per pixel and writes such pictures as palette BMP or PNG
 * files. unpackRows delivers the rows top-down, the order both writers expect. The writers use 2
 * colours for 1 bit per pixel and 16 for any other depth, so their pixel values must stay below
 * that count.
 */
#include "image_io.h"

#include "core/gdi/records.h"
#include "engine/render/dib_info.h"
#include "engine/render/palette.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>

// rowBytes is passed in because stored rows may be padded beyond their pixels.
IndexedImage unpackRows(const BYTE* bits, int width, int height, int bitsPerPixel, bool bottomUp, std::size_t rowBytes)
{
    IndexedImage image{width, height, bitsPerPixel, std::vector<BYTE>(static_cast<std::size_t>(width) * height)};
    const int perByte = 8 / bitsPerPixel;
    const int mask = (1 << bitsPerPixel) - 1;
    for (int y = 0; y < height; ++y) {
        const BYTE* row = bits + static_cast<std::size_t>(bottomUp ? height - 1 - y : y) * rowBytes;
        BYTE* out = image.pixels.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel sits in the highest bits. With 4 bits, pixel 3 is in byte 1 with
            // shift 8 - 4 * 2 = 0, the low half.
            const int shift = 8 - bitsPerPixel * (x % perByte + 1);
            out[x] = static_cast<BYTE>(row[x / perByte] >> shift & mask);
        }
    }
    return image;
}

// Builds the complete file in memory, then writes it in one call.
std::optional<std::string> writeBmp(const std::string& path, const IndexedImage& image)
{
    DibInfo info;
    FillDibInfo(info, static_cast<UINT>(image.width), static_cast<UINT>(image.height),
                static_cast<UINT>(image.bitsPerPixel));
    const std::size_t colors = image.bitsPerPixel == 1 ? 2 : 16;
    const std::size_t tableBytes = colors * sizeof(RGBQUAD);
    const std::size_t rowBytes = dibRowBytes(static_cast<std::uint32_t>(image.width), static_cast<std::uint32_t>(image.bitsPerPixel));
    const std::size_t offset = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + tableBytes;

    // The zero fill matters: pixels are added with OR, and the padding at the row ends stays 0.
    std::vector<BYTE> file(offset + rowBytes * image.height, 0);
    BITMAPFILEHEADER header;
    header.bfType = 0x4D42;  // "BM"
    header.bfSize = static_cast<DWORD>(file.size());
    header.bfOffBits = static_cast<DWORD>(offset);
    std::memcpy(file.data(), &header, sizeof header);
    std::memcpy(file.data() + sizeof header, &info.bmiHeader, sizeof info.bmiHeader);
    std::memcpy(file.data() + sizeof header + sizeof info.bmiHeader, info.bmiColors, tableBytes);
    const int perByte = 8 / image.bitsPerPixel;
    for (int y = 0; y < image.height; ++y) {
        // BMP rows run bottom-up, so the top row of the picture is stored last.
        BYTE* row = file.data() + offset + static_cast<std::size_t>(image.height - 1 - y) * rowBytes;
        const BYTE* in = image.pixels.data() + static_cast<std::size_t>(y) * image.width;
        for (int x = 0; x < image.width; ++x) {
            // The value isn't masked, so one too large for the depth would spill into the pixel to
            // its left.
            row[x / perByte] |= static_cast<BYTE>(in[x] << (8 - image.bitsPerPixel * (x % perByte + 1)));
        }
    }
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) {
        return "Can't open write file: " + path;
    }
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    // The close comes first so that it happens even after a short write; it can also report
    // buffered data that failed to reach the disk.
    if (std::fclose(out) != 0 || !written) {
        return "Failed to write " + path;
    }
    return std::nullopt;
}

std::optional<std::string> writePng(const std::string& path, const IndexedImage& image)
{
    const int colors = image.bitsPerPixel == 1 ? 2 : 16;
    // An RGB colour map of 2 or 16 entries makes libpng write a 1- or 4-bit palette picture.
    png_byte colormap[16 * 3] = {};
    for (int i = 0; i < colors; ++i) {
        if (colors == 2) {
            std::memset(colormap + 3 * i, i == 0 ? 0 : 255, 3);
        } else {
            // The colour map wants red first, so each triple of gcColorArray is copied in reverse
            // order.
            colormap[3 * i] = gcColorArray[3 * i + 2];
            colormap[3 * i + 1] = gcColorArray[3 * i + 1];
            colormap[3 * i + 2] = gcColorArray[3 * i];
        }
    }
    png_image png;
    // libpng's simplified interface needs the structure zeroed and its version set before the
    // call.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB_COLORMAP;
    png.colormap_entries = static_cast<png_uint_32>(colors);
    // The row stride equals the width, as each pixel takes one byte here; libpng does the packing.
    if (!png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), image.width, colormap)) {
        std::string error = "Failed to write " + path + ": " + png.message;
        png_image_free(&png);
        return error;
    }
    return std::nullopt;
}
