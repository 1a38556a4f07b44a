// File > Import Depth Picture: the unsaved-changes question first, the picture chosen and read,
// the choices of the dialog (size, near end, heights) giving exact heights, the design named after
// the picture and changed; a broken picture or Cancel changing nothing.
#include "app/common/command_ids.h"
#include "app/files/depth_picture_dialog.h"
#include "app/files/file_dialog.h"
#include "files_support.h"
#include "picture_bytes.h"
#include "spin/spin.h"

namespace app_test {
namespace {

namespace fs = std::filesystem;
using namespace depth_picture_dialog;

// 2 x 2 blocks whose means are 6, 26, 46 over 107, 127, 147.
const char* const kBlocks = "P2 6 4 255\n"
                            "0 10 20 30 40 50\n"
                            "2 12 22 32 42 52\n"
                            "100 110 120 130 140 150\n"
                            "104 114 124 134 144 154\n";

// What the user does in the options dialog.
struct Choices {
    // The defaults map each grey to itself: white near onto 0..255 gives height = grey, so a
    // picture imported with no choices keeps its own numbers. A shorter braced list sets the
    // leading members and leaves the rest at these values.
    int size = kKeepSize;
    int near = kWhiteNear;
    std::int16_t low = 0;
    std::int16_t high = 255;
    int button = kOk;
};

// Each test drives one running program. importPicture() takes an import from the menu to the last
// button and notes what the options dialog showed; depthRows() then gives the result in the order
// a picture is written down.
class DepthPictureImportTest : public FilesFixture {
  protected:
    void SetUp() override
    {
        startProgram();
        writeFile(folder() / "blocks.pgm", kBlocks);
    }

    // File > Import Depth Picture... with this picture typed, then the choices made.
    void importPicture(const std::string& name, const Choices& choices = {})
    {
        // Both dialogs come up while choose() runs, so their handlers have to be in place before
        // it. They hold the name and the choices by value and so do not depend on the caller's
        // arguments.
        onDialog("IMPORTDEPTHPICTURE", [this, name](HWND dialog) { chooseName(dialog, name); });
        onDialog("DEPTHPICTUREOPTIONS", [this, choices](HWND dialog) {
            optionsShown = true;
            // Read before a button is pressed, so this is the state in which the dialog opened;
            // fitChecked is read after the presses and shows what they led to.
            keepEnabled = IsWindowEnabled(GetDlgItem(dialog, kKeepSize)) != 0;
            fitText = controlText(dialog, kFitSize);
            pressNow(dialog, choices.size);
            pressNow(dialog, choices.near);
            SendDlgItemMessage(dialog, kLowSpin, SPIN_SETVALUE, static_cast<WPARAM>(choices.low), 0);
            SendDlgItemMessage(dialog, kHighSpin, SPIN_SETVALUE, static_cast<WPARAM>(choices.high), 0);
            fitChecked = IsDlgButtonChecked(dialog, kFitSize) != 0;
            driver.clickButton(dialog, choices.button);
        });
        choose(command::kImportDepthPicture);
    }

    // The matrix is held column by column (X[x].Y[y]). The rows are joined here one after another,
    // so the expected lists can be laid out like the text of the PGM.
    std::vector<int> depthRows()
    {
        std::vector<int> rows;
        for (const auto& row :
             rowsOf(program().RelivoData, 0, 0, program().RelivoData.uWidth, program().RelivoData.uHeight)) {
            rows.insert(rows.end(), row.begin(), row.end());
        }
        return rows;
    }

