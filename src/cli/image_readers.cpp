// Grey pictures from PNG, PGM and BMP files. Every size, count and offset in a file is checked
// against the file before it is used.
#include "image_io.h"

#include "engine/files/bitmap_file_reader.h"
#include "engine/files/regular_file.h"

#include <png.h>

#include <cctype>
#include <cstdio>
#include <cstdint>
#include <cstring>

namespace {

// 64 MiB (67,108,864 bytes), the limit for a file that is held in memory as a whole.
constexpr std::size_t kLargestFile = 64u << 20;

std::string tooLarge(int largestSide)
{
    const std::string side = std::to_string(largestSide);
    return "the picture is larger than " + side + " x " + side + " pixels";
}

// The next whitespace-separated number of a PGM header, skipping comments.
bool pgmNumber(const std::vector<BYTE>& file, std::size_t& at, long& value)
{
    // A comment is skipped up to its line end, which the next round takes as ordinary white space.
    while (at < file.size()) {
        if (file[at] == '#') {
            while (at < file.size() && file[at] != '\n') {
                ++at;
            }
        } else if (std::isspace(file[at])) {
            ++at;
        } else {
            break;
        }
    }
    // Anything but a digit fails here, including a minus sign and the end of the file, so a number
    // read is never negative.
    if (at >= file.size() || !std::isdigit(file[at])) {
        return false;
    }
    value = 0;
    while (at < file.size() && std::isdigit(file[at])) {
        value = value * 10 + (file[at++] - '0');
        // Testing after each digit keeps the value from overflowing, however long the digit
        // string: at most 1000000 * 10 + 9 is ever computed. On success the position is left on
        // the byte after the last digit, which readPgm relies on to find the raster.
        if (value > 1000000) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Loads the whole file, or standard input for "-", picks the reader by the leading bytes and puts
// the source's name before the reader's message. The image is meant for use only when no error
// comes back, as a reader may fail after it has begun to fill it.
std::optional<std::string> readGreyPicture(const std::string& path, int largestSide, GreyImage& image)
{
    std::vector<BYTE> file;
    const WholeFileRead read =
        path == "-" ? ReadWholeStream(stdin, kLargestFile, file) : ReadRegularFile(path, kLargestFile, file);
    const std::string name = path == "-" ? "standard input" : path;
    switch (read) {
    case WholeFileRead::Read:
        break;
    case WholeFileRead::CannotOpen:
        return "Can't open read file: " + name;
    case WholeFileRead::TooLarge:
        return name + ": the file is too large for a picture of at most " + std::to_string(largestSide) + " pixels a side";
    case WholeFileRead::ReadFailed:
        return "File read failed: " + name;
    }
    std::optional<std::string> error;
    // The size is tested before the bytes in each branch, so an empty or very short file falls
    // through to the last message.
    if (file.size() >= 8 && std::memcmp(file.data(), "\x89PNG\r\n\x1a\n", 8) == 0) {
        // Both PGM forms are taken: P2 with its pixels as text and P5 with binary ones. Other
        // types, such as the colour P6, are not recognized.
        error = readPng(file, largestSide, image);
    } else if (file.size() >= 2 && file[0] == 'P' && (file[1] == '2' || file[1] == '5')) {
        error = readPgm(file, largestSide, image);
    } else if (file.size() >= 2 && file[0] == 'B' && file[1] == 'M') {
        error = readBmp(file, largestSide, image);
    } else {
        error = std::string("not a PNG, PGM or BMP picture");
    }
    if (error) {
        return name + ": " + *error;
    }
    return std::nullopt;
}

// Reads the three header numbers in order through one moving position, then the pixels as text or
// as bytes, scaling each to 0..255.
std::optional<std::string> readPgm(const std::vector<BYTE>& file, int largestSide, GreyImage& image)
{
    if (file.size() < 2 || file[0] != 'P' || (file[1] != '2' && file[1] != '5')) {
        return std::string("not a PGM picture");
    }
    const bool binary = file[1] == '5';
    std::size_t at = 2;
    long width = 0;
    long height = 0;
    long maxval = 0;
    if (!pgmNumber(file, at, width) || !pgmNumber(file, at, height) || !pgmNumber(file, at, maxval)) {
        return "the PGM header is incomplete";
    }
    // A maximum of at least 1 keeps scale from dividing by zero, and one of at most 65535 means a
    // sample fits in two bytes.
    if (width < 1 || height < 1 || maxval < 1 || maxval > 65535) {
        return "the PGM header has an invalid size or maximum";
    }
    // Comes before the allocation, so the header can't ask for more than largestSide * largestSide
    // bytes.
    if (width > largestSide || height > largestSide) {
        return tooLarge(largestSide);
    }
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    image = GreyImage{static_cast<int>(width), static_cast<int>(height), std::vector<BYTE>(count)};
    // Adding half the maximum rounds to the nearest value: with a maximum of 100, a sample of 50
    // gives (12750 + 50) / 100 = 128.
    const auto scale = [maxval](long v) { return static_cast<BYTE>((v * 255 + maxval / 2) / maxval); };
    if (!binary) {
        for (std::size_t i = 0; i < count; ++i) {
            long v = 0;
            // Text pixels go through the header's number reader, so comments and line breaks
            // between them are skipped too.
            if (!pgmNumber(file, at, v) || v > maxval) {
                return "the PGM pixels are short or out of range";
            }
            image.pixels[i] = scale(v);
        }
        return std::nullopt;
    }
    // Exactly one byte is skipped, as a raster byte may itself have the value of a space or line
    // end.
    ++at;  // the single white-space byte before the raster
    const std::size_t sampleBytes = maxval > 255 ? 2 : 1;
    // The position is compared first because the subtraction is unsigned. The 10-byte file "P5 4 4
    // 255" leaves the position at 11, and 10 - 11 would wrap to a huge size. Bytes after the
    // raster are ignored.
    if (at > file.size() || file.size() - at < count * sampleBytes) {
        return "the PGM pixels are shorter than the header says";
    }
    for (std::size_t i = 0; i < count; ++i) {
        const BYTE* s = file.data() + at + i * sampleBytes;
        // Two-byte samples have the high byte first: 0x01 0x2C is 300.
        const long v = sampleBytes == 2 ? (s[0] << 8 | s[1]) : s[0];
        if (v > maxval) {
            return "a PGM pixel is above the maximum";
        }
        image.pixels[i] = scale(v);
    }
    return std::nullopt;
}

std::optional<std::string> readBmp(const std::vector<BYTE>& file, int largestSide, GreyImage& image)
{
    // The engine's one BMP reader checks the file; its colours are turned into grey here.
    BitmapImage bitmap;
    switch (ReadBitmapBytes(file, largestSide, bitmap)) {
    case BitmapError::None:
        break;
    case BitmapError::TooLarge:
        return tooLarge(largestSide);
    case BitmapError::Unrecognized:
        return std::string("only uncompressed BMP pictures of 1, 4, 8 or 24 bits are read");
    // The bytes are already in memory, so a failure to open has no message of its own here.
    case BitmapError::CannotOpen:
    case BitmapError::InvalidFormat:
        return std::string("the BMP picture has an invalid format");
    }
    const int width = bitmap.header.biWidth;
    const int height = bitmap.header.biHeight;
    image = GreyImage{width, height, std::vector<BYTE>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const RGBQUAD colour = bitmap.colorAt(x, y);
            // The weights of greyOf add up to 1000, so a grey colour keeps its value: three parts
            // of 200 give (200000 + 500) / 1000 = 200.
            image.pixels[static_cast<std::size_t>(y) * width + x] = greyOf(colour.rgbRed, colour.rgbGreen, colour.rgbBlue);
        }
    }
    return std::nullopt;
}

namespace {

// The PNG file's bytes as libpng reads them.
struct PngInput {
    // Borrowed, not owned: the bytes must outlive the read.
    const std::vector<BYTE>* file = nullptr;
    // Never passes the file's size, since pngRead advances it only after its check.
    std::size_t at = 0;
};

void pngRead(png_structp png, png_bytep target, png_size_t count)
{
    auto* input = static_cast<PngInput*>(png_get_io_ptr(png));
    // Compares with the bytes left, which can't wrap because the position stays within the file.
    // png_error doesn't return, so the copy runs only when enough bytes remain.
    if (count > input->file->size() - input->at) {
        png_error(png, "the file ends inside the picture");
    }
    std::memcpy(target, input->file->data() + input->at, count);
    input->at += count;
}

// libpng requires that an error handler never return to it, hence the jump to the setjmp of
// whichever function is running.
void pngError(png_structp png, png_const_charp message)
{
    // The message is kept for the caller, then libpng's long jump ends the read.
    auto* text = static_cast<char*>(png_get_error_ptr(png));
    // 200 is the size of the message buffer in readPng and must change with it; longer texts are
    // cut off.
    std::snprintf(text, 200, "%s", message);
    png_longjmp(png, 1);
}

// An empty handler keeps libpng from printing its warnings to stderr.
void pngWarning(png_structp, png_const_charp) {}

// The stored samples of a PNG, without any gamma or colour conversion: palettes expanded to RGB,
// transparency to an alpha channel, grey below 8 bits to 8 bits; 16-bit samples stay 16-bit.
struct PngSamples {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int channels = 0;  // 1 grey, 2 grey and alpha, 3 RGB, 4 RGBA
    int bitDepth = 8;  // 8 or 16
    // Length of a row after the conversions, not as stored in the file.
    std::size_t rowBytes = 0;
};

// libpng reports errors by a long jump back here, so this frame holds only plain data; the
// caller owns the buffer.
bool readPngHeader(png_structp png, png_infop info, int largestSide, PngSamples& samples, bool& tooLarge)
{
    // Gives 0 when the jump point is set and non-zero when pngError jumps back to it.
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_read_info(png, info);
    samples.width = png_get_image_width(png, info);
    samples.height = png_get_image_height(png, info);
    // The flag lets readPng tell an oversized picture from a damaged one, as both return false.
    // Stopping here also means no pixel buffer is made for it.
    if (samples.width > static_cast<png_uint_32>(largestSide) || samples.height > static_cast<png_uint_32>(largestSide)) {
        tooLarge = true;
        return false;
    }
    const int colorType = png_get_color_type(png, info);
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(png);
    }
    // The expansion also stretches the values, so a 1-bit white becomes 255, and greySample has to
    // handle only 8 and 16 bits.
    if (colorType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) {
        png_set_expand_gray_1_2_4_to_8(png);
    }
    if (png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_tRNS_to_alpha(png);
    }
    png_set_interlace_handling(png);
    // Puts the requested conversions into effect, so it must follow them and come before the
    // queries below, which would otherwise describe the stored format.
    png_read_update_info(png, info);
    samples.channels = png_get_channels(png, info);
    samples.bitDepth = png_get_bit_depth(png, info);
    samples.rowBytes = png_get_rowbytes(png, info);
    return true;
}

bool readPngRows(png_structp png, png_bytepp rows)
{
    // Needs its own jump point: the one set in readPngHeader belongs to a frame that has already
    // returned.
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_read_image(png, rows);
    return true;
}

// The grey value of one pixel of stored samples, at their own precision (maximum max): colour by
// the luma weights, and the alpha channel as "far" where transparent.
long greySample(const BYTE* pixel, const PngSamples& samples, long max)
{
    const auto sample = [&](int i) -> long {
        // PNG stores 16-bit samples with the high byte first.
        return samples.bitDepth == 16 ? (pixel[2 * i] << 8 | pixel[2 * i + 1]) : pixel[i];
    };
    const bool colour = samples.channels >= 3;
    long value = colour ? (299 * sample(0) + 587 * sample(1) + 114 * sample(2) + 500) / 1000 : sample(0);
    if (samples.channels == 2 || samples.channels == 4) {
        // The last channel is the alpha. Grey 200 with alpha 128 of 255 gives (25600 + 127) / 255
        // = 100, and full transparency gives 0.
        value = (value * sample(samples.channels - 1) + max / 2) / max;
    }
    return value;
}

}  // namespace

// Reads in two guarded stages, header then rows, with the buffers made in between. They live in
// this function because a long jump out of a frame that owns vectors would skip their destructors.
std::optional<std::string> readPng(const std::vector<BYTE>& file, int largestSide, GreyImage& image)
{
    // Stands as the reason unless pngError writes a more exact one over it.
    char message[200] = "the picture is damaged";
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, message, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Covers a failure of either structure, as info stays null when png is; libpng's destroy call
    // accepts null pointers.
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::string("Can't allocate memory for the PNG reader");
    }
    PngInput input{&file, 0};
    png_set_read_fn(png, &input, pngRead);
    PngSamples samples;
    bool tooLargePicture = false;
    std::vector<BYTE> pixels;
    std::vector<png_bytep> rows;
    bool read = readPngHeader(png, info, largestSide, samples, tooLargePicture);
    if (read) {
        pixels.resize(samples.rowBytes * samples.height);
        rows.resize(samples.height);
        for (png_uint_32 y = 0; y < samples.height; ++y) {
            // Each entry points into pixels, which must not be resized from here on.
            rows[y] = pixels.data() + samples.rowBytes * y;
        }
        read = readPngRows(png, rows.data());
    }
    // Reached after success and failure alike, so the libpng structures are released before any of
    // the returns below.
    png_destroy_read_struct(&png, &info, nullptr);
    // Tested before the read result, which is false for an oversized picture too.
    if (tooLargePicture) {
        return tooLarge(largestSide);
    }
    if (!read) {
        return std::string("not a readable PNG picture: ") + message;
    }
    // Depth pictures are linear data: samples are scaled to 0..255 without any gamma curve.
    const long max = samples.bitDepth == 16 ? 65535 : 255;
    // The step from one pixel to the next: 16-bit RGBA takes 4 * 2 = 8 bytes.
    const std::size_t pixelBytes = static_cast<std::size_t>(samples.channels) * (samples.bitDepth / 8);
    image = GreyImage{static_cast<int>(samples.width), static_cast<int>(samples.height),
                      std::vector<BYTE>(static_cast<std::size_t>(samples.width) * samples.height)};
    for (png_uint_32 y = 0; y < samples.height; ++y) {
        for (png_uint_32 x = 0; x < samples.width; ++x) {
            const long grey = greySample(rows[y] + pixelBytes * x, samples, max);
            // Leaves 8-bit values unchanged and rounds 16-bit ones: 32768 gives (8355840 + 32767)
            // / 65535 = 128.
            image.pixels[static_cast<std::size_t>(y) * samples.width + x] =
                static_cast<BYTE>((grey * 255 + max / 2) / max);
        }
    }
    return std::nullopt;
}
