// One character rendered with the chosen font on a monochrome bitmap, black on white, and its
// bits handed to the engine to become a relief.
#include "app/editor/text_tool.h"
#include "engine/editor/text_relief.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The bitmap a character is drawn on is at least this large, and larger when the character's
// advance or cell is (so a large or wide glyph is never cut short or written past its buffer).
constexpr int kGlyphAreaWidth = 256;
constexpr int kGlyphAreaHeight = 128;

void reportStop(HWND hWnd, LPCSTR text)
{
    MessageBox(hWnd, text, "Program Error", MB_OK | MB_ICONSTOP);
}

// Owns the memory context, font and bitmap of one rendering and releases them on every path.
struct GlyphCanvas {
    HDC dc;
    HFONT font;
    HFONT oldFont;
    HBITMAP bitmap;
    HBITMAP oldBitmap;

    ~GlyphCanvas()
    {
        if (dc) {
            if (oldBitmap) {
                SelectObject(dc, oldBitmap);
            }
            if (oldFont) {
                SelectObject(dc, oldFont);
            }
            DeleteDC(dc);
        }
        if (bitmap) {
            DeleteObject(bitmap);
        }
        if (font) {
            DeleteObject(font);
        }
    }
};

}  // namespace

HFONT CreateTextFont(const TEXT_ATTR& text, LPCSTR face, int size)
{
    LOGFONT logFont{};
    logFont.lfHeight = static_cast<std::int16_t>(size);
    logFont.lfWeight = static_cast<std::int16_t>(text.bBold ? FW_BOLD : FW_NORMAL);
    logFont.lfItalic = text.bItalic ? 1 : 0;
    logFont.lfUnderline = text.bUnderline ? 1 : 0;
    logFont.lfStrikeOut = text.bStrikeOut ? 1 : 0;
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfQuality = DRAFT_QUALITY;
    std::strncpy(logFont.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirect(&logFont);
}

int SetCharacterMatrix(HWND hWnd, DRAW_STATE& DrawState, char c, DATA_MATRIX& CharData)
{
    GlyphCanvas canvas;
    const HDC windowDc = GetDC(hWnd);
    canvas.dc = CreateCompatibleDC(windowDc);
    ReleaseDC(hWnd, windowDc);
    canvas.font = CreateTextFont(DrawState.TextAttr, DrawState.TextAttr.cFontName, DrawState.TextAttr.nFontSize);
    if (!canvas.dc || !canvas.font) {
        reportStop(hWnd, "Can't create font");
        return 0;
    }
    canvas.oldFont = SelectObject(canvas.dc, canvas.font);
    const BYTE code = static_cast<BYTE>(c);
    int width = 0;
    GetCharWidth(canvas.dc, code, code, &width);
    TEXTMETRIC metrics{};
    if (!GetTextMetrics(canvas.dc, &metrics)) {
        reportStop(hWnd, "Problem getting text metrics");
    }
    // A character without advance or a font without metrics still gives a (blank) matrix.
    const int height = std::max<int>(metrics.tmHeight, 1);
    width = std::max(width, 1);

    // Monochrome rows are whole 16-bit words, so a width that is a multiple of 16 has no padding.
    const int areaWidth = (std::max(kGlyphAreaWidth, width) + 15) / 16 * 16;
    const int areaHeight = std::max(kGlyphAreaHeight, height);
    const UINT rowBytes = static_cast<UINT>(areaWidth / 8);
    std::vector<BYTE> bits(static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(areaHeight), 0xFF);
    canvas.bitmap = CreateBitmap(areaWidth, areaHeight, 1, 1, bits.data());
    if (!canvas.bitmap) {
        MessageBox(hWnd, "Can't allocate memory for update bitmap", "Memory Error", MB_OK | MB_ICONSTOP);
        return 0;
    }
    canvas.oldBitmap = SelectObject(canvas.dc, canvas.bitmap);
    SetTextColor(canvas.dc, RGB(0, 0, 0));
    SetBkColor(canvas.dc, RGB(255, 255, 255));
    TextOut(canvas.dc, 0, 0, &c, 1);
    GetBitmapBits(canvas.bitmap, static_cast<LONG>(bits.size()), bits.data());

    const GlyphBits glyph{bits.data(), static_cast<UINT>(areaWidth), static_cast<UINT>(areaHeight), rowBytes};
    return BuildCharacterMatrix(hWnd, glyph, static_cast<UINT>(width), static_cast<UINT>(height),
                                TextProfileOf(DrawState), DrawState.Tool == TEXTKNIFE,
                                DrawState.TextAttr.bReverse != 0, CharData);
}
