/*
 * Keeps the GDI objects in one table shared by the whole process and resolves font requests into
 * raster fonts. The first call of store() builds the table and fills in the stock objects, so
 * later handles join a table that already has them. The stock flag set there is what DeleteObject
 * checks before it removes anything. Resolved fonts are cached in their font objects and stamped
 * with a generation number that changes with each rasterizer installation.
 */
#include "object_store.h"

#include "../handle_table.h"

#include <cstring>

namespace platform {
namespace {

// Not owned: whoever installs a rasterizer must keep it alive until another one, or null, replaces
// it.
TextRasterizer* installedRasterizer = nullptr;
// Starts at 1 while a new FontObject carries 0, so an unresolved font never looks current.
unsigned rasterizerGeneration = 1;

}  // namespace

// Raising the generation makes every cached font stale without visiting the objects. This happens
// even when the same rasterizer is installed again.
void setTextRasterizer(TextRasterizer* rasterizer)
{
    installedRasterizer = rasterizer;
    ++rasterizerGeneration;
}

TextRasterizer* textRasterizer() { return installedRasterizer; }

namespace gdi {
namespace {

LOGFONT stockLogFont(int height, int weight, BYTE pitch, const char* face)
{
    LOGFONT font{};
    font.lfHeight = static_cast<std::int16_t>(height);
    font.lfWeight = static_cast<std::int16_t>(weight);
    font.lfPitchAndFamily = pitch;
    // Copying one byte less than the field leaves the zero from the initialisation as terminator,
    // however long the face name is.
    std::strncpy(font.lfFaceName, face, sizeof(font.lfFaceName) - 1);
    return font;
}

std::shared_ptr<FontObject> stockFont(int height, int weight, bool fixed, const char* face)
{
    auto font = std::make_shared<FontObject>();
    font->logFont = stockLogFont(height, weight, fixed ? FIXED_PITCH : VARIABLE_PITCH, face);
    // resolveFont asks for a fixed-pitch face when this is set, whatever the pitch bits say.
    font->systemFixed = fixed;
    return font;
}

// GDI values start above the system-colour brushes HBRUSH(COLOR_xxx + 1), so a class background
// is never ambiguous between a stock brush and a system colour.
constexpr WORD kLowestGdiHandle = 0x20;

// stock maps a stock index to its handle. A slot that addStock never fills stays 0, which
// stockObject passes on as no object.
struct Store {
    HandleTable<GdiObject> objects{kLowestGdiHandle};
    WORD stock[SYSTEM_FIXED_FONT + 1] = {};
    WORD oneByOne = 0;

    Store()
    {
        auto addStock = [this](int index, ObjectValue value) {
            stock[index] = objects.add(GdiObject{std::move(value), true});
        };
        addStock(WHITE_BRUSH, BrushObject{false, RGB(255, 255, 255)});
        addStock(LTGRAY_BRUSH, BrushObject{false, RGB(192, 192, 192)});
        addStock(GRAY_BRUSH, BrushObject{false, RGB(128, 128, 128)});
        addStock(DKGRAY_BRUSH, BrushObject{false, RGB(64, 64, 64)});
        addStock(BLACK_BRUSH, BrushObject{false, RGB(0, 0, 0)});
        addStock(NULL_BRUSH, BrushObject{true, 0});
        addStock(WHITE_PEN, PenObject{PS_SOLID, 1, RGB(255, 255, 255)});
        addStock(BLACK_PEN, PenObject{PS_SOLID, 1, RGB(0, 0, 0)});
        addStock(NULL_PEN, PenObject{PS_NULL, 1, 0});
        addStock(OEM_FIXED_FONT, stockFont(16, FW_NORMAL, true, ""));
        addStock(ANSI_FIXED_FONT, stockFont(16, FW_NORMAL, true, ""));
        addStock(ANSI_VAR_FONT, stockFont(16, FW_NORMAL, false, "Arial"));
        addStock(SYSTEM_FONT, stockFont(16, FW_BOLD, false, "Arial"));
        addStock(DEVICE_DEFAULT_FONT, stockFont(16, FW_BOLD, false, "Arial"));
        addStock(DEFAULT_PALETTE, PaletteObject{defaultPaletteEntries()});
        addStock(SYSTEM_FIXED_FONT, stockFont(16, FW_NORMAL, true, ""));
        // The default bitmap has no stock index, so its handle is kept apart, but it carries the
        // stock flag so that DeleteObject leaves it alone.
        oneByOne = objects.add(GdiObject{BitmapObject{std::make_shared<Surface>(1, 1, 0x00FFFFFF), true}, true});
    }

