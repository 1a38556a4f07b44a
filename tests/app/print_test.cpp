// Printing through File > Print... and Printer Setup..., onto the driver's recording printer
// (Letter: a 300-dpi page of 2400 x 3150 pixels, 203 x 266 mm) and the built-in PDF printer.
#include "app/files/resize_dialog.h"
#include "app/print/print_dialogs.h"
#include "app/common/command_ids.h"
#include "engine/print/print_layout.h"
#include "engine/render/palette.h"
#include "engine/render/stereogram.h"
#include "../engine/generator_band.h"
#include "../engine/print_example.h"
#include "files_support.h"
#include "../engine/guide_dots_check.h"
#include "spin/spin.h"

#include <cstdio>

namespace app_test {
namespace {

using namespace print_dialog;
using platform::testing::RecordingPrinter;

// How many pixels of the page rectangle differ from the picture (read at picture(x, y)).
template <class Picture>
int differences(const platform::Surface& page, int left, int top, int width, int height, Picture picture)
{
    int wrong = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Adds 0 or 1 for each pixel, so a failing check reports how much of the rectangle is
            // off. The caller must keep the rectangle inside the page.
            wrong += page.at(left + x, top + y) != picture(x, y);
        }
    }
    return wrong;
}

// Fixture for the print tests. SetUp starts the program and raises the design, print() scripts the
// Print Selection dialog, and the tests then compare what the recording printer kept with pictures
// made straight from the generator.
class PrintTest : public FilesFixture {
  protected:
    void SetUp() override
    {
        // Must come first: the loops below write into the running program's own design.
        startProgram();
        // A raised square gives the stereogram some relief to get wrong.
        for (UINT x = 200; x < 360; ++x) {
            for (UINT y = 120; y < 280; ++y) {
                program().RelivoData.X[x].Y[y] = 100;
            }
        }
        // Read after startProgram(), so that boxes raised during start-up do not count in
        // newBoxes().
        boxesAtStart = driver.messageBoxes().size();
    }

    // The message boxes shown since start-up (the "Start Program" box is the first).
    std::size_t newBoxes() const { return driver.messageBoxes().size() - boxesAtStart; }
    std::size_t boxesAtStart = 0;

    RecordingPrinter& printer() { return driver.printer(); }

    // File > Print..., with `user` acting in the Print Selection dialog.
    void print(std::function<void(HWND)> user)
    {
        // The handler is registered before the menu command, because the dialog opens while the
        // command runs. Tests can read the results as soon as print() returns, which is also why
        // their lambdas may capture locals by reference.
        onDialog("PRINTATTR", std::move(user));
        choose(command::kPrint);
    }

    // The request the print code works from on the Letter page, for checking printed pixels.
    PrintRequest letterRequest(DWORD width, DWORD height, int colors, BOOL quick = 0) const
    {
        return examplePageRequest(width, height, colors, quick);
    }

    // Changes only the width through the Resize dialog; the height keeps whatever the dialog
    // opened with.
    void resizeDesign(std::int16_t width)
    {
        onDialog("GETDIMENSIONS", [this, width](HWND dialog) {
            SendDlgItemMessage(dialog, dimension_dialog::kWidthSpin, SPIN_SETVALUE, static_cast<WPARAM>(width), 0);
            driver.clickButton(dialog, dimension_dialog::kOk);
        });
        choose(command::kResize);
    }
};

