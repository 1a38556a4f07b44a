// The geometry of printing: the printed size, sheets, bands near 60000 bytes and the design
// rectangle of each band, checked against the worked example of a 300-dpi page.
#include "engine/print/print_layout.h"
#include "engine/print/print_size.h"
#include "print_example.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintSize, TheExamplePageFitsAt428PercentAndShowsItsSizeInInches)
{
    // The width limits the size: 2400 / 560 is 4.2857, while 3150 / 400 is 7.875. The percentage
    // is cut to 428, because 429 would need 2402 pixels, two more than the page has.
    const std::int16_t size = FullSheetSize(2400, 3150, 560, 400);
    EXPECT_EQ(size, 428);
    // Pixels are divided by the page's millimetres at 25.4 to the inch: 2400 x 25.4 / 203 is 300.3
    // and 3150 x 25.4 / 266 is 300.8. Both must give 300, so the fraction is cut.
    EXPECT_EQ(PixelsPerInch(2400, 203), 300);
    EXPECT_EQ(PixelsPerInch(3150, 266), 300);
    EXPECT_EQ(PrintSizeText(size, 560, 400, 300, 300), "7.99\" x 5.71\"");
    EXPECT_EQ(PrintedPixels(560, size), 2396u);
    EXPECT_EQ(PrintedPixels(400, size), 1712u);
    // 400 / 300 is 1.333 and yet 1.34 is expected: hundredths go up, as they do above for 1712 /
    // 300 = 5.707.
    EXPECT_EQ(PrintSizeText(100, 560, 400, 300, 300), "1.87\" x 1.34\"");
}

TEST(PrintLayout, BlackAndWhiteExampleHasNineBandsOf200RowsAndALastOf112)
{
    const PrintRequest request = examplePageRequest(2396, 1712, 2);
    const PrintLayout layout = MakePrintLayout(request);
    EXPECT_EQ(layout.dwStripWidth, 342u);
    EXPECT_EQ(layout.nXSheets, 1u);
    EXPECT_EQ(layout.nYSheets, 1u);
    const SheetLayout sheet = MakeSheetLayout(request, layout, 0, 0);
    EXPECT_EQ(sheet.uWidth, 2396u);
    EXPECT_EQ(sheet.uHeight, 1712u);
    // 2396 one-bit pixels need 299.5 bytes, so a row takes 300, already a multiple of four. 60000
    // / 300 then gives the 200 rows of a band.
    EXPECT_EQ(BandRowBytes(2396, 2), 300u);
    EXPECT_EQ(sheet.uBandHeight, 200u);
    // The nine bands include the short last one: 8 x 200 + 112 = 1712.
    EXPECT_EQ(sheet.uBands, 9u);
    EXPECT_EQ(sheet.uLastHeight, 112u);
}

TEST(PrintLayout, BandsStayNear60000BytesAtEveryDepthAndWidth)
{
    struct Case {
        DWORD width;
        int colors;
        DWORD rowBytes;
        UINT bandHeight;
    };
    // Rows are padded to four bytes before the division: 1000 one-bit pixels take 125 bytes,
    // padded to 128, and 60000 / 128 is cut to 468. At 17 pixels thousands of rows would fit, so
    // the sheet's own 1712 rows are the limit.
    const Case cases[] = {
        {2396, 2, 300, 200}, {2396, 16, 1200, 50}, {2400, 16, 1200, 50},
        {17, 2, 4, 1712},    {17, 16, 12, 1712},   {1000, 2, 128, 468},
    };
    for (const Case& c : cases) {
        const PrintRequest request = examplePageRequest(c.width, 1712, c.colors);
        const SheetLayout sheet = MakeSheetLayout(request, MakePrintLayout(request), 0, 0);
        EXPECT_EQ(BandRowBytes(sheet.uWidth, c.colors), c.rowBytes) << c.width << " at " << c.colors;
        EXPECT_EQ(sheet.uBandHeight, c.bandHeight) << c.width << " at " << c.colors;
        EXPECT_LE(sheet.uBandHeight * c.rowBytes, kBandBytes);
        // A band shorter than the sheet must be as tall as the limit allows, so one more row has
        // to exceed it. A band capped by the sheet height is exempt.
        if (sheet.uBandHeight < sheet.uHeight) {
            EXPECT_GT((sheet.uBandHeight + 1) * c.rowBytes, kBandBytes);
        }
    }
}

TEST(PrintLayout, ASizeOfExactlyTwicePageWidthTakesTwoSheetColumns)
{
    const PrintRequest request = examplePageRequest(4800, 1712, 16);
    const PrintLayout layout = MakePrintLayout(request);
    EXPECT_EQ(layout.nXSheets, 2u);
    // The second column gets a full 2400 pixels, with no empty third one behind it. One pixel
    // more, 4801, does need a third sheet.
    EXPECT_EQ(MakeSheetLayout(request, layout, 1, 0).sheetWidth, 2400u);
    EXPECT_EQ(MakePrintLayout(examplePageRequest(4801, 1712, 16)).nXSheets, 3u);
}

