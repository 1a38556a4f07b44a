/*
 * Owns the table of device contexts and the calls that open, close, select into, save and query
 * them. Handles are resolved through findDC, and an unknown one yields the failure value of the
 * call. All drawing settings sit in one DcState, which SaveDC copies whole and RestoreDC puts
 * back. For a single call, Canvas turns a context into a surface, a clip and an offset, then
 * reports the changed area when it is destroyed. A window surface host must be set before window
 * contexts can be opened.
 */
#include "device_context.h"

#include "../handle_table.h"
#include "../print/printer_job.h"

#include <algorithm>

namespace platform {
namespace gdi {
namespace {

WindowSurfaceHost* surfaceHost = nullptr;

HandleTable<DeviceContext>& contexts()
{
    static HandleTable<DeviceContext> table;
    return table;
}

// Saturates instead of wrapping: a plain cast would turn 40000 into -25536, while this gives
// 32767.
std::int16_t clampToShort(int value) { return static_cast<std::int16_t>(std::clamp(value, -32768, 32767)); }

// A fresh state holds the stock defaults: black pen, white brush, system font.
DcState initialState()
{
    DcState state;
    // Handle and value are set in pairs: SelectObject hands the old handle back to its caller, and
    // the value is the context's own copy or shared reference. The lookups are dereferenced
    // unchecked, so these stock handles must name objects of exactly these kinds.
    state.pen = stockObject(BLACK_PEN);
    state.penValue = *findObjectAs<PenObject>(state.pen);
    state.brush = stockObject(WHITE_BRUSH);
    state.brushValue = *findObjectAs<BrushObject>(state.brush);
    state.font = stockObject(SYSTEM_FONT);
    state.fontValue = *findObjectAs<std::shared_ptr<FontObject>>(state.font);
    state.palette = stockObject(DEFAULT_PALETTE);
    return state;
}

HDC addContext(DeviceContext context) { return HDC(contexts().add(std::move(context))); }

}  // namespace

DeviceContext* findDC(WORD handle) { return contexts().find(handle); }

HDC addDeviceContext(DeviceContext context)
{
    // A memory context must arrive with its state complete, bitmap included. For the other kinds,
    // whatever state the caller filled in is replaced by the defaults.
    if (context.kind != DcKind::Memory) {
        context.state = initialState();
    }
    return addContext(std::move(context));
}

void removeDeviceContext(HDC dc) { contexts().remove(dc.value); }

// The surface stays null for an unknown handle, a printer context, or a window without a host or
// surface. Callers must test the canvas before using the surface or state, because those accessors
// dereference without a check.
Canvas::Canvas(HDC dc) : dc_(findDC(dc.value))
{
    if (dc_ == nullptr) {
        return;
    }
    switch (dc_->kind) {
    case DcKind::Memory:
        // Borrowed from the shared pointer in the state, so selecting another bitmap into this
        // context while the canvas lives could leave the pointer dangling.
        surface_ = dc_->state.bitmapPixels.get();
        monochrome_ = dc_->state.bitmapMonochrome;
        break;
    case DcKind::Window:
        surface_ = surfaceHost ? surfaceHost->clientSurface(dc_->window) : nullptr;
        break;
    case DcKind::Surface:
        surface_ = dc_->external;
        monochrome_ = dc_->device.bitsPixel == 1;
        break;
    case DcKind::Printer:
        break;   // pictures reach the page through drawOnPrinterPage; nothing else draws there
    }
    if (surface_ == nullptr) {
        return;
    }
    // The clip starts as the whole surface and can only shrink. On a 200 by 100 surface, a base
    // clip of (10,10)-(50,50) and a state clip of (0,0)-(30,30) leave (10,10)-(30,30). Both clips
    // are already in device pixels, so no offset is applied.
    clip_ = PixelRect{0, 0, surface_->width, surface_->height};
    if (dc_->baseClip) {
        clip_ = clip_.intersected(*dc_->baseClip);
    }
    if (dc_->state.clip) {
        clip_ = clip_.intersected(*dc_->state.clip);
    }
    // Logical to device is one addition: with a viewport origin of 100 and a window origin of 20
    // the offset is 80, and logical x 5 lands on pixel 85.
    offsetX_ = dc_->state.viewportX - dc_->state.windowX;
    offsetY_ = dc_->state.viewportY - dc_->state.windowY;
}

Canvas::~Canvas()
{
    // A call that marked nothing inside the clip sends no notification. Otherwise the owner gets
    // one rectangle for all touch() calls together; memory contexts have no owner to tell.
    if (surface_ == nullptr || touched_.empty()) {
        return;
    }
    RECT changed{clampToShort(touched_.left), clampToShort(touched_.top), clampToShort(touched_.right),
                 clampToShort(touched_.bottom)};
    if (dc_->kind == DcKind::Window && surfaceHost != nullptr) {
        surfaceHost->surfaceChanged(dc_->window, changed);
    } else if (dc_->kind == DcKind::Surface && dc_->changed) {
        dc_->changed(changed);
    }
}

std::uint32_t Canvas::pixelFor(COLORREF color) const
{
    if (monochrome_) {
        return isLightColor(color) ? 0x00FFFFFFu : 0u;
    }
    return toPixel(color) & 0x00FFFFFFu;
}

}  // namespace gdi

void setWindowSurfaceHost(WindowSurfaceHost* host) { gdi::surfaceHost = host; }

HDC openWindowDC(HWND window, const RECT* clipOrNull)
{
    // The host is tested before it is asked for the surface, and a window without one gets a null
    // handle instead of a context that cannot draw.
    if (!window || gdi::surfaceHost == nullptr || gdi::surfaceHost->clientSurface(window) == nullptr) {
        return HDC();
    }
    gdi::DeviceContext context;
    context.kind = gdi::DcKind::Window;
    context.window = window;
    context.device = displayDescription();
    context.state = gdi::initialState();
    if (clipOrNull != nullptr) {
        context.baseClip = gdi::normalizedRect(clipOrNull->left, clipOrNull->top, clipOrNull->right, clipOrNull->bottom);
    }
    return gdi::addContext(std::move(context));
}

void closeWindowDC(HDC dc)
{
    gdi::DeviceContext* context = gdi::findDC(dc.value);
    // Handles of other kinds are ignored here, so a memory or printer context cannot be closed by
    // this route.
    if (context != nullptr && context->kind == gdi::DcKind::Window) {
        gdi::contexts().remove(dc.value);
    }
}

HDC openSurfaceDC(Surface& surface, const DeviceDescription& device, std::function<void(const RECT&)> changed)
{
    gdi::DeviceContext context;
    context.kind = gdi::DcKind::Surface;
    // Only the address is kept: the surface must outlive the context. The changed callback runs
    // from the Canvas destructor, hence after the pixels have been written.
    context.external = &surface;
    context.device = device;
    context.changed = std::move(changed);
    context.state = gdi::initialState();
    return gdi::addContext(std::move(context));
}

void closeSurfaceDC(HDC dc)
{
    gdi::DeviceContext* context = gdi::findDC(dc.value);
    if (context != nullptr && context->kind == gdi::DcKind::Surface) {
        gdi::contexts().remove(dc.value);
    }
}

}  // namespace platform

