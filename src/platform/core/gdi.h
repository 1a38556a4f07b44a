#pragma once
// The graphics interface: GDI objects in one handle space (bitmaps, pens, brushes, fonts,
// palettes), device contexts on windows, memory bitmaps and other surfaces, block transfers with
// exact raster operations, DIBs, lines and shapes, text and logical palettes. Everything draws
// on platform::Surface pixels; there is no toolkit underneath. Text goes through a
// platform::TextRasterizer (core/gdi/text_rasterizer.h) that the backend installs.
//
// Wrong, stale or mismatched handles make a call fail cleanly (null handle, FALSE or 0).
#include "gdi/constants.h"
#include "gdi/records.h"
#include "handles.h"
#include "surface.h"

#include <functional>

// Converts a GDI handle of any kind back to a specific kind, the counterpart of toGdiObject.
// A mismatched kind is caught at run time: calls that need a pen refuse a brush.
template <class Specific>
constexpr Specific fromGdiObject(HGDIOBJ object) { return Specific(object.value); }

// ---- Objects -------------------------------------------------------------------------------
HGDIOBJ GetStockObject(int index);
BOOL DeleteObject(HGDIOBJ object);
template <class Kind>
BOOL DeleteObject(Handle<Kind> object) { return DeleteObject(toGdiObject(object)); }
// Fills a BITMAP, LOGPEN, LOGBRUSH or LOGFONT (as far as size allows); the bytes written, or 0.
int GetObject(HGDIOBJ object, int size, void* out);
template <class Kind>
int GetObject(Handle<Kind> object, int size, void* out) { return GetObject(toGdiObject(object), size, out); }

HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* pen);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);

// ---- Device contexts -----------------------------------------------------------------------
// A memory DC starts with a 1 x 1 monochrome bitmap selected, as the classic one does. A null
// reference DC means the display.
HDC CreateCompatibleDC(HDC reference);
BOOL DeleteDC(HDC dc);

// Selecting returns the previously selected object of that kind, or null on failure (wrong
// handle, a bitmap into a non-memory DC, a bitmap that does not suit the DC).
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
HBITMAP SelectObject(HDC dc, HBITMAP bitmap);
HPEN SelectObject(HDC dc, HPEN pen);
HBRUSH SelectObject(HDC dc, HBRUSH brush);
HFONT SelectObject(HDC dc, HFONT font);

// The state stack: SaveDC returns the new depth (>= 1) or 0; RestoreDC takes a depth or a
// negative count relative to the top.
int SaveDC(HDC dc);
BOOL RestoreDC(HDC dc, int saved);

// Origins: logical point p is drawn at device point p - window origin + viewport origin. The
// old origin comes back as x in the low and y in the high word (0 on failure).
DWORD SetViewportOrg(HDC dc, int x, int y);
DWORD GetViewportOrg(HDC dc);
DWORD SetWindowOrg(HDC dc, int x, int y);
DWORD GetWindowOrg(HDC dc);

// Clipping to rectangles: the result is NULLREGION, SIMPLEREGION or ERROR.
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int GetClipBox(HDC dc, RECT* box);

COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
int SetStretchBltMode(HDC dc, int mode);
int GetStretchBltMode(HDC dc);

// Answers for the device behind the DC: the display (see platform::setDisplayMetrics), a memory
// DC (its bitmap's depth) or a surface DC (the description it was opened with).
int GetDeviceCaps(HDC dc, int index);

