#pragma once
// What every picture reader's fuzzer asks of a picture the reader accepted: a size within the
// limit, as many samples as the size says, each within the maximum; and the picture must map onto
// depth, at its own size and scaled down, with every height in range.
#include "engine/files/depth_picture.h"

#include <cstdlib>

constexpr int kFuzzLargestSide = 512;

inline void checkAcceptedPicture(const DecodedPicture& picture)
{
    const bool sizeRight =
        picture.width >= 1 && picture.height >= 1 && picture.width <= kFuzzLargestSide &&
        picture.height <= kFuzzLargestSide && picture.channels >= 1 && picture.channels <= 4 &&
        picture.maxSample >= 1 && picture.maxSample <= 65535 &&
        picture.samples.size() == static_cast<std::size_t>(picture.width) * picture.height * picture.channels;
    if (!sizeRight) {
        std::abort();
    }
    for (const std::uint16_t sample : picture.samples) {
        if (sample > picture.maxSample) {
            std::abort();
        }
    }
    (void)picture.colourAt(picture.width - 1, picture.height - 1);
    const DepthMapping mapping{NearEnd::Black, 10, 200};
    for (const PictureSize size : {PictureSize{picture.width, picture.height},
                                   FittedPictureSize(picture.width, picture.height, PictureSize{7, 5})}) {
        const DepthPicture depth = MapDepthPicture(picture, mapping, size);
        if (depth.heights.size() != static_cast<std::size_t>(size.width) * size.height) {
            std::abort();
        }
        for (const BYTE height : depth.heights) {
            if (height < mapping.low || height > mapping.high) {
                std::abort();
            }
        }
    }
}