// The fit is 2400 / 560, cut to 428 percent, which gives 560 * 4.28 = 2396 by 400 * 4.28 = 1712
// pixels. One bit a pixel takes 300 bytes a row, so 200 rows fill a band of 60000 bytes, and 1712
// rows need eight full bands and one of 112.
TEST_F(PrintTest, TheWorkedExamplePrintsNineOneBitBandsOf2396PixelsOnABlackAndWhitePrinter)
{
    // Two colours select the 1-bit path. This has to be set before the job starts.
    printer().colors = 2;
    std::string sizeText;
    print([&](HWND dialog) {
        driver.runUntilIdle();  // the posted click on Full Sheet
        sizeText = controlText(dialog, kSizeText);
        EXPECT_EQ(IsDlgButtonChecked(dialog, kFullSheet), 1u);
        pressNow(dialog, kPrint);
    });
    // At 300 pixels an inch, 2396 / 300 = 7.987 and 1712 / 300 = 5.707, shown to two decimals.
    EXPECT_EQ(sizeText, "7.99\" x 5.71\"");
    EXPECT_EQ(newBoxes(), 0u) << boxesShown();
    ASSERT_EQ(printer().pages.size(), 1u);
    ASSERT_EQ(printer().placements.size(), 9u);
    // Bands run down the page without gap or overlap: the last starts at 8 * 200 = 1600 and its
    // 112 rows end at 1712.
    for (std::size_t m = 0; m < 9; ++m) {
        const auto& band = printer().placements[m];
        EXPECT_EQ(band.x, 0);
        EXPECT_EQ(band.y, static_cast<int>(m) * 200);
        EXPECT_EQ(band.width, 2396);
        EXPECT_EQ(band.height, m < 8 ? 200 : 112);
    }
    const platform::Surface& page = printer().pages[0];
    EXPECT_EQ(page.width, 2400);
    EXPECT_EQ(page.height, 3150);
    // The layout is rebuilt independently of the job, to learn which part of the design a band has
    // to show.
    const PrintRequest request = letterRequest(2396, 1712, 2);
    const PrintLayout layout = MakePrintLayout(request);
    const SheetLayout sheet = MakeSheetLayout(request, layout, 0, 0);
    // Band 3 is generated anew for comparison. The last argument is the strip width in printer
    // pixels, 2396 / 7 = 342, and the band lands on the page at row 3 * 200 = 600.
    const std::vector<std::uint32_t> band =
        generatorBand(drawState(), 2396, 200, 2, BandSourceRect(request, layout, sheet, 0, 0, 3), 342);
    EXPECT_EQ(differences(page, 0, 600, 2396, 200, [&](int x, int y) { return band[y * 2396 + x]; }), 0);
    // The picture stops four pixels short of the 2400-pixel page, and those columns must stay
    // white over the full page height.
    EXPECT_EQ(differences(page, 2396, 0, 4, 3150, [](int, int) { return 0xFFFFFFu; }), 0) << "right of the picture";
    EXPECT_EQ(differences(page, 0, 1712, 2400, 10, [](int, int) { return 0xFFFFFFu; }), 0) << "below it";
    // The main window must accept input again and the printing window must be gone once the job
    // ends.
    EXPECT_TRUE(IsWindowEnabled(mainWindow()));
    EXPECT_FALSE(IsWindow(ghPrintDlg));
}

TEST_F(PrintTest, ColourBandsAreTheGeneratorsFourBitPicturesNear60000Bytes)
{
    print([&](HWND dialog) { pressNow(dialog, kPrint); });
    ASSERT_EQ(printer().pages.size(), 1u);
    // 2396 pixels take 1200 bytes a row at 4 bits: bands of 50 rows, 35 of them (the last 12).
    ASSERT_EQ(printer().placements.size(), 35u);
    // 34 bands of 50 rows cover 1700 of the 1712 rows.
    EXPECT_EQ(printer().placements[34].height, 12);
    const PrintRequest request = letterRequest(2396, 1712, 16);
    const PrintLayout layout = MakePrintLayout(request);
    const SheetLayout sheet = MakeSheetLayout(request, layout, 0, 0);
    // The first, a middle and the last band stand for the rest. The last needs its own row count,
    // or the comparison picture would have the wrong height.
    for (UINT m : {0u, 17u, 34u}) {
        const UINT rows = m == 34 ? 12 : 50;
        const std::vector<std::uint32_t> band =
            generatorBand(drawState(), 2396, rows, 16, BandSourceRect(request, layout, sheet, 0, 0, m), 342);
        EXPECT_EQ(differences(printer().pages[0], 0, static_cast<int>(m) * 50, 2396, static_cast<int>(rows),
                              [&](int x, int y) { return band[y * 2396 + x]; }),
                  0)
            << "band " << m;
    }
}