// ---- Bitmaps -------------------------------------------------------------------------------
// Only 1 plane of 1 bit (monochrome) or the display's depth (32 bits, colour) are made. Bits of
// a monochrome bitmap: rows top-down, most significant bit leftmost, 1 = white, each row padded
// to a multiple of 2 bytes. Bits of a colour bitmap: 4 bytes per pixel, blue, green, red, 0.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
HBITMAP CreateBitmapIndirect(const BITMAP* bitmap);
// Monochrome when the DC holds a monochrome bitmap, colour otherwise (as the classic call).
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// A bitmap from a DIB (1, 4, 8, 24 or 32 bits, uncompressed, bottom-up or top-down): colour for
// a window DC, the display (null DC) or a memory DC holding a colour bitmap, monochrome for a
// memory DC holding a monochrome one (as the classic call). With CBM_INIT it takes the DIB's
// pixels, with DIB_RGB_COLORS the colour table's exact RGB values. bits must hold the whole
// image the header describes: readers of files check that with platform::dibImageSize first.
HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage);
LONG GetBitmapBits(HBITMAP bitmap, LONG size, void* bits);
LONG SetBitmapBits(HBITMAP bitmap, DWORD size, const void* bits);
// Reads rows of a bitmap as a DIB of the header's depth (1, 4, 8, 24 or 32 bits). For depths with
// a colour table the caller provides the table in info; each pixel becomes the index of the
// nearest entry (an exact colour gives its own index), so a DIB that went into CreateDIBitmap
// comes back unchanged. With bits null only the header's biSizeImage is filled in.
int GetDIBits(HDC dc, HBITMAP bitmap, UINT startScan, UINT scanCount, void* bits, BITMAPINFO* info,
              UINT usage);
// Draws DIB rows 1:1. startScan and scanCount pick the rows of bits that are given, counted from
// the bottom of the image for bottom-up DIBs; the result is the number of rows drawn.
int SetDIBitsToDevice(HDC dc, int xDest, int yDest, int width, int height, int xSrc, int ySrc,
                      UINT startScan, UINT scanCount, const void* bits, const BITMAPINFO* info,
                      UINT usage);
int StretchDIBits(HDC dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                  int srcWidth, int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage,
                  DWORD rop);
// A bitmap resource of the module: the bytes of a BMP file (1, 4, 8 or 24 bits, uncompressed).
// A two-colour black-and-white file becomes a monochrome bitmap, every other one a colour bitmap.
HBITMAP LoadBitmap(HINSTANCE module, LPCSTR name);

// ---- Block transfers -----------------------------------------------------------------------
// Monochrome to colour: 0 bits take the destination DC's text colour, 1 bits its background
// colour. Colour to monochrome: pixels of the source DC's background colour become 1, all
// others 0. Stretching samples the nearest source pixel, source x = xSrc + dx * srcWidth / destWidth.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, DWORD rop);
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int xSrc, int ySrc,
                int srcWidth, int srcHeight, DWORD rop);
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);

// ---- Lines and shapes ----------------------------------------------------------------------
// The current position comes back as x in the low and y in the high word.
DWORD MoveTo(HDC dc, int x, int y);
BOOL LineTo(HDC dc, int x, int y);
// Outlined with the pen, filled with the brush, right and bottom edges excluded.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
void InvertRect(HDC dc, const RECT* rect);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
// CLR_INVALID for a point outside the bitmap or a DC without pixels to read.
COLORREF GetPixel(HDC dc, int x, int y);
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// ---- Text ----------------------------------------------------------------------------------
// A positive height is the character cell height, a negative one the em height, 0 a default.
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                 BYTE quality, BYTE pitchAndFamily, LPCSTR face);
HFONT CreateFontIndirect(const LOGFONT* font);
// Text is drawn with its cell's top-left at (x, y); OPAQUE mode fills the cell with the
// background colour first. On a monochrome target the glyphs are drawn without anti-aliasing.
BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count);
// Single-line, word-less layout: DT_SINGLELINE with DT_LEFT/DT_CENTER/DT_RIGHT and
// DT_TOP/DT_VCENTER/DT_BOTTOM, DT_CALCRECT, DT_NOCLIP. Multi-line text is laid out line by line
// at the "\n" breaks. count -1 means zero-terminated. Returns the text height.
int DrawText(HDC dc, LPCSTR text, int count, RECT* rect, UINT format);
// Width in the low word, height in the high word.
DWORD GetTextExtent(HDC dc, LPCSTR text, int count);
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
BOOL GetCharWidth(HDC dc, UINT first, UINT last, int* widths);
using FONTENUMPROC = int (*)(const LOGFONT* font, const TEXTMETRIC* metrics, int fontType, void* data);
// Calls back once per typeface (face null) or for the named face; stops when the callback
// returns 0 and returns the last callback result (or 0 when nothing was enumerated).
int EnumFonts(HDC dc, LPCSTR face, FONTENUMPROC callback, void* data);

