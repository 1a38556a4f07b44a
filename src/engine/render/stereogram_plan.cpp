#include "stereogram_plan.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace stereogram {
namespace {

// Every index is the expression evaluated with the float factors at double precision, truncated
// toward zero; all of them are non-negative here.
int truncated(double value) { return static_cast<int>(value); }

int depthColumnAt(std::int32_t position, float fWidthMult)
{
    return truncated(double(position) / double(fWidthMult));
}

// The first position whose depth column is at least `column`. The column of a position never
// decreases as the position grows, so a close estimate is corrected by stepping.
std::int32_t firstPositionOfColumn(int column, float fWidthMult)
{
    auto position = static_cast<std::int32_t>(std::ceil(double(column) * double(fWidthMult)));
    while (position > 0 && depthColumnAt(position - 1, fWidthMult) >= column) {
        --position;
    }
    while (depthColumnAt(position, fWidthMult) < column) {
        ++position;
    }
    return position;
}

}  // namespace

RowLayout rowLayoutFor(int width, int bitsPerPixel, bool isDib)
{
    RowLayout layout;
    layout.bitsPerPixel = bitsPerPixel;
    if (bitsPerPixel == 4) {
        layout.rowBytes = (std::size_t(width / 2 + width % 2) + 3) / 4 * 4;
        return layout;
    }
    const std::size_t packed = std::size_t(width / 8) + (width % 8 != 0 ? 1 : 0);
    if (isDib) {
        layout.rowBytes = (packed + 3) / 4 * 4;
    } else {
        layout.rowBytes = packed + packed % 2;
        layout.bottomUp = false;
    }
    return layout;
}

int Plan::depthRowOf(int outputRow) const
{
    return truncated(double(outputRow) / double(factors.fHeightMult)) + top;
}

int Plan::stripRowOf(int outputRow) const
{
    const double fStripYMult = factors.fStripYMult;
    const int row = truncated(double(outputRow) * fStripYMult / double(factors.fHeightMult) + double(top) * fStripYMult);
    // Float rounding could only reach one row past the strip on extreme scales; stay inside it.
    return std::min(row, int(strip->uHeight) - 1);
}

bool buildPlan(const PlanRequest& request, Plan& plan)
{
    const DATA_MATRIX& depth = *request.depth;
    const DATA_MATRIX& strip = *request.strip;
    const int S = request.stripWidth;
    const RECT& rect = request.rect;

    plan.depth = request.depth;
    plan.strip = request.strip;
    plan.algorithm = request.algorithm;
    plan.stripWidth = S;
    plan.outputWidth = request.outputWidth;
    plan.outputHeight = request.outputHeight;
    plan.top = rect.top;
    plan.layout = rowLayoutFor(request.outputWidth, request.bitsPerPixel, request.isDib);

    ScaleFactors& f = plan.factors;
    f.fWidthMult = float(request.outputWidth) / float(rect.right - rect.left + 1);
    f.fHeightMult = float(request.outputHeight) / float(rect.bottom - rect.top + 1);
    f.fStripXMult = float(S) / float(strip.uWidth);
    f.fStripYMult = float(strip.uHeight) / float(depth.uHeight);
    plan.startPixel = truncated(double(rect.left) * double(f.fWidthMult));
    plan.positions = plan.startPixel + request.outputWidth;

    // Column tables. With no output there is nothing to walk.
    plan.columnCount = 0;
    if (plan.positions > 0) {
        plan.columnCount = std::min(depthColumnAt(plan.positions - 1, f.fWidthMult), int(depth.uWidth) - 1) + 1;
    }
    plan.columnStart.reset(new (std::nothrow) std::int32_t[std::size_t(plan.columnCount) + 1]);
    plan.stripColumn.reset(new (std::nothrow) std::uint16_t[std::size_t(S)]);
    if (!plan.columnStart || !plan.stripColumn) {
        return false;
    }
    plan.columnStart[0] = 0;
    for (int c = 1; c < plan.columnCount; ++c) {
        plan.columnStart[c] = firstPositionOfColumn(c, f.fWidthMult);
    }
    // Positions past the matrix (only float rounding could make them) stay on its last column.
    plan.columnStart[plan.columnCount] = plan.positions;

    for (int j = 0; j < S; ++j) {
        const int column = truncated(double(j) / double(f.fStripXMult));
        plan.stripColumn[j] = static_cast<std::uint16_t>(std::min(column, int(strip.uWidth) - 1));
    }

    int colours = std::clamp(request.numColors, 1, 16);
    if (request.bitsPerPixel == 1) {
        colours = 2;
    }
    for (int cell = 0; cell < 256; ++cell) {
        int value = cell % colours;
        if (colours == 2 && request.bitsPerPixel == 4 && value == 1) {
            value = 3;
        }
        plan.pixelOfCell[cell] = static_cast<BYTE>(value);
    }
    for (std::uint32_t h = 0; h < 256; ++h) {
        plan.depthOfHeight[h] = static_cast<std::uint16_t>(h * std::uint32_t(S) / 640u);
    }
    return true;
}

}  // namespace stereogram