    // Nothing resets these between imports: optionsShown stays true once the dialog was seen, so a
    // check that it is false has to come before an import that gets that far. The other three hold
    // the values of the latest one.
    bool optionsShown = false;
    bool keepEnabled = false;
    bool fitChecked = false;
    std::string fitText;
};

TEST_F(DepthPictureImportTest, TheChoicesGiveExactHeightsAndTheDesignIsNamedAfterThePicture)
{
    // Raw PGM with one byte a pixel, each 0x40 = 64. At 3500 columns it is wider than the 3000 a
    // design may have, and shrinking a uniform picture must leave 64 in every cell.
    writeFile(folder() / "wide.pgm", "P5 3500 10 255\n" + std::string(3500 * 10, '\x40'));
    // Onto 0..100, 328 gives 328 x 100 / 65535 = 0.5005, rounded to 1, and 33025 gives 50.39,
    // rounded to 50. Their high bytes alone, 1 and 129 out of 255, would give 0.39 and 50.59.
    const std::vector<BYTE> ramp16 = pngBytes(4, 1, PNG_COLOR_TYPE_GRAY, 16, {328, 33025, 65535, 0});
    writeFile(folder() / "ramp16.png", std::string(ramp16.begin(), ramp16.end()));
    const std::vector<int> blocks{0,   10,  20,  30,  40,  50,  2,   12,  22,  32,  42,  52,
                                  100, 110, 120, 130, 140, 150, 104, 114, 124, 134, 144, 154};
    struct Case {
        const char* name;
        const char* picture;
        Choices choices;
        UINT width;
        UINT height;
        std::vector<int> rows; // empty: every cell 0x40
    };
    const Case cases[] = {
        {"kept, white near", "blocks.pgm", {}, 6, 4, blocks},
        // 200 - 190 x grey / 255, rounded: grey 104 gives 200 - 77 (77.49 rounded) = 123.
        {"black near onto 10..200",
         "blocks.pgm",
         {kKeepSize, kBlackNear, 10, 200},
         6,
         4,
         {200, 193, 185, 178, 170, 163, 199, 191, 184, 176, 169, 161,
          125, 118, 111, 103, 96,  88,  123, 115, 108, 100, 93,  85}},
        {"a fit never enlarges", "blocks.pgm", {kFitSize}, 6, 4, blocks},
        // Kept as 16 bits until the heights: an early cut to 8 bits would give 0 and 51.
        {"16-bit PNG onto 0..100", "ramp16.png", {kKeepSize, kWhiteNear, 0, 100}, 4, 1, {1, 50, 100, 0}},
        {"larger than a design: fitted", "wide.pgm", {kFitSize}, 3000, 9, {}},
    };
    // wide.pgm has to stay the last case: the checks after the loop read the fields its options
    // dialog left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drawState().bModified = 0;
        program().bNameOnlyOffered = false;
        const std::size_t boxes = driver.messageBoxes().size();
        importPicture(c.picture, c.choices);
        EXPECT_EQ(driver.messageBoxes().size(), boxes) << boxesShown();
        ASSERT_EQ(program().RelivoData.uWidth, c.width);
        ASSERT_EQ(program().RelivoData.uHeight, c.height);
        EXPECT_EQ(depthRows(), c.rows.empty() ? std::vector<int>(c.width * c.height, 0x40) : c.rows);
        const std::string design = pathOf(fs::path(c.picture).stem().string() + ".rdd");
        EXPECT_EQ(std::string(program().lpzFileName), design);
        EXPECT_EQ(screenCaption(), design);
        EXPECT_EQ(drawState().bModified, 1);
        EXPECT_EQ(drawState().nBMWidth, static_cast<int>(c.width)) << "the imported design is shown";
        EXPECT_TRUE(menuGrey(command::kUndo));
    }
    // 3500 x 10 shrinks by 3000 / 3500, so the 10 rows become 8.57, rounded to 9.
    EXPECT_EQ(fitText, "&Fit into 3000 x 3000 (3000 x 9)");
    EXPECT_FALSE(keepEnabled) << "a picture larger than a design can only be fitted";
    EXPECT_TRUE(fitChecked);
    EXPECT_FALSE(fs::exists(folder() / "wide.rdd")) << "nothing is written until the user saves";
}

TEST_F(DepthPictureImportTest, TheStripStaysAndTheUndoCopyHoldsEitherMatrix)
{
    const std::vector<BYTE> strip = cellsOf(program().RandomDots);
    importPicture("blocks.pgm");
    EXPECT_EQ(cellsOf(program().RandomDots), strip);
    EXPECT_EQ(program().UndoData.uWidth, std::max<UINT>(6, program().RandomDots.uWidth));
    EXPECT_EQ(program().UndoData.uHeight, std::max<UINT>(4, program().RandomDots.uHeight));
}

TEST_F(DepthPictureImportTest, BrokenPicturesCancelAndLowAboveHighChangeNothing)
{
    const std::vector<BYTE> png = pngBytes(8, 8, PNG_COLOR_TYPE_GRAY, 8, std::vector<unsigned>(64, 9));
    // A PNG ends with the 12 bytes of its IEND chunk, so dropping 20 also cuts into the chunk
    // before it.
    writeFile(folder() / "cut.png", std::string(png.begin(), png.end() - 20));
    // A marked cell makes the present design recognisable: an import that cleared or replaced the
    // matrix before failing would lose it. The flag goes to 0 so that no question comes first and
    // a stray change shows at the end.
    program().RelivoData.X[5].Y[7] = 123;
    drawState().bModified = 0;
    const std::vector<BYTE> before = cellsOf(program().RelivoData);
    const std::string name = program().lpzFileName;

    importPicture("cut.png");
    ASSERT_GE(driver.messageBoxes().size(), 1u);
    EXPECT_EQ(driver.messageBoxes().back().caption, "File Error");
    // rfind from position 0 matches at the start or not at all, so this tests how the text begins
    // and leaves open what follows.
    EXPECT_EQ(driver.messageBoxes().back().text.rfind(pathOf("cut.png") + ": not a readable PNG picture", 0),
              0u)
        << boxesShown();
    EXPECT_FALSE(optionsShown);

    importPicture("blocks.pgm", {kKeepSize, kWhiteNear, 0, 255, kCancel});
    EXPECT_TRUE(optionsShown);

    // OK with LOW above HIGH says why and keeps the dialog open; Cancel then ends it.
    onDialog("DEPTHPICTUREOPTIONS", [this](HWND dialog) {
        SendDlgItemMessage(dialog, kLowSpin, SPIN_SETVALUE, 200, 0);
        SendDlgItemMessage(dialog, kHighSpin, SPIN_SETVALUE, 100, 0);
        // If OK closed the dialog in spite of the wrong range, the Cancel press below would come
        // too late to end it.
        pressNow(dialog, kOk);
        pressNow(dialog, kCancel);
    });
    onDialog("IMPORTDEPTHPICTURE", [this](HWND dialog) { chooseName(dialog, "blocks.pgm"); });
    choose(command::kImportDepthPicture);
    EXPECT_EQ(driver.messageBoxes().back().text, "LOW (200) is above HIGH (100).\nLOW is the height of the "
                                                 "far end; choose Black near to turn the picture round.");

    // Cancel in the file dialog.
    onDialog("IMPORTDEPTHPICTURE", [this](HWND dialog) { driver.clickButton(dialog, file_dialog::kCancel); });
    choose(command::kImportDepthPicture);

    EXPECT_EQ(cellsOf(program().RelivoData), before);
    EXPECT_EQ(std::string(program().lpzFileName), name);
    EXPECT_EQ(drawState().bModified, 0);
}

// The unsaved-changes question comes first; after an import, the first Save asks for a name, so a
// file of the picture's name is not replaced unasked.
TEST_F(DepthPictureImportTest, UnsavedChangesAreAskedForAndAnExistingDesignIsNotReplacedUnasked)
{
    drawState().bModified = 1;
    driver.answerMessageBox(IDCANCEL);
    importPicture("blocks.pgm");
    // One box is there from the program's start, so two means that the question was asked once.
    ASSERT_EQ(driver.messageBoxes().size(), 2u) << boxesShown();
    EXPECT_EQ(driver.messageBoxes().back().caption, "Design Changed");
    EXPECT_EQ(dialogsShownOf({"IMPORTDEPTHPICTURE"}).size(), 0u);

    driver.answerMessageBox(IDNO);
    importPicture("blocks.pgm");
    EXPECT_EQ(std::string(program().lpzFileName), pathOf("blocks.rdd"));

    writeFile(folder() / "blocks.rdd", "precious");
    // No keeps the file on disk. The design is then still unsaved, so its flag has to stay 1 until
    // the later Yes lets the save through.
    driver.answerMessageBox(IDNO);
    onDialog("SAVEFILENAME", [this](HWND dialog) { chooseName(dialog, "blocks.rdd"); });
    choose(command::kSave);
    EXPECT_EQ(driver.messageBoxes().back().caption, "Save File") << boxesShown();
    EXPECT_EQ(readFile(folder() / "blocks.rdd"), "precious");
    EXPECT_EQ(drawState().bModified, 1);

    driver.answerMessageBox(IDYES);
    choose(command::kSave);
    EXPECT_NE(readFile(folder() / "blocks.rdd"), "precious");
    EXPECT_EQ(drawState().bModified, 0);
    // Once saved, Save writes without asking.
    const std::size_t dialogs = dialogsShownOf({"SAVEFILENAME"}).size();
    choose(command::kSave);
    EXPECT_EQ(dialogsShownOf({"SAVEFILENAME"}).size(), dialogs);
}

} // namespace
} // namespace app_test
