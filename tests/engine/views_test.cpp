/*
 * Builds depth, strip and zoomed bitmaps from small hand-made designs and checks them pixel by
 * pixel, after checking what they rest on: the palette, the DIB header, the map from height to
 * intensity and the packing of a 2 x 3 block of cells. A test puts heights or strip dots and the
 * display state into a DesignFixture, calls a builder, and reads the result through dibRows for
 * bytes and padding or through picture for pixels from the top. The intensity map is computed from
 * the state, so FillColorMap has to follow a change of the shown range and precede a depth build.
 */
#include "design_fixture.h"
#include "message_recorder.h"

#include "engine/render/dib_info.h"
#include "engine/render/palette.h"
#include "engine/render/strip_view.h"
#include "engine/render/two_dim_view.h"
#include "engine/render/zoom_view.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::vector<int>>;

// The DIB rows as they lie in memory (the lowest picture row first), padding included.
std::vector<std::vector<int>> dibRows(const BIT_MAP& bm)
{
    // The row length follows the bitmap's own depth and is rounded up to four bytes, so a row of 3
    // pixels at 4 bits gives 4 bytes, not 2.
    const std::uint32_t rowBytes = dibRowBytes(bm.uWidth, bm.uBitsPerPix);
    std::vector<std::vector<int>> rows;
    for (UINT r = 0; r < bm.uHeight; ++r) {
        rows.emplace_back(bm.lpBitdata + r * rowBytes, bm.lpBitdata + (r + 1) * rowBytes);
    }
    return rows;
}

// The picture as seen: row 0 at the top, one palette index per pixel.
Rows picture(const BIT_MAP& bm)
{
    // The depth is fixed at 4 bits, so this helper suits only bitmaps that hold two pixels in a
    // byte.
    const std::uint32_t rowBytes = dibRowBytes(bm.uWidth, 4);
    Rows rows(bm.uHeight, std::vector<int>(bm.uWidth));
    for (UINT y = 0; y < bm.uHeight; ++y) {
        // Rows lie bottom-up: in a picture of height 4, y = 0 is read from row 3 in memory.
        const BYTE* row = bm.lpBitdata + (bm.uHeight - 1 - y) * rowBytes;
        for (UINT x = 0; x < bm.uWidth; ++x) {
            // The left pixel of a pair sits in the high nibble, so byte 0x13 gives 1 for the even
            // column and 3 for the odd one.
            rows[y][x] = x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F;
        }
    }
    return rows;
}

// A design of w x h heights with a 1 x 1 strip, set to the depth display without grid. The
// intensity map is filled for the fixture's shown range; a test that changed the range would have
// to fill it again before build().
struct DepthView : DesignFixture {
    BIT_MAP bitmap;
    DepthView(UINT w, UINT h) : DesignFixture(w, h, 1, 1)
    {
        state.bGridOn = 0;
        state.Display = TWOD_BM;
        FillColorMap(state);
    }
    // A failed ASSERT leaves only build(), not the test that called it, so the checks after it
    // still run.
    void build() { ASSERT_EQ(BuildTwoDimView(HWND{}, state, bitmap), 1); }
};

}  // namespace

// The colour array holds three bytes per index in the order blue, green, red, as the checks of
// index 6 and 10 show. The dither rows 0, 6, 12 and 18 are solid: all seven entries are the grey
// 0, 1, 2 or 3, and the rows between them mix two neighbouring greys.
TEST(Palette, GridRedAndGreyRamp)
{
    EXPECT_EQ(gcColorArray[3 * 6 + 2], 255);  // red of index 6
    EXPECT_EQ(gcColorArray[3 * 6 + 0], 0);
    EXPECT_EQ(gcColorArray[3 * 10 + 0], 255);  // index 10 is blue
    for (int solid : {0, 6, 12, 18}) {
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(gcPixels[solid][i], solid / 6);
        }
    }
}

