// The engine side of the object buttons and of Import Bitmap: the thumbnail's sampling and
// picture, the settings file's lines, and the match of picture colours to strip colours.
#include "bitmap_bytes.h"

#include "engine/files/settings_file.h"
#include "engine/render/object_thumbnail.h"
#include "engine/render/palette.h"
#include "engine/render/strip_import.h"
#include "engine/render/two_dim_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs four parts of the engine on small hand-made input and compares the results with values
// worked out beforehand. Objects filled by a cell function are sampled into a 34 x 34 content
// matrix, or built into a 4-bit picture whose pixels are read back one at a time. Settings text
// goes in as bytes and comes out as names, and a written file has to read back to the names it was
// made from. Bitmaps made in memory are decoded, sized by the import limits and turned into strip
// colour numbers.
std::vector<BYTE> bytesOf(const std::string& text)
{
    return {text.begin(), text.end()};
}

// Sets cell (x, y) to value(x, y). The parameter is a plain function pointer, so a lambda given
// here can't capture anything. A failed allocation ends only this helper, not the test that called
// it.
void fillObject(DATA_MATRIX& object, UINT width, UINT height, BYTE (*value)(UINT, UINT))
{
    ASSERT_EQ(object.AllocMatrix(HWND{}, width, height), 1);
    for (UINT x = 0; x < width; ++x) {
        for (UINT y = 0; y < height; ++y) {
            object.X[x].Y[y] = value(x, y);
        }
    }
}

// The 4-bit pixel (x, y), y from the top, of a bottom-up 42 x 42 thumbnail.
int pixelOf(const BIT_MAP& bits, UINT x, UINT y)
{
    // A byte holds two pixels, the left one in its high half. Pixel (10, 11) is in stored row 42 -
    // 1 - 11 = 30, at byte 5 of that row, in the high half.
    const BYTE pair = bits.lpBitdata[(kThumbnailSide - 1 - y) * dibRowBytes(kThumbnailSide, 4) + x / 2];
    return x % 2 == 0 ? pair >> 4 : pair & 0x0F;
}

