// Raster operations and block transfers, pixel by pixel on tiny bitmaps.
#include "gdi_test_support.h"

#include <limits>

using gdi_test::MemoryCanvas;

namespace {

// One row of the table behind the formula test: the name labels a failure, the code goes to
// BitBlt, and the function computes the pixel that code must produce.
struct RopCase {
    const char* name;
    DWORD rop;
    // Takes pattern, source and destination in that order. Formulas that invert also set the
    // unused top byte, so the caller masks the result to 24 bits.
    std::uint32_t (*expected)(std::uint32_t p, std::uint32_t s, std::uint32_t d);
};

// Each lambda takes all three operands, even those it ignores, and captures nothing, so that it
// converts to the one function pointer type of the struct.
const RopCase ropCases[] = {
    {"SRCCOPY", SRCCOPY, [](std::uint32_t, std::uint32_t s, std::uint32_t) { return s; }},
    {"SRCPAINT", SRCPAINT, [](std::uint32_t, std::uint32_t s, std::uint32_t d) { return s | d; }},
    {"SRCAND", SRCAND, [](std::uint32_t, std::uint32_t s, std::uint32_t d) { return s & d; }},
    {"SRCINVERT", SRCINVERT, [](std::uint32_t, std::uint32_t s, std::uint32_t d) { return s ^ d; }},
    {"SRCERASE", SRCERASE, [](std::uint32_t, std::uint32_t s, std::uint32_t d) { return s & ~d; }},
    {"NOTSRCCOPY", NOTSRCCOPY, [](std::uint32_t, std::uint32_t s, std::uint32_t) { return ~s; }},
    {"NOTSRCERASE", NOTSRCERASE, [](std::uint32_t, std::uint32_t s, std::uint32_t d) { return ~(s | d); }},
    {"MERGECOPY", MERGECOPY, [](std::uint32_t p, std::uint32_t s, std::uint32_t) { return p & s; }},
    {"MERGEPAINT", MERGEPAINT, [](std::uint32_t, std::uint32_t s, std::uint32_t d) { return ~s | d; }},
    {"PATCOPY", PATCOPY, [](std::uint32_t p, std::uint32_t, std::uint32_t) { return p; }},
    {"PATPAINT", PATPAINT, [](std::uint32_t p, std::uint32_t s, std::uint32_t d) { return p | ~s | d; }},
    {"PATINVERT", PATINVERT, [](std::uint32_t p, std::uint32_t, std::uint32_t d) { return p ^ d; }},
    {"DSTINVERT", DSTINVERT, [](std::uint32_t, std::uint32_t, std::uint32_t d) { return ~d; }},
    {"BLACKNESS", BLACKNESS, [](std::uint32_t, std::uint32_t, std::uint32_t) { return 0u; }},
    {"WHITENESS", WHITENESS, [](std::uint32_t, std::uint32_t, std::uint32_t) { return 0xFFFFFFu; }},
};

}  // namespace

// Runs each table row on fresh canvases, because the transfer overwrites the destination that the
// next formula needs. For SRCERASE, pixel 0 has s = 0x123456 and d = 0xF00F33, so s & ~d gives
// 0x023044.
TEST(GdiRaster, EveryNamedOperationGivesItsFormulaOnEveryPixel)
{
    // A 3 x 2 source and destination with unrelated colours, and a coloured brush as pattern.
    const COLORREF sourceColors[6] = {RGB(0x12, 0x34, 0x56), RGB(0xFF, 0x00, 0x80), RGB(0, 0, 0),
                                      RGB(0xAA, 0x55, 0x0F), RGB(255, 255, 255), RGB(0x01, 0x80, 0xFE)};
    // White and black stand at indices 3 and 4, against a mixed colour and white in the source, so
    // the formulas also meet operands with all bits set or clear.
    const COLORREF destColors[6] = {RGB(0xF0, 0x0F, 0x33), RGB(0x00, 0xFF, 0x7F), RGB(0x99, 0x99, 0x99),
                                    RGB(255, 255, 255), RGB(0, 0, 0), RGB(0x5A, 0xA5, 0x3C)};
    const COLORREF brushColor = RGB(0x69, 0xC3, 0x18);
    for (const RopCase& c : ropCases) {
        SCOPED_TRACE(c.name);
        MemoryCanvas source(3, 2);
        MemoryCanvas dest(3, 2);
        for (int i = 0; i < 6; ++i) {
            // The index runs row by row through the 3-wide bitmap: i = 4 is column 1, row 1.
            SetPixel(source.dc, i % 3, i / 3, sourceColors[i]);
            SetPixel(dest.dc, i % 3, i / 3, destColors[i]);
        }
        HBRUSH brush = CreateSolidBrush(brushColor);
        // The pattern operand comes from the brush selected into the destination DC, so it has to
        // be in place before the transfer.
        HBRUSH old = SelectObject(dest.dc, brush);
        ASSERT_TRUE(BitBlt(dest.dc, 0, 0, 3, 2, source.dc, 0, 0, c.rop));
        // The brush must leave the DC before it is deleted.
        SelectObject(dest.dc, old);
        DeleteObject(brush);
        for (int i = 0; i < 6; ++i) {
            // The mask drops the top byte that ~ sets: NOTSRCCOPY of the black source pixel yields
            // 0xFFFFFFFF, while the bitmap holds 0xFFFFFF.
            const std::uint32_t expected =
                c.expected(platform::toPixel(brushColor), platform::toPixel(sourceColors[i]), platform::toPixel(destColors[i])) &
                0xFFFFFFu;
            EXPECT_EQ(dest.at(i % 3, i / 3), expected) << "pixel " << i;
        }
    }
}

