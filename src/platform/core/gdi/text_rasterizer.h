#pragma once
// Text reaches pixels through a rasterizer the backend installs: the Qt backend renders real
// system fonts (src/platform/qt/text_rasterizer_qt.cpp); tests may install their own. The GDI
// code does the rest — colours, background mode, clipping, raster onto the surface.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What a font asks for, in the classic terms of LOGFONT.
struct FontRequest {
    std::string face;          // empty: the default proportional face
    int height = 0;            // > 0 cell height, < 0 em height, 0 default
    int width = 0;             // 0: the face's own proportions
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool fixedPitch = false;   // the system's fixed-pitch font
};

struct FontMetrics {
    int height = 0;            // cell height = ascent + descent
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
    int weight = 400;
    bool fixedPitch = false;
};

// A line of text rendered into its cell: width = advance of the whole text, height = the cell
// height; coverage 0 (background) .. 255 (glyph), row-major, top row first.
struct TextMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// One resolved font. Made by the rasterizer from a request; the GDI font object keeps it.
class RasterFont {
public:
    virtual ~RasterFont() = default;
    virtual FontMetrics metrics() const = 0;
    virtual int advance(std::string_view text) const = 0;
    // antialiased false: every coverage value is 0 or 255 (for monochrome targets).
    virtual TextMask render(std::string_view text, bool antialiased) const = 0;
};

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    virtual std::unique_ptr<RasterFont> createFont(const FontRequest& request) = 0;
    // Every typeface the system offers, each once, sorted.
    virtual std::vector<std::string> faceNames() = 0;
};

// Installs the rasterizer (null removes it). Without one, font objects can still be made but
// text output and metrics fail cleanly.
void setTextRasterizer(TextRasterizer* rasterizer);
TextRasterizer* textRasterizer();

}  // namespace platform