using namespace platform::gdi;

HDC CreateCompatibleDC(HDC reference)
{
    DeviceContext context;
    context.kind = DcKind::Memory;
    if (reference) {
        const DeviceContext* source = findDC(reference.value);
        if (source == nullptr) {
            return HDC();
        }
        // Only the device description is taken from the reference; its selected objects, colours,
        // origins and clip are not inherited.
        context.device = source->device;
    } else {
        context.device = platform::displayDescription();
    }
    context.state = initialState();
    // Must follow initialState, which replaces the whole state. Starting with a default bitmap
    // gives the context pixels at once and gives the first bitmap selection a previous handle to
    // return.
    context.state.bitmap = defaultBitmap();
    context.state.bitmapPixels = findObjectAs<BitmapObject>(context.state.bitmap)->pixels;
    context.state.bitmapMonochrome = true;
    return addContext(std::move(context));
}

BOOL DeleteDC(HDC dc)
{
    DeviceContext* context = findDC(dc.value);
    // Window and surface contexts are refused, since they are closed by closeWindowDC and
    // closeSurfaceDC.
    if (context == nullptr || (context->kind != DcKind::Memory && context->kind != DcKind::Printer)) {
        return FALSE;
    }
    // A printer DC deleted in the middle of a document drops the document.
    if (context->printer && context->printer->output) {
        context->printer->output->abortDocument();
    }
    contexts().remove(dc.value);
    return TRUE;
}

