#pragma once
// Device contexts: where drawing goes (a window's backing image, a memory DC's bitmap, a surface
// the caller owns) and the drawing state with its stack (objects, colours, modes, position,
// origins, clip). Canvas resolves a DC for one drawing call and reports what the call changed.
#include "geometry.h"
#include "object_store.h"

#include <functional>
#include <optional>
#include <vector>

namespace platform::gdi {

struct DcState {
    WORD bitmap = 0;
    std::shared_ptr<Surface> bitmapPixels;
    bool bitmapMonochrome = true;
    WORD pen = 0;
    PenObject penValue;
    WORD brush = 0;
    BrushObject brushValue;
    WORD font = 0;
    std::shared_ptr<FontObject> fontValue;
    WORD palette = 0;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int stretchMode = BLACKONWHITE;
    int positionX = 0;
    int positionY = 0;
    int viewportX = 0;
    int viewportY = 0;
    int windowX = 0;
    int windowY = 0;
    std::optional<PixelRect> clip;   // device pixels; none = no clip beyond the device's own
};

enum class DcKind { Memory, Window, Surface, Printer };

struct PrinterJob;  // the print job behind a printer DC (core/print/printer_job.h)

struct DeviceContext {
    DcKind kind = DcKind::Memory;
    HWND window;
    Surface* external = nullptr;
    std::optional<PixelRect> baseClip;   // a window DC's paint rectangle; survives RestoreDC
    DeviceDescription device;
    std::function<void(const RECT&)> changed;
    std::shared_ptr<PrinterJob> printer;   // DcKind::Printer only
    DcState state;
    std::vector<DcState> saved;
};

DeviceContext* findDC(WORD handle);
HDC addDeviceContext(DeviceContext context);
void removeDeviceContext(HDC dc);

// Picture transfers onto a printer DC: when dest is a printer DC, draw runs on a DC over a white
// surface that covers the target rectangle (logical x, y, width, height, clipped to the page),
// with the printer DC's state, and the result is handed to the printer as a picture at its place.
// nullopt when dest is not a printer DC, so the caller draws as usual.
std::optional<BOOL> drawOnPrinterPage(HDC dest, int x, int y, int width, int height,
                                      const std::function<BOOL(HDC)>& draw);

// The pixels one drawing call works on, clipped, with the logical-to-device offset. Whatever
// the call marks with touch() is reported to the window or surface owner when the canvas ends.
class Canvas {
public:
    explicit Canvas(HDC dc);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    explicit operator bool() const { return surface_ != nullptr; }

    DeviceContext& dc() const { return *dc_; }
    const DcState& state() const { return dc_->state; }
    Surface& surface() const { return *surface_; }
    bool monochrome() const { return monochrome_; }
    const PixelRect& clip() const { return clip_; }

    // Device coordinates are kept within +-2^20, far beyond any surface, so that arithmetic on
    // hostile coordinates can never overflow.
    int deviceX(long long logicalX) const { return limited(logicalX + offsetX_); }
    int deviceY(long long logicalY) const { return limited(logicalY + offsetY_); }
    PixelRect deviceRect(long long left, long long top, long long right, long long bottom) const
    {
        return normalizedRect(deviceX(left), deviceY(top), deviceX(right), deviceY(bottom));
    }
    // The rectangle of an origin and an extent (which may be negative).
    PixelRect deviceExtent(int x, int y, int width, int height) const
    {
        return deviceRect(x, y, static_cast<long long>(x) + width, static_cast<long long>(y) + height);
    }
    static int limited(long long value) { return static_cast<int>(std::clamp(value, -(1LL << 20), 1LL << 20)); }

    // A colour as this canvas stores it (black or white on monochrome targets).
    std::uint32_t pixelFor(COLORREF color) const;

    void touch(const PixelRect& rect) { touched_ = touched_.united(rect.intersected(clip_)); }

private:
    DeviceContext* dc_ = nullptr;
    Surface* surface_ = nullptr;
    bool monochrome_ = false;
    PixelRect clip_;
    int offsetX_ = 0;
    int offsetY_ = 0;
    PixelRect touched_;
};

}  // namespace platform::gdi
