// Guide dots: where they go for a picture's width, strip width and scale, which pixels they paint
// in each row layout, and that a picture drawn band by band gets the same pixels as one drawn
// whole.
#include "engine/render/guide_dots.h"
#include "engine/render/palette.h"
#include "engine/render/stereogram_plan.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(GuideDots, PlacedOneStripWidthApartAroundTheMiddleAndScaledWithTheOutput)
{
    struct Case {
        const char* what;
        int width, stripWidth;
        double scale;
        int leftX, rightX, centreY, radius, rimRadius;
    };
    // The left centre is half of what the width leaves beside one strip: (560 - 80) / 2 = 240, and
    // the right one is 240 + 80 = 320. Radii are 4 and 6 times the scale, rounded: 2396 / 560 is
    // about 4.28, giving 17 and 26. In each row centreY is twice the rim radius. At scale 0.1 the
    // radii would round to 0 and 1 and are held at 1 and 2.
    const Case cases[] = {
        {"start-up design, 7 strips", 560, 80, 1.0, 240, 320, 12, 4, 6},
        {"start-up design, 5 strips", 560, 112, 1.0, 224, 336, 12, 4, 6},
        {"odd widths keep the separation", 561, 81, 1.0, 240, 321, 12, 4, 6},
        {"300 dpi full sheet (2396 / 560 pixels a cell)", 2396, 342, 2396.0 / 560, 1027, 1369, 52, 17, 26},
        {"600 dpi full sheet (4792 / 560 pixels a cell)", 4792, 684, 4792.0 / 560, 2054, 2738, 102, 34, 51},
        {"a tiny scale keeps a pixel of each", 100, 20, 0.1, 40, 60, 4, 1, 2},
    };
    for (const Case& c : cases) {
        const GuideDots dots = PlaceGuideDots(c.width, c.stripWidth, c.scale);
        EXPECT_EQ(dots.leftX, c.leftX) << c.what;
        EXPECT_EQ(dots.rightX, c.rightX) << c.what;
        // Adding the strip width to the left centre, instead of rounding both centres, keeps this
        // exact when the remainder is odd.
        EXPECT_EQ(dots.rightX - dots.leftX, c.stripWidth) << c.what;
        EXPECT_EQ(dots.centreY, c.centreY) << c.what;
        EXPECT_EQ(dots.radius, c.radius) << c.what;
        EXPECT_EQ(dots.rimRadius, c.rimRadius) << c.what;
    }
}

// A whole picture in one of the generator's row layouts, filled with one colour.
struct Picture {
    int width, height, bits;
    stereogram::RowLayout layout;
    std::vector<BYTE> bytes;

    // The layout is declared before the bytes and so is initialised first, which the size of the
    // bytes needs. The fill 0x55 makes each 4-bit pixel 5; 0xAA makes 1-bit pixels alternate
    // between 1 at even columns and 0 at odd ones.
    Picture(int w, int h, int bitsPerPixel, bool isDib)
        : width(w), height(h), bits(bitsPerPixel), layout(stereogram::rowLayoutFor(w, bitsPerPixel, isDib)),
          bytes(layout.rowBytes * static_cast<std::size_t>(h), bitsPerPixel == 4 ? 0x55 : 0xAA)
    {
    }

    // The rows are counted as they lie in memory, so in a bottom-up layout row 0 is the bottom of
    // the picture. The block points into this picture's bytes and must not outlive them.
    PixelBlock rows(int first, int count)
    {
        return PictureRows(bytes.data() + static_cast<std::size_t>(first) * layout.rowBytes, bits,
                           layout.rowBytes, layout.bottomUp, width, height, first, count);
    }

    // The pixel value at (x, y), y counted from the picture's top.
    int at(int x, int y) const
    {
        // In a bottom-up layout of 40 rows, y = 12 is memory row 27.
        const int memoryRow = layout.bottomUp ? height - 1 - y : y;
        const BYTE byte = bytes[static_cast<std::size_t>(memoryRow) * layout.rowBytes +
                                static_cast<std::size_t>(x) * bits / 8];
        // The leftmost pixel is in the highest bits: at 1 bit, x = 10 is bit 5 of byte 1; at 4
        // bits, x = 3 is the low half of byte 1.
        return bits == 4 ? (x % 2 == 0 ? byte >> 4 : byte & 0x0F) : (byte >> (7 - x % 8)) & 1;
    }
};