TEST(GdiRaster, DstInvertTwiceRestoresAndSrcPaintOrs)
{
    MemoryCanvas picture(7, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) {
            // The blue product reaches 408 at (6, 4), and the mask wraps it to 152.
            SetPixel(picture.dc, x, y, RGB(x * 30, y * 50, (x * y * 17) & 0xFF));
        }
    }
    // This has to be a copy: pixels() returns a reference to the live bitmap, which would change
    // along with the picture.
    const platform::Surface before = picture.pixels();
    ASSERT_TRUE(PatBlt(picture.dc, 0, 0, 7, 5, DSTINVERT));
    // Shows that the first inversion really happened, since two calls that do nothing would also
    // restore the picture. Pixel (3, 2) goes from 0x5A6466 to 0xA59B99.
    EXPECT_EQ(picture.at(3, 2), ~before.at(3, 2) & 0xFFFFFFu);
    ASSERT_TRUE(PatBlt(picture.dc, 0, 0, 7, 5, DSTINVERT));
    EXPECT_EQ(picture.pixels().pixels, before.pixels);

    MemoryCanvas layer(7, 5, false, RGB(0x0F, 0x00, 0xF0));
    // The picture is back in its first state here, so the saved copy still serves as the
    // destination operand. Pixel (3, 2) becomes 0x5A6466 | 0x0F00F0 = 0x5F64F6.
    ASSERT_TRUE(BitBlt(picture.dc, 0, 0, 7, 5, layer.dc, 0, 0, SRCPAINT));
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) {
            EXPECT_EQ(picture.at(x, y), before.at(x, y) | 0x0F00F0u);
        }
    }
}

TEST(GdiRaster, TransfersAreClippedToTheTargetAndSkipMissingSource)
{
    MemoryCanvas source(4, 4, false, RGB(255, 0, 0));
    MemoryCanvas dest(6, 6);
    // Starts left of and above the target and reads beyond the source's right edge.
    ASSERT_TRUE(BitBlt(dest.dc, -2, -2, 6, 6, source.dc, 0, 0, SRCCOPY));
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            // Target (x, y) reads source (x + 2, y + 2). Column 1 reads the last source column, 3,
            // while column 2 would need column 4, which does not exist, so the white background
            // must remain.
            const bool copied = x < 2 && y < 2;
            EXPECT_EQ(dest.at(x, y), copied ? 0xFF0000u : 0xFFFFFFu) << x << "," << y;
        }
    }
}