// Returns the handle that was selected before, so the caller can put it back later. Both lookups
// and the kind checks come before any change, so a failed call leaves the state as it was.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    DeviceContext* context = findDC(dc.value);
    GdiObject* found = findObject(object.value);
    if (context == nullptr || found == nullptr) {
        return HGDIOBJ();
    }
    DcState& state = context->state;
    WORD previous = 0;
    if (auto* bitmap = std::get_if<BitmapObject>(&found->value)) {
        // Only memory contexts draw into a selected bitmap; the other kinds get their target
        // elsewhere.
        if (context->kind != DcKind::Memory) {
            return HGDIOBJ();
        }
        previous = state.bitmap;
        state.bitmap = object.value;
        // The pixels are shared, not copied: drawing reaches the bitmap object itself, and this
        // reference keeps them alive while they are selected. Pens and brushes below are copied by
        // value.
        state.bitmapPixels = bitmap->pixels;
        state.bitmapMonochrome = bitmap->monochrome;
    } else if (auto* pen = std::get_if<PenObject>(&found->value)) {
        previous = state.pen;
        state.pen = object.value;
        state.penValue = *pen;
    } else if (auto* brush = std::get_if<BrushObject>(&found->value)) {
        previous = state.brush;
        state.brush = object.value;
        state.brushValue = *brush;
    } else if (auto* font = std::get_if<std::shared_ptr<FontObject>>(&found->value)) {
        previous = state.font;
        state.font = object.value;
        state.fontValue = *font;
    } else {
        return HGDIOBJ();   // palettes are selected with SelectPalette
    }
    return HGDIOBJ(previous);
}

namespace {

template <class Specific, class Value>
Specific selectTyped(HDC dc, Specific object)
{
    // Checks the kind first, so an HPEN whose value names a brush fails instead of selecting the
    // brush and returning a brush handle as an HPEN.
    if (findObjectAs<Value>(object.value) == nullptr) {
        return Specific();
    }
    return Specific(SelectObject(dc, toGdiObject(object)).value);
}

}  // namespace

HBITMAP SelectObject(HDC dc, HBITMAP bitmap) { return selectTyped<HBITMAP, BitmapObject>(dc, bitmap); }
HPEN SelectObject(HDC dc, HPEN pen) { return selectTyped<HPEN, PenObject>(dc, pen); }
HBRUSH SelectObject(HDC dc, HBRUSH brush) { return selectTyped<HBRUSH, BrushObject>(dc, brush); }
HFONT SelectObject(HDC dc, HFONT font) { return selectTyped<HFONT, std::shared_ptr<FontObject>>(dc, font); }

int SaveDC(HDC dc)
{
    DeviceContext* context = findDC(dc.value);
    if (context == nullptr) {
        return 0;
    }
    context->saved.push_back(context->state);
    // The level number is the depth after the push, so the first save returns 1. RestoreDC accepts
    // that number directly.
    return static_cast<int>(context->saved.size());
}

BOOL RestoreDC(HDC dc, int saved)
{
    DeviceContext* context = findDC(dc.value);
    if (context == nullptr) {
        return FALSE;
    }
    const int depth = static_cast<int>(context->saved.size());
    // Negative values count back from the newest save: at depth 3, -1 means level 3 and -3 means
    // level 1, while -4 gives 0 and is refused.
    const int target = saved < 0 ? depth + saved + 1 : saved;
    if (saved == 0 || target < 1 || target > depth) {
        return FALSE;
    }
    // Copy first, then shrink, because the resize destroys the entry being restored. Restoring
    // level 2 of 3 leaves one saved state, so a level can be restored only once.
    context->state = context->saved[static_cast<std::size_t>(target - 1)];
    context->saved.resize(static_cast<std::size_t>(target - 1));
    return TRUE;
}

namespace {

// Packs x into the low word and y into the high word, keeping 16 bits of each: (-1, 2) becomes
// 0x0002FFFF.
DWORD packPoint(int x, int y) { return static_cast<DWORD>(MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y))); }

// Serves both origin pairs: the member pointers pick the fields, and an empty next only reads
// them. The old point is packed before it is overwritten.
DWORD exchangeOrigin(HDC dc, int DcState::*xField, int DcState::*yField, std::optional<std::pair<int, int>> next)
{
    DeviceContext* context = findDC(dc.value);
    if (context == nullptr) {
        return 0;
    }
    DcState& state = context->state;
    const DWORD old = packPoint(state.*xField, state.*yField);
    if (next) {
        state.*xField = next->first;
        state.*yField = next->second;
    }
    return old;
}

}  // namespace