// Quick Print generates at one pixel a cell and leaves the enlargement to the stretch, so a
// placement's size differs from the size of the band behind it.
TEST_F(PrintTest, QuickPrintStretchesDesignResolutionBandsOverThePrintedSize)
{
    print([&](HWND dialog) { pressNow(dialog, kQuickPrint); });
    ASSERT_EQ(printer().pages.size(), 1u);
    // 560 cells take 280 bytes a row: bands of 214 rows, stretched by 2396 / 560.
    ASSERT_EQ(printer().placements.size(), 2u);
    EXPECT_EQ(printer().placements[0].width, 2396);
    // 214 rows * 2396 / 560 = 915.6, cut to 915.
    EXPECT_EQ(printer().placements[0].height, 915);
    EXPECT_EQ(printer().placements[1].y, 915);
    // The remaining 400 - 214 = 186 rows stretch to 186 * 2396 / 560 = 795.8, cut to 795. As each
    // band is rounded down by itself, the two end at row 1710.
    EXPECT_EQ(printer().placements[1].height, 795);
    // Made at design size, so the strip is 560 / 7 = 80 pixels wide. The rectangle's right and
    // bottom edges are inclusive.
    const std::vector<std::uint32_t> band = generatorBand(drawState(), 560, 214, 16, RECT{0, 0, 559, 213}, 80);
    // Maps each printed pixel back to its source by integer division: x = 2395 gives 2395 * 560 /
    // 2396 = 559 and y = 914 gives 914 * 214 / 915 = 213, the last column and row of the band.
    EXPECT_EQ(differences(printer().pages[0], 0, 0, 2396, 915,
                          [&](int x, int y) { return band[(y * 214 / 915) * 560 + x * 560 / 2396]; }),
              0);
}

// The steps run in one open dialog, so each starts from the state the step before it left. Their
// order is part of the test.
TEST_F(PrintTest, TheDialogsChoicesAndSpinFollowEachOther)
{
    // One action and the state expected after it. The two button fields are UINT to compare
    // directly with IsDlgButtonChecked, which gives 1 for checked.
    struct Step {
        const char* what;
        std::function<void(HWND)> act;
        const char* text;
        UINT fullSheet;
        UINT noExpansion;
    };
    // The texts agree with inches rounded up to the next hundredth: 400 rows are 400 / 300 = 1.333
    // inches and read 1.34. Typing a SIZE clears both buttons. At 430 percent the picture is 2408
    // pixels wide, more than the page, and is still accepted rather than cut back to the fit.
    const std::vector<Step> steps = {
        {"opened", [](HWND) {}, "7.99\" x 5.71\"", 1, 0},
        {"No Expansion", [&](HWND d) { pressNow(d, kNoExpansion); }, "1.87\" x 1.34\"", 0, 1},
        {"SIZE 200", [](HWND d) { SendDlgItemMessage(d, kSizeSpin, SPIN_SETVALUE, 200, 0); }, "3.74\" x 2.67\"", 0, 0},
        {"Full Sheet", [&](HWND d) { pressNow(d, kFullSheet); }, "7.99\" x 5.71\"", 1, 0},
        {"SIZE 430", [](HWND d) { SendDlgItemMessage(d, kSizeSpin, SPIN_SETVALUE, 430, 0); }, "8.03\" x 5.74\"", 0, 0},
        {"No Expansion", [&](HWND d) { pressNow(d, kNoExpansion); }, "1.87\" x 1.34\"", 0, 1},
    };
    print([&](HWND dialog) {
        // Lets the click posted at opening take effect first; handled later, it could undo a
        // step's choice.
        driver.runUntilIdle();
        for (const Step& step : steps) {
            step.act(dialog);
            // Drains the messages the action set off, so that the text and buttons have settled
            // before they are read.
            driver.runUntilIdle();
            EXPECT_EQ(controlText(dialog, kSizeText), step.text) << step.what;
            EXPECT_EQ(IsDlgButtonChecked(dialog, kFullSheet), step.fullSheet) << step.what;
            EXPECT_EQ(IsDlgButtonChecked(dialog, kNoExpansion), step.noExpansion) << step.what;
        }
        // Prints with the last step's choice, No Expansion, still in force.
        pressNow(dialog, kPrint);
    });
    // No Expansion: one printer pixel per cell.
    ASSERT_FALSE(printer().placements.empty());
    EXPECT_EQ(printer().placements[0].width, 560);
}

