// Pictures for the strip: PNG and JPEG files are read by the picture reader and BMP files by the
// BMP reader, each refusal reported as its reader words it; every picture goes through the same
// colour matching, transparent parts taken over white.
#include "bitmap_bytes.h"
#include "picture_bytes.h"

#include "engine/render/strip_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

std::string writeTemp(const std::string& name, const std::vector<BYTE>& bytes)
{
    const fs::path path = fs::temp_directory_path() / ("relivo_strip_picture_" + name);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

// The strip colours a picture file becomes with colours strip colours, rows top-down.
std::vector<std::vector<int>> stripColours(const std::string& path, int colours)
{
    StripPicture picture;
    if (const auto refused = ReadStripPicture(path, picture)) {
        ADD_FAILURE() << refused->text;
        return {};
    }
    DATA_MATRIX target;
    EXPECT_EQ(target.AllocMatrix(HWND{}, ImportWidth(picture.width()), ImportHeight(picture.height())), 1);
    ConvertToStripColors(picture.view(), colours, target);
    std::vector<std::vector<int>> rows(target.uHeight, std::vector<int>(target.uWidth));
    for (UINT y = 0; y < target.uHeight; ++y) {
        for (UINT x = 0; x < target.uWidth; ++x) {
            rows[y][x] = target.X[x].Y[y];
        }
    }
    return rows;
}

TEST(StripPicture, EveryFormatOfTheSameColoursGivesTheBmpsStripColours)
{
    // Pure and in-between colours, so that each is matched, not merely copied.
    const std::vector<std::uint32_t> colours = {0xFF0000, 0x00FE00, 0x0000FF, 0xFFFFFF, 0x101010, 0x7F007F,
                                                0x808080, 0xC0C0C0, 0x30A0F0, 0xF0F030, 0x007F7F, 0x600000};
    BitmapBytes bmp{4, 3, 24, 0, 0, {}, colours};
    std::vector<unsigned> rgb8;
    std::vector<unsigned> rgba16;
    for (const std::uint32_t c : colours) {
        for (const unsigned sample : {c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF}) {
            rgb8.push_back(sample);
            rgba16.push_back(sample * 257);
        }
        rgba16.push_back(65535);
    }
    std::vector<png_color> palette;
    std::vector<unsigned> indices;
    for (const std::uint32_t c : colours) {
        indices.push_back(static_cast<unsigned>(palette.size()));
        palette.push_back({static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8), static_cast<png_byte>(c)});
    }
    for (const int strip : {16, 5, 2}) {
        SCOPED_TRACE(strip);
        const auto fromBmp = stripColours(writeTemp("same.bmp", bmp.file()), strip);
        ASSERT_EQ(fromBmp.size(), 3u);
        struct Case {
            const char* name;
            std::vector<BYTE> file;
        };
        const Case cases[] = {
            {"rgb8.png", pngBytes(4, 3, PNG_COLOR_TYPE_RGB, 8, rgb8)},
            {"rgba16.png", pngBytes(4, 3, PNG_COLOR_TYPE_RGB_ALPHA, 16, rgba16)},
            {"palette.png", pngBytes(4, 3, PNG_COLOR_TYPE_PALETTE, 8, indices, palette)},
            // A file named as a BMP is read by what it holds.
            {"named.bmp", pngBytes(4, 3, PNG_COLOR_TYPE_RGB, 8, rgb8)},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(stripColours(writeTemp(c.name, c.file), strip), fromBmp) << c.name;
        }
    }
}

TEST(StripPicture, TransparentPartsAreTakenOverWhite)
{
    // Grey + alpha: opaque black, transparent black, half-covering black, and a 16-bit picture's
    // opaque mid grey; with the 16 colours white is 3, black 0, grey 1 (0x808080).
    const auto rows8 = stripColours(
        writeTemp("alpha8.png", pngBytes(3, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {0, 255, 0, 0, 0, 128})), 16);
    EXPECT_EQ(rows8, (std::vector<std::vector<int>>{{0, 3, 1}}));
    const auto rows16 = stripColours(
        writeTemp("alpha16.png", pngBytes(2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 16, {32896, 65535, 0, 0})), 16);
    EXPECT_EQ(rows16, (std::vector<std::vector<int>>{{1, 3}}));

    // The colours the view of a picture hands over, exactly.
    DecodedPicture picture;
    picture.width = 3;
    picture.height = 1;
    picture.channels = 4;
    picture.maxSample = 65535;
    picture.samples = {65535, 0, 0, 65535, 65535, 0, 0, 0, 0, 0, 65535, 32768};
    const StripPictureView view = ViewOfPicture(picture);
    const auto rgb = [&](int x) {
        const RGBQUAD c = view.colourAt(x, 0);
        return std::vector<int>{c.rgbRed, c.rgbGreen, c.rgbBlue};
    };
    EXPECT_EQ(rgb(0), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(rgb(1), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(rgb(2), (std::vector<int>{127, 127, 255}));
}

TEST(StripPicture, RefusalsAreWordedByTheReaderOfTheFilesKind)
{
    std::vector<BYTE> png = pngBytes(2, 2, PNG_COLOR_TYPE_RGB, 8, std::vector<unsigned>(12, 7));
    png.resize(png.size() / 2);
    std::vector<BYTE> jpeg = jpegBytes(16, 16, 3, 90, std::vector<BYTE>(16 * 16 * 3, 100));
    jpeg.resize(40);
    struct Case {
        const char* name;
        std::vector<BYTE> file;
        std::string start;  // of the text, after the file's path
        std::string caption;
    };
    const Case cases[] = {
        {"cut.png", png, ": not a readable PNG picture", "File Error"},
        {"cut.jpg", jpeg, ": ", "File Error"},
        // Neither PNG nor JPEG: the BMP reader's words, as Import Bitmap has always reported them.
        {"text.png", bytesOf("just some text"), " has an invalid format (1)", "File Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = writeTemp(c.name, c.file);
        StripPicture picture;
        picture.picture = BitmapImage{};
        const auto refused = ReadStripPicture(path, picture);
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->text.rfind(path + c.start, 0), 0u) << refused->text;
        EXPECT_EQ(refused->caption, c.caption);
        EXPECT_TRUE(std::holds_alternative<BitmapImage>(picture.picture)) << "a refusal leaves the picture alone";
    }
    StripPicture missing;
    const auto refused = ReadStripPicture("/no/such/picture.png", missing);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->text, "Can't open read file: /no/such/picture.png");
}

} // namespace
