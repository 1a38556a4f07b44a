// BitBlt, StretchBlt and PatBlt: device-to-device transfers through the one transfer loop.
#include "raster.h"

using namespace platform::gdi;

namespace {

// Shared body of BitBlt and StretchBlt; the brush and the source DC are each looked up only if the
// raster operation depends on them.
BOOL blit(HDC dest, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, int srcWidth, int srcHeight,
          DWORD rop)
{
    // An engaged result means the call was dealt with there; the lambda runs this same function
    // again with the page DC as destination.
    if (std::optional<BOOL> printed = drawOnPrinterPage(dest, x, y, width, height, [&](HDC page) {
            return blit(page, x, y, width, height, src, xSrc, ySrc, srcWidth, srcHeight, rop);
        })) {
        return *printed;
    }
    Canvas canvas(dest);
    // Negative extents fail here, unlike in PatBlt, while zero passes.
    if (!canvas || width < 0 || height < 0 || srcWidth < 0 || srcHeight < 0) {
        return FALSE;
    }
    const BYTE index = ropIndex(rop);
    std::uint32_t pattern = 0;
    if (ropUsesPattern(index)) {
        std::optional<std::uint32_t> brush = brushPixel(canvas, canvas.state().brushValue);
        if (!brush) {
            return TRUE;   // a hollow brush paints nothing
        }
        pattern = *brush;
    }
    const PixelRect target = canvas.deviceExtent(x, y, width, height);
    // Operations such as BLACKNESS or PATCOPY finish here, so src may be null for them.
    if (!ropUsesSource(index)) {
        transfer(canvas, target, nullptr, 0, 0, 0, 0, index, pattern);
        return TRUE;
    }
    Canvas from(src);
    if (!from) {
        return FALSE;
    }
    // An empty source has no pixel to sample, so the call succeeds without drawing.
    if (srcWidth == 0 || srcHeight == 0) {
        return TRUE;
    }
    const SourcePixels source = sourceFor(canvas, from.surface(), from.monochrome(), from.state().bkColor);
    // The source point goes through the source DC's own origins. Stretching 10 source pixels over
    // 20, dx 5 samples column 5 * 10 / 20 = 2.
    transfer(canvas, target, &source, from.deviceX(xSrc), from.deviceY(ySrc), srcWidth, srcHeight, index, pattern);
    return TRUE;
}

}  // namespace

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, DWORD rop)
{
    // Passing the destination size as source size gives a 1:1 copy.
    return blit(dest, x, y, width, height, src, xSrc, ySrc, width, height, rop);
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, int srcWidth,
                int srcHeight, DWORD rop)
{
    return blit(dest, x, y, width, height, src, xSrc, ySrc, srcWidth, srcHeight, rop);
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop)
{
    // There is no source DC here: SRCCOPY (table 0xCC) is refused, PATINVERT (0x5A) passes.
    if (ropUsesSource(ropIndex(rop))) {
        return FALSE;
    }
    // A negative extent reaches left of or above the point, as the classic call allows.
    Canvas canvas(dc);
    if (!canvas) {
        return FALSE;
    }
    std::uint32_t pattern = 0;
    const BYTE index = ropIndex(rop);
    if (ropUsesPattern(index)) {
        const std::optional<std::uint32_t> brush = brushPixel(canvas, canvas.state().brushValue);
        // A hollow brush counts as success with nothing painted.
        if (!brush) {
            return TRUE;
        }
        pattern = *brush;
    }
    transfer(canvas, canvas.deviceExtent(x, y, width, height), nullptr, 0, 0, 0, 0, index, pattern);
    return TRUE;
}