TEST(GuideDots, BlackDiscsInAWhiteRimAndNothingElseChanges)
{
    struct Case {
        const char* what;
        int bits;
        bool isDib;
        int black, white, untouched; // pixel values
    };
    // The 1-bit background has both pixel values, so there is no single untouched value to expect
    // and -1 skips that check.
    const Case cases[] = {
        {"4 bits", 4, true, 0, kWhiteIndex, 5},
        {"1-bit DIB", 1, true, 0, 1, -1},
        {"1-bit device rows", 1, false, 0, 1, -1},
    };
    for (const Case& c : cases) {
        Picture picture(201, 40, c.bits, c.isDib);
        // The copy has bytes of its own, so drawing into the picture leaves it as the reference
        // for the pixels that changed.
        const Picture before = picture;
        const GuideDots dots = PlaceGuideDots(201, 60, 1.0); // centres (70, 12) and (130, 12)
        DrawGuideDots(dots, picture.rows(0, 40));
        for (int cx : {70, 130}) {
            EXPECT_EQ(picture.at(cx, 12), c.black) << c.what;
            EXPECT_EQ(picture.at(cx - 4, 12), c.black) << c.what << ": the black radius is 4";
            // A pixel is in a disc when dx * dx + dy * dy is at most r * r + r, which is 20 for
            // radius 4 and 42 for radius 6. (4, 2) gives exactly 20 and is black; (4, 3) gives 25
            // and falls in the rim.
            EXPECT_EQ(picture.at(cx + 4, 12 + 2), c.black) << c.what << ": (4, 2) is within 4.5";
            EXPECT_EQ(picture.at(cx + 4, 12 + 3), c.white)
                << c.what << ": (4, 3) is out of the disc, in the rim";
            EXPECT_EQ(picture.at(cx, 12 - 6), c.white) << c.what << ": the rim reaches 6";
            EXPECT_EQ(picture.at(cx + 6, 12), c.white) << c.what;
        }
        int changed = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 201; ++x) {
                if (picture.at(x, y) != before.at(x, y)) {
                    ++changed;
                    // The distance is taken to the nearer dot. This checks the square around each
                    // dot, while the single pixels above check the round shape.
                    const int dx = std::min(std::abs(x - 70), std::abs(x - 130));
                    EXPECT_TRUE(dx <= 6 && std::abs(y - 12) <= 6) << c.what << ": (" << x << ", " << y << ")";
                }
            }
        }
        // A dot covers 137 pixels, but on the striped 1-bit background only those that had the
        // other value count: 37 black and 34 white, so 71 a dot and 142 for both. One dot alone
        // would stay below 120 there.
        EXPECT_GT(changed, 2 * 60) << c.what << ": two whole dots";
        // The 4-bit picture's other colour shows that untouched pixels keep their value.
        if (c.untouched >= 0) {
            EXPECT_EQ(picture.at(70 + 7, 12), c.untouched) << c.what;
            EXPECT_EQ(picture.at(70, 12 + 7), c.untouched) << c.what;
        }
    }
}

TEST(GuideDots, BandByBandEqualsTheWholePicture)
{
    struct Case {
        const char* what;
        int width, height, bits;
        bool isDib;
        int stripWidth;
        double scale;
        int bandRows;
    };
    // The dots have to cross bands for this to test anything: at scale 2.5 the rim is 15 around
    // row 30, so a dot spans rows 15 to 45 and many bands of 5. In the 9 x 10 picture the centre
    // row 12 is below the last row and only the tops of the dots show.
    const Case cases[] = {
        {"4-bit DIB, bands of 5 rows", 300, 60, 4, true, 80, 2.5, 5},
        {"4-bit DIB, bands of 1 row", 120, 40, 4, true, 30, 1.0, 1},
        {"1-bit DIB, bands of 7 rows", 333, 70, 1, true, 90, 3.0, 7},
        {"1-bit device rows, bands of 4 rows", 250, 50, 1, false, 100, 2.0, 4},
        {"a picture smaller than the dots, clipped", 9, 10, 4, true, 4, 1.0, 3},
    };
    for (const Case& c : cases) {
        // The places come from the size of the whole picture, never from a band, so that all bands
        // agree on them.
        const GuideDots dots = PlaceGuideDots(c.width, c.stripWidth, c.scale);
        Picture whole(c.width, c.height, c.bits, c.isDib);
        DrawGuideDots(dots, whole.rows(0, c.height));
        Picture banded(c.width, c.height, c.bits, c.isDib);
        for (int first = 0; first < c.height; first += c.bandRows) {
            // Each band drawn in a buffer of its own, as printing and relivo-cli make them.
            const int count = std::min(c.bandRows, c.height - first);
            std::vector<BYTE> band(
                banded.bytes.begin() + static_cast<std::ptrdiff_t>(first * whole.layout.rowBytes),
                banded.bytes.begin() + static_cast<std::ptrdiff_t>((first + count) * whole.layout.rowBytes));
            // The pointer is the start of the band's own buffer, so only first and the full height
            // tell which rows of the picture it holds. In a bottom-up layout the first band is the
            // picture's bottom.
            DrawGuideDots(dots, PictureRows(band.data(), c.bits, whole.layout.rowBytes, whole.layout.bottomUp,
                                            c.width, c.height, first, count));
            std::copy(band.begin(), band.end(),
                      banded.bytes.begin() + static_cast<std::ptrdiff_t>(first * whole.layout.rowBytes));
        }
        EXPECT_TRUE(banded.bytes == whole.bytes) << c.what;
        // Two pictures without dots would be equal as well, so the whole one must also differ from
        // a fresh picture.
        EXPECT_FALSE(whole.bytes == Picture(c.width, c.height, c.bits, c.isDib).bytes)
            << c.what << ": dots drawn";
    }
}

TEST(GuideDots, ABlockOfPartOfTheColumnsPaintsItsShareOfThePicture)
{
    // A printed sheet beyond the first one holds the columns from its corner on.
    Picture whole(400, 40, 4, true);
    const GuideDots dots = PlaceGuideDots(400, 100, 2.0); // centres 150 and 250
    DrawGuideDots(dots, whole.rows(0, 40));
    Picture right(200, 40, 4, true);
    PixelBlock block = right.rows(0, 40);
    // This is the picture column of the block's first pixel. The right dot, with a rim of 12
    // around column 250, lands on columns 38 to 62 of the block, while the left one ends at column
    // 162 and must be clipped away rather than wrap into a neighbouring row.
    block.left = 200;
    DrawGuideDots(dots, block);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 200; ++x) {
            ASSERT_EQ(right.at(x, y), whole.at(200 + x, y)) << x << ", " << y;
        }
    }
}

} // namespace