TEST(ObjectThumbnail, ScalesTheObjectIntoTheSquareKeepingItsProportions)
{
    struct Case {
        const char* name;
        UINT width;
        UINT height;
        BOOL strip;
        // The object cell the content cell (x, y) shows, or false for background.
        bool (*source)(int x, int y, UINT& sx, UINT& sy);
    };
    // The longer side fills the 34 cells, so f is that side divided by 34. The shorter side is
    // centred, with m columns or n rows of background before it.
    const Case cases[] = {
        // f = 2, m = 0, n = trunc((68 - 34) / 4) = 8: cell rows 8..24 show object rows 0, 2, .., 32.
        {"68 x 34, a strip object", 68, 34, 1,
         [](int x, int y, UINT& sx, UINT& sy) {
             sx = static_cast<UINT>(2 * x);
             // For y below 8 this is negative and wraps to a huge UINT. The function then returns
             // false, so the caller doesn't index with it.
             sy = static_cast<UINT>(2 * (y - 8));
             return y >= 8 && y <= 24;
         }},
        // f = 3, m = trunc((102 - 34) / 6) = 11, n = 0: columns 11..22 show object columns 0, 3, .., 33.
        {"34 x 102, a depth object", 34, 102, 0,
         [](int x, int y, UINT& sx, UINT& sy) {
             sx = static_cast<UINT>(3 * (x - 11));
             sy = static_cast<UINT>(3 * y);
             return x >= 11 && x <= 22;
         }},
        // f = 0.5: each cell repeated twice in both directions.
        {"17 x 17, enlarged", 17, 17, 1,
         [](int x, int y, UINT& sx, UINT& sy) {
             // Integer halving gives the repetition: cells 0 and 1 show object cell 0, and cells
             // 32 and 33 show cell 16, the last one.
             sx = static_cast<UINT>(x / 2);
             sy = static_cast<UINT>(y / 2);
             return true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DATA_MATRIX object;
        // The values run from 1 to 200, so none equals the depth background 0. Neighbours differ
        // across and down, so a sample taken one cell off is noticed.
        fillObject(object, c.width, c.height, [](UINT x, UINT y) { return static_cast<BYTE>(1 + (x + 7 * y) % 200); });
        DATA_MATRIX content;
        ASSERT_EQ(SampleObjectThumbnail(HWND{}, object, c.strip, content), 1);
        // Both sizes are asserted because the loops below index the full 34 x 34 cells.
        ASSERT_EQ(content.uWidth, 34u);
        ASSERT_EQ(content.uHeight, 34u);
        const BYTE background = c.strip ? 3 : 0;
        for (int x = 0; x < 34; ++x) {
            for (int y = 0; y < 34; ++y) {
                UINT sx = 0;
                UINT sy = 0;
                const BYTE expected = c.source(x, y, sx, sy) ? object.X[sx].Y[sy] : background;
                ASSERT_EQ(content.X[x].Y[y], expected) << "cell " << x << ", " << y;
            }
        }
    }
}

TEST(ObjectThumbnail, AFramedWhiteFieldAroundTheObjectsColoursOrDepthShades)
{
    DATA_MATRIX strip;
    // The object is twice as wide as the content, so f is 2 and it covers content rows 8 to 24.
    // The content starts 4 pixels in from each edge (4 + 34 + 4 = 42), which puts those rows on
    // pixel rows 12 to 28.
    fillObject(strip, 68, 34, [](UINT x, UINT) { return static_cast<BYTE>(x < 34 ? 6 : 255); });
    BIT_MAP bits;
    ASSERT_EQ(BuildObjectThumbnail(HWND{}, strip, 1, bits), 1);
    for (UINT i = 0; i < kThumbnailSide; ++i) {
        EXPECT_EQ(pixelOf(bits, i, 0), 0);
        EXPECT_EQ(pixelOf(bits, i, 41), 0);
        EXPECT_EQ(pixelOf(bits, 0, i), 0);
        EXPECT_EQ(pixelOf(bits, 41, i), 0);
    }
    EXPECT_EQ(pixelOf(bits, 2, 20), 3) << "the white field inside the frame";
    EXPECT_EQ(pixelOf(bits, 10, 11), 3) << "background above the object (pixel rows 4..11)";
    EXPECT_EQ(pixelOf(bits, 4, 12), 6) << "the object's colour from pixel row 12";
    EXPECT_EQ(pixelOf(bits, 20, 28), 6) << "to pixel row 28";
    EXPECT_EQ(pixelOf(bits, 20, 29), 3);
    // Pixel column 30 is content column 26, which samples object column 52, in the half filled
    // with 255.
    EXPECT_EQ(pixelOf(bits, 30, 20), 3) << "a cell beyond the palette shows as the background";

    // A flat depth object shows the depth view's dither of its height over the full range 0..255.
    for (const BYTE height : {BYTE{0}, BYTE{128}, BYTE{255}}) {
        SCOPED_TRACE(static_cast<int>(height));
        DATA_MATRIX depth;
        ASSERT_EQ(depth.AllocMatrix(HWND{}, 34, 34), 1);
        depth.fill(height);
        // The same bits object is passed for each height, so the builder must also replace a
        // picture that is already there.
        ASSERT_EQ(BuildObjectThumbnail(HWND{}, depth, 0, bits), 1);
        std::int8_t intensities[kColorMapEntries];
        FillIntensityMap(intensities, 0, 255);
        const std::int8_t* cell = gcPixels[intensities[height]];
        // Rows 31..33 of the content are one dither block; its "top" pair is the lowest row.
        EXPECT_EQ(pixelOf(bits, 4, 37), cell[0]);
        EXPECT_EQ(pixelOf(bits, 5, 37), cell[1]);
        // The pattern is read in pairs from the bottom up: cells 0 and 1 on pixel row 37, 2 and 3
        // on row 36, 4 and 5 on row 35. Pixel column 4 is content column 0, so it takes the first
        // of a pair.
        EXPECT_EQ(pixelOf(bits, 4, 36), cell[2]);
        EXPECT_EQ(pixelOf(bits, 5, 35), cell[5]);
        EXPECT_EQ(pixelOf(bits, 38, 20), 3) << "outside the content square the field stays white";
    }
}

TEST(SettingsFile, NamesAreTheFirstWordsOfCompleteLines)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> expected;
    };
    // One character over the limit. The name is dropped whole rather than shortened, and reading
    // goes on with the next line.
    const std::string longName(kLongestSettingsName + 1, 'a');
    // A name counts only when its line ends with a line feed, and a carriage return is treated
    // like a blank. The text with the NUL is built with its length, 10, since a plain C string
    // would stop at the NUL.
    const Case cases[] = {
        {"only the two comment lines", SettingsFileBytes({}), {}},
        {"blanks before, words after", "   one.rdo trailing words\n\ttwo.rdo\r\n", {"one.rdo", "two.rdo"}},
        {"a comment after blanks, blank lines", "  // one.rdo\n\n   \r\nthree.rdo\n", {"three.rdo"}},
        // Full paths start with one slash; comments with two.
        {"full paths", "/objects/a.rdo\n//objects/b.rdo\n", {"/objects/a.rdo"}},
        {"a last line without a line feed", "one.rdo\ntwo.rdo", {"one.rdo"}},
        {"a NUL ends the word", std::string("one.rdo\0x\n", 10), {"one.rdo"}},
        {"a name too long for the buffer", longName + "\nshort.rdo\n", {"short.rdo"}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SettingsFileNames(bytesOf(c.text)), c.expected);
    }
}

TEST(SettingsFile, WrittenFormReadsBack)
{
    const std::vector<std::string> names = {"/objects/a.rdo", "/objects/b.rdo", "c.rdo"};
    const std::string bytes = SettingsFileBytes(names);
    // Every name is followed by a line feed, the last one too; without it the reader would leave
    // out c.rdo. The header lines begin with two slashes, so they don't come back as names.
    EXPECT_EQ(bytes, "//  Three dimensional initialization file\n\n//  Object button files (in order)\n\n"
                     "/objects/a.rdo\n/objects/b.rdo\nc.rdo\n");
    EXPECT_EQ(SettingsFileNames(bytesOf(bytes)), names);
}

