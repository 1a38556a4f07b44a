// Pens and brushes, and GetObject for every kind of object.
#include "device_context.h"

#include <cstring>

using namespace platform::gdi;

HPEN CreatePen(int style, int width, COLORREF color)
{
    if (style < PS_SOLID || style > PS_INSIDEFRAME) {
        return HPEN();
    }
    // Widths below 1 become 1, and the top byte of the colour is dropped so that only RGB is
    // stored.
    return HPEN(addObject(PenObject{style, width < 1 ? 1 : width, color & 0x00FFFFFF}));
}

HPEN CreatePenIndirect(const LOGPEN* pen)
{
    // A LOGPEN keeps its width in the x of a point; y is ignored.
    return pen ? CreatePen(pen->lopnStyle, pen->lopnWidth.x, pen->lopnColor) : HPEN();
}

HBRUSH CreateSolidBrush(COLORREF color) { return HBRUSH(addObject(BrushObject{false, color & 0x00FFFFFF})); }

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush)
{
    if (brush == nullptr) {
        return HBRUSH();
    }
    // A hollow brush is a real object with its own handle. Styles other than BS_NULL and BS_SOLID
    // get a null handle.
    if (brush->lbStyle == BS_NULL) {
        return HBRUSH(addObject(BrushObject{true, 0}));
    }
    return brush->lbStyle == BS_SOLID ? CreateSolidBrush(brush->lbColor) : HBRUSH();
}

namespace {

// Copies as much of the record as fits and returns the byte count, so a short buffer gets a
// truncated record. For a two-byte count and size 10 it copies 2; a null buffer or a size of zero
// or less gives 0.
template <class Record>
int copyOut(const Record& record, int size, void* out)
{
    const int count = std::min<int>(size, static_cast<int>(sizeof(Record)));
    if (out == nullptr || count <= 0) {
        return 0;
    }
    std::memcpy(out, &record, static_cast<std::size_t>(count));
    return count;
}

}  // namespace

// Tries each kind the variant can hold and fills the matching public record. The caller learns the
// kind only from what it asked for, as 0 means an unknown handle or nothing copied.
int GetObject(HGDIOBJ object, int size, void* out)
{
    GdiObject* found = findObject(object.value);
    if (found == nullptr) {
        return 0;
    }
    if (const auto* bitmap = std::get_if<BitmapObject>(&found->value)) {
        BITMAP record{};
        record.bmWidth = static_cast<std::int16_t>(bitmap->pixels->width);
        record.bmHeight = static_cast<std::int16_t>(bitmap->pixels->height);
        // Monochrome rows are rounded up to 16-bit words: 17 pixels take (17 + 15) / 16 * 2 = 4
        // bytes. Colour rows take 4 bytes a pixel, here 68.
        record.bmWidthBytes = static_cast<std::int16_t>(bitmap->monochrome ? (bitmap->pixels->width + 15) / 16 * 2
                                                                           : bitmap->pixels->width * 4);
        record.bmPlanes = 1;
        record.bmBitsPixel = bitmap->monochrome ? 1 : 32;
        return copyOut(record, size, out);
    }
    if (const auto* pen = std::get_if<PenObject>(&found->value)) {
        LOGPEN record{};
        record.lopnStyle = static_cast<UINT>(pen->style);
        record.lopnWidth.x = static_cast<std::int16_t>(pen->width);
        record.lopnColor = pen->color;
        return copyOut(record, size, out);
    }
    if (const auto* brush = std::get_if<BrushObject>(&found->value)) {
        LOGBRUSH record{};
        record.lbStyle = brush->hollow ? BS_NULL : BS_SOLID;
        record.lbColor = brush->color;
        return copyOut(record, size, out);
    }
    if (const auto* font = std::get_if<std::shared_ptr<FontObject>>(&found->value)) {
        // Returns the font as requested, not the face the rasterizer chose.
        return copyOut((*font)->logFont, size, out);
    }
    if (const auto* palette = std::get_if<PaletteObject>(&found->value)) {
        // A palette reports only its number of entries; the colours come from GetPaletteEntries.
        const WORD count = static_cast<WORD>(palette->entries.size());
        return copyOut(count, size, out);
    }
    return 0;
}

namespace platform {

// False covers both a hollow brush and a handle that is no brush, and leaves *rgb untouched.
// Passing null for rgb just asks whether there is a solid colour.
bool solidBrushColor(HBRUSH brush, std::uint32_t* rgb)
{
    const BrushObject* object = findObjectAs<BrushObject>(brush.value);
    if (object == nullptr || object->hollow) {
        return false;
    }
    if (rgb != nullptr) {
        *rgb = toPixel(object->color);
    }
    return true;
}

}  // namespace platform