TEST_F(PrintTest, ASizeOfExactlyTwiceThePageWidthPrintsOnTwoSheetColumns)
{
    // A small page keeps the recorded pages small: 280 x 400 pixels, and No Expansion prints the
    // 560 cells as exactly two page widths.
    printer().letterPage.horzRes = 280;
    printer().letterPage.vertRes = 400;
    print([&](HWND dialog) { pressNow(dialog, kNoExpansion); pressNow(dialog, kPrint); });
    // 560 / 280 is exactly 2, the boundary where rounding up carelessly would add an empty third
    // sheet.
    ASSERT_EQ(printer().pages.size(), 2u);
    const auto& last = printer().placements.back();
    EXPECT_EQ(last.width, 280);
    // 400 rows fill the page height exactly, so the last band must end on the page's bottom edge
    // and no second row of sheets appears.
    EXPECT_EQ(last.y + last.height, 400);
    // The second sheet shows the design's right half: its first band starts at column 280.
    const PrintRequest request = [&] {
        // The helper describes a Letter page, so the page size is replaced with the small one;
        // otherwise the layout would put everything on one sheet.
        PrintRequest r = letterRequest(560, 400, 16);
        r.nXPixels = 280;
        r.nYPixels = 400;
        return r;
    }();
    const PrintLayout layout = MakePrintLayout(request);
    // Column 1, row 0 of the sheets, counted from 0: the second page printed.
    const SheetLayout sheet = MakeSheetLayout(request, layout, 1, 0);
    const RECT rect = BandSourceRect(request, layout, sheet, 1, 0, 0);
    EXPECT_EQ(rect.left, 280);
    // Inclusive right edge: 280 to 559 are the 280 columns of the right half.
    EXPECT_EQ(rect.right, 559);
    const std::vector<std::uint32_t> band =
        generatorBand(drawState(), 280, sheet.uBandHeight, 16, rect, 80);
    EXPECT_EQ(differences(printer().pages[1], 0, 0, 280, static_cast<int>(sheet.uBandHeight),
                          [&](int x, int y) { return band[y * 280 + x]; }),
              0);
}

// The guide dots are drawn at the printer's resolution, into every band and sheet they cross: the
// 2396 printer pixels of a full Letter sheet are 4.28 a design cell, so the dots are 4.28 times the
// screen's (a black radius of 17 in a rim out to 26, their centres 52 pixels down, one 342-pixel
// strip apart); No Expansion prints the screen's dots.
TEST_F(PrintTest, GuideDotsPrintAtThePrintersResolutionInEveryBandAndSheet)
{
    const struct {
        const char* what;
        int colors;
        int pageWidth, pageHeight;  // 0: the Letter page
        WORD size;
        int width, height;          // of the printed picture
        // Centres are in pixels of the whole picture, not of a sheet. For the full sheet, 240 *
        // 2396 / 560 = 1026.9 and 320 * 2396 / 560 = 1369.1 give 1027 and 1369.
        ExpectedDots dots;
    } cases[] = {
        {"full sheet in colour: bands of 50 rows", 16, 0, 0, kFullSheet, 2396, 1712, {1027, 1369, 52, 17, 26}},
        {"full sheet in black and white", 2, 0, 0, kFullSheet, 2396, 1712, {1027, 1369, 52, 17, 26}},
        {"no expansion on two sheets of 280 x 400", 16, 280, 400, kNoExpansion, 560, 400, {240, 320, 12, 4, 6}},
    };
    for (const auto& c : cases) {
        printer().colors = c.colors;
        // The page size is set only for cases that name one and is not put back, so the Letter
        // cases have to come before the small page.
        if (c.pageWidth) {
            printer().letterPage.horzRes = c.pageWidth;
            printer().letterPage.vertRes = c.pageHeight;
        }
        const auto printSized = [&] {
            print([&](HWND dialog) {
                pressNow(dialog, c.size);
                pressNow(dialog, kPrint);
            });
        };
        // Pages of earlier cases stay in the recorder, so this case's pages are counted from here.
        const std::size_t first = printer().pages.size();
        printSized();
        // The same command switches the dots on for the second print and off again after it, so
        // each case starts with a plain print.
        choose(command::kGuideDots);
        printSized();
        choose(command::kGuideDots);
        // Half of the new pages belong to the plain print and half to the dotted one.
        const std::size_t sheets = (printer().pages.size() - first) / 2;
        ASSERT_EQ(sheets, c.pageWidth ? 2u : 1u) << c.what;
        int sheetLeft = 0;
        for (std::size_t sheet = 0; sheet < sheets; ++sheet) {
            const platform::Surface& plain = printer().pages[first + sheet];
            // All plain sheets come before all dotted ones, so a sheet's dotted twin lies `sheets`
            // pages further on.
            const platform::Surface& dotted = printer().pages[first + sheets + sheet];
            // The part of the picture on this sheet: 2396 of the 2400 columns on Letter, or 280 on
            // each small page.
            const int width = std::min(c.width - sheetLeft, plain.width);
            ExpectedDots dots = c.dots;
            // Moves the centres into this sheet's coordinates. On the second small sheet they
            // become 240 - 280 = -40, off the sheet, and 320 - 280 = 40.
            dots.leftX -= sheetLeft;
            dots.rightX -= sheetLeft;
            // Checks the dotted print against the plain one, so a pixel changed outside the dots
            // fails as well as a wrong dot.
            EXPECT_EQ(guideDotsDifference(
                          width, c.height, [&](int x, int y) { return dotted.at(x, y); },
                          [&](int x, int y) { return plain.at(x, y); }, dots),
                      "")
                << c.what << ", sheet " << sheet;
            sheetLeft += width;
        }
    }
    EXPECT_EQ(newBoxes(), 0u) << boxesShown();
}

