// Fonts and text: creation, metrics, TextOut and DrawText. Glyphs come from the installed
// TextRasterizer; colours, background mode, clipping and the raster onto the target are ours.
// Text bytes are Latin-1.
#include "raster.h"

#include <cstring>
#include <string>
#include <strings.h>

using namespace platform::gdi;

namespace {

// Null means that no font is selected or that it could not be resolved; callers report either as
// failure. A result that is not null also proves that state.fontValue is set, which drawLine and
// GetTextMetrics rely on when they read logFont. The shared pointer keeps the font alive while it
// is in use.
std::shared_ptr<const platform::RasterFont> dcFont(const DcState& state)
{
    return state.fontValue ? resolveFont(*state.fontValue) : nullptr;
}

// Mixes the three 8-bit channels separately, weighted by coverage out of 255; the top byte of the
// result is 0. Adding 127 rounds to nearest instead of down: 100 under 200 at coverage 51 gives
// (20400 + 10200 + 127) / 255 = 120.
std::uint32_t blend(std::uint32_t under, std::uint32_t over, unsigned coverage)
{
    std::uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const unsigned d = (under >> shift) & 0xFFu;
        const unsigned t = (over >> shift) & 0xFFu;
        result |= ((d * (255 - coverage) + t * coverage + 127) / 255) << shift;
    }
    return result;
}

// Draws one line with its cell's top-left at device (x, y), limited to bounds as well as the
// clip. Returns false when there is no font to draw with.
bool drawLine(Canvas& canvas, int x, int y, std::string_view text, const PixelRect* bounds)
{
    const std::shared_ptr<const platform::RasterFont> font = dcFont(canvas.state());
    if (!font) {
        return false;
    }
    // A monochrome canvas has no in-between shades, so its mask is requested with coverage 0 or
    // 255 only, whatever quality the font asks for.
    const bool antialiased = !canvas.monochrome() && canvas.state().fontValue->logFont.lfQuality != NONANTIALIASED_QUALITY;
    const platform::TextMask mask = font->render(text, antialiased);
    PixelRect cell{x, y, x + mask.width, y + mask.height};
    PixelRect visible = cell.intersected(canvas.clip());
    if (bounds != nullptr) {
        visible = visible.intersected(*bounds);
    }
    // Text lying wholly outside the clip or the bounds is not a failure; false is kept for a
    // missing font.
    if (visible.empty()) {
        return true;
    }
    const std::uint32_t ink = canvas.pixelFor(canvas.state().textColor);
    // The background has to go down before the glyphs, because partly covered pixels are blended
    // with what is already on the surface. In any other mode the old pixels show through around
    // the letters.
    if (canvas.state().bkMode == OPAQUE) {
        fillPixels(canvas, visible, canvas.pixelFor(canvas.state().bkColor));
    }
    Surface& surface = canvas.surface();
    for (int py = visible.top; py < visible.bottom; ++py) {
        // Rows are counted from the cell's top, not from the visible top, so clipped text shows
        // its proper part. With y = 10 and py = 13 in a mask 50 wide, the row starts at byte 150.
        // As visible lies within the cell, neither index can go negative.
        const std::uint8_t* row = mask.coverage.data() + static_cast<std::size_t>(py - y) * mask.width;
        for (int px = visible.left; px < visible.right; ++px) {
            const unsigned coverage = row[px - x];
            if (coverage == 0) {
                continue;
            }
            std::uint32_t& pixel = surface.at(px, py);
            pixel = (coverage >= 255 || canvas.monochrome()) ? ink : blend(pixel & 0x00FFFFFFu, ink, coverage);
        }
    }
    canvas.touch(visible);
    return true;
}

// Returns a view, not a copy, so the caller's buffer must outlive it. A negative count means the
// text ends at its NUL; otherwise exactly count bytes are taken without looking for a terminator.
// Only DrawText lets a negative count through to here.
std::string_view textOf(LPCSTR text, int count)
{
    if (text == nullptr) {
        return {};
    }
    return count < 0 ? std::string_view(text) : std::string_view(text, static_cast<std::size_t>(count));
}

