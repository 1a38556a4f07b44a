// Printing in the platform layer: the default printer's blocks, printer DCs, exact pixels of 1-bit
// bitmaps and 4-bit DIBs on the page, the abort procedure, and the PDF printer on a machine
// without printers.
#include "testing/driver.h"

#include "core/kernel.h"
#include "core/print.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

using platform::testing::Driver;

// Owns the two global blocks that PrintDlg hands out and frees both when it goes out of scope. A
// copy would free the same handles a second time, so pass it by reference.
struct Blocks {
    HGLOBAL devMode;
    HGLOBAL devNames;
    ~Blocks()
    {
        GlobalFree(devMode);
        GlobalFree(devNames);
    }
    std::string device() const
    {
        const auto* names = static_cast<const char*>(GlobalLock(devNames));
        // The names block holds its strings at offsets counted from its own start. The text is
        // copied into a std::string while the block is still locked, because the pointer is good
        // only until the unlock.
        std::string name = names + reinterpret_cast<const DEVNAMES*>(names)->wDeviceOffset;
        GlobalUnlock(devNames);
        return name;
    }
};

// PD_RETURNDEFAULT fills in the default printer's blocks without showing a dialog. It requires
// both handles to be null on entry, which the zeroed structure provides.
Blocks defaultBlocks()
{
    PRINTDLG dialog{};
    dialog.lStructSize = kPrintDlgSize;
    dialog.Flags = PD_RETURNDEFAULT;
    EXPECT_TRUE(PrintDlg(&dialog));
    return Blocks{dialog.hDevMode, dialog.hDevNames};
}

HDC letterDC(Driver& driver)
{
    return CreateDC("relivo", driver.printer().name().c_str(), nullptr, nullptr);
}

TEST(Printing, TheDefaultIsTheSystemsPrinterOrElseThePdfPrinterAtA4And300Dpi)
{
    Driver driver;
    EXPECT_EQ(defaultBlocks().device(), "Recording Printer");
    // With no system printers and no default name, the PDF printer becomes the default.
    platform::setSystemPrinters({}, "");
    const Blocks blocks = defaultBlocks();
    EXPECT_EQ(blocks.device(), "PDF file");
    const auto* mode = static_cast<const DEVMODE*>(GlobalLock(blocks.devMode));
    // The DC is created before the unlock because mode points into the locked block.
    const HDC dc = CreateDC("relivo", "PDF file", nullptr, mode);
    GlobalUnlock(blocks.devMode);
    // A4 is 210 x 297 mm, so at 300 dpi the width is 210 / 25.4 * 300 = 2480.3 and the height
    // 3507.9, rounded to 2480 and 3508 pixels.
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 2480);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 3508);
    EXPECT_EQ(GetDeviceCaps(dc, HORZSIZE), 210);
    EXPECT_EQ(GetDeviceCaps(dc, VERTSIZE), 297);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 300);
    EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASPRINTER);
    EXPECT_GE(GetDeviceCaps(dc, NUMCOLORS), 16);
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_FALSE(CreateDC("relivo", "No Such Printer", nullptr, nullptr));
}

TEST(Printing, MonochromeBitmapsAndFourBitDibsLandOnThePageWithExactPixels)
{
    Driver driver;
    const HDC dc = letterDC(driver);
    ASSERT_TRUE(dc);
    const DOCINFO info{sizeof(DOCINFO), "pixels", nullptr};
    ASSERT_GT(StartDoc(dc, &info), 0);
    // A 10 x 2 monochrome bitmap, rows padded to 2 bytes: 1 bits are white, 0 bits black.
    const BYTE mono[] = {0xA5, 0xC0, 0x0F, 0x40};
    // Ten pixels take one whole byte and the top two bits of the next: 0xA5, 0xC0 is 1010 0101 11
    // and 0x0F, 0x40 is 0000 1111 01, the two strings compared below.
    const HBITMAP bitmap = CreateBitmap(10, 2, 1, 1, mono);
    const HDC memory = CreateCompatibleDC(dc);
    SelectObject(memory, bitmap);
    EXPECT_TRUE(BitBlt(dc, 100, 200, 10, 2, memory, 0, 0, SRCCOPY));
    EXPECT_TRUE(StretchBlt(dc, 0, 0, 30, 6, memory, 0, 0, 10, 2, SRCCOPY));
    // The DC goes first, since GDI does not delete a bitmap that is still selected into one.
    DeleteDC(memory);
    DeleteObject(bitmap);
    // A 3 x 2 four-bit DIB, bottom-up: indices 1 2 3 over 4 5 6.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[16];
    } dib{};
    dib.header.biSize = sizeof(BITMAPINFOHEADER);
    dib.header.biWidth = 3;
    dib.header.biHeight = 2;
    dib.header.biPlanes = 1;
    dib.header.biBitCount = 4;
    for (int i = 0; i < 16; ++i) {
        // Each index gets its own colour, so a mixed-up pixel shows. RGBQUAD lists blue first:
        // index 1 is blue 16, green 8, red 245, which the color lambda below packs as 0xF50810.
        dib.colors[i] = RGBQUAD{BYTE(i * 16), BYTE(i * 8), BYTE(255 - i * 10), 0};
    }
    // Three 4-bit pixels fill 12 bits and each row is padded to 4 bytes. The first row in memory
    // is the bottom one, so 0x45, 0x60 puts 4 5 6 below 1 2 3.
    const BYTE bits[] = {0x45, 0x60, 0, 0, 0x12, 0x30, 0, 0};
    const auto* bitmapInfo = reinterpret_cast<const BITMAPINFO*>(&dib);
    EXPECT_EQ(SetDIBitsToDevice(dc, 2000, 3000, 3, 2, 0, 0, 0, 2, bits, bitmapInfo, DIB_RGB_COLORS), 2);
    EXPECT_GT(StretchDIBits(dc, 2000, 3100, 6, 4, 0, 0, 3, 2, bits, bitmapInfo, DIB_RGB_COLORS, SRCCOPY), 0);
    EXPECT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
    EXPECT_GT(Escape(dc, ENDDOC, 0, nullptr, nullptr), 0);
    DeleteDC(dc);

    ASSERT_EQ(driver.printer().pages.size(), 1u);
    const platform::Surface& page = driver.printer().pages[0];
    const auto color = [&](int index) {
        const RGBQUAD& q = dib.colors[index];
        return (std::uint32_t{q.rgbRed} << 16) | (std::uint32_t{q.rgbGreen} << 8) | q.rgbBlue;
    };
    const char* rows[] = {"1010010111", "0000111101"};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 10; ++x) {
            const std::uint32_t expected = rows[y][x] == '1' ? 0xFFFFFFu : 0u;
            EXPECT_EQ(page.at(100 + x, 200 + y), expected) << x << "," << y;
            // Each source pixel became a 3 x 3 block; this samples its right column and middle
            // row. The last sample, for x = 9 and y = 1, is (29, 4), still inside the 30 x 6 area.
            EXPECT_EQ(page.at(3 * x + 2, 3 * y + 1), expected) << "stretched " << x << "," << y;
        }
    }
    const int top[] = {1, 2, 3};
    const int bottom[] = {4, 5, 6};
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(page.at(2000 + x, 3000), color(top[x]));
        EXPECT_EQ(page.at(2000 + x, 3001), color(bottom[x]));
        // At double size the bottom source row covers page rows 3102 and 3103, and 2 * x + 1 is
        // the right pixel of each pair.
        EXPECT_EQ(page.at(2000 + 2 * x + 1, 3100 + 3), color(bottom[x]));
    }
    // The pixel just right of the DIB keeps the white of the page, so the padding nibbles were not
    // drawn.
    EXPECT_EQ(page.at(2003, 3000), 0xFFFFFFu);
}

