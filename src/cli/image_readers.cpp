// Grey pictures from PNG, PGM and BMP files. Every size, count and offset in a file is checked
// against the file before it is used.
#include "image_io.h"

#include <png.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace {

constexpr std::size_t kLargestFile = 64u << 20;

std::string tooLarge(int largestSide)
{
    const std::string side = std::to_string(largestSide);
    return "the picture is larger than " + side + " x " + side + " pixels";
}

std::uint32_t le32(const std::vector<BYTE>& b, std::size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t le16(const std::vector<BYTE>& b, std::size_t at) { return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8); }

// The next whitespace-separated number of a PGM header, skipping comments.
bool pgmNumber(const std::vector<BYTE>& file, std::size_t& at, long& value)
{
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
    if (at >= file.size() || !std::isdigit(file[at])) {
        return false;
    }
    value = 0;
    while (at < file.size() && std::isdigit(file[at])) {
        value = value * 10 + (file[at++] - '0');
        if (value > 1000000) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::string> readGreyPicture(const std::string& path, int largestSide, GreyImage& image)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return "Can't open read file: " + path;
    }
    const std::streamoff size = in.tellg();
    if (size < 0 || static_cast<std::size_t>(size) > kLargestFile) {
        return path + ": the file is too large for a picture of at most " + std::to_string(largestSide) + " pixels a side";
    }
    std::vector<BYTE> file(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(file.data()), size)) {
        return "File read failed: " + path;
    }
    std::optional<std::string> error;
    if (file.size() >= 8 && std::memcmp(file.data(), "\x89PNG\r\n\x1a\n", 8) == 0) {
        error = readPng(file, largestSide, image);
    } else if (file.size() >= 2 && file[0] == 'P' && (file[1] == '2' || file[1] == '5')) {
        error = readPgm(file, largestSide, image);
    } else if (file.size() >= 2 && file[0] == 'B' && file[1] == 'M') {
        error = readBmp(file, largestSide, image);
    } else {
        error = std::string("not a PNG, PGM or BMP picture");
    }
    if (error) {
        return path + ": " + *error;
    }
    return std::nullopt;
}

std::optional<std::string> readPgm(const std::vector<BYTE>& file, int largestSide, GreyImage& image)
{
    const bool binary = file[1] == '5';
    std::size_t at = 2;
    long width = 0;
    long height = 0;
    long maxval = 0;
    if (!pgmNumber(file, at, width) || !pgmNumber(file, at, height) || !pgmNumber(file, at, maxval)) {
        return "the PGM header is incomplete";
    }
    if (width < 1 || height < 1 || maxval < 1 || maxval > 65535) {
        return "the PGM header has an invalid size or maximum";
    }
    if (width > largestSide || height > largestSide) {
        return tooLarge(largestSide);
    }
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    image = GreyImage{static_cast<int>(width), static_cast<int>(height), std::vector<BYTE>(count)};
    const auto scale = [maxval](long v) { return static_cast<BYTE>((v * 255 + maxval / 2) / maxval); };
    if (!binary) {
        for (std::size_t i = 0; i < count; ++i) {
            long v = 0;
            if (!pgmNumber(file, at, v) || v > maxval) {
                return "the PGM pixels are short or out of range";
            }
            image.pixels[i] = scale(v);
        }
        return std::nullopt;
    }
    ++at;  // the single white-space byte before the raster
    const std::size_t sampleBytes = maxval > 255 ? 2 : 1;
    if (at > file.size() || file.size() - at < count * sampleBytes) {
        return "the PGM pixels are shorter than the header says";
    }
    for (std::size_t i = 0; i < count; ++i) {
        const BYTE* s = file.data() + at + i * sampleBytes;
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
    if (file.size() < 14 + 40) {
        return "the BMP headers are incomplete";
    }
    const std::uint32_t offBits = le32(file, 10);
    const std::uint32_t headerSize = le32(file, 14);
    const auto width = static_cast<std::int32_t>(le32(file, 18));
    const auto rawHeight = static_cast<std::int32_t>(le32(file, 22));
    const std::uint16_t planes = le16(file, 26);
    const std::uint16_t bits = le16(file, 28);
    const std::uint32_t compression = le32(file, 30);
    const std::uint32_t colorsUsed = le32(file, 46);
    if (headerSize < 40 || headerSize > file.size() - 14 || planes != 1 || width < 1 || rawHeight == 0 ||
        rawHeight == INT32_MIN) {
        return "the BMP header is invalid";
    }
    if (compression != 0 || (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)) {
        return "only uncompressed BMP pictures of 1, 4, 8, 24 or 32 bits are read";
    }
    const bool topDown = rawHeight < 0;
    const std::int64_t height = topDown ? -static_cast<std::int64_t>(rawHeight) : rawHeight;
    if (width > largestSide || height > largestSide) {
        return tooLarge(largestSide);
    }
    // The colour table, as grey values.
    std::vector<BYTE> table;
    if (bits <= 8) {
        const std::uint32_t entries = colorsUsed == 0 ? (1u << bits) : colorsUsed;
        const std::uint64_t tableAt = 14ull + headerSize;
        if (entries > 256 || tableAt + 4ull * entries > file.size()) {
            return "the BMP colour table is invalid";
        }
        for (std::uint32_t i = 0; i < entries; ++i) {
            const BYTE* q = file.data() + tableAt + 4 * i;
            table.push_back(greyOf(q[2], q[1], q[0]));
        }
    }
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    if (offBits > file.size() || stride * static_cast<std::uint64_t>(height) > file.size() - offBits) {
        return "the BMP pixels are shorter than the header says";
    }
    image = GreyImage{width, static_cast<int>(height), std::vector<BYTE>(static_cast<std::size_t>(width) * height)};
    for (std::int64_t y = 0; y < height; ++y) {
        const BYTE* row = file.data() + offBits + stride * static_cast<std::uint64_t>(topDown ? y : height - 1 - y);
        BYTE* out = image.pixels.data() + static_cast<std::size_t>(y) * width;
        for (std::int32_t x = 0; x < width; ++x) {
            if (bits <= 8) {
                const int perByte = 8 / bits;
                const int index = row[x / perByte] >> (8 - bits * (x % perByte + 1)) & ((1 << bits) - 1);
                out[x] = static_cast<std::size_t>(index) < table.size() ? table[index] : 0;
            } else {
                const BYTE* p = row + static_cast<std::size_t>(x) * (bits / 8);
                out[x] = greyOf(p[2], p[1], p[0]);
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> readPng(const std::vector<BYTE>& file, int largestSide, GreyImage& image)
{
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) {
        return std::string("not a readable PNG picture: ") + png.message;
    }
    if (png.width > static_cast<png_uint_32>(largestSide) || png.height > static_cast<png_uint_32>(largestSide)) {
        png_image_free(&png);
        return tooLarge(largestSide);
    }
    // Read as RGB so that every format turns colour into grey by the same rule.
    png.format = PNG_FORMAT_RGB;
    std::vector<BYTE> rgb(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) {
        const std::string error = std::string("the PNG picture is damaged: ") + png.message;
        png_image_free(&png);
        return error;
    }
    const std::size_t count = static_cast<std::size_t>(png.width) * png.height;
    image = GreyImage{static_cast<int>(png.width), static_cast<int>(png.height), std::vector<BYTE>(count)};
    for (std::size_t i = 0; i < count; ++i) {
        image.pixels[i] = greyOf(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
    }
    return std::nullopt;
}
