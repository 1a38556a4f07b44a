#pragma once
// Guide dots: two black dots with a white rim, centred across the top of a stereogram one strip
// width apart (the repeat of height 0). A viewer converges the eyes until the two dots become
// three, and the relief appears. Their size follows the output's scale, so a printed picture gets
// dots as large, compared to the picture, as the screen's.
#include "core/win16_types.h"

#include <cstddef>

// Sizes at scale 1 (one output pixel per design cell, as on the screen): a black disc of this
// radius inside a white rim this wide, and the rim's outer edge as far from the picture's top as
// the rim's outer radius.
constexpr int kGuideDotRadius = 4;
constexpr int kGuideDotRim = 2;

struct GuideDots {
    int leftX = 0;     // centre column of the left dot
    int rightX = 0;    // centre column of the right dot: leftX + the strip width
    int centreY = 0;   // centre row of both, counted from the picture's top
    int radius = 0;    // the black disc
    int rimRadius = 0; // the white rim's outer edge
};

// Where the dots of a picture width pixels wide go when the strip repeats every stripWidth of its
// pixels, at scale output pixels per design cell (1 on the screen, printer pixels per cell when
// printing). The dots are centred across the picture near its top whatever its height; they may
// reach beyond a very small picture, and drawing clips them.
GuideDots PlaceGuideDots(int width, int stripWidth, double scale);

// Some rows of a picture held as packed pixels (high bits first): 4 bits over the program's
// palette, or 1 bit with 0 black and 1 white.
struct PixelBlock {
    BYTE* bits = nullptr;
    int bitsPerPixel = 4;
    std::size_t rowBytes = 0;
    bool bottomUp = true; // the block's bottom row comes first in memory
    int left = 0;         // picture column of the block's first pixel
    int top = 0;          // picture row of the block's topmost row
    int width = 0;        // pixels a row
    int rows = 0;
};

// The block of memory rows firstRow .. firstRow + rowCount - 1 of a whole picture of this
// height, memory rows counted as the picture lays them out (from the bottom when bottomUp).
PixelBlock PictureRows(BYTE* bits, int bitsPerPixel, std::size_t rowBytes, bool bottomUp, int width,
                       int pictureHeight, int firstRow, int rowCount);

// Paints the dots' pixels that fall inside the block; the rest of the block is left as it is. A
// picture drawn band by band gets the same pixels as one drawn whole.
void DrawGuideDots(const GuideDots& dots, const PixelBlock& block);