TEST_F(PrintTest, QuickPrintStretchesTheScreensDotsWithThePicture)
{
    choose(command::kGuideDots);
    print([&](HWND dialog) { pressNow(dialog, kQuickPrint); });
    ASSERT_EQ(printer().pages.size(), 1u);
    const platform::Surface& page = printer().pages[0];
    // Screen dot pixels (240, 12) and (320, 12), black, and (240, 6), white, 2396 / 560 times
    // as far from the corner.
    const auto at = [&](int x, int y) { return page.at(x * 2396 / 560 + 2, y * 2396 / 560 + 2); };
    // The 2 added in `at` moves the sample off the edge of a stretched cell, which is a little
    // over four printed pixels wide: cell 240 is read at column 1026 + 2.
    EXPECT_EQ(at(240, 12), 0x000000u);
    EXPECT_EQ(at(320, 12), 0x000000u);
    EXPECT_EQ(at(240, 6), 0xFFFFFFu);
    // Six cells right of the right dot's centre, still within its white rim.
    EXPECT_EQ(at(326, 12), 0xFFFFFFu);
}

TEST_F(PrintTest, CancelInThePrintingWindowStopsAfterTheFirstBandAndPrintsNothing)
{
    bool disabledWhilePrinting = false;
    std::string status;
    print([&](HWND dialog) {
        // Queued before Print is pressed, because the action has to run while the job is going on;
        // by the time print() returns there is nothing left to cancel.
        driver.after(1).action([&] {
            disabledWhilePrinting = !IsWindowEnabled(mainWindow());
            pressNow(ghPrintDlg, kCancelJob);
            // Read inside the action, since the printing window no longer exists after the job.
            status = controlText(ghPrintDlg, kStatus);
        });
        pressNow(dialog, kPrint);
    });
    EXPECT_TRUE(disabledWhilePrinting);
    EXPECT_EQ(status, "          Print job canceled.");
    // One band reached the printer, but its page was never completed, so no page is recorded and
    // the document counts as dropped.
    EXPECT_EQ(printer().placements.size(), 1u);
    EXPECT_EQ(printer().pages.size(), 0u);
    EXPECT_EQ(printer().documentsDropped, 1);
    EXPECT_TRUE(IsWindowEnabled(mainWindow()));
    EXPECT_FALSE(IsWindow(ghPrintDlg));
    EXPECT_TRUE(programRunning());
}

TEST_F(PrintTest, SizeLimitsAndTheGeneratorsRefusalAreReportedAndTheProgramGoesOn)
{
    // Answers the error boxes, which would otherwise wait for a user.
    driver.setDefaultMessageBoxAnswer(IDOK);
    // 1510 cells at 2000 percent make 30200 pixels, over the size limit, while the 1500 used
    // further down make 30000 and pass it.
    resizeDesign(1510);
    print([&](HWND dialog) {
        SendDlgItemMessage(dialog, kSizeSpin, SPIN_SETVALUE, 2000, 0);
        pressNow(dialog, kPrint);
    });
    // The size check alone raised a box; the resize before it raised none.
    ASSERT_EQ(newBoxes(), 1u);
    EXPECT_EQ(driver.messageBoxes().back().text, "The stereogram size specified is\ntoo big to print. Try a smaller size.");
    EXPECT_EQ(driver.messageBoxes().back().caption, "Print Size Error");

    // 1500 cells at 2000 percent fit, but 7 strips of 4285 pixels are too wide for the generator.
    resizeDesign(1500);
    print([&](HWND dialog) {
        SendDlgItemMessage(dialog, kSizeSpin, SPIN_SETVALUE, 2000, 0);
        pressNow(dialog, kPrint);
    });
    EXPECT_EQ(driver.messageBoxes().back().text, "Can't use a strip that is wider than 3000 pixels");
    EXPECT_EQ(driver.messageBoxes().back().caption, "Print problem");
    EXPECT_TRUE(programRunning());
    EXPECT_TRUE(IsWindowEnabled(mainWindow()));
    EXPECT_FALSE(IsWindow(ghPrintDlg));
    EXPECT_EQ(printer().pages.size(), 0u);
    // Two prints failed but one document was dropped: the size refusal came before a document was
    // begun, the generator's refusal after.
    EXPECT_EQ(printer().documentsDropped, 1);
}

