// Logical palettes. The display is true colour, so a palette only answers which of its entries
// is nearest a colour; selecting and realizing it changes no pixel.
#include "device_context.h"

using namespace platform::gdi;

// Refusing zero entries means a palette made here always has an entry 0 to fall back on. The
// entries are copied, so the caller may free its LOGPALETTE, but palNumEntries must match what is
// really stored there.
HPALETTE CreatePalette(const LOGPALETTE* palette)
{
    if (palette == nullptr || palette->palVersion != 0x300 || palette->palNumEntries == 0) {
        return HPALETTE();
    }
    PaletteObject object;
    const PALETTEENTRY* entries = palette->palPalEntry;
    object.entries.assign(entries, entries + palette->palNumEntries);
    return HPALETTE(addObject(std::move(object)));
}

// Compares squared RGB distances, and on a tie the lower index wins. With the default palette,
// RGB(64, 0, 0) is 4096 from both black and (128, 0, 0), so the answer is 0.
UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color)
{
    const PaletteObject* object = findObjectAs<PaletteObject>(palette.value);
    if (object == nullptr) {
        return GDI_ERROR_INDEX;
    }
    UINT best = 0;
    // Negative means nothing compared yet, so the first entry is taken at any distance.
    long bestDistance = -1;
    for (std::size_t i = 0; i < object->entries.size(); ++i) {
        const PALETTEENTRY& e = object->entries[i];
        const long dr = static_cast<long>(e.peRed) - GetRValue(color);
        const long dg = static_cast<long>(e.peGreen) - GetGValue(color);
        const long db = static_cast<long>(e.peBlue) - GetBValue(color);
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = static_cast<UINT>(i);
            bestDistance = distance;
        }
    }
    return best;
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries)
{
    const PaletteObject* object = findObjectAs<PaletteObject>(palette.value);
    if (object == nullptr) {
        return 0;
    }
    // A null buffer asks for the number of entries, whatever start and count are.
    if (entries == nullptr) {
        return static_cast<UINT>(object->entries.size());
    }
    UINT copied = 0;
    // A start past the end copies nothing and returns 0.
    for (std::size_t i = start; i < object->entries.size() && copied < count; ++i, ++copied) {
        entries[copied] = object->entries[i];
    }
    return copied;
}

HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL /*forceBackground*/)
{
    DeviceContext* context = findDC(dc.value);
    if (context == nullptr || findObjectAs<PaletteObject>(palette.value) == nullptr) {
        return HPALETTE();
    }
    // Only the handle is stored; viewDib looks the palette up again when it needs colours. The
    // previous handle is returned so the caller can restore it.
    const WORD previous = context->state.palette;
    context->state.palette = palette.value;
    return HPALETTE(previous);
}

UINT RealizePalette(HDC dc) { return findDC(dc.value) != nullptr ? 0 : GDI_ERROR_INDEX; }