TEST(DibInfo, HeaderAndColourTableForBothDepths)
{
    DibInfo info;
    FillDibInfo(info, 5, 3, 4);
    EXPECT_EQ(info.bmiHeader.biSize, 40u);
    EXPECT_EQ(info.bmiHeader.biWidth, 5);
    EXPECT_EQ(info.bmiHeader.biHeight, 3);
    EXPECT_EQ(info.bmiHeader.biPlanes, 1);
    EXPECT_EQ(info.bmiHeader.biBitCount, 4);
    // Five pixels of 4 bits take 20 bits, so 3 bytes, padded to 4, times 3 rows.
    EXPECT_EQ(info.bmiHeader.biSizeImage, 4u * 3u);
    EXPECT_EQ(info.bmiHeader.biClrUsed, 16u);
    EXPECT_EQ(info.bmiColors[6].rgbRed, 255);
    EXPECT_EQ(info.bmiColors[6].rgbBlue, 0);
    EXPECT_EQ(info.bmiColors[2].rgbGreen, 192);

    // The same record is filled again, so the black and white table has to replace the 16 colours
    // left by the first call.
    FillDibInfo(info, 100, 7, 1);
    EXPECT_EQ(info.bmiHeader.biSizeImage, 16u * 7u);  // 13 bytes, padded to 16
    EXPECT_EQ(info.bmiHeader.biClrUsed, 2u);
    EXPECT_EQ(info.bmiColors[0].rgbRed, 0);
    EXPECT_EQ(info.bmiColors[1].rgbGreen, 255);
    EXPECT_EQ(info.bmiColors[2].rgbRed, 0);
}

// The checked values fit 1 + (h - low) * 17 / (high - low) in whole numbers above the low end, and
// 0 at or below it. With the range 0..255, height 128 gives 1 + 2176 / 255 = 9 and 254 gives 17,
// so 18 is kept for the high end.
TEST(ColorMap, FocusRangeSpreadsOverIntensities)
{
    DesignFixture f(1, 1, 1, 1);
    FillColorMap(f.state);
    EXPECT_EQ(f.state.lpColorMap[0], 0);
    EXPECT_EQ(f.state.lpColorMap[128], 9);
    EXPECT_EQ(f.state.lpColorMap[254], 17);
    EXPECT_EQ(f.state.lpColorMap[255], 18);

    f.state.nLowShow = 100;
    f.state.nHighShow = 200;
    FillColorMap(f.state);
    EXPECT_EQ(f.state.lpColorMap[100], 0);
    // One step above the low end already counts as intensity 1: 1 + 17 / 100 is 1. Height 150
    // gives 1 + 850 / 100 = 9.
    EXPECT_EQ(f.state.lpColorMap[101], 1);
    EXPECT_EQ(f.state.lpColorMap[150], 9);
    EXPECT_EQ(f.state.lpColorMap[200], 18);

    // With both ends equal there is no range to divide by; the map becomes a step, black up to the
    // limit and white above it.
    f.state.nLowShow = 90;
    f.state.nHighShow = 90;
    FillColorMap(f.state);
    for (int h = 0; h < 256; ++h) {
        ASSERT_EQ(f.state.lpColorMap[h], h <= 90 ? 0 : 18);
    }
}

// The six values go in row by row, left before right, and each output byte holds one row with the
// left pixel in its high nibble.
TEST(Get2DBytes, DepthDitherOrPixelsAndStripColours)
{
    DesignFixture f(1, 1, 1, 1);
    f.state.Display = TWOD_BM;
    FillColorMap(f.state);
    BYTE top, middle, bottom;
    // Smooth block of height 128: intensity 9, dither 2 1 / 1 2 / 2 1.
    GET2DBYTES(top, middle, bottom, 128, 128, 128, 128, 128, 128, f.state);
    EXPECT_EQ((std::vector<int>{top, middle, bottom}), (std::vector<int>{0x21, 0x12, 0x21}));
    // The average is taken upward: a single 1 among zeros gives intensity 1.
    GET2DBYTES(top, middle, bottom, 0, 0, 0, 0, 0, 1, f.state);
    EXPECT_EQ((std::vector<int>{top, middle, bottom}), (std::vector<int>{0x00, 0x01, 0x00}));
    // Diagonals four steps apart: each pixel on its own, sharp edge kept.
    GET2DBYTES(top, middle, bottom, 255, 0, 255, 0, 255, 0, f.state);
    EXPECT_EQ((std::vector<int>{top, middle, bottom}), (std::vector<int>{0x30, 0x30, 0x30}));

    f.state.Display = STRIP_BM;
    f.state.nNumColors = 5;
    // Five colours take the remainder: 6 and 4 become 1 and 4, 10 and 12 become 0 and 2.
    GET2DBYTES(top, middle, bottom, 6, 4, 10, 12, 0, 1, f.state);
    EXPECT_EQ((std::vector<int>{top, middle, bottom}), (std::vector<int>{0x14, 0x02, 0x01}));
    // With two colours the remainder 1 is shown as palette index 3, white, so 3 and 2 give 0x30.
    f.state.nNumColors = 2;
    GET2DBYTES(top, middle, bottom, 0, 1, 3, 2, 1, 1, f.state);
    EXPECT_EQ((std::vector<int>{top, middle, bottom}), (std::vector<int>{0x03, 0x30, 0x33}));
}

