// The generator's worked numbers, layouts and failures, each checked against values worked out by
// hand from the strip.
#include "engine/render/stereogram.h"
#include "stereogram_fixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>
#include <vector>

namespace {

using namespace stereogram_test;

// Reads the pixels of one picture row straight from the buffer, knowing the layout.
std::vector<int> pictureRow(const BIT_MAP& bm, int row, bool isDib)
{
    const int w = bm.uWidth;
    const bool four = bm.uBitsPerPix == 4;
    std::size_t bytes = four ? std::size_t((w + 1) / 2) : std::size_t((w + 7) / 8);
    bytes = (four || isDib) ? (bytes + 3) / 4 * 4 : bytes + bytes % 2;
    const bool topDown = !four && !isDib;
    const BYTE* p = bm.lpBitdata + bytes * std::size_t(topDown ? row : bm.uHeight - 1 - row);
    std::vector<int> pixels(w);
    for (int x = 0; x < w; ++x) {
        pixels[x] = four ? (p[x / 2] >> (x % 2 ? 0 : 4)) & 0xF : (p[x / 8] >> (7 - x % 8)) & 1;
    }
    return pixels;
}

std::vector<int> render(Design& d, int width, int height, int bits, RECT area, int S, bool isDib = true)
{
    BIT_MAP bm;
    EXPECT_EQ(bm.AllocBM(HWND{}, width, height, bits), 1);
    EXPECT_EQ(MakeThreeDim(HWND{}, bm, d.state, area, std::int16_t(S), isDib), 1);
    std::vector<int> all;
    for (int r = 0; r < height; ++r) {
        const auto row = pictureRow(bm, r, isDib);
        all.insert(all.end(), row.begin(), row.end());
    }
    return all;
}

struct FlatCase {
    int designWidth, stripWidth, S;
};

// Flat design: each row is the strip row scaled to S pixels and repeated from column 0, the last
// repeat cut off at the right edge.
TEST(MakeThreeDim, FlatDesignRepeatsTheStripWithPeriodS)
{
    const FlatCase cases[] = {
        {560, 80, 560 / 7},  // the start design: the strip row seven times
        {100, 30, 30},       // width not a multiple of S
        {100, 30, 60},       // S wider than the strip: every strip column covers two pixels
        {100, 30, 15},       // S narrower: every other strip column is skipped
    };
    for (const FlatCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.designWidth << " S " << c.S);
        const int height = 6;
        Design d(c.designWidth, height, c.stripWidth, height);
        const auto pixels = render(d, c.designWidth, height, 4, wholeDesign(d), c.S);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < c.designWidth; ++x) {
                const int stripColumn = (x % c.S) * c.stripWidth / c.S;
                ASSERT_EQ(pixels[y * c.designWidth + x], d.strip.X[stripColumn].Y[y]) << "x " << x << " y " << y;
            }
        }
    }
}

struct UniformCase {
    int height;
    int toHalf;    // nLineToX - x
    int fromHalf;  // x - nLineFromX
};

// A design of one height everywhere, S 80: positions before the first constraint's right end keep
// the strip, the next fromHalf take the strip's last fromHalf pixels, and from then on the row
// repeats with period toHalf + fromHalf.
TEST(MakeThreeDim, UniformHeightGivesTheSeparationsOffsets)
{
    const UniformCase cases[] = {{255, 24, 25}, {128, 32, 32}, {7, 40, 40}, {1, 40, 40}};
    for (const UniformCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "height " << c.height);
        Design d(400, 1, 80, 1);
        d.depth.fill(BYTE(c.height));
        const auto pixels = render(d, 400, 1, 4, wholeDesign(d), 80);
        const int sep = c.toHalf + c.fromHalf;
        for (int x = 0; x < 400; ++x) {
            int expected;
            if (x < c.toHalf) {
                expected = d.strip.X[x].Y[0];
            } else if (x < sep) {
                expected = d.strip.X[80 - c.fromHalf + (x - c.toHalf)].Y[0];
            } else {
                expected = pixels[x - sep];
            }
            ASSERT_EQ(pixels[x], expected) << "x " << x;
        }
    }
}