DWORD SetViewportOrg(HDC dc, int x, int y)
{
    return exchangeOrigin(dc, &DcState::viewportX, &DcState::viewportY, std::pair{x, y});
}
DWORD GetViewportOrg(HDC dc) { return exchangeOrigin(dc, &DcState::viewportX, &DcState::viewportY, std::nullopt); }
DWORD SetWindowOrg(HDC dc, int x, int y)
{
    return exchangeOrigin(dc, &DcState::windowX, &DcState::windowY, std::pair{x, y});
}
DWORD GetWindowOrg(HDC dc) { return exchangeOrigin(dc, &DcState::windowX, &DcState::windowY, std::nullopt); }

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom)
{
    DeviceContext* context = findDC(dc.value);
    if (context == nullptr) {
        return ERROR;
    }
    DcState& state = context->state;
    const int dx = state.viewportX - state.windowX;
    const int dy = state.viewportY - state.windowY;
    // Stored in device pixels, so later origin changes do not move the clip. With an offset of 80,
    // logical left 5 is kept as 85. An empty intersection is stored too and blocks drawing until
    // an earlier state is restored.
    PixelRect added = normalizedRect(left + dx, top + dy, right + dx, bottom + dy);
    state.clip = state.clip ? state.clip->intersected(added) : added;
    return state.clip->empty() ? NULLREGION : SIMPLEREGION;
}

int GetClipBox(HDC dc, RECT* box)
{
    // Going through Canvas brings in the surface bounds and the base clip besides the state's own
    // clip. Nothing is touched, so no change is reported.
    Canvas canvas(dc);
    if (!canvas || box == nullptr) {
        return ERROR;
    }
    const PixelRect& clip = canvas.clip();
    // The device position of logical 0 is the offset itself; subtracting it turns the clip back
    // into logical coordinates, so device 100 with offset 80 becomes 20.
    const int dx = canvas.deviceX(0);
    const int dy = canvas.deviceY(0);
    if (clip.empty()) {
        *box = RECT{};
        return NULLREGION;
    }
    *box = RECT{static_cast<std::int16_t>(clip.left - dx), static_cast<std::int16_t>(clip.top - dy),
                static_cast<std::int16_t>(clip.right - dx), static_cast<std::int16_t>(clip.bottom - dy)};
    return SIMPLEREGION;
}

namespace {

// Reads a field and, if next holds a value, replaces it. The caller picks the failure value, since
// colours and modes signal errors differently.
template <class Value>
Value exchangeField(HDC dc, Value DcState::*field, std::optional<Value> next, Value failure)
{
    DeviceContext* context = findDC(dc.value);
    if (context == nullptr) {
        return failure;
    }
    Value old = context->state.*field;
    if (next) {
        context->state.*field = *next;
    }
    return old;
}

}  // namespace

COLORREF SetBkColor(HDC dc, COLORREF color)
{
    // Masking to 24 bits keeps a stored colour from ever equalling CLR_INVALID, so the returned
    // old colour cannot be mistaken for a failure.
    return exchangeField<COLORREF>(dc, &DcState::bkColor, color & 0x00FFFFFF, CLR_INVALID);
}
COLORREF GetBkColor(HDC dc) { return exchangeField<COLORREF>(dc, &DcState::bkColor, std::nullopt, CLR_INVALID); }
COLORREF SetTextColor(HDC dc, COLORREF color)
{
    return exchangeField<COLORREF>(dc, &DcState::textColor, color & 0x00FFFFFF, CLR_INVALID);
}
COLORREF GetTextColor(HDC dc) { return exchangeField<COLORREF>(dc, &DcState::textColor, std::nullopt, CLR_INVALID); }

int SetBkMode(HDC dc, int mode)
{
    // A rejected mode leaves the current one in place and returns 0, as an unknown handle does.
    if (mode != TRANSPARENT && mode != OPAQUE) {
        return 0;
    }
    return exchangeField<int>(dc, &DcState::bkMode, mode, 0);
}
int GetBkMode(HDC dc) { return exchangeField<int>(dc, &DcState::bkMode, std::nullopt, 0); }

int SetStretchBltMode(HDC dc, int mode)
{
    // The range test relies on the stretch modes being consecutive numbers from BLACKONWHITE to
    // COLORONCOLOR.
    if (mode < BLACKONWHITE || mode > COLORONCOLOR) {
        return 0;
    }
    return exchangeField<int>(dc, &DcState::stretchMode, mode, 0);
}
int GetStretchBltMode(HDC dc) { return exchangeField<int>(dc, &DcState::stretchMode, std::nullopt, 0); }