// Width 3 leaves half a byte unused and height 4 leaves one row over from the blocks of three. The
// expected rows start with the lowest: heights 0, 0, 255 become 0x00, 0x30, then two bytes of
// padding.
TEST(DepthView, OddWidthAndHeightNotAMultipleOfThree)
{
    DepthView v(3, 4);
    DesignFixture::setRows(v.relivoData, {{255, 255, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 255}});
    v.build();
    EXPECT_EQ(dibRows(v.bitmap), (std::vector<std::vector<int>>{
                                     {0x00, 0x30, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0x33, 0x00, 0, 0}}));
}

TEST(DepthView, CellsBeyondTheMatrixCountAsZeroButAreNeverDrawn)
{
    // One column of height 40 (intensity 3): with the zero column beside it the block averages
    // to 20 (intensity 2, dither 0 1 / 0 0 / 1 0), and the right pixels stay 0.
    DepthView v(1, 3);
    DesignFixture::setRows(v.relivoData, {{40}, {40}, {40}});
    v.build();
    // Taken from the lowest row up, the left pixels are 0, 0 and 1. Each stands in a high nibble,
    // and the low nibble for the missing right column stays clear.
    EXPECT_EQ(dibRows(v.bitmap), (std::vector<std::vector<int>>{{0x00, 0, 0, 0}, {0x00, 0, 0, 0}, {0x10, 0, 0, 0}}));
}

TEST(DepthView, FlatDesignsAreSolid)
{
    // Heights 0 and 255 lie at the ends of the range and give one flat grey. The colour -1 marks
    // the case that has no single colour because it is dithered.
    for (const auto& [height, colour] : {std::pair{0, 0}, std::pair{255, 3}, std::pair{128, -1}}) {
        DepthView v(4, 6);
        v.relivoData.fill(static_cast<BYTE>(height));
        v.build();
        const Rows p = picture(v.bitmap);
        if (colour >= 0) {
            EXPECT_EQ(p, Rows(6, std::vector<int>(4, colour)));
        } else {
            // Intensity 9 repeats its 2 x 3 dither cell: rows from the top 2 1, 1 2, 2 1.
            EXPECT_EQ(p, (Rows{{2, 1, 2, 1}, {1, 2, 1, 2}, {2, 1, 2, 1}, {2, 1, 2, 1}, {1, 2, 1, 2}, {2, 1, 2, 1}}));
        }
    }
}

// A line is drawn where column + 1 or row + 1 is a multiple of the distance. With 5 that is column
// 4 and rows 4 and 9; column 9 would be next, but the design ends at column 8. The heights stay as
// the fixture leaves them and show as 0.
TEST(DepthView, GridMarksEveryGridLineInRedButNothingBeyondTheLastColumn)
{
    DepthView v(9, 10);
    v.state.bGridOn = 1;
    v.state.nGridDistance = 5;
    v.build();
    const Rows p = picture(v.bitmap);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 9; ++x) {
            ASSERT_EQ(p[y][x], (x == 4 || y == 4 || y == 9) ? 6 : 0) << x << "," << y;
        }
    }
    // Grid row 9 is DIB row 0: its fifth byte holds column 8 and an unused nibble.
    EXPECT_EQ(dibRows(v.bitmap)[0], (std::vector<int>{0x66, 0x66, 0x66, 0x66, 0x60, 0, 0, 0}));
}

TEST(DepthView, DefaultGridLinesAt49And99)
{
    DepthView v(120, 101);
    v.state.bGridOn = 1;
    v.state.nGridDistance = 50;
    v.build();
    const Rows p = picture(v.bitmap);
    for (int y = 0; y < 101; ++y) {
        for (int x = 0; x < 120; ++x) {
            ASSERT_EQ(p[y][x], (x == 49 || x == 99 || y == 49 || y == 99) ? 6 : 0) << x << "," << y;
        }
    }
}

