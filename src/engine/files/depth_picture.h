#pragma once
// A picture read from outside (picture_file.h) made into a depth map: the picture's grey, at the
// precision the file stores, is mapped onto a range of heights with white or black as the near
// end, optionally after being scaled down to fit a size. relivo-cli's import and the program's
// Import Depth Picture both run this.
//
// Each pixel's grey is the sample itself, or the luma of a colour (LumaOf), rounded at the
// picture's own precision. An alpha channel blends the grey toward the far end, so transparent
// parts lie at the back. Scaling down averages areas: each new pixel is the mean of the picture's
// pixels it covers, each weighted by how much of it is covered. Heights are rounded once, at the
// end, so a 16-bit picture shows no banding from an early cut to 8 bits.
#include "core/win16_types.h"
#include "engine/data/data_matrix.h"
#include "picture_file.h"

#include <optional>
#include <string>
#include <vector>

enum class NearEnd { White, Black };

struct DepthMapping {
    NearEnd nearEnd = NearEnd::White;
    int low = 0;    // the height of the far end, 0..255
    int high = 255; // the height of the near end, low..255
};

// Why a mapping cannot be used, or nothing when it can.
std::optional<std::string> CheckDepthMapping(const DepthMapping& mapping);

struct PictureSize {
    int width = 0;
    int height = 0;
};

// The size of a picture of width x height scaled down, its aspect kept, to fit into limit; the
// picture's own size when it fits already (pictures are never enlarged). Each side at least 1.
PictureSize FittedPictureSize(int width, int height, PictureSize limit);

struct DepthPicture {
    int width = 0;
    int height = 0;
    std::vector<BYTE> heights; // rows top-down
};

// The depth map of picture at size (the picture's own size, or a smaller one such as
// FittedPictureSize gives) under a checked mapping.
DepthPicture MapDepthPicture(const DecodedPicture& picture, const DepthMapping& mapping, PictureSize size);

// What an import asks for: the mapping, and a size to fit the picture into (without one, the
// picture keeps its own size and may be no larger than a design).
struct DepthImport {
    DepthMapping mapping;
    std::optional<PictureSize> fitInto;
};

// The largest side of a picture that is fitted: an 8K picture is taken, and what it takes in
// memory stays bounded (a 16-bit grey one of this size holds 200 MB of samples).
constexpr int kLargestFittedPictureSide = 10000;

// The largest side a picture read for the import may have.
int LargestPictureSideFor(const DepthImport& import);

// The depth map of the picture as the import asks (a checked mapping).
DepthPicture ImportDepthPicture(const DecodedPicture& picture, const DepthImport& import);

// Copies the depth map into matrix, which has its size: rows of the picture become the matrix's
// column-major cells.
void CopyDepthIntoMatrix(const DepthPicture& depth, DATA_MATRIX& matrix);
