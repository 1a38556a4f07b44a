#pragma once
// The two-dimensional depth view: heights become a dithered grey picture over the palette's grey
// ramp, two columns by three rows at a time, with the display focus choosing the height range.
#include "engine/data/bit_map.h"
#include "engine/data/draw_state.h"
#include "engine/render/palette.h"

// Recomputes lpColorMap from the display focus nLowShow..nHighShow: heights at or below the low
// value show intensity 0, at or above the high value 18, in between 1..17.
void FillColorMap(DRAW_STATE& DrawState);
// The same rule into any map of kColorMapEntries entries, for the range low..high.
void FillIntensityMap(std::int8_t* map, int low, int high);

// Three DIB bytes (two pixels each, left pixel in the high nibble) of a block two cells wide and
// three high. "Top" is the row first in DIB memory, the lowest of the three on screen.
struct TwoDimBytes {
    BYTE top;
    BYTE middle;
    BYTE bottom;
};

// The depth view's rendering of one block: an even dither of the average height where the block's
// diagonals are within three intensity steps, else each pixel on its own, so sharp edges stay sharp.
inline TwoDimBytes depthBlockBytes(const std::int8_t* colorMap, BYTE topLeft, BYTE topRight, BYTE middleLeft,
                                   BYTE middleRight, BYTE bottomLeft, BYTE bottomRight)
{
    const int sum = topLeft + topRight + middleLeft + middleRight + bottomLeft + bottomRight;
    const int nAvePixel = colorMap[(sum + 5) / 6];
    const int tl = colorMap[topLeft];
    const int tr = colorMap[topRight];
    const int bl = colorMap[bottomLeft];
    const int br = colorMap[bottomRight];
    const int diagonalDown = tl > br ? tl - br : br - tl;
    const int diagonalUp = tr > bl ? tr - bl : bl - tr;
    if (diagonalDown <= 3 && diagonalUp <= 3) {
        const std::int8_t* cell = gcPixels[nAvePixel];
        return {static_cast<BYTE>(cell[0] << 4 | cell[1]), static_cast<BYTE>(cell[2] << 4 | cell[3]),
                static_cast<BYTE>(cell[4] << 4 | cell[5])};
    }
    const auto grey = [colorMap](BYTE height) { return gcPixels[colorMap[height]][6]; };
    return {static_cast<BYTE>(grey(topLeft) << 4 | grey(topRight)),
            static_cast<BYTE>(grey(middleLeft) << 4 | grey(middleRight)),
            static_cast<BYTE>(grey(bottomLeft) << 4 | grey(bottomRight))};
}

// The same block as the current view shows it: the depth view's dither when Display is TWOD_BM,
// otherwise each cell's strip colour (value modulo the colour count, two colours black and white).
void GET2DBYTES(BYTE& cTopByte, BYTE& cMiddleByte, BYTE& cBottomByte, BYTE cTopLeft, BYTE cTopRight,
                BYTE cMiddleLeft, BYTE cMiddleRight, BYTE cBottomLeft, BYTE cBottomRight, const DRAW_STATE& DrawState);

// Builds the depth view of RelivoData into bitmap (allocated here at the matrix size, 4 bits):
// bottom-up rows, with the grid when bGridOn is set. 1 on success, 0 after a message on hWnd.
int BuildTwoDimView(HWND hWnd, const DRAW_STATE& DrawState, BIT_MAP& bitmap);