TEST(GdiRaster, CopyAndPaintReadOnlyTheSourceThatExistsOnEitherSide)
{
    // The source starts left of and above its bitmap and ends beyond it; only (1..3, 1..3) of the
    // target have a source pixel, (1, 1) reading the source's (0, 0).
    for (const DWORD rop : {SRCCOPY, SRCPAINT}) {
        SCOPED_TRACE(rop == SRCCOPY ? "SRCCOPY" : "SRCPAINT");
        MemoryCanvas source(3, 3);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                // Red and green encode the position, so a pixel read from a wrong place shows up
                // as a wrong colour.
                SetPixel(source.dc, x, y, RGB(x * 40, y * 40, 0x0F));
            }
        }
        MemoryCanvas dest(6, 6, false, RGB(0x10, 0x20, 0x30));
        // With the source origin at -1, target column 0 asks for source column -1 and target
        // column 4 for column 3; both lie outside the 3-wide source.
        ASSERT_TRUE(BitBlt(dest.dc, 0, 0, 6, 6, source.dc, -1, -1, rop));
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 6; ++x) {
                const bool read = x >= 1 && x <= 3 && y >= 1 && y <= 3;
                const std::uint32_t background = 0x102030u;
                // The source is read only where it has a pixel, which keeps the indices within
                // 0..2.
                const std::uint32_t s = read ? source.at(x - 1, y - 1) : 0u;
                // Without a source pixel both operations must leave the target alone. At (1, 1)
                // the source is 0x00000F, so the copy gives 0x00000F and the paint 0x10203F.
                const std::uint32_t expected = !read ? background : rop == SRCCOPY ? s : (s | background);
                EXPECT_EQ(dest.at(x, y), expected) << x << "," << y;
            }
        }
    }
}

TEST(GdiRaster, OverlappingCopyWithinOneBitmapReadsTheOriginal)
{
    MemoryCanvas strip(5, 1);
    for (int x = 0; x < 5; ++x) {
        SetPixel(strip.dc, x, 0, RGB(x, 0, 0));
    }
    // Source and target overlap by three pixels. Reds 0 1 2 3 4 must become 0 0 1 2 3; a plain
    // left-to-right copy in place would spread the first 0 over the whole strip.
    ASSERT_TRUE(BitBlt(strip.dc, 1, 0, 4, 1, strip.dc, 0, 0, SRCCOPY));
    for (int x = 1; x < 5; ++x) {
        // Red sits in bits 16 to 23 of a pixel value, hence the shift.
        EXPECT_EQ(strip.at(x, 0), static_cast<std::uint32_t>(x - 1) << 16);
    }
}

TEST(GdiRaster, StretchSamplesTheNearestPixelTowardZero)
{
    // 3 source columns onto 7: source x = dx * 3 / 7 -> 0 0 0 1 1 2 2; 5 onto 2: 0, 2.
    MemoryCanvas source(5, 1);
    for (int x = 0; x < 5; ++x) {
        SetPixel(source.dc, x, 0, RGB(0, 0, 10 * x));
    }
    MemoryCanvas wide(7, 2);
    SetStretchBltMode(wide.dc, COLORONCOLOR);
    // Only the first three of the five source columns are used. The single source row serves both
    // target rows, as dy * 1 / 2 is 0 for each.
    ASSERT_TRUE(StretchBlt(wide.dc, 0, 0, 7, 2, source.dc, 0, 0, 3, 1, SRCCOPY));
    const int expectedWide[7] = {0, 0, 0, 1, 1, 2, 2};
    for (int x = 0; x < 7; ++x) {
        // Blue is the lowest byte of a pixel, so the value compares directly with ten times the
        // source column.
        EXPECT_EQ(wide.at(x, 0), static_cast<std::uint32_t>(10 * expectedWide[x]));
        EXPECT_EQ(wide.at(x, 1), wide.at(x, 0));
    }
    MemoryCanvas narrow(2, 1);
    ASSERT_TRUE(StretchBlt(narrow.dc, 0, 0, 2, 1, source.dc, 0, 0, 5, 1, SRCCOPY));
    EXPECT_EQ(narrow.at(0, 0), 0u);
    // Target column 1 reads source column 1 * 5 / 2 = 2, whose blue is 20.
    EXPECT_EQ(narrow.at(1, 0), 20u);
}

TEST(GdiRaster, MonochromeSourceTakesTheTargetTextAndBackgroundColours)
{
    // Mono pixels: 0 (black) and 1 (white) alternate.
    const BYTE bits[2] = {0x55, 0x00};
    // The leftmost pixel is the highest bit, so 0x55 starts with 0. Eight pixels fill one byte,
    // and the second one pads the row to a 16-bit boundary.
    HBITMAP mono = CreateBitmap(8, 1, 1, 1, bits);
    HDC monoDc = CreateCompatibleDC(HDC());
    HBITMAP old = SelectObject(monoDc, mono);
    MemoryCanvas dest(8, 1);
    SetTextColor(dest.dc, RGB(200, 10, 20));
    SetBkColor(dest.dc, RGB(5, 100, 250));
    ASSERT_TRUE(BitBlt(dest.dc, 0, 0, 8, 1, monoDc, 0, 0, SRCCOPY));
    for (int x = 0; x < 8; ++x) {
        // Even columns hold 0 bits and take the text colour; odd columns hold 1 bits and take the
        // background colour. Both are set on the target DC.
        EXPECT_EQ(dest.at(x, 0), (x % 2 == 0) ? platform::toPixel(RGB(200, 10, 20)) : platform::toPixel(RGB(5, 100, 250)));
    }
    // The bitmap has to be deselected before it can be deleted.
    SelectObject(monoDc, old);
    DeleteDC(monoDc);
    DeleteObject(mono);
}

