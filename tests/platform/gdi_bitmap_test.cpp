// Device bitmaps, DIBs and bitmap resources: packing, padding, row order and hostile input.
#include "gdi_test_support.h"

#include "core/resources.h"

using gdi_test::asInfo;
using gdi_test::makeInfo;
using gdi_test::MemoryCanvas;
using gdi_test::rgbOf;

namespace {

// Widths on both sides of the packing borders. At one bit a pixel, 7 leaves a byte partly used, 8
// fills it, 9 starts a second byte and 33 needs a third 16-bit word. At four bits a pixel, the odd
// widths leave half of their last used byte empty.
const int awkwardWidths[] = {1, 4, 7, 8, 9, 15, 33};

// A 4-bit bottom-up DIB whose pixel (x, y from the top) has index (x + 3 * y) mod 16.
std::vector<BYTE> fourBitBits(int width, int height)
{
    const DWORD rowBytes = platform::dibRowBytes(width, 4);
    // The bytes must start at zero: the pixels are ORed in below, and the round trip test compares
    // the padding as well. Width 9 uses 4.5 bytes of an 8-byte row, so 3.5 bytes stay zero.
    std::vector<BYTE> bits(rowBytes * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        // The top row of the picture goes last in memory: with height 5, y = 0 is memory row 4 and
        // y = 4 is memory row 0.
        BYTE* row = bits.data() + static_cast<std::size_t>(height - 1 - y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            const BYTE index = static_cast<BYTE>((x + 3 * y) % 16);
            // The left pixel of each pair takes the high half of the byte, so the neighbours 3 and
            // 4 are stored as 0x34.
            row[x / 2] |= static_cast<BYTE>((x % 2) ? index : index << 4);
        }
    }
    return bits;
}

}  // namespace

// Bits for CreateBitmap run from the top row down and pad each row to two bytes, where DIB rows
// pad to four. The test packs a pattern by hand, checks it pixel by pixel on the surface and reads
// it back in the same packing.
TEST(GdiBitmap, MonochromeBitsRoundTripWithWordPaddedRows)
{
    for (int width : awkwardWidths) {
        SCOPED_TRACE(width);
        const int height = 3;
        // Rounds up to whole 16-bit words: width 15 gives 2 bytes, width 33 gives 6.
        const int rowBytes = (width + 15) / 16 * 2;
        std::vector<BYTE> bits(static_cast<std::size_t>(rowBytes * height), 0);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // As 7 leaves 1 modulo 3, this equals (x + y) % 3 == 0: diagonal stripes that
                // differ between neighbouring rows, so a swapped or shifted row fails the
                // comparison.
                if ((x * 7 + y) % 3 == 0) {
                    // The leftmost pixel is the highest bit: x = 9 sets 0x40 in the second byte of
                    // its row.
                    bits[static_cast<std::size_t>(y * rowBytes + x / 8)] |= static_cast<BYTE>(0x80 >> (x % 8));
                }
            }
        }
        HBITMAP bitmap = CreateBitmap(width, height, 1, 1, bits.data());
        ASSERT_TRUE(bitmap);
        const platform::Surface& pixels = *platform::bitmapSurface(bitmap);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // A monochrome bitmap brings no colour table; a set bit must read as white and a
                // clear one as black.
                EXPECT_EQ(pixels.at(x, y), (x * 7 + y) % 3 == 0 ? 0xFFFFFFu : 0u) << x << "," << y;
            }
        }
        // The buffer is offered four bytes too large, so the call must return the size of the
        // bitmap and not that of the buffer: for width 33 that is 18, not 22.
        std::vector<BYTE> back(bits.size() + 4, 0xAB);
        EXPECT_EQ(GetBitmapBits(bitmap, static_cast<LONG>(back.size()), back.data()), static_cast<LONG>(bits.size()));
        EXPECT_TRUE(std::equal(bits.begin(), bits.end(), back.begin()));
        EXPECT_EQ(back[bits.size()], 0xAB);   // nothing written beyond the bitmap's bytes
        BITMAP info{};
        EXPECT_EQ(GetObject(bitmap, sizeof info, &info), static_cast<int>(sizeof info));
        EXPECT_EQ(info.bmWidth, width);
        EXPECT_EQ(info.bmWidthBytes, rowBytes);
        EXPECT_EQ(info.bmBitsPixel, 1);
        DeleteObject(bitmap);
    }
}

