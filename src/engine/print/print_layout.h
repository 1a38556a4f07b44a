#pragma once
// The geometry of a printed stereogram: how many sheets, how each sheet is cut into bands whose
// bitmaps stay near 60000 bytes, and which rectangle of the design each band shows. The scale
// factor and the design extents are 32-bit floats; the source rectangle is worked out in double
// from those floats, so every printer and relivo-cli cut the design the same way.
#include "core/gdi/records.h"
#include "core/win16_types.h"

#include <cstdint>

struct PrintRequest {
    std::int16_t nXPixels = 0;   // printable page size in printer pixels
    std::int16_t nYPixels = 0;
    DWORD dwWidth = 0;           // printed stereogram size in printer pixels
    DWORD dwHeight = 0;
    BOOL bQuickPrint = 0;        // render at design resolution and stretch on the page
    int nColors = 16;            // 2: 1-bit bands, otherwise 4-bit bands of the 16-colour palette
    UINT uDesignWidth = 0;       // design size in cells
    UINT uDesignHeight = 0;
    std::int16_t nNumStrips = 1;
};

// Bands are made this small so that one band's bitmap stays near this many bytes.
constexpr DWORD kBandBytes = 60000;
// The largest printed width or height.
constexpr DWORD kMaxPrintPixels = 30000;

// C: 2 when the printer shows 2 colours or the design has 2, else the design's colours.
int PrintColors(int designColors, int printerColors);

struct PrintLayout {
    float fResizeFactor = 1;   // printer pixels per design cell
    DWORD dwStripWidth = 0;    // strip width for the generator
    DWORD nXSheets = 0;
    DWORD nYSheets = 0;
};
PrintLayout MakePrintLayout(const PrintRequest& request);

struct SheetLayout {
    DWORD sheetWidth = 0;      // printer pixels of this sheet the stereogram covers
    DWORD sheetHeight = 0;
    UINT uWidth = 0;           // band bitmap width (W) and the sheet's bitmap height (H)
    UINT uHeight = 0;
    UINT uBandHeight = 0;      // rows of every band but the last
    UINT uLastHeight = 0;      // rows of the last band
    UINT uBands = 0;
    float fBandWidth = 0;      // design extent of a band's width, of a full band's height and of
    float fBandHeight = 0;     // the last band's height
    float fLastHeight = 0;
};
SheetLayout MakeSheetLayout(const PrintRequest& request, const PrintLayout& layout, DWORD sx, DWORD sy);

// Bytes of one band bitmap row as the band height is worked out from (1-bit or 4-bit).
DWORD BandRowBytes(UINT width, int colors);

// The inclusive rectangle of design cells band m of sheet (sx, sy) shows.
RECT BandSourceRect(const PrintRequest& request, const PrintLayout& layout, const SheetLayout& sheet, DWORD sx,
                    DWORD sy, UINT m);

// Where band m goes on the page and how large it is drawn there (stretched for Quick Print).
struct BandPlacement {
    int y0 = 0;
    int width = 0;
    int height = 0;
};
BandPlacement PlaceBand(const PrintRequest& request, const PrintLayout& layout, const SheetLayout& sheet, UINT m);
