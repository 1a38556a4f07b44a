// Text through an installed rasterizer: placement, colours, background modes and layout.
#include "gdi_test_support.h"

using gdi_test::MemoryCanvas;

namespace {

// Installs a block rasterizer around each test, so glyph shapes are known to the pixel and the
// expected rows can be written out by hand. The fixture is built anew for each test, so the
// request list holds that test's font requests alone.
class GdiText : public ::testing::Test {
protected:
    void SetUp() override { platform::setTextRasterizer(&rasterizer); }
    // The platform holds a pointer to a member of this fixture, so it has to be cleared before the
    // fixture is destroyed.
    void TearDown() override { platform::setTextRasterizer(nullptr); }

    // Columns holding the given colour in one row.
    static std::string row(const MemoryCanvas& canvas, int y, std::uint32_t ink)
    {
        // The ink is compared as 0xRRGGBB, whereas RGB() packs red into the low byte: RGB(255, 0,
        // 0) is read back here as 0xFF0000.
        std::string result;
        for (int x = 0; x < canvas.pixels().width; ++x) {
            result.push_back(canvas.at(x, y) == ink ? '#' : '.');
        }
        return result;
    }

    gdi_test::BlockRasterizer rasterizer;
};

}  // namespace

TEST_F(GdiText, TextOutPutsTheCellTopLeftAtThePointAndHonoursTheBackgroundMode)
{
    // Block font of height 8: cells 4 wide, glyph rows 2..6, columns 1..3 of each cell.
    HFONT font = CreateFont(8, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, NONANTIALIASED_QUALITY, 0, "Block Sans");
    MemoryCanvas canvas(12, 10, false, RGB(0, 0, 255));
    HFONT old = SelectObject(canvas.dc, font);
    SetTextColor(canvas.dc, RGB(255, 0, 0));
    SetBkColor(canvas.dc, RGB(255, 255, 0));
    // The two cells cover columns 1 to 8 and rows 1 to 8. Glyph rows 2 to 6 of the cell land on
    // canvas rows 3 to 7, and glyph columns 1 to 3 on columns 2 to 4 and 6 to 8.
    ASSERT_TRUE(TextOut(canvas.dc, 1, 1, "ab", 2));
    EXPECT_EQ(row(canvas, 1, 0xFFFF00), ".########...");   // background cell, no glyph yet
    EXPECT_EQ(row(canvas, 3, 0xFF0000), "..###.###...");
    EXPECT_EQ(row(canvas, 9, 0x0000FF), "############");   // below the cell untouched
    SetBkMode(canvas.dc, TRANSPARENT);
    ASSERT_TRUE(TextOut(canvas.dc, 8, 1, "c", 1));
    // Column 8 is a dot because it still has the yellow background of the first call; columns 9 to
    // 11 of the new cell keep the blue canvas.
    EXPECT_EQ(row(canvas, 1, 0x0000FF).substr(8), ".###");   // transparent: nothing behind
    EXPECT_EQ(rasterizer.requests.back().face, "Block Sans");
    EXPECT_EQ(rasterizer.requests.back().height, 8);
    // A font must not be deleted while a device context has it selected, so the old one goes back
    // first.
    SelectObject(canvas.dc, old);
    DeleteObject(font);
}