// A plateau of height 200 (S 80, separation 55) on a flat background. Past its right edge at
// column 100 the background positions 100..111 are hidden, and the next one fills the gap 127..151.
class PlateauEdge : public testing::Test {
protected:
    static constexpr int kWidth = 240;
    static constexpr int kEdge = 100;
    Design d{kWidth, 1, 80, 1};

    std::vector<int> renderWith(ALGORITHM algorithm)
    {
        for (int x = 40; x < kEdge; ++x) {
            d.depth.X[x].Y[0] = 200;
        }
        d.state.Algorithm = algorithm;
        return render(d, kWidth, 1, 4, wholeDesign(d), 80);
    }

    static void expectSharedParts(const std::vector<int>& pixels)
    {
        // Inside the plateau and on the positions it reaches, the period is 55.
        for (int x = 40 + 55 + 28; x <= kEdge + 26; ++x) {
            ASSERT_EQ(pixels[x], pixels[x - 55]) << "x " << x;
        }
        // Behind the gap the background repeats with period 80 again.
        for (int x = 152; x < kWidth; ++x) {
            ASSERT_EQ(pixels[x], pixels[x - 80]) << "x " << x;
        }
    }
};

TEST_F(PlateauEdge, NoShadowFillsTheGapFromTheReversedStrip)
{
    const auto pixels = renderWith(NO_SHADOW);
    expectSharedParts(pixels);
    for (int p = 127; p <= 151; ++p) {
        ASSERT_EQ(pixels[p], d.strip.X[79 - p % 80].Y[0]) << "p " << p;
    }
}

TEST_F(PlateauEdge, SmoothBackgroundMirrorsThePixelsLeftOfTheConstraint)
{
    const auto pixels = renderWith(SMOOTH_BACK);
    expectSharedParts(pixels);
    // The constraint's left end is position 72; the gap mirrors 71, 70, ... until the mirror
    // starts reading slots the fill itself has just written.
    for (int i = 0; i <= 12; ++i) {
        ASSERT_EQ(pixels[127 + i], pixels[71 - i]) << "i " << i;
    }
}

// Without a step down nothing is hidden and nothing needs filling, so both algorithms agree; a
// step down makes them differ.
TEST(MakeThreeDim, AlgorithmsDifferOnlyWhereTheDepthFalls)
{
    Design rising(300, 4, 80, 4);
    for (int x = 0; x < 300; ++x) {
        for (int y = 0; y < 4; ++y) {
            rising.depth.X[x].Y[y] = BYTE(std::min(255, x * (y + 1) / 2));
        }
    }
    rising.state.Algorithm = NO_SHADOW;
    const auto noShadow = render(rising, 300, 4, 4, wholeDesign(rising), 80);
    rising.state.Algorithm = SMOOTH_BACK;
    EXPECT_EQ(render(rising, 300, 4, 4, wholeDesign(rising), 80), noShadow);

    for (int x = 150; x < 300; ++x) {
        for (int y = 0; y < 4; ++y) {
            rising.depth.X[x].Y[y] = 0;
        }
    }
    rising.state.Algorithm = NO_SHADOW;
    const auto fallingNoShadow = render(rising, 300, 4, 4, wholeDesign(rising), 80);
    rising.state.Algorithm = SMOOTH_BACK;
    EXPECT_NE(render(rising, 300, 4, 4, wholeDesign(rising), 80), fallingNoShadow);
}

struct LayoutCase {
    const char* name;
    int bits;
    bool isDib;
    int width;
    std::size_t rowBytes;
    std::vector<BYTE> colourOneRow;  // packed bytes of a row of colour 1, padding included
    bool bottomUp;
};

