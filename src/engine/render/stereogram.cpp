#include "stereogram.h"

#include "core/message_box.h"
#include "stereogram_plan.h"
#include "stereogram_row.h"

#include <algorithm>
#include <cstdint>

namespace {

void reportError(HWND hWnd, const char* text, const char* caption)
{
    MessageBox(hWnd, text, caption, MB_OK | MB_ICONSTOP);
}

bool rectangleFits(const RECT& r, const DATA_MATRIX* depth)
{
    const int width = depth ? int(depth->uWidth) : 0;
    const int height = depth ? int(depth->uHeight) : 0;
    // An inverted rectangle would give a zero or negative scale; it is refused like one that
    // reaches outside the matrix.
    return r.left >= 0 && r.right < width && r.top >= 0 && r.bottom < height && r.left <= r.right &&
           r.top <= r.bottom;
}

bool hasCells(const DATA_MATRIX* matrix)
{
    return matrix && matrix->bAllocated && matrix->uWidth > 0 && matrix->uHeight > 0;
}

}  // namespace

std::int16_t MakeThreeDim(HWND hWnd, BIT_MAP& BitMap, const DRAW_STATE& DrawState, RECT rRect,
                          std::int16_t nStripWidth, BOOL bIsDIB)
{
    const DATA_MATRIX* depth = DrawState.RelivoData;
    const DATA_MATRIX* strip = DrawState.RandomDots;
    if (!rectangleFits(rRect, depth)) {
        reportError(hWnd, "Rectangle, rRect, is larger than RelivoData matrix", "Program Error");
        return 0;
    }
    // A narrow design with many strips gives a strip width of 0; one pixel is the narrowest strip.
    const int S = std::max<int>(nStripWidth, 1);
    if (S > stereogram::kMaxStripWidth) {
        reportError(hWnd, "Can't use a strip that is wider than 3000 pixels", "Print problem");
        return 0;
    }
    if (BitMap.uWidth > stereogram::kMaxOutputWidth) {
        reportError(hWnd, "Can't create a stereogram that is wider than 30000 pixels", "Print problem");
        return 0;
    }
    if (!hasCells(strip)) {
        reportError(hWnd, "Can't create a stereogram without a pattern strip", "Program Error");
        return 0;
    }
    if (!BitMap.bAllocated || (BitMap.uBitsPerPix != 1 && BitMap.uBitsPerPix != 4)) {
        reportError(hWnd, "Can't create a stereogram without a 1-bit or 4-bit bit map", "Program Error");
        return 0;
    }

    stereogram::PlanRequest request;
    request.depth = depth;
    request.strip = strip;
    request.numColors = DrawState.nNumColors;
    request.algorithm = DrawState.Algorithm;
    request.rect = rRect;
    request.stripWidth = S;
    request.outputWidth = BitMap.uWidth;
    request.outputHeight = BitMap.uHeight;
    request.bitsPerPixel = BitMap.uBitsPerPix;
    request.isDib = bIsDIB != 0;

    stereogram::Plan plan;
    if (!stereogram::buildPlan(request, plan) ||
        !stereogram::renderRows(plan, BitMap.lpBitdata, stereogram::workersFor(BitMap.uWidth, BitMap.uHeight))) {
        reportError(hWnd, "Can't allocate memory for a line of data", "Memory Error");
        return 0;
    }
    return 1;
}

int FillThreeDim(DATA_MATRIX& matrix)
{
    matrix.fill(0);
    return 1;
}