    // The sixteen colours of the classic default palette.
    static std::vector<PALETTEENTRY> defaultPaletteEntries()
    {
        static const BYTE rgb[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                        {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                        {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                        {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
        std::vector<PALETTEENTRY> entries;
        for (const auto& c : rgb) {
            entries.push_back(PALETTEENTRY{c[0], c[1], c[2], 0});
        }
        return entries;
    }
};

Store& store()
{
    // Built on first use, so code running during static initialisation can already ask for
    // objects.
    static Store instance;
    return instance;
}

}  // namespace

GdiObject* findObject(WORD handle) { return store().objects.find(handle); }

WORD addObject(ObjectValue value) { return store().objects.add(GdiObject{std::move(value), false}); }

void removeObject(WORD handle) { store().objects.remove(handle); }

WORD stockObject(int index)
{
    if (index < 0 || index > SYSTEM_FIXED_FONT) {
        return 0;
    }
    return store().stock[index];
}

WORD defaultBitmap() { return store().oneByOne; }

// Takes a const font yet stores the result in it, through the mutable members. Without a
// rasterizer it returns null even if an older font is still cached. A null result from createFont
// is not remembered as an answer, so the next call tries again.
std::shared_ptr<const RasterFont> resolveFont(const FontObject& font)
{
    if (installedRasterizer == nullptr) {
        return nullptr;
    }
    if (font.resolved && font.resolvedGeneration == rasterizerGeneration) {
        return font.resolved;
    }
    const LOGFONT& lf = font.logFont;
    FontRequest request;
    // A face name may fill its field with no terminator, so the length is bounded by the field
    // size.
    request.face.assign(lf.lfFaceName, strnlen(lf.lfFaceName, sizeof(lf.lfFaceName)));
    request.height = lf.lfHeight;
    request.width = lf.lfWidth;
    request.weight = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : lf.lfWeight;
    request.italic = lf.lfItalic != 0;
    request.underline = lf.lfUnderline != 0;
    request.strikeOut = lf.lfStrikeOut != 0;
    // The low two bits of lfPitchAndFamily hold the pitch; the others describe the family and must
    // not take part in the comparison.
    request.fixedPitch = font.systemFixed || (lf.lfPitchAndFamily & 0x03) == FIXED_PITCH;
    font.resolved = installedRasterizer->createFont(request);
    font.resolvedGeneration = rasterizerGeneration;
    return font.resolved;
}

}  // namespace gdi
}  // namespace platform

using namespace platform::gdi;

HGDIOBJ GetStockObject(int index) { return HGDIOBJ(stockObject(index)); }

BOOL DeleteObject(HGDIOBJ object)
{
    GdiObject* found = findObject(object.value);
    if (found == nullptr) {
        return FALSE;
    }
    // Stock objects ignore deletion. Removing the table entry drops the handle; DCs that still
    // hold the pixels or the font keep their share of them.
    if (!found->stock) {
        // Moving the pixels out leaves the table without a share, so keepSparePixels can tell
        // whether a DC still holds them. The object is then without pixels, and its handle must be
        // removed right after.
        if (BitmapObject* bitmap = std::get_if<BitmapObject>(&found->value)) {
            keepSparePixels(std::move(bitmap->pixels));
        }
        removeObject(object.value);
    }
    return TRUE;
}
