/*
 * Checks the BMP reader at two levels: ReadBitmapBytes on bytes in memory, and READBITMAP on
 * paths, where message boxes and a global memory block come into play. Input is built by
 * BitmapBytes, then altered with pokeLittle or cut short, and accepted pictures are compared as
 * top-down 0xRRGGBB lists through colorsOf. Refusals are checked for their error or message and
 * for what they leave in the outputs. The file tests run in a temporary directory that the fixture
 * creates before and removes after each test.
 */
#include "bitmap_bytes.h"
#include "message_recorder.h"

#include "core/kernel.h"
#include "engine/files/bitmap_file_reader.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

// The pixel lists below index into this table, so its order matters: 6 is 0xFF0000, 9 is 0x00FF00,
// 11 is 0x0000FF, 14 is white and 15 is 0x008080.
const std::vector<std::uint32_t> kSixteen = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                             0xFF0000, 0xC0C0C0, 0x808080, 0x00FF00, 0xFFFF00, 0x0000FF,
                                             0xFF00FF, 0x00FFFF, 0xFFFFFF, 0x008080};

// Packs the colour the same way as BitmapBytes::colors, so that expected lists can be written in
// one notation.
std::uint32_t rgb(const RGBQUAD& q)
{
    return static_cast<std::uint32_t>(q.rgbRed) << 16 | static_cast<std::uint32_t>(q.rgbGreen) << 8 | q.rgbBlue;
}

// Every pixel of the read picture as 0xRRGGBB, top-down.
std::vector<std::uint32_t> colorsOf(const BitmapImage& image)
{
    std::vector<std::uint32_t> out;
    for (int y = 0; y < image.header.biHeight; ++y) {
        for (int x = 0; x < image.header.biWidth; ++x) {
            // Row 0 is the top row here although the file stores rows bottom-up, so a reader that
            // forgot to flip would return the two-row pictures upside down.
            out.push_back(rgb(image.colorAt(x, y)));
        }
    }
    return out;
}

