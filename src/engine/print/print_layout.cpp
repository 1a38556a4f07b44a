/*
 * Works out the geometry of a print job by plain arithmetic, with no state kept. MakePrintLayout
 * comes first, MakeSheetLayout uses its result for one sheet, and BandSourceRect and PlaceBand
 * need both to say which design cells a band shows and where it lands on the page. Print measures
 * bands in printer pixels and divides by fResizeFactor to reach design cells; Quick Print measures
 * them in design cells and multiplies by it when placing them.
 */
#include "print_layout.h"

#include <algorithm>
#include <cmath>

int PrintColors(int designColors, int printerColors)
{
    return printerColors == 2 || designColors == 2 ? 2 : designColors;
}

PrintLayout MakePrintLayout(const PrintRequest& request)
{
    PrintLayout layout;
    layout.fResizeFactor = static_cast<float>(request.dwWidth) / static_cast<float>(request.uDesignWidth);
    // A strip count of zero or less is taken as one, so the division below always has a divisor.
    const DWORD strips = static_cast<DWORD>(std::max<std::int16_t>(1, request.nNumStrips));
    layout.dwStripWidth = request.bQuickPrint ? request.uDesignWidth / strips : request.dwWidth / strips;
    const auto nX = static_cast<DWORD>(request.nXPixels);
    const auto nY = static_cast<DWORD>(request.nYPixels);
    // Rounded up, so a partly filled sheet counts. A width of 5000 on pages of 2400 gives 7399 /
    // 2400 = 3 sheets.
    layout.nXSheets = (request.dwWidth + nX - 1) / nX;
    layout.nYSheets = (request.dwHeight + nY - 1) / nY;
    return layout;
}

DWORD BandRowBytes(UINT width, int colors)
{
    DWORD bytes = 0;
    if (colors == 2) {
        bytes = width / 8u;
        if (bytes % 2u != 0) {
            ++bytes;
        }
    } else {
        bytes = width / 2u + width % 2u;
    }
    // Rows are padded to a multiple of four bytes: 9 pixels at 4 bits take 5 bytes and become 8.
    return (bytes + 3u) / 4u * 4u;
}

SheetLayout MakeSheetLayout(const PrintRequest& request, const PrintLayout& layout, DWORD sx, DWORD sy)
{
    SheetLayout sheet;
    const auto nX = static_cast<DWORD>(request.nXPixels);
    const auto nY = static_cast<DWORD>(request.nYPixels);
    // The last sheet takes what is left: 5000 - 2 * 2400 = 200. sx and sy must be below the sheet
    // counts, or the unsigned subtraction wraps.
    sheet.sheetWidth = std::min(request.dwWidth - sx * nX, nX);
    sheet.sheetHeight = std::min(request.dwHeight - sy * nY, nY);
    const float f = layout.fResizeFactor;
    if (request.bQuickPrint) {
        sheet.uWidth = static_cast<UINT>(static_cast<float>(sheet.sheetWidth) / f);
        sheet.uHeight = static_cast<UINT>(static_cast<float>(sheet.sheetHeight) / f);
    } else {
        sheet.uWidth = static_cast<UINT>(sheet.sheetWidth);
        sheet.uHeight = static_cast<UINT>(sheet.sheetHeight);
    }
    if (sheet.uWidth == 0 || sheet.uHeight == 0) {
        return sheet;   // a sliver of a sheet thinner than one design cell: nothing to render
    }
    const DWORD rowBytes = BandRowBytes(sheet.uWidth, request.nColors);
    // A row wider than the band budget still gets a band of one row.
    sheet.uBandHeight = static_cast<UINT>(std::clamp<DWORD>(kBandBytes / rowBytes, 1, sheet.uHeight));
    // Rounded up, with the rest in the last band: 1000 rows in bands of 300 make 4 bands, the last
    // of 100 rows.
    sheet.uBands = (sheet.uHeight + sheet.uBandHeight - 1) / sheet.uBandHeight;
    sheet.uLastHeight = static_cast<UINT>(sheet.uHeight - (sheet.uBands - 1) * sheet.uBandHeight);
    // The float sizes are in design cells in both modes, as BandSourceRect expects; only Print has
    // to divide to get them.
    if (request.bQuickPrint) {
        sheet.fBandWidth = static_cast<float>(sheet.uWidth);
        sheet.fBandHeight = static_cast<float>(sheet.uBandHeight);
        sheet.fLastHeight = static_cast<float>(sheet.uLastHeight);
    } else {
        sheet.fBandWidth = static_cast<float>(sheet.sheetWidth) / f;
        sheet.fBandHeight = static_cast<float>(sheet.uBandHeight) / f;
        sheet.fLastHeight = static_cast<float>(sheet.uLastHeight) / f;
    }
    return sheet;
}

RECT BandSourceRect(const PrintRequest& request, const PrintLayout& layout, const SheetLayout& sheet, DWORD sx,
                    DWORD sy, UINT m)
{
    const double f = layout.fResizeFactor;
    const double height = m + 1 == sheet.uBands ? sheet.fLastHeight : sheet.fBandHeight;
    // The edges are inclusive, hence the half taken off on the right. With f = 4, pages of 2400
    // and sheet column 1, left is 600 and a band 600 cells wide ends at 1199.
    auto left = static_cast<long long>(sx * (request.nXPixels / f) + 0.5);
    auto right = static_cast<long long>(left + static_cast<double>(sheet.fBandWidth) - 0.5);
    // Worked out from the band number, not from the previous band's rounded bottom, so rounding
    // errors do not add up down the page.
    auto top = static_cast<long long>(sy * (request.nYPixels / f) + m * static_cast<double>(sheet.fBandHeight) + 0.5);
    auto bottom = static_cast<long long>(top + height - 0.5);
    const long long lastColumn = static_cast<long long>(request.uDesignWidth) - 1;
    const long long lastRow = static_cast<long long>(request.uDesignHeight) - 1;
    // Rounding may reach past the design. The edges are held inside it, and right and bottom never
    // fall below left and top, so at least one cell remains.
    left = std::min(left, lastColumn);
    right = std::max(std::min(right, lastColumn), left);
    top = std::min(top, lastRow);
    bottom = std::max(std::min(bottom, lastRow), top);
    return RECT{static_cast<std::int16_t>(left), static_cast<std::int16_t>(top), static_cast<std::int16_t>(right),
                static_cast<std::int16_t>(bottom)};
}

BandPlacement PlaceBand(const PrintRequest& request, const PrintLayout& layout, const SheetLayout& sheet, UINT m)
{
    const UINT rows = m + 1 == sheet.uBands ? sheet.uLastHeight : sheet.uBandHeight;
    BandPlacement placement;
    if (request.bQuickPrint) {
        const float f = layout.fResizeFactor;
        // With f = 4 and bands of 100 design rows, band 2 starts at printer row 800 and is 400
        // rows high.
        placement.y0 = static_cast<int>(static_cast<float>(sheet.uBandHeight * m) * f);
        placement.width = static_cast<int>(static_cast<float>(sheet.uWidth) * f);
        placement.height = static_cast<int>(static_cast<float>(rows) * f);
    } else {
        placement.y0 = static_cast<int>(sheet.uBandHeight * m);
        placement.width = static_cast<int>(sheet.uWidth);
        placement.height = static_cast<int>(rows);
    }
    return placement;
}
