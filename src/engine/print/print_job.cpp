/*
 * Renders a printed stereogram sheet by sheet and band by band onto a printer DC. PrintSheets
 * takes the geometry from the layout functions; for each band it allocates a bitmap, has
 * MakeThreeDim fill it, paints the guide dots if the design wants them, and sends it with
 * outputBand. NEWFRAME then ends the page. Source rectangle, dots and placement are worked out
 * from the same SheetLayout and band number, and must stay so for the bands to join up. Starting
 * and ending the document is left to the caller.
 */
#include "print_job.h"

#include "core/gdi.h"
#include "core/print.h"
#include "engine/render/dib_info.h"
#include "engine/render/guide_dots.h"
#include "engine/render/stereogram.h"
#include "engine/render/stereogram_plan.h"

namespace {

// Sends one band to the page: a monochrome device bitmap through a memory DC for 1-bit bands, the
// DIB itself for 4-bit ones.
bool outputBand(HDC printerDC, const BIT_MAP& band, const PrintRequest& request, const BandPlacement& place)
{
    const int width = static_cast<int>(band.uWidth);
    const int rows = static_cast<int>(band.uHeight);
    if (band.uBitsPerPix == 1) {
        const HBITMAP bitmap = CreateBitmap(width, rows, 1, 1, band.lpBitdata);
        const HDC memory = CreateCompatibleDC(printerDC);
        if (!bitmap || !memory) {
            DeleteDC(memory);
            DeleteObject(bitmap);
            return false;
        }
        const HBITMAP previous = SelectObject(memory, bitmap);
        const BOOL sent = request.bQuickPrint
                              ? StretchBlt(printerDC, 0, place.y0, place.width, place.height, memory, 0, 0, width, rows,
                                           SRCCOPY)
                              : BitBlt(printerDC, 0, place.y0, width, rows, memory, 0, 0, SRCCOPY);
        // A bitmap cannot be deleted while it is selected into a DC, so the previous one goes back
        // first.
        SelectObject(memory, previous);
        DeleteDC(memory);
        DeleteObject(bitmap);
        return sent != 0;
    }
    DibInfo info{};
    // PrintSheets allocates bands of 1 or 4 bits only, so a band that gets here has 4.
    FillDibInfo(info, band.uWidth, band.uHeight, 4);
    const auto* bitmapInfo = reinterpret_cast<const BITMAPINFO*>(&info);
    const int sent = request.bQuickPrint
                         ? StretchDIBits(printerDC, 0, place.y0, place.width, place.height, 0, 0, width, rows,
                                         band.lpBitdata, bitmapInfo, DIB_RGB_COLORS, SRCCOPY)
                         : SetDIBitsToDevice(printerDC, 0, place.y0, width, rows, 0, 0, 0, band.uHeight,
                                             band.lpBitdata, bitmapInfo, DIB_RGB_COLORS);
    // Both calls return the number of scan lines handled, so zero means that nothing reached the
    // page.
    return sent > 0;
}

// The guide dots of the whole printed picture. Print renders it at printer resolution, so the
// dots grow with the printer pixels per design cell; Quick Print renders at the design's
// resolution and the stretch onto the page enlarges them the same way.
GuideDots printedGuideDots(const PrintRequest& request, const PrintLayout& layout)
{
    // For a design 640 wide in 8 strips, printed 2560 wide, the resize factor is 4. Quick Print
    // places dots on a width of 640 with strips of 80 at scale 1, and Print on 2560 with strips of
    // 320 at scale 4; after the stretch both cover the same places.
    if (request.bQuickPrint) {
        return PlaceGuideDots(static_cast<int>(request.uDesignWidth), static_cast<int>(layout.dwStripWidth), 1.0);
    }
    return PlaceGuideDots(static_cast<int>(request.dwWidth), static_cast<int>(layout.dwStripWidth),
                          layout.fResizeFactor);
}

// Paints the part of the guide dots that band m of sheet (sx, sy) holds: its pixels are the
// printed picture's from the sheet's corner on (Print), or from the band's design cells on (Quick
// Print, one pixel a cell).
void drawBandGuideDots(const GuideDots& dots, BIT_MAP& band, const PrintRequest& request, DWORD sx, DWORD sy,
                       const SheetLayout& sheet, UINT m, const RECT& source, bool isDib)
{
    const int bits = static_cast<int>(band.uBitsPerPix);
    // isDib has to be the value MakeThreeDim was given for this band, since the row length and row
    // direction used for painting follow from it.
    const stereogram::RowLayout rows = stereogram::rowLayoutFor(static_cast<int>(band.uWidth), bits, isDib);
    PixelBlock block;
    block.bits = band.lpBitdata;
    block.bitsPerPixel = bits;
    block.rowBytes = rows.rowBytes;
    block.bottomUp = rows.bottomUp;
    block.width = static_cast<int>(band.uWidth);
    block.rows = static_cast<int>(band.uHeight);
    // left and top say where the band lies in the whole picture, so a dot that crosses a band or
    // sheet edge is painted in parts that meet. In Print, with pages 2400 pixels wide, band 2 of
    // sheet (1, 0) with bands of 500 rows has left 2400 and top 1000.
    if (request.bQuickPrint) {
        block.left = source.left;
        block.top = source.top;
    } else {
        block.left = static_cast<int>(sx * static_cast<DWORD>(request.nXPixels));
        block.top = static_cast<int>(sy * static_cast<DWORD>(request.nYPixels) + m * sheet.uBandHeight);
    }
    DrawGuideDots(dots, block);
}

}  // namespace