TEST_F(PrintTest, PrinterSetupWithA4PaperChangesTheFit)
{
    onDialog("PRINTSETUP", [&](HWND dialog) {
        selectNow(dialog, 1002, "A4 (210 x 297 mm)");
        pressNow(dialog, IDOK);
    });
    // The paper choice has to be made before the Print dialog opens, as the fit is worked out from
    // the page in force then.
    choose(command::kPrinterSetup);
    std::string sizeText;
    print([&](HWND dialog) {
        driver.runUntilIdle();
        sizeText = controlText(dialog, kSizeText);
        pressNow(dialog, kPrint);
    });
    // A4 whole at 300 dpi: 2480 x 3508 pixels, 299 pixels per inch; the fit is 442 percent.
    EXPECT_EQ(sizeText, "8.28\" x 5.90\"");
    ASSERT_EQ(printer().pages.size(), 1u);
    EXPECT_EQ(printer().pages[0].width, 2480);
    // 560 * 4.42 = 2475.2, cut to 2475; over 299 pixels an inch that is 8.278, the 8.28 in the
    // text.
    EXPECT_EQ(printer().placements[0].width, 2475);
}

TEST_F(PrintTest, PrintAndPrinterSetupAreOnTheFileMenu)
{
    EXPECT_FALSE(menuGrey(command::kPrint));
    EXPECT_FALSE(menuGrey(command::kPrinterSetup));
}

// Reruns the fixture with no system printer, so jobs go to a file and the driver answers the
// question for its name.
class PdfPrintTest : public PrintTest {
  protected:
    void SetUp() override
    {
        // A fresh machine: no printer at all, so the built-in PDF printer is the default.
        platform::setSystemPrinters({}, "");
        // Starts the program, so it has to follow the emptied printer list.
        PrintTest::SetUp();
    }
};

TEST_F(PdfPrintTest, WithNoPrinterTheDesignPrintsToAPdfNamedAfterIt)
{
    print([&](HWND dialog) { pressNow(dialog, kPrint); });
    EXPECT_EQ(newBoxes(), 0u) << boxesShown();
    ASSERT_EQ(driver.printFileQuestions().size(), 1u);
    EXPECT_EQ(driver.printFileQuestions()[0], "noname.pdf");
    // Reads the file back with the external tool pdfinfo, which must be installed. If it can't be
    // run the text stays empty and the checks below fail.
    const std::string info = [&] {
        std::string text;
        if (std::FILE* pipe = popen(("pdfinfo " + pathOf("noname.pdf")).c_str(), "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, pipe)) {
                text += line;
            }
            pclose(pipe);
        }
        return text;
    }();
    // The spaces are pdfinfo's own column padding and have to match exactly.
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
}

TEST_F(PdfPrintTest, ACancelledFileQuestionOrAnUnwritableFolderLeavesNoFile)
{
    driver.setDefaultMessageBoxAnswer(IDOK);
    // An empty answer stands for Cancel in the file question. That is the user's choice, so no box
    // may follow it.
    driver.answerPrintFile(std::nullopt);
    print([&](HWND dialog) { pressNow(dialog, kPrint); });
    EXPECT_EQ(newBoxes(), 0u) << boxesShown();

    // The folder does not exist, so the job fails at its start, and this time the user is told.
    driver.answerPrintFile(pathOf("missing/folder/out.pdf"));
    print([&](HWND dialog) { pressNow(dialog, kPrint); });
    ASSERT_EQ(newBoxes(), 1u);
    EXPECT_EQ(driver.messageBoxes().back().text, "Can't start the print job on PDF file");
    EXPECT_FALSE(std::filesystem::exists(folder() / "noname.pdf"));
    EXPECT_TRUE(programRunning());
    EXPECT_TRUE(IsWindowEnabled(mainWindow()));
}

} // namespace
} // namespace app_test
