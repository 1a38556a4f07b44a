// Picks the picture reader by the file's first bytes, reads named files through the regular-file
// reader, and turns BMP pictures (read by the engine's one BMP reader) into the common form.
#include "picture_file.h"

#include "bitmap_file_reader.h"
#include "picture_formats.h"
#include "regular_file.h"

#include <cstring>

// Samples sit row by row with their channels side by side, and the position is not range-checked,
// so x and y must lie inside the picture. One or two channels count as grey, which keeps a
// grey+alpha picture's second sample, the alpha, from being taken for green.
RGBQUAD DecodedPicture::colourAt(int x, int y) const
{
    // The cast makes the whole product std::size_t, so a big picture cannot overflow int. In an
    // RGB picture 100 wide, pixel (2, 1) starts at sample (100 + 2) * 3 = 306.
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * channels;
    const auto eightBit = [this](std::uint16_t sample) {
        const long max = maxSample;
        // Adding half the maximum rounds to the nearest value instead of down: with a maximum of
        // 15, sample 7 gives (1785 + 7) / 15 = 119. Even 65535 * 255 fits a 32-bit long.
        return static_cast<BYTE>(max == 255 ? sample : (sample * 255L + max / 2) / max);
    };
    const BYTE red = eightBit(samples[at]);
    const bool colour = channels >= 3;
    const BYTE green = colour ? eightBit(samples[at + 1]) : red;
    const BYTE blue = colour ? eightBit(samples[at + 2]) : red;
    return RGBQUAD{blue, green, red, 0};
}

std::string PictureTooLarge(int largestSide)
{
    const std::string side = std::to_string(largestSide);
    return "the picture is larger than " + side + " x " + side + " pixels";
}

std::optional<std::string> ReadBmpPicture(const std::vector<BYTE>& file, int largestSide,
                                          DecodedPicture& picture)
{
    BitmapImage bitmap;
    // The reader's error codes become texts here; each failure returns before picture is touched.
    switch (ReadBitmapBytes(file, largestSide, bitmap)) {
    case BitmapError::None:
        break;
    case BitmapError::TooLarge:
        return PictureTooLarge(largestSide);
    case BitmapError::Unrecognized:
        return std::string("only uncompressed BMP pictures of 1, 4, 8 or 24 bits are read");
    case BitmapError::CannotOpen:
    case BitmapError::InvalidFormat:
        return std::string("the BMP picture has an invalid format");
    }
    // The result is built in a local and moved out at the end, so the caller's picture changes
    // only on success.
    DecodedPicture read;
    read.width = bitmap.header.biWidth;
    read.height = bitmap.header.biHeight;
    read.channels = 3;
    read.maxSample = 255;
    read.samples.resize(static_cast<std::size_t>(read.width) * read.height * 3);
    std::uint16_t* sample = read.samples.data();
    for (int y = 0; y < read.height; ++y) {
        for (int x = 0; x < read.width; ++x) {
            // The samples are written red, green, blue, the order colourAt reads; an RGBQUAD holds
            // blue first, so its members are copied by name.
            const RGBQUAD colour = bitmap.colorAt(x, y);
            *sample++ = colour.rgbRed;
            *sample++ = colour.rgbGreen;
            *sample++ = colour.rgbBlue;
        }
    }
    picture = std::move(read);
    return std::nullopt;
}

std::optional<std::string> ReadPictureBytes(const std::vector<BYTE>& file, int largestSide,
                                            DecodedPicture& picture)
{
    // The size is tested before the bytes are compared, so an empty or very short file simply
    // fails to match.
    const auto startsWith = [&file](const char* magic, std::size_t length) {
        return file.size() >= length && std::memcmp(file.data(), magic, length) == 0;
    };
    if (startsWith("\x89PNG\r\n\x1a\n", 8)) {
        return ReadPngPicture(file, largestSide, picture);
    }
    if (startsWith("\xFF\xD8\xFF", 3)) {
        return ReadJpegPicture(file, largestSide, picture);
    }
    // Only the four digits ReadNetpbmPicture accepts are let through; a file starting with P1 or
    // P4, for example, ends in the refusal below.
    if (file.size() >= 2 && file[0] == 'P' &&
        (file[1] == '2' || file[1] == '3' || file[1] == '5' || file[1] == '6')) {
        return ReadNetpbmPicture(file, largestSide, picture);
    }
    if (startsWith("BM", 2)) {
        return ReadBmpPicture(file, largestSide, picture);
    }
    return std::string("not a PNG, JPEG, PGM/PPM or BMP picture");
}

std::optional<std::string> ReadPictureBytesNamed(const std::vector<BYTE>& file, const std::string& name,
                                                 int largestSide, DecodedPicture& picture)
{
    // Only a failure gets the name in front; success passes through with picture filled.
    if (auto error = ReadPictureBytes(file, largestSide, picture)) {
        return name + ": " + *error;
    }
    return std::nullopt;
}

std::optional<std::string> ReadPictureFile(const std::string& path, int largestSide, DecodedPicture& picture)
{
    std::vector<BYTE> file;
    // Nothing is decoded unless the whole file was read within kLargestPictureFile. These failures
    // carry the path in their own text, while decoding errors get it from ReadPictureBytesNamed.
    switch (ReadRegularFile(path, kLargestPictureFile, file)) {
    case WholeFileRead::Read:
        break;
    case WholeFileRead::CannotOpen:
        return "Can't open read file: " + path;
    case WholeFileRead::TooLarge:
        return path + ": the file is too large for a picture of at most " + std::to_string(largestSide) +
               " pixels a side";
    case WholeFileRead::ReadFailed:
        return "File read failed: " + path;
    }
    return ReadPictureBytesNamed(file, path, largestSide, picture);
}
