#pragma once
// Pictures in and out of relivo-cli: palette pictures written as BMP or PNG, grey pictures read
// from PNG, PGM or BMP.
#include "core/win16_types.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A picture of palette indices, one byte per pixel, rows top-down. 4 bits per pixel uses the
// program's 16-colour palette, 1 bit black (0) and white (1).
struct IndexedImage {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 4;
    std::vector<BYTE> pixels;
};

// Unpacks rows of packed pixels (high bits first) into an indexed picture.
IndexedImage unpackRows(const BYTE* bits, int width, int height, int bitsPerPixel, bool bottomUp,
                        std::size_t rowBytes);

// Write the picture; an error text on failure.
std::optional<std::string> writeBmp(const std::string& path, const IndexedImage& image);
std::optional<std::string> writePng(const std::string& path, const IndexedImage& image);

// A grey picture, 0 black .. 255 white, rows top-down.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<BYTE> pixels;
};

// Reads a PNG, PGM or BMP picture (chosen by the file's first bytes) as grey; colour pictures are
// converted. Pictures wider or higher than largestSide are refused. An error text on failure.
std::optional<std::string> readGreyPicture(const std::string& path, int largestSide, GreyImage& image);

// The readers by format, over the file's bytes.
std::optional<std::string> readPgm(const std::vector<BYTE>& file, int largestSide, GreyImage& image);
std::optional<std::string> readBmp(const std::vector<BYTE>& file, int largestSide, GreyImage& image);
std::optional<std::string> readPng(const std::vector<BYTE>& file, int largestSide, GreyImage& image);

// Luma of a colour, rounded.
inline BYTE greyOf(int red, int green, int blue)
{
    return static_cast<BYTE>((299 * red + 587 * green + 114 * blue + 500) / 1000);
}