// A line with its "&" prefixes taken out: "&&" is a literal "&", "&x" underlines x.
struct PrefixedLine {
    std::string text;
    // Byte index into text after the prefixes are gone, not into the original line; empty when no
    // character is marked.
    std::optional<std::size_t> underlined;
};

// Copies the line while dropping prefixes, and remembers only the first marked character. "&File
// && E&xit" becomes "File & Exit" with index 0 underlined; the later "&" before x is removed but
// leaves no mark. With keepPrefixes the line is copied unchanged.
PrefixedLine stripPrefixes(std::string_view line, bool keepPrefixes)
{
    PrefixedLine result;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A single "&" at the very end has nothing to mark, so it fails the length test and is
        // kept as text.
        if (!keepPrefixes && line[i] == '&' && i + 1 < line.size()) {
            ++i;
            if (line[i] != '&' && !result.underlined) {
                result.underlined = result.text.size();
            }
        }
        result.text.push_back(line[i]);
    }
    return result;
}

}  // namespace

// Stores a copy of the record, so the caller may reuse its own at once. No rasterizer is consulted
// here; the font is resolved when something draws or measures with it.
HFONT CreateFontIndirect(const LOGFONT* font)
{
    if (font == nullptr) {
        return HFONT();
    }
    auto object = std::make_shared<FontObject>();
    object->logFont = *font;
    // The caller's name may fill the whole array without a terminator. Ending it here lets later
    // code read it as a C string, at the cost of the last byte.
    object->logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    return HFONT(addObject(std::move(object)));
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                 BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                 BYTE pitchAndFamily, LPCSTR face)
{
    // Starting from zeros matters twice: a null face leaves an empty name, and strncpy with one
    // byte less than the array leaves the final zero in place.
    LOGFONT font{};
    font.lfHeight = static_cast<std::int16_t>(height);
    font.lfWidth = static_cast<std::int16_t>(width);
    font.lfEscapement = static_cast<std::int16_t>(escapement);
    font.lfOrientation = static_cast<std::int16_t>(orientation);
    font.lfWeight = static_cast<std::int16_t>(weight);
    font.lfItalic = italic;
    font.lfUnderline = underline;
    font.lfStrikeOut = strikeOut;
    font.lfCharSet = charSet;
    font.lfOutPrecision = outPrecision;
    font.lfClipPrecision = clipPrecision;
    font.lfQuality = quality;
    font.lfPitchAndFamily = pitchAndFamily;
    if (face != nullptr) {
        std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    }
    return CreateFontIndirect(&font);
}

// Draws a single line with (x, y) as the top-left corner of its cell, limited only by the clip.
// Line breaks and "&" get no treatment here; that is DrawText's work. A negative count is refused
// rather than taken as NUL-terminated.
BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count)
{
    Canvas canvas(dc);
    if (!canvas || text == nullptr || count < 0) {
        return FALSE;
    }
    return drawLine(canvas, canvas.deviceX(x), canvas.deviceY(y), textOf(text, count), nullptr) ? TRUE : FALSE;
}

