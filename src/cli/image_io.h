#pragma once
// Pictures into relivo-cli: grey pictures read from PNG, PGM or BMP.
#include "core/win16_types.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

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