TEST(BitmapReader, ReadsEachDepthAsStored)
{
    struct Case {
        const char* name;
        BitmapBytes bmp;
        std::vector<std::uint32_t> expected;
    };
    // The braces fill BitmapBytes in field order: width, height, bits, colorsUsed, compression,
    // colors, pixels. In the 4-bit case the top row 6, 14, 0 is stored as bytes 6E 00 plus two of
    // padding, after the bottom row 9B F0; in the 1-bit case the ninth pixel of the top row makes
    // the second byte 80.
    const std::vector<Case> cases = {
        {"1 bit, a row crossing a byte",
         {9, 2, 1, 0, 0, {0x000000, 0xFFFFFF}, {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
         {0xFFFFFF, 0, 0xFFFFFF, 0, 0xFFFFFF, 0, 0xFFFFFF, 0, 0xFFFFFF, 0, 0, 0, 0, 0, 0, 0, 0, 0xFFFFFF}},
        {"4 bit, odd width", {3, 2, 4, 0, 0, kSixteen, {6, 14, 0, 9, 11, 15}},
         {0xFF0000, 0xFFFFFF, 0x000000, 0x00FF00, 0x0000FF, 0x008080}},
        // An index at or beyond the used colours takes entry 0.
        {"8 bit, short table", {2, 2, 8, 3, 0, {0x102030, 0x405060, 0x708090}, {2, 1, 0, 7}},
         {0x708090, 0x405060, 0x102030, 0x102030}},
        {"24 bit, rows padded from 9 to 12 bytes", {3, 2, 24, 0, 0, {}, {0x112233, 0x445566, 0x778899, 1, 2, 3}},
         {0x112233, 0x445566, 0x778899, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapImage image;
        // A fatal check, because the comparisons below mean nothing if the picture was refused.
        ASSERT_EQ(ReadBitmapBytes(c.bmp.file(), kLargestBitmapSide, image), BitmapError::None);
        EXPECT_EQ(image.header.biWidth, c.bmp.width);
        EXPECT_EQ(image.header.biHeight, c.bmp.height);
        EXPECT_EQ(image.header.biBitCount, c.bmp.bits);
        // The header must agree with the buffers handed back, whatever the file said; every file
        // here with a full table has a stored colour count of 0.
        EXPECT_EQ(image.header.biSizeImage, image.bits.size());
        EXPECT_EQ(image.bits.size(), c.bmp.rowBytes() * c.bmp.height);
        EXPECT_EQ(image.header.biClrUsed, image.colors.size());
        EXPECT_EQ(colorsOf(image), c.expected);
    }
}

TEST(BitmapReader, BelievesNoLengthTheHeadersClaim)
{
    // bfSize and biSizeImage are ignored, and a colour count above what the depth allows is cut
    // to the depth.
    BitmapBytes bmp{2, 1, 4, 0, 0, kSixteen, {6, 9}};
    std::vector<BYTE> file = bmp.file();
    // The edits leave the rows and the pixel offset intact, so the picture must still come out in
    // full.
    pokeLittle(file, 2, 0xFFFFFFF0u, 4);   // bfSize
    pokeLittle(file, 34, 0x7FFFFFFFu, 4);  // biSizeImage
    BitmapImage image;
    ASSERT_EQ(ReadBitmapBytes(file, kLargestBitmapSide, image), BitmapError::None);
    EXPECT_EQ(colorsOf(image), (std::vector<std::uint32_t>{0xFF0000, 0x00FF00}));

    // The builder writes 300 entries, which puts the pixels at 54 + 1200 = 1254. The reader must
    // keep 2 colours and still find the row through the stored offset: right after two entries, at
    // 62, it would meet black filler and return 0 instead of white.
    BitmapBytes manyColors{1, 1, 1, 300, 0, {0x000000, 0xFFFFFF}, {1}};
    ASSERT_EQ(ReadBitmapBytes(manyColors.file(), kLargestBitmapSide, image), BitmapError::None);
    EXPECT_EQ(image.colors.size(), 2u);
    EXPECT_EQ(colorsOf(image), (std::vector<std::uint32_t>{0xFFFFFF}));
}

TEST(BitmapReader, RefusesWhatItCannotRead)
{
    const BitmapBytes good{3, 2, 4, 0, 0, kSixteen, {1, 2, 3, 4, 5, 6}};
    // The pixels start at byte 118 and the two rows take 4 bytes each, so the undamaged file is
    // 126 bytes long. The offsets and cuts below are measured against this.
    const std::size_t offBits = 14 + 40 + 64;
    using Edit = std::function<void(std::vector<BYTE>&)>;
    // The returned edit outlives this call, so it captures its arguments by value.
    const auto field = [](std::size_t at, std::uint64_t value, int bytes) -> Edit {
        return [=](std::vector<BYTE>& f) { pokeLittle(f, at, value, bytes); };
    };
    const auto cutTo = [](std::size_t length) -> Edit { return [=](std::vector<BYTE>& f) { f.resize(length); }; };
    // largestSide comes last with a default, so that a case names it just where the limit itself
    // is under test.
    struct Case {
        const char* name;
        Edit edit;
        BitmapError expected;
        LONG largestSide = kLargestBitmapSide;
    };
    // Several cases miss by the smallest step: an offset of 119 leaves 7 of the 8 pixel bytes, a
    // cut to 125 loses the last one, and a height of 3 needs 12 bytes where 8 are stored.
    const std::vector<Case> cases = {
        {"empty file", cutTo(0), BitmapError::InvalidFormat},
        {"file header cut short", cutTo(13), BitmapError::InvalidFormat},
        {"not BM", field(0, 0x4142, 2), BitmapError::InvalidFormat},
        {"only the file header", cutTo(14), BitmapError::InvalidFormat},
        {"information header cut short", cutTo(40), BitmapError::InvalidFormat},
        {"old 12-byte header", field(14, 12, 4), BitmapError::Unrecognized},
        {"header of 20 bytes", field(14, 20, 4), BitmapError::InvalidFormat},
        {"header longer than the file", field(14, 0x10000, 4), BitmapError::InvalidFormat},
        {"width 0", field(18, 0, 4), BitmapError::InvalidFormat},
        {"negative width", field(18, 0xFFFFFFFDu, 4), BitmapError::InvalidFormat},
        {"height 0", field(22, 0, 4), BitmapError::InvalidFormat},
        {"negative (top-down) height", field(22, 0xFFFFFFFEu, 4), BitmapError::InvalidFormat},
        {"most negative height", field(22, 0x80000000u, 4), BitmapError::InvalidFormat},
        {"wider than the caller takes", {}, BitmapError::TooLarge, 2},
        {"huge width", field(18, 0x7FFFFFFFu, 4), BitmapError::TooLarge},
        {"more bytes than one block holds", [&](std::vector<BYTE>& f) {
             // A row of 30000 pixels at 4 bits takes 15000 bytes, so the picture claims
             // 450,000,000. The file holds 8 bytes of pixels, yet TooLarge is expected, so the
             // size has to be judged before the missing rows are.
             pokeLittle(f, 18, 30000, 4);
             pokeLittle(f, 22, 30000, 4);
         }, BitmapError::TooLarge},
        {"RLE8 rows", field(30, 1, 4), BitmapError::Unrecognized},
        {"RLE4 rows", field(30, 2, 4), BitmapError::Unrecognized},
        {"bit fields", field(30, 3, 4), BitmapError::Unrecognized},
        {"16 bits", field(28, 16, 2), BitmapError::Unrecognized},
        {"32 bits", field(28, 32, 2), BitmapError::Unrecognized},
        {"0 bits", field(28, 0, 2), BitmapError::Unrecognized},
        {"2 bits", field(28, 2, 2), BitmapError::Unrecognized},
        {"pixel offset past the end", field(10, 0xFFFFFF00u, 4), BitmapError::InvalidFormat},
        {"pixel offset inside the colour table", field(10, offBits - 4, 4), BitmapError::InvalidFormat},
        {"pixel offset leaving rows short", field(10, offBits + 1, 4), BitmapError::InvalidFormat},
        {"colour table cut short", cutTo(14 + 40 + 20), BitmapError::InvalidFormat},
        {"last row cut short", cutTo(offBits + 2 * 4 - 1), BitmapError::InvalidFormat},
        {"height larger than the rows stored", field(22, 3, 4), BitmapError::InvalidFormat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so that one edit cannot leak into the next.
        std::vector<BYTE> file = good.file();
        // The case that only lowers the limit has no edit, and calling an empty std::function
        // would throw. Its picture is 3 wide against a limit of 2.
        if (c.edit) {
            c.edit(file);
        }
        BitmapImage image;
        // A marker that none of the pictures has as its width, so a header written before the
        // refusal shows up.
        image.header.biWidth = 77;
        EXPECT_EQ(ReadBitmapBytes(file, c.largestSide, image), c.expected);
        EXPECT_EQ(image.header.biWidth, 77) << "a refused picture leaves the target alone";
    }
}

class ReadBitmapFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep tests that run at the same time, in separate
        // processes, out of each other's files.
        dir_ = std::filesystem::temp_directory_path() /
               ("relivo_bmp_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string write(const std::string& name, const std::vector<BYTE>& bytes)
    {
        const std::string path = (dir_ / name).string();
        // Binary mode keeps bytes that look like line ends unchanged. The temporary stream is
        // closed at the end of this statement, so the file is complete before its path is
        // returned.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    std::filesystem::path dir_;
};

TEST_F(ReadBitmapFileTest, HandsOverOneBlockWhoseHeadersDescribeItsBytes)
{
    // With 5 colours the table takes 20 bytes, so the pixels start at 74 and the 8 bytes of rows
    // end the file at 82. Index 4 is the last valid one.
    BitmapBytes bmp{3, 2, 4, 5, 0, kSixteen, {1, 2, 3, 4, 0, 4}};
    std::vector<BYTE> file = bmp.file();
    pokeLittle(file, 2, 0, 4);  // a bfSize of 0 does not matter
    const std::string path = write("four.bmp", file);
    MessageRecorder messages;
    BITMAPINFO* info = nullptr;
    BITMAPFILEHEADER* fileHeader = nullptr;
    HGLOBAL block;
    ASSERT_EQ(READBITMAP(HWND{}, &info, &fileHeader, &block, path.c_str()), 1);
    EXPECT_TRUE(messages.boxes.empty());
    ASSERT_NE(info, nullptr);
    ASSERT_NE(fileHeader, nullptr);
    // The information header follows the 14-byte file header without a gap. For it to lie on a
    // multiple of 4, the file header has to start 2 bytes past one.
    EXPECT_EQ(reinterpret_cast<BYTE*>(info), reinterpret_cast<BYTE*>(fileHeader) + 14);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(info) % 4, 0u) << "the header fields can be read in place";
    EXPECT_EQ(fileHeader->bfType, 0x4D42);
    EXPECT_EQ(fileHeader->bfOffBits, 14u + 40u + 5u * 4u);
    // The file said 0, so the reader must have put in the real size, 74 + 8 = 82.
    EXPECT_EQ(fileHeader->bfSize, fileHeader->bfOffBits + 8u);
    EXPECT_EQ(info->bmiHeader.biWidth, 3);
    EXPECT_EQ(info->bmiHeader.biHeight, 2);
    EXPECT_EQ(info->bmiHeader.biClrUsed, 5u);
    EXPECT_EQ(info->bmiHeader.biSizeImage, 8u);
    const BYTE* bits = reinterpret_cast<const BYTE*>(fileHeader) + fileHeader->bfOffBits;
    // The rows are expected exactly as stored, bottom-up and with their padding.
    EXPECT_EQ(0, std::memcmp(bits, file.data() + 14 + 40 + 20, 8));
    EXPECT_GE(GlobalSize(block), fileHeader->bfSize);
    // Zero means that no lock is left, so a single unlock releases the block. The caller then owns
    // it and frees it; GlobalFree returns a null handle on success.
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_EQ(GlobalFree(block), HGLOBAL{});
}

TEST_F(ReadBitmapFileTest, ReportsEachRefusalWithItsMessage)
{
    BitmapBytes bmp{3, 2, 4, 0, 0, kSixteen, {}};
    std::vector<BYTE> sixteenBits = bmp.file();
    pokeLittle(sixteenBits, 28, 16, 2);
    std::vector<BYTE> cut = bmp.file();
    // Keeps the 54 bytes of headers and 6 bytes of a 64-byte colour table.
    cut.resize(60);
    const std::string fifo = (dir_ / "pipe.bmp").string();
    // A plain blocking open of a pipe for reading waits for a writer, and none comes here. The
    // reader has to turn the pipe away, or the test would hang instead of failing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        std::string expected;
    };
    const std::string missing = (dir_ / "missing.bmp").string();
    const std::string shortFile = write("short.bmp", cut);
    // A bad format names the file, while an unrecognised one gives a fixed text without the path.
    const std::vector<Case> cases = {
        {missing, "File Error: Can't open read file: " + missing},
        {fifo, "File Error: Can't open read file: " + fifo},
        {dir_.string(), "File Error: Can't open read file: " + dir_.string()},
        {shortFile, "File Error: " + shortFile + " has an invalid format (1)"},
        {write("sixteen.bmp", sixteenBits),
         "Import Bitmap Error:      Unrecognized bit map format.\n   Try reading it into a paint program\n  and "
         "then saving it to a new .bmp file.\nThe new .bmp file should be importable."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A recorder for each case, so the comparison below also fails if a refusal is reported
        // twice.
        MessageRecorder messages;
        BITMAPINFO* info = nullptr;
        BITMAPFILEHEADER* fileHeader = nullptr;
        HGLOBAL block;
        EXPECT_EQ(READBITMAP(HWND{}, &info, &fileHeader, &block, c.path.c_str()), 0);
        EXPECT_EQ(messages.lines(), std::vector<std::string>{c.expected});
        EXPECT_EQ(info, nullptr);
        EXPECT_EQ(block, HGLOBAL{});
    }
    MessageRecorder messages;
    BITMAPINFO* info = nullptr;
    BITMAPFILEHEADER* fileHeader = nullptr;
    HGLOBAL block;
    // A well-formed picture, 40 pixels wide against the limit of 32 passed as the last argument,
    // so size is the sole ground for refusal. The limit must also appear in the message.
    const std::string wide = write("wide.bmp", BitmapBytes{40, 1, 1, 0, 0, {0, 0xFFFFFF}, {}}.file());
    EXPECT_EQ(READBITMAP(HWND{}, &info, &fileHeader, &block, wide.c_str(), 32), 0);
    EXPECT_EQ(messages.lines(), std::vector<std::string>{"File Error: " + wide +
                                                         " is too large: pictures of at most 32 x 32 pixels "
                                                         "can be read."});
}

}  // namespace
