// The picture reader: every format and sample layout is read at its own precision, and broken or
// oversized pictures are refused with a reason, leaving the caller's picture as it was.
#include "bitmap_bytes.h"
#include "engine/files/picture_file.h"
#include "picture_bytes.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Feeds picture files to the reader and compares size, channel count, largest sample value and
// samples with what went in. The reader returns an empty result on success and a reason as text on
// failure, so tests check that result before they look at the picture. Most cases pass bytes built
// in memory; one test goes through real files to check the paths in the messages, and the last
// calls colourAt on pictures filled in by hand. This limit is the largest side handed to the
// reader, and the oversized cases are built just above it.
constexpr int kLargest = 512;

// Red, then green with half blue, so swapped channels would show. The row's 6 colour bytes are
// padded to 8 in the file.
std::vector<BYTE> bmpBytes()
{
    BitmapBytes bmp;
    bmp.width = 2;
    bmp.height = 1;
    bmp.bits = 24;
    bmp.pixels = {0xFF0000, 0x00FF80};
    return bmp.file();
}

TEST(PictureFile, EachFormatKeepsItsSamplesAtTheirOwnPrecision)
{
    struct Case {
        const char* name;
        std::vector<BYTE> file;
        int width;
        int height;
        int channels;
        int maxSample;
        std::vector<std::uint16_t> samples;
    };
    // Entry 0 is red and entry 1 blue. The reader gives colours instead of indices, so 1, 0, 1
    // comes back as blue, red, blue. With an alpha list of just {128}, the picture gets a fourth
    // channel, where entry 0 has 128 and entry 1 has 255.
    const std::vector<png_color> palette{{255, 0, 0}, {0, 0, 255}};
    // Samples below 8 bits are spread to 0..255, so a 1-bit 1 becomes 255, while PGM and PPM keep
    // the maximum of their header, such as 100 or 1000. Two-byte samples are big-endian: 01 02 is
    // 258. Strings holding a NUL are given their length, or they would end there. The flat JPEG
    // can be compared exactly: its only coefficient is (77 - 128) * 8 = -408, a whole number that
    // quality 100 keeps.
    const Case cases[] = {
        {"grey 8-bit PNG",
         pngBytes(3, 1, PNG_COLOR_TYPE_GRAY, 8, {0, 128, 255}),
         3,
         1,
         1,
         255,
         {0, 128, 255}},
        {"grey 16-bit PNG",
         pngBytes(3, 1, PNG_COLOR_TYPE_GRAY, 16, {0, 3000, 65535}),
         3,
         1,
         1,
         65535,
         {0, 3000, 65535}},
        {"grey 1-bit PNG, two rows",
         pngBytes(3, 2, PNG_COLOR_TYPE_GRAY, 1, {0, 1, 1, 1, 0, 0}),
         3,
         2,
         1,
         255,
         {0, 255, 255, 255, 0, 0}},
        {"RGB 8-bit PNG",
         pngBytes(2, 1, PNG_COLOR_TYPE_RGB, 8, {255, 0, 0, 10, 20, 30}),
         2,
         1,
         3,
         255,
         {255, 0, 0, 10, 20, 30}},
        {"RGB 16-bit PNG",
         pngBytes(1, 1, PNG_COLOR_TYPE_RGB, 16, {65535, 1, 300}),
         1,
         1,
         3,
         65535,
         {65535, 1, 300}},
        {"palette PNG",
         pngBytes(3, 1, PNG_COLOR_TYPE_PALETTE, 8, {1, 0, 1}, palette),
         3,
         1,
         3,
         255,
         {0, 0, 255, 255, 0, 0, 0, 0, 255}},
        {"palette PNG with transparency",
         pngBytes(2, 1, PNG_COLOR_TYPE_PALETTE, 8, {0, 1}, palette, {128}),
         2,
         1,
         4,
         255,
         {255, 0, 0, 128, 0, 0, 255, 255}},
        {"grey+alpha 8-bit PNG",
         pngBytes(2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {200, 0, 50, 255}),
         2,
         1,
         2,
         255,
         {200, 0, 50, 255}},
        {"grey+alpha 16-bit PNG",
         pngBytes(1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 16, {40000, 513}),
         1,
         1,
         2,
         65535,
         {40000, 513}},
        {"RGBA 8-bit PNG",
         pngBytes(1, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8, {1, 2, 3, 4}),
         1,
         1,
         4,
         255,
         {1, 2, 3, 4}},
        {"binary PGM, maximum 255",
         bytesOf(std::string("P5\n2 1\n255\n\x00\xff", 13)),
         2,
         1,
         1,
         255,
         {0, 255}},
        {"binary PGM, maximum 65535",
         bytesOf(std::string("P5 2 1 65535\n\x01\x02\xff\xfe", 17)),
         2,
         1,
         1,
         65535,
         {258, 65534}},
        {"text PGM with a comment", bytesOf("P2\n# ramp\n3 1\n100\n0 50\n100\n"), 3, 1, 1, 100, {0, 50, 100}},
        {"binary PPM", bytesOf("P6\n1 1\n255\n\x01\x02\x03"), 1, 1, 3, 255, {1, 2, 3}},
        {"text PPM, maximum 1000",
         bytesOf("P3 1 2 1000 1 2 3 1000 999 0"),
         1,
         2,
         3,
         1000,
         {1, 2, 3, 1000, 999, 0}},
        {"24-bit BMP", bmpBytes(), 2, 1, 3, 255, {255, 0, 0, 0, 255, 128}},
        {"flat grey JPEG", jpegBytes(8, 8, 1, 100, std::vector<BYTE>(64, 77)), 8, 8, 1, 255,
         std::vector<std::uint16_t>(64, 77)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecodedPicture picture;
        const auto error = ReadPictureBytes(c.file, kLargest, picture);
        // The reason is read only when the assertion fails, so an empty result isn't dereferenced.
        ASSERT_FALSE(error) << *error;
        EXPECT_EQ(picture.width, c.width);
        EXPECT_EQ(picture.height, c.height);
        EXPECT_EQ(picture.channels, c.channels);
        EXPECT_EQ(picture.maxSample, c.maxSample);
        EXPECT_EQ(picture.samples, c.samples);
    }
}

// JPEG is lossy: colours come back within a few steps, and a progressive picture reads as well.
TEST(PictureFile, JpegPicturesComeBackWithinTheirLoss)
{
    std::vector<BYTE> ramp;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Covers every byte value once, from 0 to 15 * 16 + 15 = 255.
            ramp.push_back(static_cast<BYTE>(x * 16 + y));
        }
    }
    // One colour throughout, so storing colour at a lower resolution than brightness loses
    // nothing, and only rounding remains.
    std::vector<BYTE> colour;
    for (int i = 0; i < 64; ++i) {
        colour.insert(colour.end(), {200, 40, 90});
    }
    struct Case {
        const char* name;
        std::vector<BYTE> file;
        int side;
        int channels;
        std::vector<BYTE> samples;
    };
    const Case cases[] = {
        {"grey ramp", jpegBytes(16, 16, 1, 100, ramp), 16, 1, ramp},
        {"progressive grey ramp", jpegBytes(16, 16, 1, 100, ramp, true), 16, 1, ramp},
        {"flat colour", jpegBytes(8, 8, 3, 100, colour), 8, 3, colour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecodedPicture picture;
        const auto error = ReadPictureBytes(c.file, kLargest, picture);
        ASSERT_FALSE(error) << *error;
        ASSERT_EQ(picture.width, c.side);
        ASSERT_EQ(picture.height, c.side);
        ASSERT_EQ(picture.channels, c.channels);
        EXPECT_EQ(picture.maxSample, 255);
        // Asserted so that the loop below can't index past a shorter result.
        ASSERT_EQ(picture.samples.size(), c.samples.size());
        for (std::size_t i = 0; i < c.samples.size(); ++i) {
            EXPECT_NEAR(picture.samples[i], c.samples[i], 2) << "sample " << i;
        }
    }
}

