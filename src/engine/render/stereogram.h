#pragma once
// The stereogram generator: turns the depth matrix and the pattern strip into the rows of a
// single-image stereogram, for any rectangle of the design at any output size, as 4-bit rows or
// 1-bit rows in DIB or device layout.
#include "core/handles.h"
#include "engine/data/bit_map.h"
#include "engine/data/data_matrix.h"
#include "engine/data/draw_state.h"
#include "engine/render/stereogram_plan.h"

#include <cstddef>
#include <cstdint>

// Renders rRect (inclusive depth-matrix cells) of DrawState's RelivoData with its RandomDots,
// nNumColors and Algorithm into the allocated BitMap, at BitMap's size and bit depth (1 or 4),
// repeating the strip every nStripWidth output pixels. bIsDIB selects bottom-up DIB rows for 1-bit
// output; 0 gives the top-down rows of a monochrome device bitmap. Returns 1, or 0 after a
// message box on hWnd; on failure the bitmap is not written.
std::int16_t MakeThreeDim(HWND hWnd, BIT_MAP& BitMap, const DRAW_STATE& DrawState, RECT rRect,
                          std::int16_t nStripWidth, BOOL bIsDIB);

// The same stereogram rendered a band of rows at a time, so an output of any size can be written
// out without ever being held whole; each band is byte for byte the rows MakeThreeDim makes.
class StereogramBands {
public:
    // Checks the request as MakeThreeDim does, for an output of uWidth x uHeight pixels at
    // uBitsPerPix (1 or 4). 1, or 0 after MakeThreeDim's message on hWnd.
    std::int16_t Begin(HWND hWnd, const DRAW_STATE& DrawState, RECT rRect, std::int16_t nStripWidth, UINT uWidth,
                       UINT uHeight, UINT uBitsPerPix, BOOL bIsDIB);

    // Renders rows firstRow .. firstRow + rowCount - 1, counted in the order of the whole
    // picture's memory (bottom-up for DIB rows), into bits, which holds just those rows. 1, or 0
    // after a message on hWnd when memory is short.
    std::int16_t Render(int firstRow, int rowCount, BYTE* bits) const;

    std::size_t RowBytes() const { return plan_.layout.rowBytes; }
    // The strip row output row `outputRow` (0 = top) repeats.
    int StripRowOf(int outputRow) const { return plan_.stripRowOf(outputRow); }
    bool BottomUp() const { return plan_.layout.bottomUp; }

private:
    HWND hWnd_{};
    stereogram::Plan plan_;
};

// Sets every cell of the matrix to height 0. Returns 1.
int FillThreeDim(DATA_MATRIX& matrix);