// Two rows, the strip row 0 of colour 0 and row 1 of colour 1, on a flat design of two colours.
TEST(MakeThreeDim, RowLayoutsPackPadAndOrderTheRows)
{
    const std::vector<BYTE> ones13(12, 0xFF);
    std::vector<BYTE> dib1 = ones13;
    dib1.push_back(0xF0);  // width 100: the last byte holds 4 pixels in its top bits
    dib1.resize(16, 0);
    std::vector<BYTE> device1 = ones13;
    device1.push_back(0xF0);
    device1.push_back(0);  // 13 bytes padded to an even count
    std::vector<BYTE> four(50, 0x33);  // colour 1 of two is white, palette index 3
    four.push_back(0x30);               // width 101: the last pixel in the high nibble
    four.resize(52, 0);
    const LayoutCase cases[] = {
        {"4-bit", 4, true, 101, 52, four, true},
        {"4-bit, bIsDIB 0", 4, false, 101, 52, four, true},
        {"1-bit DIB", 1, true, 100, 16, dib1, true},
        {"1-bit device", 1, false, 100, 14, device1, false},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        Design d(c.width, 2, 10, 2, 2);
        for (int x = 0; x < 10; ++x) {
            d.strip.X[x].Y[0] = 0;
            d.strip.X[x].Y[1] = 1;
        }
        BIT_MAP bm;
        ASSERT_EQ(bm.AllocBM(HWND{}, c.width, 2, c.bits), 1);
        std::memset(bm.lpBitdata, 0xAB, BIT_MAP::blockSize(bm.uWidth, 2, bm.uBitsPerPix));
        ASSERT_EQ(MakeThreeDim(HWND{}, bm, d.state, wholeDesign(d), 10, c.isDib), 1);
        const std::vector<BYTE> zeros(c.rowBytes, 0);
        const std::vector<BYTE> first(bm.lpBitdata, bm.lpBitdata + c.rowBytes);
        const std::vector<BYTE> second(bm.lpBitdata + c.rowBytes, bm.lpBitdata + 2 * c.rowBytes);
        EXPECT_EQ(first, c.bottomUp ? c.colourOneRow : zeros);
        EXPECT_EQ(second, c.bottomUp ? zeros : c.colourOneRow);
        if (2 * c.rowBytes < BIT_MAP::blockSize(bm.uWidth, 2, bm.uBitsPerPix)) {
            EXPECT_EQ(bm.lpBitdata[2 * c.rowBytes], 0xAB) << "wrote past the last row";
        }
    }
}

TEST(MakeThreeDim, TwoColoursInFourBitsUseOnlyBlackAndWhite)
{
    Design d(203, 31, 37, 31, 2);
    paintRelief(d.depth, 255, 5);
    const auto pixels = render(d, 203, 31, 4, wholeDesign(d), 29);
    EXPECT_EQ(std::set<int>(pixels.begin(), pixels.end()), (std::set<int>{0, 3}));
}

// The reader refuses colour counts outside 1..16; should one reach the generator all the same, it
// is kept inside that range, so no pixel value spills into its neighbour's nibble.
TEST(MakeThreeDim, ColourCountsOutsideOneToSixteenAreKeptInRange)
{
    Design d(120, 9, 40, 9, 16);
    for (int x = 0; x < 40; ++x) {
        for (int y = 0; y < 9; ++y) {
            d.strip.X[x].Y[y] = BYTE(x * 7 + y);  // cells beyond 15 as well
        }
    }
    paintRelief(d.depth, 255, 11);
    const auto sixteen = render(d, 120, 9, 4, wholeDesign(d), 40);
    d.state.nNumColors = 40;
    EXPECT_EQ(render(d, 120, 9, 4, wholeDesign(d), 40), sixteen);
    for (std::int16_t count : {std::int16_t(0), std::int16_t(-3)}) {
        d.state.nNumColors = count;
        const auto pixels = render(d, 120, 9, 4, wholeDesign(d), 40);
        EXPECT_EQ(std::set<int>(pixels.begin(), pixels.end()), std::set<int>{0});
    }
}

// A strip width of 0 (a narrow design with many strips) is a strip of one pixel: every depth is 0
// and each row takes the colour of its strip row's first cell.
TEST(MakeThreeDim, StripWidthBelowOneIsOnePixel)
{
    Design d(30, 5, 8, 5);
    paintRelief(d.depth, 255, 3);
    const auto pixels = render(d, 30, 5, 4, wholeDesign(d), 0);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 30; ++x) {
            ASSERT_EQ(pixels[y * 30 + x], d.strip.X[0].Y[y]) << "x " << x << " y " << y;
        }
    }
}