// Splits the text into lines, strips their prefixes, then either measures them (DT_CALCRECT) or
// places and draws each one. Returns the height of all lines together, or 0 when an argument, the
// DC or its font is unusable.
int DrawText(HDC dc, LPCSTR text, int count, RECT* rect, UINT format)
{
    Canvas canvas(dc);
    if (!canvas || text == nullptr || rect == nullptr) {
        return 0;
    }
    const std::shared_ptr<const platform::RasterFont> font = dcFont(canvas.state());
    if (!font) {
        return 0;
    }
    const int lineHeight = font->metrics().height;
    std::vector<PrefixedLine> lines;
    std::string_view rest = textOf(text, count);
    while (true) {
        // With DT_SINGLELINE no break is searched for, so the whole text becomes one line and a
        // newline stays in it as a character.
        const std::size_t brk = (format & DT_SINGLELINE) ? std::string_view::npos : rest.find('\n');
        std::string_view line = rest.substr(0, brk);
        // Drops the carriage return of a CR LF pair, and equally one that ends the text.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(stripPrefixes(line, (format & DT_NOPREFIX) != 0));
        if (brk == std::string_view::npos) {
            break;
        }
        // Text after the last break is a line even when empty: "a\n" gives two lines, and an empty
        // text gives one. Both count in the total height.
        rest.remove_prefix(brk + 1);
    }
    const int totalHeight = lineHeight * static_cast<int>(lines.size());
    // Measuring only: left and top stay, right and bottom are set to fit, and nothing is drawn.
    // With left 10 and a widest line of 80, right becomes 90. Prefixes are already stripped, so
    // they add no width.
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const PrefixedLine& line : lines) {
            widest = std::max(widest, font->advance(line.text));
        }
        rect->right = static_cast<std::int16_t>(rect->left + widest);
        rect->bottom = static_cast<std::int16_t>(rect->top + totalHeight);
        return totalHeight;
    }
    const PixelRect box = canvas.deviceRect(rect->left, rect->top, rect->right, rect->bottom);
    int y = box.top;
    // Vertical placement applies to single-line text only; several lines start at the top. A
    // 16-pixel line centred in a box 30 high starts 7 pixels down. A line taller than the box
    // starts above it, and bounds cuts off the excess.
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER) {
            y = box.top + (box.height() - lineHeight) / 2;
        } else if (format & DT_BOTTOM) {
            y = box.bottom - lineHeight;
        }
    }
    // DT_NOCLIP lifts only the limit of the rectangle; the DC's clip still applies.
    const PixelRect* bounds = (format & DT_NOCLIP) ? nullptr : &box;
    const std::uint32_t ink = canvas.pixelFor(canvas.state().textColor);
    const int baseline = font->metrics().ascent;
    for (const PrefixedLine& line : lines) {
        const int width = font->advance(line.text);
        int x = box.left;
        if (format & DT_CENTER) {
            x = box.left + (box.width() - width) / 2;
        } else if (format & DT_RIGHT) {
            x = box.right - width;
        }
        drawLine(canvas, x, y, line.text, bounds);
        if (line.underlined) {
            const std::string_view all(line.text);
            // The mark's position is measured, not counted: the advance of the text before the
            // character gives its left end, and the character's own advance gives the length.
            const int from = x + font->advance(all.substr(0, *line.underlined));
            const int to = from + font->advance(all.substr(*line.underlined, 1));
            // One pixel high, just below the first row under the ascent: with y = 0 and an ascent
            // of 12 it fills row 13.
            PixelRect mark{from, y + baseline + 1, to, y + baseline + 2};
            fillPixels(canvas, bounds ? mark.intersected(*bounds) : mark, ink);
        }
        y += lineHeight;
    }
    return totalHeight;
}

// Measures without building a canvas. Width is in the low word and height in the high word, so 80
// by 16 returns 0x00100050. Empty text still reports the font's height, and "&" is measured like
// any other character.
DWORD GetTextExtent(HDC dc, LPCSTR text, int count)
{
    const DeviceContext* context = findDC(dc.value);
    if (context == nullptr || text == nullptr || count < 0) {
        return 0;
    }
    const std::shared_ptr<const platform::RasterFont> font = dcFont(context->state);
    if (!font) {
        return 0;
    }
    const int width = font->advance(textOf(text, count));
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(width), static_cast<WORD>(font->metrics().height)));
}

