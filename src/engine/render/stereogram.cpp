/*
 * Turns a stereogram request into rows of pixels in two stages: the request is checked and worked
 * into a plan, then ranges of rows are rendered from that plan. StereogramBands keeps the plan
 * between calls, so Begin must return 1 before Render is called. The plan holds pointers to the
 * depth and strip matrices, not copies, so both must outlive the rendering. MakeThreeDim runs the
 * same path with the whole picture as one band.
 */
#include "stereogram.h"

#include "core/message_box.h"
#include "stereogram_row.h"

#include <algorithm>
#include <cstdint>

namespace {

void reportError(HWND hWnd, const char* text, const char* caption)
{
    MessageBox(hWnd, text, caption, MB_OK | MB_ICONSTOP);
}

// The right and bottom edges are inclusive: a matrix 100 columns wide accepts right = 99 and
// refuses 100. A null matrix counts as 0 x 0, which no rectangle fits, so later code can
// dereference the pointer.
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

// The generator's checks, in the order it makes them. 1, or 0 after the message on hWnd.
std::int16_t checkRequest(HWND hWnd, const DRAW_STATE& DrawState, RECT rRect, int S, UINT uWidth, bool bitmapUsable)
{
    if (!rectangleFits(rRect, DrawState.RelivoData)) {
        reportError(hWnd, "Rectangle, rRect, is larger than RelivoData matrix", "Program Error");
        return 0;
    }
    if (S > stereogram::kMaxStripWidth) {
        reportError(hWnd, "Can't use a strip that is wider than 3000 pixels", "Print problem");
        return 0;
    }
    if (uWidth > stereogram::kMaxOutputWidth) {
        reportError(hWnd, "Can't create a stereogram that is wider than 30000 pixels", "Print problem");
        return 0;
    }
    // buildPlan divides by the strip's width, and row lookups clamp to its height - 1, so an empty
    // strip has to stop here.
    if (!hasCells(DrawState.RandomDots)) {
        reportError(hWnd, "Can't create a stereogram without a pattern strip", "Program Error");
        return 0;
    }
    if (!bitmapUsable) {
        reportError(hWnd, "Can't create a stereogram without a 1-bit or 4-bit bit map", "Program Error");
        return 0;
    }
    return 1;
}

void reportMemory(HWND hWnd) { reportError(hWnd, "Can't allocate memory for a line of data", "Memory Error"); }

}  // namespace

std::int16_t StereogramBands::Begin(HWND hWnd, const DRAW_STATE& DrawState, RECT rRect, std::int16_t nStripWidth,
                                    UINT uWidth, UINT uHeight, UINT uBitsPerPix, BOOL bIsDIB)
{
    hWnd_ = hWnd;
    // A narrow design with many strips gives a strip width of 0; one pixel is the narrowest strip.
    const int S = std::max<int>(nStripWidth, 1);
    // No bitmap exists yet, so only the bit depth can be judged; MakeThreeDim also tests that its
    // bitmap is allocated.
    const bool bitsUsable = uBitsPerPix == 1 || uBitsPerPix == 4;
    if (!checkRequest(hWnd, DrawState, rRect, S, uWidth, bitsUsable)) {
        return 0;
    }
    stereogram::PlanRequest request;
    request.depth = DrawState.RelivoData;
    request.strip = DrawState.RandomDots;
    request.numColors = DrawState.nNumColors;
    request.algorithm = DrawState.Algorithm;
    request.rect = rRect;
    request.stripWidth = S;
    request.outputWidth = static_cast<int>(uWidth);
    request.outputHeight = static_cast<int>(uHeight);
    request.bitsPerPixel = static_cast<int>(uBitsPerPix);
    request.isDib = bIsDIB != 0;
    // Starts from a fresh plan, which frees the tables of an earlier Begin.
    plan_ = stereogram::Plan{};
    if (!stereogram::buildPlan(request, plan_)) {
        reportMemory(hWnd);
        return 0;
    }
    return 1;
}

std::int16_t StereogramBands::Render(int firstRow, int rowCount, BYTE* bits) const
{
    // Workers are chosen from the band's size, not the picture's: at 3000 pixels wide, 333 rows
    // stay on one thread, while 334 pass the million-pixel threshold and may use up to eight. Row
    // buffers are allocated before any row is drawn, so this failure leaves bits untouched.
    if (!stereogram::renderRowRange(plan_, bits, firstRow, rowCount,
                                    stereogram::workersFor(plan_.outputWidth, rowCount))) {
        reportMemory(hWnd_);
        return 0;
    }
    return 1;
}

std::int16_t MakeThreeDim(HWND hWnd, BIT_MAP& BitMap, const DRAW_STATE& DrawState, RECT rRect,
                          std::int16_t nStripWidth, BOOL bIsDIB)
{
    const bool bitmapUsable = BitMap.bAllocated && (BitMap.uBitsPerPix == 1 || BitMap.uBitsPerPix == 4);
    // Begin repeats these checks with the same values, so once they pass here only a memory
    // shortage can make it fail, and one message at most appears.
    if (!checkRequest(hWnd, DrawState, rRect, std::max<int>(nStripWidth, 1), BitMap.uWidth, bitmapUsable)) {
        return 0;
    }
    StereogramBands bands;
    if (!bands.Begin(hWnd, DrawState, rRect, nStripWidth, BitMap.uWidth, BitMap.uHeight, BitMap.uBitsPerPix, bIsDIB)) {
        return 0;
    }
    return bands.Render(0, static_cast<int>(BitMap.uHeight), BitMap.lpBitdata);
}

// Height 0 gives depth 0, so the separation equals the strip width and the picture is just the
// repeated strip.
int FillThreeDim(DATA_MATRIX& matrix)
{
    matrix.fill(0);
    return 1;
}