struct FailureCase {
    const char* name;
    RECT area;
    int S;
    int outputWidth;
    const char* text;
    const char* caption;
};

TEST(MakeThreeDim, RefusesBadRequestsOnceWithoutWritingTheBitmap)
{
    const char* rectangle = "Rectangle, rRect, is larger than RelivoData matrix";
    const FailureCase cases[] = {
        {"right = Wd", rect(0, 0, 40, 19), 20, 40, rectangle, "Program Error"},
        {"left < 0", rect(-1, 0, 39, 19), 20, 40, rectangle, "Program Error"},
        {"bottom = Hd", rect(0, 0, 39, 20), 20, 40, rectangle, "Program Error"},
        {"top < 0", rect(0, -1, 39, 19), 20, 40, rectangle, "Program Error"},
        {"left > right", rect(30, 0, 29, 19), 20, 40, rectangle, "Program Error"},
        {"top > bottom", rect(0, 10, 39, 9), 20, 40, rectangle, "Program Error"},
        {"S 3001", rect(0, 0, 39, 19), 3001, 40, "Can't use a strip that is wider than 3000 pixels", "Print problem"},
        {"Wo 30001", rect(0, 0, 39, 19), 20, 30001, "Can't create a stereogram that is wider than 30000 pixels",
         "Print problem"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        Design d(40, 20, 10, 20);
        BIT_MAP bm;
        ASSERT_EQ(bm.AllocBM(HWND{}, c.outputWidth, 2, 4), 1);
        const std::size_t size = BIT_MAP::blockSize(bm.uWidth, 2, 4);
        std::memset(bm.lpBitdata, 0xAB, size);
        RecordedMessages messages;
        EXPECT_EQ(MakeThreeDim(HWND(5), bm, d.state, c.area, std::int16_t(c.S), 1), 0);
        ASSERT_EQ(messages.seen.size(), 1u);
        EXPECT_EQ(messages.seen[0].text, c.text);
        EXPECT_EQ(messages.seen[0].caption, c.caption);
        EXPECT_EQ(messages.seen[0].owner, HWND(5));
        EXPECT_EQ(messages.seen[0].style & MB_ICONSTOP, MB_ICONSTOP);
        EXPECT_EQ(std::vector<BYTE>(bm.lpBitdata, bm.lpBitdata + size), std::vector<BYTE>(size, 0xAB));
    }
}

TEST(MakeThreeDim, WidestStripAndWidestOutputWork)
{
    Design d(40, 2, 10, 2);
    paintRelief(d.depth, 255, 9);
    RecordedMessages messages;
    BIT_MAP bm;
    ASSERT_EQ(bm.AllocBM(HWND{}, 30000, 2, 1), 1);
    EXPECT_EQ(MakeThreeDim(HWND{}, bm, d.state, wholeDesign(d), 3000, 0), 1);
    EXPECT_TRUE(messages.seen.empty());
}

TEST(MakeThreeDim, EmptyOutputsSucceedWithoutWriting)
{
    Design d(40, 20, 10, 20);
    paintRelief(d.depth, 255, 2);
    RecordedMessages messages;
    for (const auto& [width, height] : {std::pair{0, 5}, std::pair{7, 0}}) {
        BIT_MAP bm;
        ASSERT_EQ(bm.AllocBM(HWND{}, UINT(width), UINT(height), 4), 1);
        EXPECT_EQ(MakeThreeDim(HWND{}, bm, d.state, rect(10, 3, 30, 15), 20, 1), 1);
    }
    EXPECT_TRUE(messages.seen.empty());
}

TEST(MakeThreeDim, RefusesAMissingStripOrBitmap)
{
    Design d(40, 20, 10, 20);
    RecordedMessages messages;
    BIT_MAP unallocated;
    EXPECT_EQ(MakeThreeDim(HWND{}, unallocated, d.state, wholeDesign(d), 20, 1), 0);
    d.strip.DeallocMatrix();
    BIT_MAP bm;
    ASSERT_EQ(bm.AllocBM(HWND{}, 40, 20, 4), 1);
    EXPECT_EQ(MakeThreeDim(HWND{}, bm, d.state, wholeDesign(d), 20, 1), 0);
    ASSERT_EQ(messages.seen.size(), 2u);
    EXPECT_EQ(messages.seen[0].caption, "Program Error");
    EXPECT_EQ(messages.seen[1].caption, "Program Error");
}

TEST(FillThreeDim, SetsEveryCellToZero)
{
    DATA_MATRIX m;
    ASSERT_EQ(m.AllocMatrix(HWND{}, 13, 7), 1);
    fillRandom(m, 3, 256);
    EXPECT_EQ(FillThreeDim(m), 1);
    EXPECT_EQ(std::vector<BYTE>(m.cells(), m.cells() + 13 * 7), std::vector<BYTE>(13 * 7, 0));
}

}  // namespace

