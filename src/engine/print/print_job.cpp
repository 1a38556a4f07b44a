#include "print_job.h"

#include "core/gdi.h"
#include "core/print.h"
#include "engine/render/dib_info.h"
#include "engine/render/stereogram.h"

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
        SelectObject(memory, previous);
        DeleteDC(memory);
        DeleteObject(bitmap);
        return sent != 0;
    }
    DibInfo info{};
    FillDibInfo(info, band.uWidth, band.uHeight, 4);
    const auto* bitmapInfo = reinterpret_cast<const BITMAPINFO*>(&info);
    const int sent = request.bQuickPrint
                         ? StretchDIBits(printerDC, 0, place.y0, place.width, place.height, 0, 0, width, rows,
                                         band.lpBitdata, bitmapInfo, DIB_RGB_COLORS, SRCCOPY)
                         : SetDIBitsToDevice(printerDC, 0, place.y0, width, rows, 0, 0, 0, band.uHeight,
                                             band.lpBitdata, bitmapInfo, DIB_RGB_COLORS);
    return sent > 0;
}

}  // namespace

PrintOutcome PrintSheets(HWND hWnd, HDC printerDC, const DRAW_STATE& DrawState, const PrintRequest& request,
                         const PrintJobHooks& hooks)
{
    const PrintLayout layout = MakePrintLayout(request);
    const UINT bits = request.nColors == 2 ? 1 : 4;
    const auto cancelled = [&] { return hooks.cancelled && hooks.cancelled(); };
    for (DWORD sx = 0; sx < layout.nXSheets; ++sx) {
        for (DWORD sy = 0; sy < layout.nYSheets && !cancelled(); ++sy) {
            const SheetLayout sheet = MakeSheetLayout(request, layout, sx, sy);
            for (UINT m = 0; m < sheet.uBands && !cancelled(); ++m) {
                BIT_MAP band;
                const UINT rows = m + 1 == sheet.uBands ? sheet.uLastHeight : sheet.uBandHeight;
                if (!band.AllocBM(hWnd, sheet.uWidth, rows, bits)) {
                    return PrintOutcome::OutOfMemory;
                }
                const RECT source = BandSourceRect(request, layout, sheet, sx, sy, m);
                if (MakeThreeDim(hWnd, band, DrawState, source, static_cast<std::int16_t>(layout.dwStripWidth),
                                 bits == 1 ? 0 : 1) != 1) {
                    return PrintOutcome::Refused;
                }
                if (!outputBand(printerDC, band, request, PlaceBand(request, layout, sheet, m))) {
                    return cancelled() ? PrintOutcome::Cancelled : PrintOutcome::PrinterFailed;
                }
                band.DeallocBM();
                if (hooks.afterBand) {
                    hooks.afterBand();
                }
            }
            const int ended = Escape(printerDC, NEWFRAME, 0, nullptr, nullptr);
            if (cancelled()) {
                return PrintOutcome::Cancelled;
            }
            if (ended < 0) {
                return PrintOutcome::PrinterFailed;
            }
            if (hooks.pageDone) {
                hooks.pageDone(sx + 1 == layout.nXSheets && sy + 1 == layout.nYSheets);
            }
        }
    }
    return cancelled() ? PrintOutcome::Cancelled : PrintOutcome::Printed;
}