TEST_F(GdiText, DrawTextCentresASingleLineAndClipsToItsRectangle)
{
    HFONT font = CreateFont(8, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, NONANTIALIASED_QUALITY, 0, "Block Mono");
    MemoryCanvas canvas(16, 12);
    SelectObject(canvas.dc, font);
    SetBkMode(canvas.dc, TRANSPARENT);
    RECT box{2, 2, 14, 12};   // 12 x 10; "ab" is 8 x 8 -> x = 2 + 2, y = 2 + 1
    // The result is the height of the line, 8, without the one row of centring offset above it.
    EXPECT_EQ(DrawText(canvas.dc, "ab", -1, &box, DT_SINGLELINE | DT_VCENTER | DT_CENTER), 8);
    EXPECT_EQ(row(canvas, 4, 0), "................");   // glyph rows start 2 below the cell top
    // The text starts at (4, 3), so glyph rows run from 3 + 2 = 5 to 9, and columns are 5 to 7 and
    // 9 to 11. Rows 4 and 10 check that nothing spills over either edge.
    EXPECT_EQ(row(canvas, 5, 0), ".....###.###....");
    EXPECT_EQ(row(canvas, 9, 0), ".....###.###....");
    EXPECT_EQ(row(canvas, 10, 0), "................");

    MemoryCanvas clipped(10, 10);
    SelectObject(clipped.dc, font);
    RECT narrow{0, 0, 6, 10};
    DrawText(clipped.dc, "ab", 2, &narrow, DT_SINGLELINE | DT_LEFT | DT_TOP);
    EXPECT_EQ(row(clipped, 3, 0), ".###.#....");   // the second glyph is cut at x = 6
    RECT measure{0, 0, 0, 0};
    // Without DT_SINGLELINE the newline breaks the text: two lines of 8 give 16, and the wider
    // line, "abc", gives 3 x 4 = 12. DT_CALCRECT grows the empty rectangle instead of drawing.
    EXPECT_EQ(DrawText(clipped.dc, "abc\nd", -1, &measure, DT_CALCRECT), 16);
    EXPECT_EQ(measure.right, 12);
    EXPECT_EQ(measure.bottom, 16);
    // The font is selected into both canvases, so both have to let go of it before it is deleted.
    SelectObject(canvas.dc, fromGdiObject<HFONT>(GetStockObject(SYSTEM_FONT)));
    SelectObject(clipped.dc, fromGdiObject<HFONT>(GetStockObject(SYSTEM_FONT)));
    DeleteObject(font);
}