TEST(PrintLayout, BandRectanglesOfTheExampleFollowTheRoundingOfTheFloatExtents)
{
    // A full band is 200 / 4.2785716 = 46.744572 design rows: each band starts at
    // trunc(m x 46.744572 + 0.5) and ends at trunc(top + its extent - 0.5), so neighbouring
    // bands may share a row, and the last is cut at the design's last row.
    const PrintRequest request = examplePageRequest(2396, 1712, 2);
    const PrintLayout layout = MakePrintLayout(request);
    const SheetLayout sheet = MakeSheetLayout(request, layout, 0, 0);
    // Band 1 starts at trunc(46.74 + 0.5) = 47 and ends at trunc(47 + 46.74 - 0.5) = 93. Band 2
    // starts at trunc(93.49 + 0.5) = 93 too, so the two share row 93, while row 140 follows 139
    // without overlap.
    const std::pair<int, int> expected[] = {{0, 46},    {47, 93},   {93, 139},  {140, 186}, {187, 233},
                                            {234, 280}, {280, 326}, {327, 373}, {374, 399}};
    // The loop indexes the table by band number, so the counts must agree before it runs.
    ASSERT_EQ(sheet.uBands, std::size(expected));
    for (UINT m = 0; m < sheet.uBands; ++m) {
        const RECT rect = BandSourceRect(request, layout, sheet, 0, 0, m);
        EXPECT_EQ(rect.left, 0);
        EXPECT_EQ(rect.right, 559);
        EXPECT_EQ((std::pair<int, int>(rect.top, rect.bottom)), expected[m]) << "band " << m;
    }
}

TEST(PrintLayout, SheetsFurtherRightAndDownStartWhereThePreviousSheetEnded)
{
    // 1000% of 560 x 400: 5600 x 4000 printer pixels on three columns and two rows of sheets.
    const PrintRequest request = examplePageRequest(5600, 4000, 16);
    const PrintLayout layout = MakePrintLayout(request);
    ASSERT_EQ(layout.nXSheets, 3u);
    ASSERT_EQ(layout.nYSheets, 2u);
    // The corner sheet holds what the full sheets leave over: 5600 - 2 x 2400 = 800 across and
    // 4000 - 3150 = 850 down.
    const SheetLayout corner = MakeSheetLayout(request, layout, 2, 1);
    EXPECT_EQ(corner.sheetWidth, 800u);
    EXPECT_EQ(corner.sheetHeight, 850u);
    const RECT first = BandSourceRect(request, layout, corner, 2, 1, 0);
    EXPECT_EQ(first.left, 480);   // trunc(2 x 2400 / 10 + 0.5)
    EXPECT_EQ(first.right, 559);  // trunc(480 + 80 - 0.5)
    EXPECT_EQ(first.top, 315);    // trunc(3150 / 10 + 0.5)
}

TEST(PrintLayout, QuickPrintRendersAtDesignResolutionAndStretchesEachBand)
{
    const PrintRequest request = examplePageRequest(2396, 1712, 16, 1);
    const PrintLayout layout = MakePrintLayout(request);
    // Strips are measured in design pixels here, 560 / 7 = 80, not in printer pixels as in the
    // full-quality example, where 2396 / 7 gives 342.
    EXPECT_EQ(layout.dwStripWidth, 80u);
    const SheetLayout sheet = MakeSheetLayout(request, layout, 0, 0);
    EXPECT_EQ(sheet.uWidth, 560u);
    EXPECT_EQ(sheet.uHeight, 400u);
    EXPECT_EQ(sheet.uBandHeight, 214u);  // 60000 / 280
    EXPECT_EQ(sheet.uBands, 2u);
    const BandPlacement second = PlaceBand(request, layout, sheet, 1);
    EXPECT_EQ(second.y0, 915);           // trunc(214 x 4.2785716)
    EXPECT_EQ(second.width, 2396);
    EXPECT_EQ(second.height, 795);       // trunc(186 x 4.2785716)
    // Without scaling in the rendered sheet, band rows are design rows: the second band covers
    // rows 214 to 399, which are 186 rows.
    EXPECT_EQ(BandSourceRect(request, layout, sheet, 0, 0, 1).top, 214);
    EXPECT_EQ(BandSourceRect(request, layout, sheet, 0, 0, 1).bottom, 399);
}

TEST(PrintLayout, TwoColourDesignsPrintInOneBitOnColourPrinters)
{
    // Two colours on either side, design or printer, are enough to bring the result down to 2.
    // Otherwise the design's own count is kept.
    EXPECT_EQ(PrintColors(2, 256), 2);
    EXPECT_EQ(PrintColors(16, 2), 2);
    EXPECT_EQ(PrintColors(16, 256), 16);
    EXPECT_EQ(PrintColors(8, 256), 8);
}

}  // namespace