namespace {

struct BandCase {
    int width, height, bits;
    bool isDib;
    std::vector<int> bandRows;  // sizes of the bands, in memory order, covering every row
};

}  // namespace

TEST(StereogramBands, AnyBandsGiveExactlyTheRowsOfTheWholeBitmap)
{
    Design d(53, 41, 9, 17);
    paintRelief(d.depth, 255, 3);
    // Bands of one row, of uneven sizes, and one band of everything; rows in both orders.
    const BandCase cases[] = {
        {61, 47, 4, true, std::vector<int>(47, 1)},
        {61, 47, 4, true, {5, 13, 1, 20, 8}},
        {67, 30, 1, false, {7, 7, 7, 7, 2}},
        {67, 30, 1, true, {30}},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " bits " + std::to_string(c.bits));
        BIT_MAP whole;
        ASSERT_EQ(whole.AllocBM(HWND{}, c.width, c.height, c.bits), 1);
        ASSERT_EQ(MakeThreeDim(HWND{}, whole, d.state, rect(3, 2, 50, 39), 11, c.isDib), 1);

        StereogramBands bands;
        ASSERT_EQ(bands.Begin(HWND{}, d.state, rect(3, 2, 50, 39), 11, c.width, c.height, c.bits, c.isDib), 1);
        EXPECT_EQ(bands.BottomUp(), c.isDib);
        std::vector<BYTE> joined;
        int first = 0;
        for (int rows : c.bandRows) {
            std::vector<BYTE> band(bands.RowBytes() * rows, 0xAA);
            ASSERT_EQ(bands.Render(first, rows, band.data()), 1);
            joined.insert(joined.end(), band.begin(), band.end());
            first += rows;
        }
        ASSERT_EQ(joined.size(), bands.RowBytes() * c.height);
        EXPECT_EQ(std::memcmp(joined.data(), whole.lpBitdata, joined.size()), 0);
    }
}

TEST(StereogramBands, RefusesWhatMakeThreeDimRefuses)
{
    Design d(20, 10, 5, 5);
    RecordedMessages messages;
    StereogramBands bands;
    EXPECT_EQ(bands.Begin(HWND{}, d.state, rect(0, 0, 20, 9), 4, 40, 10, 4, 1), 0);
    EXPECT_EQ(bands.Begin(HWND{}, d.state, rect(0, 0, 19, 9), 4, 30001, 10, 4, 1), 0);
    EXPECT_EQ(bands.Begin(HWND{}, d.state, rect(0, 0, 19, 9), 4, 40, 10, 8, 1), 0);
    ASSERT_EQ(messages.seen.size(), 3u);
    EXPECT_EQ(messages.seen[0].text, "Rectangle, rRect, is larger than RelivoData matrix");
    EXPECT_EQ(messages.seen[1].text, "Can't create a stereogram that is wider than 30000 pixels");
    EXPECT_EQ(messages.seen[2].text, "Can't create a stereogram without a 1-bit or 4-bit bit map");
}