TEST(DepthView, WideDesignsShowEachPairOfColumnsAsItShowsAlone)
{
    // Wide enough to be built in several bands of columns, with an odd width and a height that
    // leaves a short block: every pair of columns must look as it does in a design of its own.
    const UINT width = 601;
    const UINT height = 8;
    DepthView wide(width, height);
    for (UINT x = 0; x < width; ++x) {
        for (UINT y = 0; y < height; ++y) {
            // The heights vary along both axes and wrap at 256, so neighbouring blocks differ and
            // a block taken from the wrong columns would be seen.
            wide.relivoData.X[x].Y[y] = static_cast<BYTE>((x * 37 + y * 91 + (x % 5) * (y % 3) * 60) % 256);
        }
    }
    wide.build();
    const Rows shown = picture(wide.bitmap);
    // Blocks are two columns wide and start at even columns, which is why a pair can be compared
    // on its own. Column 600 is left single and is checked against a design of width 1.
    for (UINT x = 0; x < width; x += 2) {
        const UINT pairWidth = x + 1 < width ? 2 : 1;
        DepthView alone(pairWidth, height);
        for (UINT c = 0; c < pairWidth; ++c) {
            for (UINT y = 0; y < height; ++y) {
                alone.relivoData.X[c].Y[y] = wide.relivoData.X[x + c].Y[y];
            }
        }
        alone.build();
        const Rows expected = picture(alone.bitmap);
        for (UINT y = 0; y < height; ++y) {
            for (UINT c = 0; c < pairWidth; ++c) {
                ASSERT_EQ(shown[y][x + c], expected[y][c]) << (x + c) << "," << y;
            }
        }
    }
}

// With a distance of 7 the last grid column is 594, since 595 = 85 * 7, and the only grid row is
// 6. Column 600 is no grid line, although it is the last.
TEST(DepthView, GridLinesAcrossAWideDesign)
{
    DepthView v(601, 8);
    v.state.bGridOn = 1;
    v.state.nGridDistance = 7;
    v.build();
    const Rows p = picture(v.bitmap);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 601; ++x) {
            ASSERT_EQ(p[y][x], ((x + 1) % 7 == 0 || (y + 1) % 7 == 0) ? 6 : 0) << x << "," << y;
        }
    }
    // The padding after the last column stays zero on every row.
    for (const std::vector<int>& row : dibRows(v.bitmap)) {
        // 601 pixels fill 300 bytes and the high nibble of byte 300; bytes 301 to 303 pad the row
        // to 304.
        EXPECT_EQ(row[300] & 0x0F, 0);
        EXPECT_EQ(std::vector<int>(row.begin() + 301, row.end()), std::vector<int>(row.size() - 301, 0));
    }
}

// With four colours the top row 5, 7, 1 becomes 1, 3, 1, so bytes 0x13 and 0x10, which come last
// because the lowest row lies first. With two colours odd dots are white: 2, 0, 3 gives 0, 0, 3.
TEST(StripView, ColoursModuloTheCountAndTwoColoursInBlackAndWhite)
{
    DesignFixture f(1, 1, 3, 2);
    f.state.bGridOn = 0;
    f.state.nNumColors = 4;
    DesignFixture::setRows(f.randomDots, {{5, 7, 1}, {2, 0, 3}});
    BIT_MAP bm;
    ASSERT_EQ(BuildStripView(HWND{}, f.state, bm), 1);
    EXPECT_EQ(dibRows(bm), (std::vector<std::vector<int>>{{0x20, 0x30, 0, 0}, {0x13, 0x10, 0, 0}}));

    f.state.nNumColors = 2;
    ASSERT_EQ(BuildStripView(HWND{}, f.state, bm), 1);
    EXPECT_EQ(picture(bm), (Rows{{3, 3, 3}, {0, 0, 3}}));
}

// The grid flag is not set here, so the test relies on the fixture starting with the grid on. Five
// pixels need 3 bytes, padded to 4, and DIB row 1 is strip row 5 - 1 - 1 = 3.
TEST(StripView, GridOnOddWidth)
{
    DesignFixture f(1, 1, 5, 5);
    f.state.nGridDistance = 2;
    BIT_MAP bm;
    ASSERT_EQ(BuildStripView(HWND{}, f.state, bm), 1);
    const Rows p = picture(bm);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            ASSERT_EQ(p[y][x], (x == 1 || x == 3 || y == 1 || y == 3) ? 6 : 0) << x << "," << y;
        }
    }
    EXPECT_EQ(dibRows(bm)[1], (std::vector<int>{0x66, 0x66, 0x60, 0}));  // strip row 3
}

