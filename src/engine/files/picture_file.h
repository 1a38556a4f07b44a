#pragma once
// The one reader of pictures from outside the program: depth pictures for relivo-cli's import and
// the program's Import Depth Picture, and pictures for patterns. PNG, JPEG, PGM/PPM and BMP files
// are read into one plain form that keeps every sample at the precision the file stores, so a
// 16-bit depth picture is not cut to 8 bits before it is mapped onto heights.
//
// Files come from outside and are treated as hostile: every size, count and offset is checked
// against the bytes there are, declared sizes are refused before anything of that size is
// allocated, and a refused picture leaves the caller's picture as it was.
#include "core/gdi/records.h"
#include "core/win16_types.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct DecodedPicture {
    int width = 0;
    int height = 0;
    int channels = 1;                     // 1 grey, 2 grey+alpha, 3 RGB, 4 RGBA
    int maxSample = 255;                  // 255, 65535 or a PGM/PPM maxval: samples are 0..maxSample
    std::vector<std::uint16_t> samples;   // rows top-down, channels interleaved, full precision
    RGBQUAD colourAt(int x, int y) const; // the 8-bit colour (grey repeated), alpha ignored
};

// The largest file a picture is read from: a 16-bit PPM of 5000 x 5000 pixels, or a text PGM of
// 3000 x 3000 with generous spacing, fits.
constexpr std::size_t kLargestPictureFile = 256u << 20;

// Reads a PNG, JPEG, PGM/PPM (P2/P3/P5/P6) or BMP picture, chosen by the file's first bytes.
// Wider or higher than largestSide is refused. An error text on failure; picture untouched then.
std::optional<std::string> ReadPictureBytes(const std::vector<BYTE>& file, int largestSide,
                                            DecodedPicture& picture);

// The same from the named regular file (a folder, pipe or device is refused without waiting). The
// error text names the file.
std::optional<std::string> ReadPictureFile(const std::string& path, int largestSide, DecodedPicture& picture);

// The same error text for a file already read by the caller (relivo-cli reads "-" from standard
// input), naming it as name.
std::optional<std::string> ReadPictureBytesNamed(const std::vector<BYTE>& file, const std::string& name,
                                                 int largestSide, DecodedPicture& picture);

// The luma of a colour at any precision, rounded: the weights relivo-cli's import has always used.
inline long LumaOf(long red, long green, long blue)
{
    return (299 * red + 587 * green + 114 * blue + 500) / 1000;
}
