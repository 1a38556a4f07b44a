// Text with real system fonts through the Qt rasterizer, under Qt's offscreen platform.
#include "gdi_test_support.h"
#include "qt/text_rasterizer_qt.h"

#include <QGuiApplication>

#include <algorithm>
#include <memory>

using gdi_test::MemoryCanvas;

namespace {

// Shares one Qt application and the installed rasterizer among the tests of the suite, since Qt
// allows a single application object at a time and its font classes depend on it.
class GdiQtText : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // QGuiApplication keeps referring to argc and argv for as long as it lives, so they are
        // static rather than locals that end with this function.
        static int argc = 1;
        static char name[] = "platform_gdi_qt_tests";
        static char* argv[] = {name, nullptr};
        // The application is created before the rasterizer is installed, because Qt fonts need a
        // running application.
        application = std::make_unique<QGuiApplication>(argc, argv);
        platform::installQtTextRasterizer();
    }
    static void TearDownTestSuite()
    {
        // Reverses the setup order: the rasterizer is taken out first, so that none is left
        // installed that depends on a destroyed application.
        platform::setTextRasterizer(nullptr);
        application.reset();
    }

    // Measures a font through a throwaway DC. The 1 x 1 bitmap is enough because nothing is drawn.
    static TEXTMETRIC metricsOf(HFONT font)
    {
        MemoryCanvas canvas(1, 1);
        SelectObject(canvas.dc, font);
        TEXTMETRIC tm{};
        EXPECT_TRUE(GetTextMetrics(canvas.dc, &tm));
        // Puts a stock font back so that the caller is free to delete the measured one.
        SelectObject(canvas.dc, fromGdiObject<HFONT>(GetStockObject(SYSTEM_FONT)));
        return tm;
    }

    // Held by pointer so that setup and teardown decide its lifetime, rather than static
    // initialisation and destruction.
    static inline std::unique_ptr<QGuiApplication> application;
};

}  // namespace

TEST_F(GdiQtText, PositiveHeightIsTheCellHeightAndNegativeTheEmHeight)
{
    for (int height : {12, 32, 96, 128}) {
        SCOPED_TRACE(height);
        HFONT cell = CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, DRAFT_QUALITY, 0, "Arial");
        const TEXTMETRIC tm = metricsOf(cell);
        EXPECT_EQ(tm.tmHeight, height);
        // Ascent and descent must share out the cell without a gap, so rounding each on its own
        // could miss the requested height by a pixel.
        EXPECT_EQ(tm.tmAscent + tm.tmDescent, height);
        EXPECT_GT(tm.tmAscent, tm.tmDescent);
        EXPECT_GE(tm.tmInternalLeading, 0);
        // The minus sign asks for the height of the em without internal leading, so -96 must
        // produce a cell taller than 96.
        HFONT em = CreateFont(-height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, DRAFT_QUALITY, 0, "Arial");
        EXPECT_GT(metricsOf(em).tmHeight, height);   // the cell is taller than the em
        DeleteObject(cell);
        DeleteObject(em);
    }
}

TEST_F(GdiQtText, CharacterOnAMonochromeBitmapIsPureBlackOnWhiteWithinItsCell)
{
    // The text tool's way: a white 256 x 128 monochrome bitmap, one character at (0, 0), bits read back.
    std::vector<BYTE> white(4096, 0xFF);
    // A row of 256 pixels takes 32 bytes, and 128 rows make the 4096 bytes of the buffer. Set bits
    // are white.
    HBITMAP bitmap = CreateBitmap(256, 128, 1, 1, white.data());
    HDC dc = CreateCompatibleDC(HDC());
    HBITMAP oldBitmap = SelectObject(dc, bitmap);
    HFONT font = CreateFont(96, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, DRAFT_QUALITY, 0, "Arial");
    HFONT oldFont = SelectObject(dc, font);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    ASSERT_TRUE(TextOut(dc, 0, 0, "W", 1));
    int width = 0;
    // First and last character are both inclusive, so this range writes exactly one width.
    ASSERT_TRUE(GetCharWidth(dc, 'W', 'W', &width));
    TEXTMETRIC tm{};
    ASSERT_TRUE(GetTextMetrics(dc, &tm));
    std::vector<BYTE> bits(4096);
    ASSERT_EQ(GetBitmapBits(bitmap, 4096, bits.data()), 4096);
    int black = 0;
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 256; ++x) {
            // Rows are 32 bytes long and the leftmost pixel is the highest bit. Pixel (10, 1) is
            // in byte 33, shifted right by 5; a 0 bit means black.
            const bool isBlack = ((bits[static_cast<std::size_t>(y * 32 + x / 8)] >> (7 - x % 8)) & 1) == 0;
            if (isBlack) {
                ++black;
                // Ink has to stay left of the advance and above the cell's bottom edge, or
                // neighbouring characters and lines would run into each other.
                EXPECT_LT(x, width);
                EXPECT_LT(y, tm.tmHeight);
            }
        }
    }
    // The bounds above also hold for a blank bitmap, so this count proves that something was
    // drawn.
    EXPECT_GT(black, 200);   // a bold 96-pixel W has plenty of ink
    EXPECT_GT(width, 40);
    // Font and bitmap leave the DC before they are deleted.
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(font);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST_F(GdiQtText, SystemFixedFontHasOneAdvanceForEveryCharacter)
{
    MemoryCanvas canvas(1, 1);
    SelectObject(canvas.dc, fromGdiObject<HFONT>(GetStockObject(SYSTEM_FIXED_FONT)));
    // The range 0x20 to 0x7E includes both ends: 126 - 32 + 1 = 95 widths.
    int widths[95] = {};
    ASSERT_TRUE(GetCharWidth(canvas.dc, 0x20, 0x7E, widths));
    // Rules out a row of zeros, which would pass the equality check that follows.
    EXPECT_GT(widths[0], 0);
    EXPECT_TRUE(std::all_of(std::begin(widths), std::end(widths), [&](int w) { return w == widths[0]; }));
    // The low word of the extent is the width, so five characters must measure five advances with
    // nothing added between them.
    EXPECT_EQ(LOWORD(GetTextExtent(canvas.dc, "Shape", 5)), 5 * widths[0]);
    TEXTMETRIC tm{};
    ASSERT_TRUE(GetTextMetrics(canvas.dc, &tm));
    EXPECT_EQ(tm.tmPitchAndFamily & 0x01, 0);   // the classic flag says "variable" when set
}