TEST_F(GdiText, PrefixAmpersandsUnderlineUnlessDisabled)
{
    HFONT font = CreateFont(8, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Block Mono");
    MemoryCanvas canvas(12, 10);
    SelectObject(canvas.dc, font);
    RECT box{0, 0, 12, 10};
    DrawText(canvas.dc, "a&b", -1, &box, DT_SINGLELINE);
    // The ampersand takes no cell, so "b" sits in columns 4 to 7. Glyph rows end at 6, which
    // leaves the underline alone in row 7, as wide as the whole cell.
    EXPECT_EQ(row(canvas, 7, 0), "....####....");   // baseline 6: underline of "b" one below
    RECT measure{0, 0, 0, 0};
    // A doubled ampersand stands for one literal character, so three cells of 4 are measured.
    DrawText(canvas.dc, "a&&b", -1, &measure, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(measure.right, 12);   // "a&b"
    // With DT_NOPREFIX the single ampersand is ordinary text and takes a cell; read as a prefix it
    // would leave a width of 8.
    DrawText(canvas.dc, "a&b", -1, &measure, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
    EXPECT_EQ(measure.right, 12);
    SelectObject(canvas.dc, fromGdiObject<HFONT>(GetStockObject(SYSTEM_FONT)));
    DeleteObject(font);
}

TEST_F(GdiText, MonochromeTargetsGetGlyphsWithoutAntialiasing)
{
    HFONT font = CreateFont(8, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Block Sans");
    MemoryCanvas colour(4, 8);
    SelectObject(colour.dc, font);
    TextOut(colour.dc, 0, 0, "a", 1);
    EXPECT_EQ(colour.at(1, 3), 0x7F7F7Fu);   // the block's soft left edge, blended on white
    // Same font, text and position as above, so the target's depth is the one difference: the edge
    // pixel that came out grey must now be fully black.
    MemoryCanvas mono(4, 8, true);
    SelectObject(mono.dc, font);
    TextOut(mono.dc, 0, 0, "a", 1);
    EXPECT_EQ(mono.at(1, 3), 0u);
    for (std::uint32_t pixel : mono.pixels().pixels) {
        EXPECT_TRUE(pixel == 0 || pixel == 0xFFFFFF);
    }
    SelectObject(colour.dc, fromGdiObject<HFONT>(GetStockObject(SYSTEM_FONT)));
    SelectObject(mono.dc, fromGdiObject<HFONT>(GetStockObject(SYSTEM_FONT)));
    DeleteObject(font);
}

TEST_F(GdiText, MetricsWidthsExtentAndEnumerationComeFromTheFont)
{
    // Height 12 makes each block cell 6 wide, which the widths and extents below build on.
    HFONT font = CreateFont(12, 0, 0, 0, FW_BOLD, 1, 0, 0, DEFAULT_CHARSET, 0, 0, DRAFT_QUALITY, 0, "Block Sans");
    MemoryCanvas canvas(2, 2);
    SelectObject(canvas.dc, font);
    TEXTMETRIC tm{};
    ASSERT_TRUE(GetTextMetrics(canvas.dc, &tm));
    EXPECT_EQ(tm.tmHeight, 12);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, 12);
    EXPECT_EQ(tm.tmItalic, 1);
    EXPECT_EQ(rasterizer.requests.back().weight, FW_BOLD);
    EXPECT_TRUE(rasterizer.requests.back().italic);
    int widths[3] = {};
    // The range includes both ends, so 'a' to 'c' fills three entries and the last one belongs to
    // 'c'.
    ASSERT_TRUE(GetCharWidth(canvas.dc, 'a', 'c', widths));
    EXPECT_EQ(widths[2], 6);
    // The extent packs the width, 4 x 6 = 24, into the low word and the height into the high word.
    EXPECT_EQ(GetTextExtent(canvas.dc, "abcd", 4), static_cast<DWORD>(MAKELONG(24, 12)));

    std::vector<std::string> faces;
    // The callback is a plain function pointer and cannot capture, so the vector travels through
    // the data argument. Returning 1 continues the enumeration, and the last value returned
    // becomes the result.
    const int last = EnumFonts(canvas.dc, nullptr,
                               [](const LOGFONT* lf, const TEXTMETRIC*, int, void* data) {
                                   static_cast<std::vector<std::string>*>(data)->push_back(lf->lfFaceName);
                                   return 1;
                               },
                               &faces);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(faces, (std::vector<std::string>{"Block Mono", "Block Sans"}));
    // Selecting the stock font both releases the test's font for deletion and makes the next
    // metrics call ask for a fixed-pitch face.
    SelectObject(canvas.dc, fromGdiObject<HFONT>(GetStockObject(SYSTEM_FIXED_FONT)));
    ASSERT_TRUE(GetTextMetrics(canvas.dc, &tm));
    EXPECT_TRUE(rasterizer.requests.back().fixedPitch);
    DeleteObject(font);
}

TEST(GdiTextWithoutRasterizer, TextCallsFailButFontsCanBeMade)
{
    // This test has no fixture, so it makes sure itself that no rasterizer is installed.
    platform::setTextRasterizer(nullptr);
    HFONT font = CreateFont(10, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    ASSERT_TRUE(font);
    MemoryCanvas canvas(4, 4);
    SelectObject(canvas.dc, font);
    EXPECT_FALSE(TextOut(canvas.dc, 0, 0, "a", 1));
    TEXTMETRIC tm{};
    EXPECT_FALSE(GetTextMetrics(canvas.dc, &tm));
    RECT box{0, 0, 4, 4};
    // Zero is DrawText's failure value, since a drawn line would return its height.
    EXPECT_EQ(DrawText(canvas.dc, "a", 1, &box, DT_SINGLELINE), 0);
    SelectObject(canvas.dc, fromGdiObject<HFONT>(GetStockObject(SYSTEM_FONT)));
    DeleteObject(font);
}