TEST(PictureFile, BrokenAndOversizedPicturesAreRefusedAndLeaveThePictureAlone)
{
    const std::vector<BYTE> png = pngBytes(16, 16, PNG_COLOR_TYPE_GRAY, 8, std::vector<unsigned>(256, 99));
    std::vector<BYTE> badCrc = png;
    // Byte 20 follows the signature (8), chunk length (4), chunk type (4) and width (4), so it is
    // the top byte of the height. The header now claims over 16 million rows, but the expected
    // reason is an unreadable picture, not one too large: the checksum no longer matches.
    badCrc[20] ^= 0x01; // inside the IHDR chunk's data
    // A changing pattern compresses badly, which leaves enough data after the JPEG headers for a
    // cut at half the length to fall inside the pixels.
    std::vector<BYTE> ramp(64 * 64);
    for (std::size_t i = 0; i < ramp.size(); ++i) {
        ramp[i] = static_cast<BYTE>(i * 7);
    }
    const std::vector<BYTE> jpeg = jpegBytes(64, 64, 1, 90, ramp);
    // Keeps the first bytes of a file; keep must not exceed its size. Taking 20 off the PNG
    // removes the closing chunk (12), the checksum of the pixel data (4) and 4 bytes of the data
    // itself.
    const auto cut = [](const std::vector<BYTE>& file, std::size_t keep) {
        return std::vector<BYTE>(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(keep));
    };
    std::vector<BYTE> bmpCut = bmpBytes();
    // Removes the 2 padding bytes and 2 bytes of the second pixel.
    bmpCut.resize(bmpCut.size() - 4);
    struct Case {
        const char* name;
        std::vector<BYTE> file;
        // Only a part of the message, so its wording around this can differ.
        const char* reason;
    };
    // The cases go from an unknown signature through damaged headers to missing pixels and sides
    // over the limit. A PGM may have a maximum from 1 to 65535, and a pixel above the stated
    // maximum is an error, not clipped.
    const Case cases[] = {
        {"empty file", {}, "not a PNG, JPEG, PGM/PPM or BMP picture"},
        {"another format", bytesOf("GIF89a\x01\x00\x01\x00"), "not a PNG, JPEG, PGM/PPM or BMP picture"},
        {"PNG signature only", cut(png, 8), "not a readable PNG picture"},
        {"PNG cut inside its pixels", cut(png, png.size() - 20), "not a readable PNG picture"},
        {"PNG header damaged", badCrc, "not a readable PNG picture"},
        {"PNG too wide",
         pngBytes(kLargest + 1, 1, PNG_COLOR_TYPE_GRAY, 8, std::vector<unsigned>(kLargest + 1, 0)),
         "larger than 512 x 512"},
        {"JPEG cut inside its pixels", cut(jpeg, jpeg.size() / 2), "the file ends inside the picture"},
        {"JPEG with a garbage header", bytesOf("\xFF\xD8\xFF\xE0 this is no JPEG at all"),
         "not a readable JPEG picture"},
        {"JPEG too high", jpegBytes(8, kLargest + 8, 1, 50, std::vector<BYTE>(8 * (kLargest + 8), 1)),
         "larger than 512 x 512"},
        {"PGM header incomplete", bytesOf("P5\n2 1\n"), "the PGM header is incomplete"},
        {"PGM maximum of 0", bytesOf("P2 1 1 0 0"), "invalid size or maximum"},
        {"PGM maximum above 16 bits", bytesOf("P2 1 1 65536 0"), "invalid size or maximum"},
        {"PGM pixels cut short", bytesOf("P5\n4 1\n255\nabc"), "shorter than the header says"},
        {"16-bit PGM cut inside a sample", bytesOf("P5 1 1 65535\n\x01"), "shorter than the header says"},
        {"PGM pixel above the maximum", bytesOf("P2 2 1 10 5 11"), "above the maximum"},
        {"text PPM cut short", bytesOf("P3 1 1 255 1 2"), "the PPM pixels are short"},
        {"PGM too wide", bytesOf("P5 513 1 255\n" + std::string(513, 'a')), "larger than 512 x 512"},
        {"BMP cut short", bmpCut, "the BMP picture has an invalid format"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecodedPicture picture;
        // Values no case would produce, so a reader that wrote to the picture before failing would
        // be caught.
        picture.width = 5;
        picture.samples = {7};
        const auto error = ReadPictureBytes(c.file, kLargest, picture);
        ASSERT_TRUE(error);
        EXPECT_NE(error->find(c.reason), std::string::npos) << *error;
        EXPECT_EQ(picture.width, 5);
        EXPECT_EQ(picture.samples, std::vector<std::uint16_t>{7});
    }
}

TEST(PictureFile, NamedFilesAreReadAndNamedInTheirErrors)
{
    // The process number keeps test runs going on at the same time out of each other's files.
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("picture_file_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string good = folder / "ramp.pgm";
    const std::string broken = folder / "broken.png";
    // The stream is a temporary, so the file is written out and closed at the end of the
    // statement, before it is read.
    std::ofstream(good, std::ios::binary) << "P2 2 1 100 0 100";
    std::ofstream(broken, std::ios::binary) << "\x89PNG\r\n\x1a\n";
    DecodedPicture picture;
    ASSERT_FALSE(ReadPictureFile(good, kLargest, picture));
    EXPECT_EQ(picture.samples, (std::vector<std::uint16_t>{0, 100}));
    const std::string missing = folder / "missing.png";
    EXPECT_EQ(ReadPictureFile(missing, kLargest, picture), "Can't open read file: " + missing);
    // A folder gives the same message as a missing file, not one about an unknown format.
    EXPECT_EQ(ReadPictureFile(folder, kLargest, picture), "Can't open read file: " + folder.string());
    const auto error = ReadPictureFile(broken, kLargest, picture);
    ASSERT_TRUE(error);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message begins with the path and the reason.
    EXPECT_EQ(error->rfind(broken + ": not a readable PNG picture", 0), 0u) << *error;
    // The samples of the first file are still there after three failed reads.
    EXPECT_EQ(picture.samples, (std::vector<std::uint16_t>{0, 100}));
    std::filesystem::remove_all(folder);
}

// The 8-bit colour of a pixel: grey repeated, other precisions scaled and rounded, alpha ignored.
TEST(PictureFile, ColourAtGivesEightBitColours)
{
    struct Case {
        const char* name;
        DecodedPicture picture;
        RGBQUAD colour; // of pixel 1, 0
    };
    // RGBQUAD lists blue first, so samples 10, 20, 30 are expected as 30, 20, 10. In 16 bits 32896
    // / 257 is exactly 128, and 50 of 100 gives 127.5, which rounds up to 128. Pixel 0 is black in
    // each case, so reading the wrong pixel would show.
    const Case cases[] = {
        {"grey", {2, 1, 1, 255, {0, 77}}, {77, 77, 77, 0}},
        {"16-bit grey", {2, 1, 1, 65535, {0, 32896}}, {128, 128, 128, 0}},
        {"grey+alpha of maximum 100", {2, 1, 2, 100, {0, 0, 50, 0}}, {128, 128, 128, 0}},
        {"RGBA", {2, 1, 4, 255, {0, 0, 0, 0, 10, 20, 30, 0}}, {30, 20, 10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RGBQUAD colour = c.picture.colourAt(1, 0);
        EXPECT_EQ(colour.rgbRed, c.colour.rgbRed);
        EXPECT_EQ(colour.rgbGreen, c.colour.rgbGreen);
        EXPECT_EQ(colour.rgbBlue, c.colour.rgbBlue);
    }
}

} // namespace