// Indexes become colours on the surface and must become the same indexes again on the way back.
// The bytes can only match if every index in use is recovered from its colour.
TEST(GdiBitmap, FourBitDibWithTheSixteenColourPaletteRoundTripsUnchanged)
{
    const std::vector<RGBQUAD> table = gdi_test::sixteenColorTable();
    for (int width : awkwardWidths) {
        SCOPED_TRACE(width);
        const int height = 5;
        std::vector<BYTE> info = makeInfo(width, height, 4, table);
        const std::vector<BYTE> bits = fourBitBits(width, height);
        // The null DC stands for the display, so the result is a colour bitmap although its source
        // has only four bits a pixel.
        HBITMAP bitmap = CreateDIBitmap(HDC(), &asInfo(info)->bmiHeader, CBM_INIT, bits.data(), asInfo(info), DIB_RGB_COLORS);
        ASSERT_TRUE(bitmap);
        EXPECT_FALSE(platform::isMonochromeBitmap(bitmap));
        const platform::Surface& pixels = *platform::bitmapSurface(bitmap);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                EXPECT_EQ(pixels.at(x, y), rgbOf(table[static_cast<std::size_t>((x + 3 * y) % 16)])) << x << "," << y;
            }
        }
        // The filler differs from the zero padding in bits, so a byte that GetDIBits leaves
        // unwritten makes the comparison below fail, even at the end of a row.
        std::vector<BYTE> back(bits.size(), 0xEE);
        // The result counts scan lines, not bytes.
        EXPECT_EQ(GetDIBits(HDC(), bitmap, 0, static_cast<UINT>(height), back.data(), asInfo(info), DIB_RGB_COLORS), height);
        EXPECT_EQ(back, bits);
        DeleteObject(bitmap);
    }
}

TEST(GdiBitmap, FourBitDibWithAShortColourTableShowsItsFirstColourForIndexesBeyondIt)
{
    // RGBQUAD starts with blue, so the first entry is blue 10, green 20, red 30. Three entries
    // leave the indexes 3 to 15 without a colour. Even width 1 reaches them, as its three rows
    // hold 0, 3 and 6.
    const std::vector<RGBQUAD> table = {{10, 20, 30, 0}, {40, 50, 60, 0}, {70, 80, 90, 0}};
    for (int width : awkwardWidths) {
        SCOPED_TRACE(width);
        const int height = 3;
        std::vector<BYTE> info = makeInfo(width, height, 4, table);
        const std::vector<BYTE> bits = fourBitBits(width, height);
        HBITMAP bitmap = CreateDIBitmap(HDC(), &asInfo(info)->bmiHeader, CBM_INIT, bits.data(), asInfo(info), DIB_RGB_COLORS);
        ASSERT_TRUE(bitmap);
        const platform::Surface& pixels = *platform::bitmapSurface(bitmap);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::size_t index = static_cast<std::size_t>((x + 3 * y) % 16);
                // Index 2 is the last one with its own colour; index 3 already falls back to entry
                // 0.
                EXPECT_EQ(pixels.at(x, y), rgbOf(table[index < table.size() ? index : 0])) << x << "," << y;
            }
        }
        DeleteObject(bitmap);
    }
}

TEST(GdiBitmap, OneBitDibTakesItsColourTableAndRowsBottomUp)
{
    // 9 pixels wide: two bytes per row padded to four. The bottom row in memory is all set.
    const std::vector<RGBQUAD> table = {RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0}};
    std::vector<BYTE> info = makeInfo(9, 2, 1, table);
    // The nine pixels of the first row need all of 0xFF and the top bit of 0x80. In the second row
    // only the leftmost pixel is set.
    const BYTE bits[8] = {0xFF, 0x80, 0, 0, /* top row */ 0x80, 0x00, 0, 0};
    HBITMAP bitmap = CreateDIBitmap(HDC(), &asInfo(info)->bmiHeader, CBM_INIT, bits, asInfo(info), DIB_RGB_COLORS);
    ASSERT_TRUE(bitmap);
    const platform::Surface& pixels = *platform::bitmapSurface(bitmap);
    // The first row in memory must appear at y = 1 and the second at y = 0; a top-down reading
    // would exchange them.
    for (int x = 0; x < 9; ++x) {
        EXPECT_EQ(pixels.at(x, 1), 0xFFFFFFu) << x;
        EXPECT_EQ(pixels.at(x, 0), x == 0 ? 0xFFFFFFu : 0u) << x;
    }
    DeleteObject(bitmap);
}

