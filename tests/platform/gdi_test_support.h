#pragma once
// Small helpers for the graphics tests: memory DCs over colour or monochrome bitmaps, pixel
// reads, a window host over plain surfaces and a block-glyph rasterizer with known metrics.
#include "core/gdi.h"
#include "core/gdi/text_rasterizer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

namespace gdi_test {

// A memory DC holding a new bitmap; the destructor releases both.
class MemoryCanvas {
public:
    MemoryCanvas(int width, int height, bool monochrome = false, COLORREF fill = RGB(255, 255, 255))
    {
        dc = CreateCompatibleDC(HDC());
        bitmap = monochrome ? CreateBitmap(width, height, 1, 1, nullptr) : CreateCompatibleBitmap(HDC(), width, height);
        previous = SelectObject(dc, bitmap);
        EXPECT_TRUE(dc && bitmap && previous);
        HBRUSH brush = CreateSolidBrush(fill);
        RECT all{0, 0, static_cast<std::int16_t>(width), static_cast<std::int16_t>(height)};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
    }
    ~MemoryCanvas()
    {
        SelectObject(dc, previous);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    MemoryCanvas(const MemoryCanvas&) = delete;
    MemoryCanvas& operator=(const MemoryCanvas&) = delete;

    const platform::Surface& pixels() const { return *platform::bitmapSurface(bitmap); }
    // The pixel as 0x00RRGGBB.
    std::uint32_t at(int x, int y) const { return pixels().at(x, y); }

    HDC dc;
    HBITMAP bitmap;
    HBITMAP previous;
};

// Windows whose backing images are plain surfaces; every reported change is recorded.
class SurfaceHost : public platform::WindowSurfaceHost {
public:
    platform::Surface* clientSurface(HWND window) override
    {
        auto found = surfaces.find(window.value);
        return found == surfaces.end() ? nullptr : &found->second;
    }
    void surfaceChanged(HWND window, const RECT& client) override { changes.push_back({window.value, client}); }

    struct Change {
        WORD window;
        RECT rect;
    };
    std::map<WORD, platform::Surface> surfaces;
    std::vector<Change> changes;
};

// Every character is a solid block: advance = cell height / 2, the top quarter of the cell and
// the bottom row empty. With antialiasing the block's left column has coverage 128.
class BlockFont : public platform::RasterFont {
public:
    explicit BlockFont(int height) : height_(height > 0 ? height : (height < 0 ? -height + 2 : 16)) {}
    platform::FontMetrics metrics() const override
    {
        platform::FontMetrics m;
        m.height = height_;
        m.ascent = height_ - 2;
        m.descent = 2;
        m.aveCharWidth = height_ / 2;
        m.maxCharWidth = height_ / 2;
        return m;
    }
    int advance(std::string_view text) const override { return static_cast<int>(text.size()) * (height_ / 2); }
    platform::TextMask render(std::string_view text, bool antialiased) const override
    {
        platform::TextMask mask;
        mask.width = advance(text);
        mask.height = height_;
        mask.coverage.assign(static_cast<std::size_t>(mask.width * mask.height), 0);
        const int cell = height_ / 2;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == ' ') {
                continue;
            }
            for (int y = height_ / 4; y < height_ - 1; ++y) {
                for (int x = 1; x < cell; ++x) {
                    const bool edge = x == 1;
                    mask.coverage[static_cast<std::size_t>(y * mask.width) + i * cell + x] = (edge && antialiased) ? 128 : 255;
                }
            }
        }
        return mask;
    }

private:
    int height_;
};

class BlockRasterizer : public platform::TextRasterizer {
public:
    std::unique_ptr<platform::RasterFont> createFont(const platform::FontRequest& request) override
    {
        requests.push_back(request);
        return std::make_unique<BlockFont>(request.height);
    }
    std::vector<std::string> faceNames() override { return {"Block Mono", "Block Sans"}; }
    std::vector<platform::FontRequest> requests;
};

// The classic 16-colour palette of the program's views, as DIB colour table entries.
inline std::vector<RGBQUAD> sixteenColorTable()
{
    static const BYTE rgb[16][3] = {{0, 0, 0},     {128, 128, 128}, {192, 192, 192}, {255, 255, 255},
                                    {255, 255, 0}, {127, 127, 0},   {255, 0, 0},     {127, 0, 0},
                                    {127, 0, 127}, {255, 0, 255},   {0, 0, 255},     {0, 0, 127},
                                    {0, 127, 127}, {0, 255, 255},   {0, 255, 0},     {0, 127, 0}};
    std::vector<RGBQUAD> table;
    for (const auto& c : rgb) {
        table.push_back(RGBQUAD{c[2], c[1], c[0], 0});
    }
    return table;
}

// A BITMAPINFO with room for a colour table, as one byte block.
inline std::vector<BYTE> makeInfo(int width, int height, int bitCount, const std::vector<RGBQUAD>& table)
{
    std::vector<BYTE> block(sizeof(BITMAPINFOHEADER) + 4 * table.size());
    BITMAPINFOHEADER header{};
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bitCount);
    header.biCompression = BI_RGB;
    header.biClrUsed = static_cast<DWORD>(table.size());
    std::memcpy(block.data(), &header, sizeof header);
    if (!table.empty()) {
        std::memcpy(block.data() + sizeof header, table.data(), 4 * table.size());
    }
    return block;
}

inline const BITMAPINFO* asInfo(const std::vector<BYTE>& block) { return reinterpret_cast<const BITMAPINFO*>(block.data()); }
inline BITMAPINFO* asInfo(std::vector<BYTE>& block) { return reinterpret_cast<BITMAPINFO*>(block.data()); }

inline std::uint32_t rgbOf(const RGBQUAD& q)
{
    return (std::uint32_t{q.rgbRed} << 16) | (std::uint32_t{q.rgbGreen} << 8) | q.rgbBlue;
}

}  // namespace gdi_test