TEST(GdiRaster, ColourToMonochromeMapsTheSourceBackgroundToWhite)
{
    MemoryCanvas colour(3, 1);
    SetPixel(colour.dc, 0, 0, RGB(10, 20, 30));
    SetPixel(colour.dc, 1, 0, RGB(255, 255, 255));
    SetPixel(colour.dc, 2, 0, RGB(0, 0, 0));
    // The colour that turns white is taken from the source DC, not from the monochrome target.
    SetBkColor(colour.dc, RGB(10, 20, 30));
    // The target starts black, so the white pixel at column 0 can only come from the transfer.
    MemoryCanvas mono(3, 1, true, RGB(0, 0, 0));
    ASSERT_TRUE(BitBlt(mono.dc, 0, 0, 3, 1, colour.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(mono.at(0, 0), 0xFFFFFFu);   // the background colour
    EXPECT_EQ(mono.at(1, 0), 0u);          // white, but not the background colour
    EXPECT_EQ(mono.at(2, 0), 0u);
}

TEST(GdiRaster, PatBltUsesTheBrushAndIgnoresAHollowOne)
{
    MemoryCanvas dest(4, 4);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HBRUSH old = SelectObject(dest.dc, brush);
    // The fill covers columns and rows 1 and 2; the starting corner (3, 3) itself stays out.
    ASSERT_TRUE(PatBlt(dest.dc, 3, 3, -2, -2, PATCOPY));   // negative extents reach back
    EXPECT_EQ(dest.at(1, 1), 0x010203u);
    EXPECT_EQ(dest.at(2, 2), 0x010203u);
    EXPECT_EQ(dest.at(3, 3), 0xFFFFFFu);
    SelectObject(dest.dc, fromGdiObject<HBRUSH>(GetStockObject(NULL_BRUSH)));
    // The call succeeds but paints nothing: (0, 0) lay outside the first fill and must still be
    // white.
    EXPECT_TRUE(PatBlt(dest.dc, 0, 0, 4, 4, PATCOPY));
    EXPECT_EQ(dest.at(0, 0), 0xFFFFFFu);
    EXPECT_FALSE(PatBlt(dest.dc, 0, 0, 4, 4, SRCCOPY));   // a source operation has no source here
    SelectObject(dest.dc, old);
    DeleteObject(brush);
}

TEST(GdiRaster, ExtremeCoordinatesDrawNothingAndNeverOverflow)
{
    MemoryCanvas source(2, 2, false, RGB(255, 0, 0));
    MemoryCanvas dest(4, 4);
    const int huge = std::numeric_limits<int>::max();
    const int tiny = std::numeric_limits<int>::min();
    // Start plus extent exceeds the int range here, so the sum cannot be formed in 32 bits.
    EXPECT_TRUE(BitBlt(dest.dc, huge, huge, huge, huge, source.dc, 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(dest.dc, 0, 0, 4, 4, source.dc, huge, tiny, SRCCOPY));
    EXPECT_TRUE(StretchBlt(dest.dc, tiny, tiny, huge, huge, source.dc, huge, huge, huge, huge, SRCCOPY));
    // huge + tiny is -1, so the area runs from -1 up to huge and includes the canvas.
    EXPECT_TRUE(PatBlt(dest.dc, huge, huge, tiny, tiny, BLACKNESS));   // reaches back over the canvas
    EXPECT_EQ(dest.at(0, 0), 0u);
    // Gives the line check below a white canvas, on which any drawn pixel of the default black pen
    // would show.
    PatBlt(dest.dc, 0, 0, 4, 4, WHITENESS);
    // The origin is added to logical coordinates, which pushes the line's end at x = huge beyond
    // the int range.
    SetViewportOrg(dest.dc, 30000, 30000);
    MoveTo(dest.dc, tiny, tiny);
    // The line passes far above the canvas, so success must come without a pixel changed.
    EXPECT_TRUE(LineTo(dest.dc, huge, 0));
    for (std::uint32_t pixel : dest.pixels().pixels) {
        EXPECT_EQ(pixel, 0xFFFFFFu);
    }
}
