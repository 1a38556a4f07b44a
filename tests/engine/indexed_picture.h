#pragma once
// Palette pictures read back for comparison: a palette PNG through libpng (indices unpacked to a
// byte each, nothing expanded) and a 4-bit BMP file, each as its palette and its rows of indices.
#include "core/win16_types.h"

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

// A picture read back as palette indices, with its palette as (red, green, blue) entries.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    int bitDepth = 0;
    int colourType = -1;
    std::vector<std::vector<int>> indices; // rows top-down
    std::vector<std::array<int, 3>> palette;
};

// Reads a palette PNG with libpng, unpacking the indices to a byte each and expanding nothing.
inline IndexedPicture readPngIndices(const std::string& path)
{
    IndexedPicture picture;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        ADD_FAILURE() << "no file " << path;
        return picture;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_read_info(png, info);
    picture.width = static_cast<int>(png_get_image_width(png, info));
    picture.height = static_cast<int>(png_get_image_height(png, info));
    picture.bitDepth = png_get_bit_depth(png, info);
    picture.colourType = png_get_color_type(png, info);
    png_colorp colours = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colours, &count);
    for (int i = 0; i < count; ++i) {
        picture.palette.push_back({colours[i].red, colours[i].green, colours[i].blue});
    }
    png_set_packing(png);
    png_read_update_info(png, info);
    std::vector<png_byte> row(png_get_rowbytes(png, info));
    for (int y = 0; y < picture.height; ++y) {
        png_read_row(png, row.data(), nullptr);
        picture.indices.emplace_back(row.begin(), row.begin() + picture.width);
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return picture;
}

// A 4-bit BMP file (its bytes) as the same kind of picture: its colour table and its rows turned top-down.
inline IndexedPicture readBmpIndices(const std::string& file)
{
    const auto u16 = [&](std::size_t at) {
        return static_cast<BYTE>(file[at]) | static_cast<BYTE>(file[at + 1]) << 8;
    };
    const auto u32 = [&](std::size_t at) { return static_cast<int>(u16(at) | u16(at + 2) << 16); };
    IndexedPicture picture;
    picture.width = u32(18);
    picture.height = u32(22);
    picture.bitDepth = u16(28);
    for (int i = 0; i < u32(46); ++i) {
        const std::size_t at = 54 + 4 * static_cast<std::size_t>(i);
        picture.palette.push_back({static_cast<BYTE>(file[at + 2]), static_cast<BYTE>(file[at + 1]),
                                   static_cast<BYTE>(file[at])});
    }
    const std::size_t rowBytes = (static_cast<std::size_t>(picture.width) * 4 + 31) / 32 * 4;
    const auto offset = static_cast<std::size_t>(u32(10));
    for (int y = 0; y < picture.height; ++y) {
        const std::size_t row = offset + rowBytes * static_cast<std::size_t>(picture.height - 1 - y);
        std::vector<int> indices;
        for (int x = 0; x < picture.width; ++x) {
            const auto pair = static_cast<BYTE>(file[row + static_cast<std::size_t>(x) / 2]);
            indices.push_back(x % 2 ? pair & 0x0F : pair >> 4);
        }
        picture.indices.push_back(std::move(indices));
    }
    return picture;
}