// A client size of 0 x 0 still shows one cell, drawn as 8 x 8 pixels: a one-pixel edge around a 6
// x 6 interior that repeats the 2 x 3 dither. Cell 1 lies before a grid line of distance 2, so its
// right and lower edges are red, while its left and upper edges stay black.
TEST(ZoomView, DepthCellWithGridEdgesAndDither)
{
    DesignFixture f(2, 2, 1, 1);
    f.relivoData.fill(128);
    f.state.Display = TWOD_BM;
    f.state.nGridDistance = 2;
    FillColorMap(f.state);
    BIT_MAP bm;
    ASSERT_EQ(BuildZoomInView(HWND{}, f.state, 1, 1, 0, 0, bm), 1);
    ASSERT_EQ(bm.uWidth, 8);
    ASSERT_EQ(bm.uHeight, 8);
    EXPECT_EQ(picture(bm), (Rows{{0, 0, 0, 0, 0, 0, 0, 6},
                                 {0, 2, 1, 2, 1, 2, 1, 6},
                                 {0, 1, 2, 1, 2, 1, 2, 6},
                                 {0, 2, 1, 2, 1, 2, 1, 6},
                                 {0, 2, 1, 2, 1, 2, 1, 6},
                                 {0, 1, 2, 1, 2, 1, 2, 6},
                                 {0, 2, 1, 2, 1, 2, 1, 6},
                                 {6, 6, 6, 6, 6, 6, 6, 6}}));
}

TEST(ZoomView, GridBetweenCells49And50IsRedOnBothSides)
{
    DesignFixture f(60, 60, 1, 1);
    f.state.Display = TWOD_BM;
    FillColorMap(f.state);
    BIT_MAP bm;
    // A client of 16 pixels gives 16 / 8 + 1 = 3 cells. Cell 49 covers pixels 8 to 15 and cell 50
    // covers 16 to 23, so the line between them is two pixels wide.
    ASSERT_EQ(BuildZoomInView(HWND{}, f.state, 48, 48, 16, 16, bm), 1);  // cells 48..50 both ways
    const Rows p = picture(bm);
    ASSERT_EQ(p.size(), 24u);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            const bool red = x == 15 || x == 16 || y == 15 || y == 16;
            ASSERT_EQ(p[y][x], red ? 6 : 0) << x << "," << y;
        }
    }
}

// Without the grid the cell edges are still drawn, in black. The white cell therefore has six
// white pixels in row 3, and row 0 is black throughout.
TEST(ZoomView, StripWithTwoColoursShowsWhiteInteriors)
{
    DesignFixture f(1, 1, 2, 1);
    DesignFixture::setRows(f.randomDots, {{1, 0}});
    f.state.Display = STRIP_BM;
    f.state.nNumColors = 2;
    f.state.bGridOn = 0;
    BIT_MAP bm;
    ASSERT_EQ(BuildZoomInView(HWND{}, f.state, 0, 0, 8, 0, bm), 1);
    const Rows p = picture(bm);
    EXPECT_EQ(p[0], std::vector<int>(16, 0));
    EXPECT_EQ(p[3], (std::vector<int>{0, 3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(ZoomView, CellCountIsTheClientPlusOneLimitedByTheMatrix)
{
    DesignFixture f(560, 400, 1, 1);
    f.state.Display = TWOD_BM;
    FillColorMap(f.state);
    BIT_MAP bm;
    ASSERT_EQ(BuildZoomInView(HWND{}, f.state, 0, 0, 640, 400, bm), 1);
    // 640 / 8 + 1 = 81 columns and 400 / 8 + 1 = 51 rows, where the last cell may be only partly
    // visible.
    EXPECT_EQ(bm.uWidth, 81 * 8);
    EXPECT_EQ(bm.uHeight, 51 * 8);
    // From column 500 only 60 of the 560 columns are left, and from row 380 only 20 of the 400
    // rows, so the matrix sets the size.
    ASSERT_EQ(BuildZoomInView(HWND{}, f.state, 500, 380, 640, 400, bm), 1);
    EXPECT_EQ(bm.uWidth, 60 * 8);
    EXPECT_EQ(bm.uHeight, 20 * 8);

    MessageRecorder messages;
    // Columns run from 0 to 559, so a start at 560 leaves nothing to show: the build returns 0 and
    // reports it in one message box.
    EXPECT_EQ(BuildZoomInView(HWND{}, f.state, 560, 0, 640, 400, bm), 0);
    EXPECT_EQ(messages.boxes.size(), 1u);
}