namespace {

// Shared by GetTextMetrics and EnumFonts, so both describe a font alike. Sizes and weight come
// from the resolved font, while italic, underline and strike-out repeat what the LOGFONT asked
// for. Fields not set here stay 0.
TEXTMETRIC toTextMetric(const platform::FontMetrics& m, const LOGFONT& logFont)
{
    TEXTMETRIC tm{};
    tm.tmHeight = static_cast<std::int16_t>(m.height);
    tm.tmAscent = static_cast<std::int16_t>(m.ascent);
    tm.tmDescent = static_cast<std::int16_t>(m.descent);
    tm.tmInternalLeading = static_cast<std::int16_t>(m.internalLeading);
    tm.tmExternalLeading = static_cast<std::int16_t>(m.externalLeading);
    tm.tmAveCharWidth = static_cast<std::int16_t>(m.aveCharWidth);
    tm.tmMaxCharWidth = static_cast<std::int16_t>(m.maxCharWidth);
    tm.tmWeight = static_cast<std::int16_t>(m.weight);
    tm.tmItalic = logFont.lfItalic ? 1 : 0;
    tm.tmUnderlined = logFont.lfUnderline ? 1 : 0;
    tm.tmStruckOut = logFont.lfStrikeOut ? 1 : 0;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = '?';
    tm.tmBreakChar = ' ';
    // The classic flag is set for variable pitch; 0x04 marks an outline (TrueType-like) font.
    tm.tmPitchAndFamily = static_cast<BYTE>((m.fixedPitch ? 0 : 1) | 0x04 | (logFont.lfPitchAndFamily & 0xF0));
    // DEFAULT_CHARSET is a request to choose, not a character set, so a concrete one is reported
    // in its place.
    tm.tmCharSet = logFont.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : logFont.lfCharSet;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
    return tm;
}

}  // namespace

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics)
{
    const DeviceContext* context = findDC(dc.value);
    if (context == nullptr || metrics == nullptr) {
        return FALSE;
    }
    const std::shared_ptr<const platform::RasterFont> font = dcFont(context->state);
    if (!font) {
        return FALSE;
    }
    *metrics = toTextMetric(font->metrics(), context->state.fontValue->logFont);
    return TRUE;
}

// Both ends of the range are included, so widths must have room for last - first + 1 values: 65 to
// 90 writes 26. The limit of 0xFF keeps each code within the one byte it is measured as.
BOOL GetCharWidth(HDC dc, UINT first, UINT last, int* widths)
{
    const DeviceContext* context = findDC(dc.value);
    if (context == nullptr || widths == nullptr || first > last || last > 0xFF) {
        return FALSE;
    }
    const std::shared_ptr<const platform::RasterFont> font = dcFont(context->state);
    if (!font) {
        return FALSE;
    }
    for (UINT c = first; c <= last; ++c) {
        const char single = static_cast<char>(c);
        widths[c - first] = font->advance(std::string_view(&single, 1));
    }
    return TRUE;
}

// Calls back once for each matching face, or for every usable face when face is null; names are
// compared without regard to case. The callback ends the run by returning 0. The result is its
// last return value, so 0 also comes back when no face matched.
int EnumFonts(HDC dc, LPCSTR face, FONTENUMPROC callback, void* data)
{
    platform::TextRasterizer* rasterizer = platform::textRasterizer();
    if (findDC(dc.value) == nullptr || callback == nullptr || rasterizer == nullptr) {
        return 0;
    }
    int result = 0;
    for (const std::string& name : rasterizer->faceNames()) {
        // A name longer than LOGFONT holds would come back cut short and name no face.
        if ((face != nullptr && strcasecmp(face, name.c_str()) != 0) || name.size() >= LF_FACESIZE) {
            continue;
        }
        // This font lives on the stack and gets no handle. The LOGFONT and metrics pointers handed
        // to the callback are good only during that call, so a callback that wants to keep them
        // must copy the records.
        FontObject font;
        std::strncpy(font.logFont.lfFaceName, name.c_str(), LF_FACESIZE - 1);
        font.logFont.lfHeight = 16;
        font.logFont.lfWeight = FW_NORMAL;
        const std::shared_ptr<const platform::RasterFont> resolved = resolveFont(font);
        // A face that cannot be resolved has no metrics to report, so it is passed over and the
        // enumeration goes on.
        if (!resolved) {
            continue;
        }
        const TEXTMETRIC metrics = toTextMetric(resolved->metrics(), font.logFont);
        result = callback(&font.logFont, &metrics, TRUETYPE_FONTTYPE, data);
        if (result == 0) {
            break;
        }
    }
    return result;
}