TEST(StripImport, PictureColoursBecomeTheNearestStripColours)
{
    // Colours are written as red, green, blue, and the position in this table is the strip colour
    // number: 3 is white, 6 is red.
    const std::vector<std::uint32_t> sixteen = {0x000000, 0x808080, 0xC0C0C0, 0xFFFFFF, 0xFFFF00, 0x7F7F00,
                                                0xFF0000, 0x7F0000, 0x7F007F, 0xFF00FF, 0x0000FF, 0x00007F,
                                                0x007F7F, 0x00FFFF, 0x00FF00, 0x007F00};
    struct Case {
        const char* name;
        BitmapBytes bmp;
        int colours;
        std::vector<int> expected; // top-down
    };
    // The colour count limits the choice to the first entries, except that with two colours 0 is
    // black and 1 is white. In the last case red (6) is out of reach: by squared distance entry 5
    // is nearest, 128 * 128 + 127 * 127 = 32513, against 48897 for entry 1.
    const std::vector<Case> cases = {
        {"1 bit, black and white table, 16 colours", {9, 1, 1, 0, 0, {0x000000, 0xFFFFFF}, {0, 1, 1, 0, 0, 0, 0, 0, 1}},
         16, {0, 3, 3, 0, 0, 0, 0, 0, 3}},
        {"4 bit, the program's own colours", {4, 2, 4, 0, 0, sixteen, {0, 6, 9, 15, 14, 13, 4, 3}}, 16,
         {0, 6, 9, 15, 14, 13, 4, 3}},
        {"4 bit, two strip colours: black or white", {4, 1, 4, 0, 0, sixteen, {0, 11, 2, 3}}, 2, {0, 0, 1, 1}},
        // Index 5 is not below the 3 colours used: it takes entry 0.
        {"8 bit, an index beyond the used colours", {3, 1, 8, 3, 0, {0x00FF00, 0xFF0000, 0x0000FF}, {1, 5, 2}}, 16,
         {6, 14, 10}},
        {"24 bit, pure and near colours, rows padded", {3, 2, 24, 0, 0, {}, {0xFF0000, 0xF00808, 0x010101, 0xFEFEFE, 0x00FF00, 0x808080}},
         16, {6, 6, 0, 3, 14, 1}},
        {"24 bit, pure red with fewer than 7 colours", {1, 1, 24, 0, 0, {}, {0xFF0000}}, 6, {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapImage image;
        ASSERT_EQ(ReadBitmapBytes(c.bmp.file(), kLargestBitmapSide, image), BitmapError::None);
        DATA_MATRIX target;
        // The caller allocates the target at the import size before the conversion fills it.
        ASSERT_EQ(target.AllocMatrix(HWND{}, ImportWidth(image), ImportHeight(image)), 1);
        ConvertToStripColors(image, c.colours, target);
        std::vector<int> got;
        // Rows form the outer loop so the list comes out in the order of the expected values,
        // although the matrix is addressed by column first.
        for (UINT y = 0; y < target.uHeight; ++y) {
            for (UINT x = 0; x < target.uWidth; ++x) {
                got.push_back(target.X[x].Y[y]);
            }
        }
        EXPECT_EQ(got, c.expected);
    }
}

TEST(StripImport, LargePicturesGiveTheirTopLeftPart)
{
    struct Case {
        std::int32_t width;
        std::int32_t height;
        UINT importedWidth;
        UINT importedHeight;
    };
    // Width is cut at 400 and height at 800, each by itself and without scaling. The last case
    // sits exactly on both limits and stays whole.
    for (const Case& c : {Case{640, 480, 400, 480}, Case{300, 900, 300, 800}, Case{400, 800, 400, 800}}) {
        BitmapBytes bmp{c.width, c.height, 1, 0, 0, {0x000000, 0xFFFFFF}, {}};
        // The top-left pixel white, so the cut is seen to keep the top rows.
        bmp.pixels.assign(static_cast<std::size_t>(c.width) * c.height, 0);
        bmp.pixels[0] = 1;
        BitmapImage image;
        ASSERT_EQ(ReadBitmapBytes(bmp.file(), kLargestBitmapSide, image), BitmapError::None);
        EXPECT_EQ(ImportWidth(image), c.importedWidth);
        EXPECT_EQ(ImportHeight(image), c.importedHeight);
        DATA_MATRIX target;
        ASSERT_EQ(target.AllocMatrix(HWND{}, ImportWidth(image), ImportHeight(image)), 1);
        ConvertToStripColors(image, 16, target);
        EXPECT_EQ(target.X[0].Y[0], 3);
        EXPECT_EQ(target.X[c.importedWidth - 1].Y[c.importedHeight - 1], 0);
    }
}

} // namespace