// The destination position belongs to the whole 4 x 4 picture, not to the scans handed over. With
// its corner at (1, 1) the picture covers rows 1 to 4, so its two bottom rows land on 3 and 4. The
// buffer holds the other two rows as well, and they must not be drawn.
TEST(GdiBitmap, SetDIBitsToDeviceDrawsTheGivenScansAtTheirPlace)
{
    const std::vector<RGBQUAD> table = gdi_test::sixteenColorTable();
    std::vector<BYTE> info = makeInfo(4, 4, 4, table);
    const std::vector<BYTE> bits = fourBitBits(4, 4);
    MemoryCanvas dest(6, 6);
    // Only the two bottom scans (memory rows 0 and 1) are handed over.
    EXPECT_EQ(SetDIBitsToDevice(dest.dc, 1, 1, 4, 4, 0, 0, 0, 2, bits.data(), asInfo(info), DIB_RGB_COLORS), 2);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool drawn = x >= 1 && x < 5 && y >= 3 && y < 5;
            // Going back from canvas to picture takes 1 off each coordinate: canvas (1, 3) is
            // picture (0, 2), index 6. Everything outside keeps the white of the canvas.
            const std::uint32_t expected =
                drawn ? rgbOf(table[static_cast<std::size_t>((x - 1 + 3 * (y - 1)) % 16)]) : 0xFFFFFFu;
            EXPECT_EQ(dest.at(x, y), expected) << x << "," << y;
        }
    }
}

TEST(GdiBitmap, StretchDIBitsScalesTheDibWithTheOperation)
{
    const std::vector<RGBQUAD> table = gdi_test::sixteenColorTable();
    std::vector<BYTE> info = makeInfo(2, 2, 4, table);
    const std::vector<BYTE> bits = fourBitBits(2, 2);   // indices: top 0 1, bottom 3 4
    MemoryCanvas dest(4, 4);
    // Each source pixel grows to a 2 x 2 block. The result is the number of source scans, 2, not
    // the 4 rows drawn.
    EXPECT_EQ(StretchDIBits(dest.dc, 0, 0, 4, 4, 0, 0, 2, 2, bits.data(), asInfo(info), DIB_RGB_COLORS, SRCCOPY), 2);
    EXPECT_EQ(dest.at(0, 0), rgbOf(table[0]));
    EXPECT_EQ(dest.at(3, 1), rgbOf(table[1]));
    EXPECT_EQ(dest.at(1, 2), rgbOf(table[3]));
    EXPECT_EQ(dest.at(2, 3), rgbOf(table[4]));
}

