#include "strip_import.h"

#include "engine/render/palette.h"

#include <algorithm>
#include <array>

namespace {

struct Rgb {
    int red;
    int green;
    int blue;
};

// Strip value i as the strip view shows it: palette colour i, except that with two colours 1 is
// shown white.
Rgb shownColor(int value, int colorCount)
{
    const BYTE index = stripPixel(static_cast<BYTE>(value), colorCount);
    const BYTE* bgr = gcColorArray + 3 * index;
    return {bgr[2], bgr[1], bgr[0]};
}

int distance(const Rgb& a, const RGBQUAD& b)
{
    const int red = a.red - b.rgbRed;
    const int green = a.green - b.rgbGreen;
    const int blue = a.blue - b.rgbBlue;
    return red * red + green * green + blue * blue;
}

} // namespace

UINT ImportWidth(const BitmapImage& image)
{
    return std::min(static_cast<UINT>(image.header.biWidth), kLargestImportWidth);
}

UINT ImportHeight(const BitmapImage& image)
{
    return std::min(static_cast<UINT>(image.header.biHeight), kLargestImportHeight);
}

BYTE NearestStripColor(RGBQUAD color, int colorCount)
{
    const int count = usableColorCount(static_cast<std::int16_t>(colorCount));
    int best = 0;
    int bestDistance = distance(shownColor(0, count), color);
    for (int i = 1; i < count && bestDistance > 0; ++i) {
        const int d = distance(shownColor(i, count), color);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return static_cast<BYTE>(best);
}

void ConvertToStripColors(const BitmapImage& image, int colorCount, DATA_MATRIX& target)
{
    // A picture with a colour table needs each table entry matched once.
    std::array<BYTE, 256> tableMatch{};
    for (std::size_t i = 0; i < image.colors.size() && i < tableMatch.size(); ++i) {
        tableMatch[i] = NearestStripColor(image.colors[i], colorCount);
    }
    const bool indexed = image.header.biBitCount != 24;
    for (UINT y = 0; y < target.uHeight; ++y) {
        for (UINT x = 0; x < target.uWidth; ++x) {
            const int px = static_cast<int>(x);
            const int py = static_cast<int>(y);
            if (indexed) {
                // An index beyond the colour table takes entry 0.
                const unsigned index = image.indexAt(px, py);
                target.X[x].Y[y] = tableMatch[index < image.colors.size() ? index : 0];
            } else {
                target.X[x].Y[y] = NearestStripColor(image.colorAt(px, py), colorCount);
            }
        }
    }
}