TEST_F(GdiQtText, TypefacesAreEnumeratedAndArialIsAmongThem)
{
    MemoryCanvas canvas(1, 1);
    std::vector<std::string> faces;
    // A null face name asks for the typefaces instead of the styles of one face. The last argument
    // reaches the callback as its data pointer, and returning 1 keeps the enumeration going.
    EnumFonts(canvas.dc, nullptr,
              [](const LOGFONT* lf, const TEXTMETRIC* tm, int, void* data) {
                  EXPECT_GT(tm->tmHeight, 0);
                  // The name is copied into a string, so the list does not depend on the LOGFONT
                  // after the callback returns.
                  static_cast<std::vector<std::string>*>(data)->push_back(lf->lfFaceName);
                  return 1;
              },
              &faces);
    EXPECT_FALSE(faces.empty());
    // The comparison is by character code, so the order expected here is case-sensitive.
    EXPECT_TRUE(std::is_sorted(faces.begin(), faces.end()));
    // "Arial" itself is an alias; the face it resolves to is listed.
    EXPECT_NE(std::find(faces.begin(), faces.end(), "Liberation Sans"), faces.end());
}

TEST_F(GdiQtText, LargestBoldItalicCharacterStaysInsideItsCellAndTheBitmap)
{
    // The text tool's largest case: 128-pixel cells, bold italic (with underline and strike-out),
    // the widest letters: the cell stays 128 high, the advance is real and the ink lands on the
    // 256 x 128 bitmap (clipped to it).
    std::vector<BYTE> white(4096, 0xFF);
    HBITMAP bitmap = CreateBitmap(256, 128, 1, 1, white.data());
    HDC dc = CreateCompatibleDC(HDC());
    HBITMAP oldBitmap = SelectObject(dc, bitmap);
    for (const char* face : {"Arial", "DejaVu Sans", "Liberation Serif"}) {
        // The three ones after the weight switch on italic, underline and strike-out.
        HFONT font = CreateFont(128, 0, 0, 0, FW_BOLD, 1, 1, 1, ANSI_CHARSET, 0, 0, DRAFT_QUALITY, 0, face);
        HFONT oldFont = SelectObject(dc, font);
        for (char c : {'W', 'M', '@', 'm'}) {
            SCOPED_TRACE(std::string(face) + " '" + c + "'");
            // The bitmap is reused for each letter, so the previous ink has to go or it would
            // count towards the next one.
            PatBlt(dc, 0, 0, 256, 128, WHITENESS);
            ASSERT_TRUE(TextOut(dc, 0, 0, &c, 1));
            int width = 0;
            // The cast keeps a character code from turning negative where char is signed.
            ASSERT_TRUE(GetCharWidth(dc, static_cast<BYTE>(c), static_cast<BYTE>(c), &width));
            TEXTMETRIC tm{};
            ASSERT_TRUE(GetTextMetrics(dc, &tm));
            EXPECT_EQ(tm.tmHeight, 128);
            EXPECT_GT(width, 60);
            std::vector<BYTE> bits(4096);
            ASSERT_EQ(GetBitmapBits(bitmap, 4096, bits.data()), 4096);
            int black = 0;
            for (BYTE b : bits) {
                // Set bits are white, so the black pixels of a byte are the rest of its eight:
                // 0xF0 adds 4. Only the total matters here, not the position.
                black += 8 - __builtin_popcount(b);
            }
            // The underline and strike-out bars count as ink too.
            EXPECT_GT(black, 1000);
        }
        // Each pass deletes its own font, so the earlier font must be back in the DC first.
        SelectObject(dc, oldFont);
        DeleteObject(font);
    }
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
}
