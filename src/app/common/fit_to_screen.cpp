/*
 * Computes where a picture goes in an area: width and height are limited in turn, then raised to
 * the minimum and centred.
 */
#include "fit_to_screen.h"

#include <algorithm>

namespace {

// Scale factors are 32-bit floats and positions are truncated, as everywhere in rendering.
int scaled(int shownSize, int pictureSize, int position)
{
    return static_cast<int>(static_cast<float>(shownSize) / static_cast<float>(pictureSize) *
                            static_cast<float>(position));
}

} // namespace

ScreenPlacement FitToScreen(int pictureWidth, int pictureHeight, int areaWidth, int areaHeight,
                            int minimumWidth, int minimumHeight)
{
    ScreenPlacement placement{0, 0, areaWidth, areaHeight};
    int heightLimit = areaHeight;
    if (pictureWidth < areaWidth) {
        placement.width = pictureWidth;
    } else {
        // The height that fits the full area width. A 400 x 100 picture in 200 x 200 gives 50,
        // which becomes the height limit.
        const int proportional = scaled(areaWidth, pictureWidth, pictureHeight);
        if (proportional < areaHeight) {
            heightLimit = proportional;
        }
    }
    if (pictureHeight < heightLimit) {
        placement.height = pictureHeight;
    } else {
        placement.height = heightLimit;
        // The width follows from the limited height. A 400 x 300 picture in 200 x 100 gets height
        // 100 and width 133, so x becomes 33.
        const int proportional = scaled(heightLimit, pictureHeight, pictureWidth);
        placement.width = std::min(placement.width, proportional);
    }
    placement.width = std::max(placement.width, minimumWidth);
    placement.height = std::max(placement.height, minimumHeight);
    // A minimum larger than the area would give a negative offset, so the position stays 0.
    placement.x = placement.width < areaWidth ? (areaWidth - placement.width) / 2 : 0;
    placement.y = placement.height < areaHeight ? (areaHeight - placement.height) / 2 : 0;
    return placement;
}
