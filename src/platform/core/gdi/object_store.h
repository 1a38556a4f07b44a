#pragma once
// The GDI objects behind the handles: one table for bitmaps, pens, brushes, fonts and palettes,
// since SelectObject and DeleteObject take any of them. Stock objects live in the same table and
// ignore deletion. Pixels and resolved fonts are shared with the DCs that select them, so
// deleting a selected object never leaves a DC pointing at freed memory.
#include "../gdi.h"
#include "text_rasterizer.h"

#include <memory>
#include <variant>
#include <vector>

namespace platform::gdi {

using platform::Surface;

struct BitmapObject {
    std::shared_ptr<Surface> pixels;
    bool monochrome = false;
};

struct PenObject {
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = 0;
    bool isNull() const { return style == PS_NULL; }
};

struct BrushObject {
    bool hollow = false;
    COLORREF color = 0;
};

// A font keeps its request; the rasterizer resolves it on first use and again whenever another
// rasterizer has been installed since.
struct FontObject {
    LOGFONT logFont{};
    bool systemFixed = false;
    mutable std::shared_ptr<const RasterFont> resolved;
    mutable unsigned resolvedGeneration = 0;
};

struct PaletteObject {
    std::vector<PALETTEENTRY> entries;
};

using ObjectValue = std::variant<BitmapObject, PenObject, BrushObject, std::shared_ptr<FontObject>, PaletteObject>;

struct GdiObject {
    ObjectValue value;
    bool stock = false;
};

GdiObject* findObject(WORD handle);

template <class T>
T* findObjectAs(WORD handle)
{
    GdiObject* object = findObject(handle);
    return object ? std::get_if<T>(&object->value) : nullptr;
}

WORD addObject(ObjectValue value);
void removeObject(WORD handle);

// The stock objects by index (0 for an index that names none).
WORD stockObject(int index);

// The bitmap a new memory DC starts with (a 1 x 1 monochrome stock bitmap).
WORD defaultBitmap();

// The font behind a font object, resolved with the current rasterizer; null without one.
std::shared_ptr<const RasterFont> resolveFont(const FontObject& font);

// Monochrome devices: a colour becomes white when it is at least as near white as black.
inline bool isLightColor(COLORREF color)
{
    return GetRValue(color) + GetGValue(color) + GetBValue(color) >= 383;
}

// Allocation of bitmaps is refused beyond this many pixels, so a hostile size fails cleanly.
constexpr long long maxBitmapPixels = 64LL * 1024 * 1024;

// What a new bitmap's pixels hold: black, or whatever was there because the caller writes every
// pixel at once.
enum class BitmapFill { Black, Overwritten };

// A new bitmap object, or 0 for a size outside 1..32767 or too many pixels.
WORD createBitmapObject(int width, int height, bool monochrome, BitmapFill fill = BitmapFill::Black);

// Keeps the pixels of a deleted bitmap that nothing else holds, for the next bitmap of that size.
void keepSparePixels(std::shared_ptr<Surface> pixels);

}  // namespace platform::gdi