PrintOutcome PrintSheets(HWND hWnd, HDC printerDC, const DRAW_STATE& DrawState, const PrintRequest& request,
                         const PrintJobHooks& hooks)
{
    const PrintLayout layout = MakePrintLayout(request);
    const UINT bits = request.nColors == 2 ? 1 : 4;
    const GuideDots dots = printedGuideDots(request, layout);
    // Without a hook the job is never cancelled.
    const auto cancelled = [&] { return hooks.cancelled && hooks.cancelled(); };
    // Sheets go out column by column, each from the top down. This outer loop does not test for
    // cancelling: the inner one then does nothing for the columns left, and the final return
    // reports it.
    for (DWORD sx = 0; sx < layout.nXSheets; ++sx) {
        for (DWORD sy = 0; sy < layout.nYSheets && !cancelled(); ++sy) {
            const SheetLayout sheet = MakeSheetLayout(request, layout, sx, sy);
            for (UINT m = 0; m < sheet.uBands && !cancelled(); ++m) {
                BIT_MAP band;
                // The last band holds only the rows that remain, which may be fewer than
                // uBandHeight.
                const UINT rows = m + 1 == sheet.uBands ? sheet.uLastHeight : sheet.uBandHeight;
                if (!band.AllocBM(hWnd, sheet.uWidth, rows, bits)) {
                    return PrintOutcome::OutOfMemory;
                }
                const RECT source = BandSourceRect(request, layout, sheet, sx, sy, m);
                // A 1-bit band goes to CreateBitmap as a device bitmap, while a 4-bit one is sent
                // as a DIB; the generator has to lay out its rows to match.
                const BOOL isDib = bits == 1 ? 0 : 1;
                if (MakeThreeDim(hWnd, band, DrawState, source, static_cast<std::int16_t>(layout.dwStripWidth),
                                 isDib) != 1) {
                    return PrintOutcome::Refused;
                }
                if (DrawState.bGuideDots) {
                    drawBandGuideDots(dots, band, request, sx, sy, sheet, m, source, isDib != 0);
                }
                if (!outputBand(printerDC, band, request, PlaceBand(request, layout, sheet, m))) {
                    // A transfer that fails once the job is cancelled counts as the cancelling,
                    // not as a printer fault.
                    return cancelled() ? PrintOutcome::Cancelled : PrintOutcome::PrinterFailed;
                }
                // Freed before the hook runs, so the band's memory is not held while the caller
                // does its own work.
                band.DeallocBM();
                if (hooks.afterBand) {
                    hooks.afterBand();
                }
            }
            const int ended = Escape(printerDC, NEWFRAME, 0, nullptr, nullptr);
            // Tested before the result of NEWFRAME, for the same reason as after a failed band.
            if (cancelled()) {
                return PrintOutcome::Cancelled;
            }
            if (ended < 0) {
                return PrintOutcome::PrinterFailed;
            }
            if (hooks.pageDone) {
                // With columns outermost, the bottom sheet of the last column is the document's
                // last page.
                hooks.pageDone(sx + 1 == layout.nXSheets && sy + 1 == layout.nYSheets);
            }
        }
    }
    return cancelled() ? PrintOutcome::Cancelled : PrintOutcome::Printed;
}
