// PGM and PPM pictures, as text (P2, P3) or binary (P5, P6), with any maximum sample value up to
// 65535. Samples are kept as stored; a sample above the maximum is refused.
#include "picture_formats.h"

#include <cctype>

namespace {

// The next whitespace-separated number of the header or of a text raster, skipping comments.
bool nextNumber(const std::vector<BYTE>& file, std::size_t& at, long& value)
{
    // White space and comments may alternate any number of times. A comment stops at its newline,
    // which the next round skips as white space.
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
    // A number must start with a digit, so a minus sign or the end of the file fails here.
    if (at >= file.size() || !std::isdigit(file[at])) {
        return false;
    }
    value = 0;
    while (at < file.size() && std::isdigit(file[at])) {
        value = value * 10 + (file[at++] - '0');
        // Checking after every digit keeps value from overflowing: it is at most 1000000 before a
        // digit is added, so at most 10000009 after. On success, at is left on the first byte
        // after the digits, which the binary raster depends on.
        if (value > 1000000) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<std::string> ReadNetpbmPicture(const std::vector<BYTE>& file, int largestSide,
                                             DecodedPicture& picture)
{
    if (file.size() < 2 || file[0] != 'P' ||
        (file[1] != '2' && file[1] != '3' && file[1] != '5' && file[1] != '6')) {
        return std::string("not a PGM or PPM picture");
    }
    const bool binary = file[1] == '5' || file[1] == '6';
    const int channels = file[1] == '3' || file[1] == '6' ? 3 : 1;
    const char* kind = channels == 3 ? "PPM" : "PGM";
    std::size_t at = 2;
    long width = 0;
    long height = 0;
    long maxval = 0;
    if (!nextNumber(file, at, width) || !nextNumber(file, at, height) || !nextNumber(file, at, maxval)) {
        return std::string("the ") + kind + " header is incomplete";
    }
    // A maximum of at most 65535 lets every accepted sample fit the 16-bit store below.
    if (width < 1 || height < 1 || maxval < 1 || maxval > 65535) {
        return std::string("the ") + kind + " header has an invalid size or maximum";
    }
    if (width > largestSide || height > largestSide) {
        return PictureTooLarge(largestSide);
    }
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * channels;
    const std::size_t sampleBytes = maxval > 255 ? 2 : 1;
    if (binary) {
        // If the file ends right after the maximum, this steps one past its size; the first test
        // below catches that before the unsigned subtraction could wrap.
        ++at; // the single white-space byte before the raster
        // Dividing the bytes left avoids multiplying count by the sample size. A 3 x 2 PPM with
        // maximum 65535 has 18 samples and needs 36 bytes. Bytes after the raster are ignored.
        if (at > file.size() || (file.size() - at) / sampleBytes < count) {
            return std::string("the ") + kind + " pixels are shorter than the header says";
        }
    }
    DecodedPicture read;
    read.width = static_cast<int>(width);
    read.height = static_cast<int>(height);
    read.channels = channels;
    read.maxSample = static_cast<int>(maxval);
    read.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        long value = 0;
        if (binary) {
            const BYTE* stored = file.data() + at + i * sampleBytes;
            // Two-byte samples are stored high byte first: bytes 1 and 2 give 258.
            value = sampleBytes == 2 ? (stored[0] << 8 | stored[1]) : stored[0];
        } else if (!nextNumber(file, at, value)) {
            return std::string("the ") + kind + " pixels are short or out of range";
        }
        if (value > maxval) {
            return std::string("a ") + kind + " pixel is above the maximum";
        }
        read.samples[i] = static_cast<std::uint16_t>(value);
    }
    // Reached only when every sample passed, so a refusal halfway leaves the caller's picture
    // alone.
    picture = std::move(read);
    return std::nullopt;
}