// ---- Palettes ------------------------------------------------------------------------------
// Palettes only match colours here: the display is true colour, so RealizePalette changes no
// pixel and a DC draws the exact RGB it is given.
HPALETTE CreatePalette(const LOGPALETTE* palette);
UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color);
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries);
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground);
UINT RealizePalette(HDC dc);
constexpr UINT GDI_ERROR_INDEX = 0xFFFF;

namespace platform {

// ---- Window DCs: the window manager's side -------------------------------------------------
struct WindowSurfaceHost {
    virtual ~WindowSurfaceHost() = default;
    virtual Surface* clientSurface(HWND window) = 0;                    // the window's backing image
    virtual void surfaceChanged(HWND window, const RECT& client) = 0;   // pixels changed: show them
};
// The host stays installed until replaced; null removes it (window DCs then draw nothing).
void setWindowSurfaceHost(WindowSurfaceHost* host);

// A DC that draws straight into the window's backing image, clipped to clipOrNull (client
// coordinates) when given; used by GetDC and BeginPaint. Every drawing call reports the
// rectangle it changed through surfaceChanged. Null when there is no host or no surface.
HDC openWindowDC(HWND window, const RECT* clipOrNull);
void closeWindowDC(HDC dc);   // used by ReleaseDC and EndPaint

// ---- Devices -------------------------------------------------------------------------------
struct DeviceDescription {
    int technology = DT_RASDISPLAY;
    int horzRes = 1024;         // pixels
    int vertRes = 768;
    int horzSizeMm = 270;
    int vertSizeMm = 203;
    int logPixelsX = 96;
    int logPixelsY = 96;
    int bitsPixel = 32;         // 1 for a monochrome device, else 32
    int numColors = -1;         // -1 for true colour, as the classic answer for deep displays
};
// What GetDeviceCaps tells of the display (the backend or test driver sets the screen size).
void setDisplayDescription(const DeviceDescription& display);
const DeviceDescription& displayDescription();

// A DC on a surface the caller owns and keeps alive until closeSurfaceDC (a printer band, a
// snapshot). changed, when set, hears every rectangle drawn.
HDC openSurfaceDC(Surface& surface, const DeviceDescription& device,
                  std::function<void(const RECT&)> changed = {});
void closeSurfaceDC(HDC dc);

// ---- Read access for the window manager (carets, controls showing bitmaps) -----------------
// The pixels of a bitmap (monochrome ones as 0x000000 / 0xFFFFFF), or null for a wrong handle.
const Surface* bitmapSurface(HBITMAP bitmap);
bool isMonochromeBitmap(HBITMAP bitmap);
// The colour of a solid brush as 0x00RRGGBB, or false for a null brush or a wrong handle.
bool solidBrushColor(HBRUSH brush, std::uint32_t* rgb);

// Surface pixels are 0x00RRGGBB, COLORREF is 0x00BBGGRR.
constexpr std::uint32_t toPixel(COLORREF color)
{
    return ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}
constexpr COLORREF toColorRef(std::uint32_t pixel)
{
    return ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
}

// Bytes of one DIB row (padded to 4 bytes) and of the whole image the header describes, or 0
// for a header no DIB call accepts. File readers check their input against this before use.
DWORD dibRowBytes(LONG width, WORD bitCount);
DWORD dibImageSize(const BITMAPINFOHEADER& header);

}  // namespace platform
