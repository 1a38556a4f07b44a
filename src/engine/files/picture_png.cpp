// PNG pictures through libpng, without any gamma or colour conversion: palettes are expanded to
// RGB, transparency to an alpha channel and grey below 8 bits to 8 bits; 16-bit samples stay
// 16-bit. libpng reports errors by a long jump, so the functions that call it hold only plain data
// and the buffers belong to their caller.
#include "picture_formats.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <png.h>

namespace {

// The PNG file's bytes as libpng reads them.
struct PngInput {
    const std::vector<BYTE>* file = nullptr;
    std::size_t at = 0;
};

void pngRead(png_structp png, png_bytep target, png_size_t count)
{
    auto* input = static_cast<PngInput*>(png_get_io_ptr(png));
    if (count > input->file->size() - input->at) {
        png_error(png, "the file ends inside the picture");
    }
    std::memcpy(target, input->file->data() + input->at, count);
    input->at += count;
}

constexpr std::size_t kMessageLength = 200;

void pngError(png_structp png, png_const_charp message)
{
    // The message is kept for the caller, then libpng's long jump ends the read.
    auto* text = static_cast<char*>(png_get_error_ptr(png));
    std::snprintf(text, kMessageLength, "%s", message);
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

// The layout of the rows libpng hands out after the expansions asked for.
struct PngLayout {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int channels = 0;
    int bitDepth = 8; // 8 or 16
    std::size_t rowBytes = 0;
};

bool readPngHeader(png_structp png, png_infop info, int largestSide, PngLayout& layout, bool& tooLarge)
{
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_read_info(png, info);
    layout.width = png_get_image_width(png, info);
    layout.height = png_get_image_height(png, info);
    if (layout.width > static_cast<png_uint_32>(largestSide) ||
        layout.height > static_cast<png_uint_32>(largestSide)) {
        tooLarge = true;
        return false;
    }
    const int colorType = png_get_color_type(png, info);
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(png);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) {
        png_set_expand_gray_1_2_4_to_8(png);
    }
    if (png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_tRNS_to_alpha(png);
    }
    if (png_get_bit_depth(png, info) == 16 && std::endian::native == std::endian::little) {
        // PNG stores 16-bit samples big-endian; swapped on a little-endian machine, the rows are laid
        // out as the samples' own memory and are read straight into it.
        png_set_swap(png);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    layout.channels = png_get_channels(png, info);
    layout.bitDepth = png_get_bit_depth(png, info);
    layout.rowBytes = png_get_rowbytes(png, info);
    return true;
}

bool readPngRows(png_structp png, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_read_image(png, rows);
    return true;
}

} // namespace

std::optional<std::string> ReadPngPicture(const std::vector<BYTE>& file, int largestSide,
                                          DecodedPicture& picture)
{
    char message[kMessageLength] = "the picture is damaged";
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, message, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::string("Can't allocate memory for the PNG reader");
    }
    PngInput input{&file, 0};
    png_set_read_fn(png, &input, pngRead);
    PngLayout layout;
    bool tooLarge = false;
    bool read = readPngHeader(png, info, largestSide, layout, tooLarge);
    DecodedPicture decoded;
    std::vector<BYTE> eightBitRows;
    std::vector<png_bytep> rows;
    if (read) {
        const std::size_t rowSamples = static_cast<std::size_t>(layout.width) * layout.channels;
        const bool valid = layout.channels >= 1 && layout.channels <= 4 &&
                           (layout.bitDepth == 8 || layout.bitDepth == 16) &&
                           layout.rowBytes == rowSamples * (layout.bitDepth / 8);
        if (!valid) {
            read = false;
            std::snprintf(message, kMessageLength, "an unexpected sample layout");
        } else {
            decoded.samples.resize(rowSamples * layout.height);
            BYTE* target = reinterpret_cast<BYTE*>(decoded.samples.data());
            if (layout.bitDepth == 8) {
                eightBitRows.resize(layout.rowBytes * layout.height);
                target = eightBitRows.data();
            }
            rows.resize(layout.height);
            for (png_uint_32 y = 0; y < layout.height; ++y) {
                rows[y] = target + layout.rowBytes * y;
            }
            read = readPngRows(png, rows.data());
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (tooLarge) {
        return PictureTooLarge(largestSide);
    }
    if (!read) {
        return std::string("not a readable PNG picture: ") + message;
    }
    if (layout.bitDepth == 8) {
        std::copy(eightBitRows.begin(), eightBitRows.end(), decoded.samples.begin());
    }
    decoded.width = static_cast<int>(layout.width);
    decoded.height = static_cast<int>(layout.height);
    decoded.channels = layout.channels;
    decoded.maxSample = layout.bitDepth == 16 ? 65535 : 255;
    picture = std::move(decoded);
    return std::nullopt;
}