// Each case spoils an otherwise valid 4 x 4 header, so the named change alone must cause the
// refusal. The size query and both ways of using the DIB have to agree on it.
TEST(GdiBitmap, HostileDibHeadersAreRefused)
{
    const std::vector<RGBQUAD> table = gdi_test::sixteenColorTable();
    const std::vector<BYTE> bits(64, 0);
    struct Case {
        const char* what;
        void (*spoil)(BITMAPINFOHEADER&);
    };
    // Four bits a pixel allow 16 colours, so 17 is one too many. The huge size would need 15000
    // bytes for each of 30000 rows, 450,000,000 in all. That still fits 32 bits, so the refusal
    // cannot rest on an overflow of this count.
    const Case cases[] = {
        {"zero width", [](BITMAPINFOHEADER& h) { h.biWidth = 0; }},
        {"negative width", [](BITMAPINFOHEADER& h) { h.biWidth = -4; }},
        {"zero height", [](BITMAPINFOHEADER& h) { h.biHeight = 0; }},
        {"huge size", [](BITMAPINFOHEADER& h) { h.biWidth = 30000; h.biHeight = 30000; }},
        {"compressed", [](BITMAPINFOHEADER& h) { h.biCompression = BI_RLE4; }},
        {"odd depth", [](BITMAPINFOHEADER& h) { h.biBitCount = 3; }},
        {"two planes", [](BITMAPINFOHEADER& h) { h.biPlanes = 2; }},
        {"too many colours", [](BITMAPINFOHEADER& h) { h.biClrUsed = 17; }},
        {"short header", [](BITMAPINFOHEADER& h) { h.biSize = 12; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so that changes do not add up.
        std::vector<BYTE> info = makeInfo(4, 4, 4, table);
        BITMAPINFOHEADER header{};
        std::memcpy(&header, info.data(), sizeof header);
        c.spoil(header);
        std::memcpy(info.data(), &header, sizeof header);
        EXPECT_FALSE(CreateDIBitmap(HDC(), &asInfo(info)->bmiHeader, CBM_INIT, bits.data(), asInfo(info), DIB_RGB_COLORS));
        // Zero can stand for a refusal because the smallest valid DIB already takes one row of
        // four bytes.
        EXPECT_EQ(platform::dibImageSize(header), 0u);
        MemoryCanvas dest(2, 2);
        EXPECT_EQ(StretchDIBits(dest.dc, 0, 0, 2, 2, 0, 0, 4, 4, bits.data(), asInfo(info), DIB_RGB_COLORS, SRCCOPY), 0);
    }
}

// Bits are rounded up to whole groups of 32: 33 pixels of one bit take 64 bits, or 8 bytes, and 3
// pixels of 24 bits take 96 bits, or 12 bytes. 560 pixels of four bits fill 280 bytes exactly,
// with no padding.
TEST(GdiBitmap, DibSizesFollowTheFourByteRowRule)
{
    EXPECT_EQ(platform::dibRowBytes(1, 1), 4u);
    EXPECT_EQ(platform::dibRowBytes(33, 1), 8u);
    EXPECT_EQ(platform::dibRowBytes(9, 4), 8u);
    EXPECT_EQ(platform::dibRowBytes(3, 24), 12u);
    EXPECT_EQ(platform::dibRowBytes(560, 4), 280u);
    // A negative height marks a top-down DIB; the size counts its 400 rows all the same.
    std::vector<BYTE> info = makeInfo(560, -400, 4, gdi_test::sixteenColorTable());
    EXPECT_EQ(platform::dibImageSize(asInfo(info)->bmiHeader), 280u * 400u);
}

namespace {

// A BMP file: file header, info header, colour table, bottom-up rows.
std::vector<std::uint8_t> bmpFile(int width, int height, int bitCount, const std::vector<RGBQUAD>& table,
                                  const std::vector<BYTE>& bits)
{
    const std::vector<BYTE> info = makeInfo(width, height, bitCount, table);
    BITMAPFILEHEADER file{};
    // Stored low byte first, this gives the letters BM that open a BMP file.
    file.bfType = 0x4D42;
    // The pixel rows follow directly after the headers and the colour table, so the offset grows
    // with the table.
    file.bfOffBits = static_cast<DWORD>(sizeof file + info.size());
    file.bfSize = static_cast<DWORD>(file.bfOffBits + bits.size());
    std::vector<std::uint8_t> bytes(sizeof file);
    std::memcpy(bytes.data(), &file, sizeof file);
    bytes.insert(bytes.end(), info.begin(), info.end());
    bytes.insert(bytes.end(), bits.begin(), bits.end());
    return bytes;
}

}  // namespace

TEST(GdiBitmap, LoadBitmapReadsResourcesOfEveryDepthAndRefusesBrokenOnes)
{
    const HINSTANCE module(0x7001);
    // 24 bits, 3 x 1: blue, green, red pixels (bytes blue, green, red), row padded to 12 bytes.
    static const std::vector<std::uint8_t> colour =
        bmpFile(3, 1, 24, {}, {255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0});
    // 1 bit, black and white: a monochrome bitmap.
    static const std::vector<std::uint8_t> mono =
        bmpFile(2, 1, 1, {RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0}}, {0x40, 0, 0, 0});
    // The same file cut short inside its pixel rows.
    static const std::vector<std::uint8_t> truncated(colour.begin(), colour.end() - 4);
    // Too short to hold even the file header. The cut file above has its headers intact but loses
    // the last byte of its red pixel along with the three padding bytes.
    static const std::vector<std::uint8_t> garbage(10, 0x42);
    // The byte vectors are static, so they outlive the registrations, which last until
    // unregisterResources below.
    platform::registerResource(module, platform::ResourceKind::Bitmap, "Colour", colour);
    platform::registerResource(module, platform::ResourceKind::Bitmap, "mono", mono);
    platform::registerResource(module, platform::ResourceKind::Bitmap, "cut", truncated);
    platform::registerResource(module, platform::ResourceKind::Bitmap, "garbage", garbage);

    // Registered as "Colour": the lookup by name ignores case.
    HBITMAP loaded = LoadBitmap(module, "COLOUR");
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(platform::isMonochromeBitmap(loaded));
    // Surface pixels hold red in the high byte and blue in the low one, so the blue pixel that
    // comes first is 0x0000FF.
    EXPECT_EQ(platform::bitmapSurface(loaded)->pixels, (std::vector<std::uint32_t>{0x0000FF, 0x00FF00, 0xFF0000}));
    HBITMAP monochrome = LoadBitmap(module, "mono");
    ASSERT_TRUE(monochrome);
    EXPECT_TRUE(platform::isMonochromeBitmap(monochrome));
    // The byte 0x40 starts with the bits 0 and 1: black, then white.
    EXPECT_EQ(platform::bitmapSurface(monochrome)->pixels, (std::vector<std::uint32_t>{0, 0xFFFFFF}));
    EXPECT_FALSE(LoadBitmap(module, "cut"));
    EXPECT_FALSE(LoadBitmap(module, "garbage"));
    EXPECT_FALSE(LoadBitmap(module, "missing"));
    DeleteObject(loaded);
    DeleteObject(monochrome);
    platform::unregisterResources(module);
}
