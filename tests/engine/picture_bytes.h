/*
 * Turns plain sample values into complete picture files held in memory. For PNG, the sample list
 * is first converted into the byte rows libpng expects, packed or split by bit depth, and libpng's
 * output is collected in a vector. For JPEG, 8-bit rows go straight to libjpeg, which fills a
 * buffer of its own that is copied out at the end. Text formats need no library, only their
 * characters as bytes.
 */
#pragma once
// Builds small PNG and JPEG files in memory for the picture reader's tests, through libpng and
// libjpeg themselves, so each fixture is exactly the picture the test states.
#include "core/win16_types.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <png.h>
#include <vector>

struct PngBytes {
    int width = 1;
    int height = 1;
    int colorType = PNG_COLOR_TYPE_GRAY;
    int bitDepth = 8;
    // Samples in file order, rows top-down (palette indices for palette pictures); 16-bit ones as
    // values, written big-endian as PNG stores them; below 8 bits, one value per pixel, packed here.
    std::vector<unsigned> samples;
    std::vector<png_color> palette;
    std::vector<png_byte> paletteAlpha; // a tRNS chunk for palette pictures, when not empty

    std::vector<BYTE> file() const
    {
        std::vector<BYTE> out;
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        // libpng hands over its output in pieces, and each one is appended to the vector passed as
        // the io pointer.
        png_set_write_fn(
            png, &out,
            [](png_structp p, png_bytep data, png_size_t length) {
                auto* bytes = static_cast<std::vector<BYTE>*>(png_get_io_ptr(p));
                bytes->insert(bytes->end(), data, data + length);
            },
            nullptr);
        png_set_IHDR(png, info, width, height, bitDepth, colorType, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        if (!palette.empty()) {
            png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        }
        // This list may be shorter than the palette: entries it doesn't reach are opaque.
        if (!paletteAlpha.empty()) {
            png_set_tRNS(png, info, paletteAlpha.data(), static_cast<int>(paletteAlpha.size()), nullptr);
        }
        // The header chunks are written here, so the palette and its alpha must be set before this
        // call.
        png_write_info(png, info);
        // Counts every channel: a 2 x 1 RGB picture has 6 per row. The list must hold height times
        // that many, because libpng takes the row length from the header, not from the vector.
        const std::size_t perRow = samples.size() / height;
        for (int y = 0; y < height; ++y) {
            std::vector<png_byte> row;
            unsigned packed = 0;
            int bits = 0;
            for (std::size_t i = 0; i < perRow; ++i) {
                const unsigned v = samples[y * perRow + i];
                if (bitDepth < 8) {
                    packed = packed << bitDepth | v;
                    bits += bitDepth;
                    if (bits == 8 || i + 1 == perRow) {
                        // The first pixel goes into the highest bits, and a part-filled last byte
                        // is padded with zeros on the right. At 1 bit, the row 0, 1, 1 packs to 3
                        // and is shifted by 5, giving 0x60.
                        row.push_back(static_cast<png_byte>(packed << (8 - bits)));
                        packed = 0;
                        bits = 0;
                    }
                    continue;
                }
                if (bitDepth == 16) {
                    // High byte first: 3000 becomes 11 and 184.
                    row.push_back(static_cast<png_byte>(v >> 8));
                }
                row.push_back(static_cast<png_byte>(v & 0xFF));
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        return out;
    }
};

inline std::vector<BYTE> pngBytes(int width, int height, int colorType, int bitDepth,
                                  const std::vector<unsigned>& samples,
                                  const std::vector<png_color>& palette = {},
                                  const std::vector<png_byte>& paletteAlpha = {})
{
    PngBytes png;
    png.width = width;
    png.height = height;
    png.colorType = colorType;
    png.bitDepth = bitDepth;
    png.samples = samples;
    png.palette = palette;
    png.paletteAlpha = paletteAlpha;
    return png.file();
}

// A JPEG of 1 (grey) or 3 (RGB) components from 8-bit samples, rows top-down.
inline std::vector<BYTE> jpegBytes(int width, int height, int components, int quality,
                                   const std::vector<BYTE>& samples, bool progressive = false)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before the compressor is created, since creation can
    // already report errors.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates the memory and enlarges it as needed.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = components;
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; quality and progressive
    // mode then change the defaults.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    if (progressive) {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<BYTE*>(samples.data()) +
                       static_cast<std::size_t>(info.next_scanline) * width * components;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Pointer and size are final only after finishing. Destroying the compressor doesn't release
    // this buffer, so it is copied and then freed here.
    std::vector<BYTE> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

// Takes the length from the string, so NUL bytes inside it are kept.
inline std::vector<BYTE> bytesOf(const std::string& text)
{
    return std::vector<BYTE>(text.begin(), text.end());
}