// The count lives outside the test because an abort procedure is a plain function pointer and
// cannot capture anything. The test resets it before use.
int abortCalls = 0;
BOOL abortAfterTwo(HDC, int)
{
    // The first call makes the count 1 and returns true; the second makes it 2 and returns false,
    // which asks for the stop.
    return ++abortCalls < 2;
}

TEST(Printing, AnAbortProcedureThatSaysStopDropsTheDocument)
{
    Driver driver;
    abortCalls = 0;
    const HDC dc = letterDC(driver);
    const ABORTPROC procedure = abortAfterTwo;
    // The escape takes the address of a variable holding the procedure, not the procedure itself.
    EXPECT_GT(Escape(dc, SETABORTPROC, 0, &procedure, nullptr), 0);
    EXPECT_GT(Escape(dc, STARTDOC, 4, "Test", nullptr), 0);
    const HBITMAP bitmap = CreateBitmap(8, 1, 1, 1, "\xFF\x00");
    const HDC memory = CreateCompatibleDC(dc);
    SelectObject(memory, bitmap);
    EXPECT_TRUE(BitBlt(dc, 0, 0, 8, 1, memory, 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(dc, 0, 1, 8, 1, memory, 0, 0, SRCCOPY));   // the procedure says stop here
    EXPECT_FALSE(BitBlt(dc, 0, 2, 8, 1, memory, 0, 0, SRCCOPY));
    EXPECT_EQ(Escape(dc, NEWFRAME, 0, nullptr, nullptr), SP_APPABORT);
    EXPECT_EQ(Escape(dc, ENDDOC, 0, nullptr, nullptr), SP_APPABORT);
    DeleteDC(memory);
    DeleteObject(bitmap);
    DeleteDC(dc);
    // The blit during which the procedure said stop still counts as placed, so two are recorded,
    // yet no page comes out and the document is counted as dropped.
    EXPECT_EQ(driver.printer().placements.size(), 2u);
    EXPECT_EQ(driver.printer().pages.size(), 0u);
    EXPECT_EQ(driver.printer().documentsDropped, 1);
}

TEST(Printing, ThePdfPrinterAsksForTheFileAndWritesItOnlyWhenTheDocumentEnds)
{
    Driver driver;
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "platform_print_pdf";
    // Leftovers of an earlier run would upset the file counts below, so the folder starts empty.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string chosen = (folder / "chosen.pdf").string();
    driver.answerPrintFile(chosen);
    const HDC dc = CreateDC("relivo", "PDF file", nullptr, nullptr);
    const DOCINFO info{sizeof(DOCINFO), "doc", "suggested.pdf"};
    ASSERT_GT(StartDoc(dc, &info), 0);
    ASSERT_EQ(driver.printFileQuestions().size(), 1u);
    EXPECT_EQ(driver.printFileQuestions()[0], "suggested.pdf");
    EXPECT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
    EXPECT_FALSE(std::filesystem::exists(chosen)) << "nothing at the name before the end";
    EXPECT_GT(Escape(dc, ENDDOC, 0, nullptr, nullptr), 0);
    EXPECT_TRUE(std::filesystem::exists(chosen));
    // Exactly one entry also shows that no working file stays behind beside the finished PDF.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);

    // A cancelled question starts nothing; a document deleted half-way leaves nothing.
    driver.answerPrintFile(std::nullopt);
    EXPECT_EQ(StartDoc(dc, &info), SP_USERABORT);
    driver.answerPrintFile((folder / "half.pdf").string());
    ASSERT_GT(StartDoc(dc, &info), 0);
    DeleteDC(dc);
    // The count is still one: neither the cancelled start nor the DC deleted in mid-document added
    // a file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

}  // namespace
