// Design files through the File menu: Open, Save, Save As (and its bitmap), round trips, every
// format error reported with the design left as it was, New, and the questions before unsaved
// changes are dropped.
#include "app/files/design_files.h"
#include "app/files/file_dialog.h"
#include "app/files/resize_dialog.h"
#include "app/common/command_ids.h"
#include "core/surface.h"
#include "engine/render/palette.h"
#include "engine/render/stereogram.h"
#include "files_support.h"

#include <cstring>

namespace app_test {
namespace {

namespace fs = std::filesystem;

// Every test starts the program anew, and that start already shows one message box. A count of 1
// therefore means that nothing was reported, and 2 that one question or error came up. open() and
// saveAs() set up the dialog's answer first and then choose the command, which runs the dialog
// before it returns.
class DesignFilesTest : public FilesFixture {
  protected:
    void SetUp() override { startProgram(); }

    // File > Open File... with this name typed.
    void open(const std::string& name)
    {
        onDialog("OPENFILENAME", [this, name](HWND dialog) { chooseName(dialog, name); });
        choose(command::kOpenFile);
    }
    // File > Save As... with this name typed (and "Save as Bitmap" pressed first when asked).
    void saveAs(const std::string& name, bool asBitmap = false)
    {
        onDialog("SAVEFILENAME", [this, name, asBitmap](HWND dialog) {
            // The button comes before the name because it changes what a name without extension
            // becomes: "stereo" typed after it is written as stereo.bmp, while "first" in the
            // plain dialog is written as first.rdd.
            if (asBitmap) {
                driver.clickButton(dialog, file_dialog::kSaveAsBitmap);
            }
            chooseName(dialog, name);
        });
        choose(command::kSaveAs);
    }

    std::size_t boxCount() const { return driver.messageBoxes().size(); }
    const platform::MessageBoxRequest& lastBox() const { return driver.messageBoxes().back(); }
};

TEST_F(DesignFilesTest, OpenReadsTheDesignShowsItAndNamesTheScreen)
{
    // A 20 x 10 depth matrix and an 8 x 12 strip: the strip is narrower but taller, so the undo
    // matrix has to take its width from one and its height from the other, 20 x 12 = 240 cells.
    const SideDesign design(20, 10, 8, 12, 5, 3);
    writeFile(folder() / "ramp.rdd", design.bytes());
    drawState().bModified = 0;
    open("ramp.rdd");

    EXPECT_EQ(boxCount(), 1u) << boxesShown();
    EXPECT_EQ(cellsOf(program().RelivoData), cellsOf(design.depth));
    EXPECT_EQ(cellsOf(program().RandomDots), cellsOf(design.strip));
    EXPECT_EQ(drawState().nNumColors, 5);
    EXPECT_EQ(drawState().nNumStrips, 3);
    EXPECT_EQ(std::string(program().lpzFileName), pathOf("ramp.rdd"));
    EXPECT_EQ(screenCaption(), pathOf("ramp.rdd"));
    EXPECT_EQ(drawState().bModified, 0);
    EXPECT_EQ(drawState().nBMWidth, 20) << "the opened design is shown";
    EXPECT_EQ(drawState().nBMHeight, 10);
    EXPECT_EQ(cellsOf(program().UndoData).size(), 20u * 12u) << "undo holds either matrix";
    EXPECT_TRUE(menuGrey(command::kUndo));
}

TEST_F(DesignFilesTest, SaveAsAndSaveWriteEveryByteTheReaderTakes)
{
    const SideDesign design(33, 17, 9, 20, 16, 7);
    writeFile(folder() / "start.rdd", design.bytes());
    open("start.rdd");
    saveAs("copy.rdd");
    EXPECT_EQ(boxCount(), 1u) << boxesShown();
    EXPECT_EQ(readFile(folder() / "copy.rdd"), design.bytes()) << "a round trip keeps every byte";
    EXPECT_EQ(std::string(program().lpzFileName), pathOf("copy.rdd"));
    EXPECT_EQ(screenCaption(), pathOf("copy.rdd"));

    program().RelivoData.X[3].Y[4] = 200;
    drawState().bModified = 1;
    choose(command::kSave);
    EXPECT_EQ(drawState().bModified, 0);
    const std::string saved = readFile(folder() / "copy.rdd");
    EXPECT_EQ(saved, DesignFileBytes(drawState()));
    // The header takes 91 bytes and each column 17, one per row, so cell (3, 4) lies at 91 + 3 x
    // 17 + 4 = 146. The cast matters where char is signed: 200 would read as -56.
    EXPECT_EQ(static_cast<BYTE>(saved[91 + 3 * 17 + 4]), 200)
        << "depth bytes column by column after the header";
    EXPECT_EQ(readFile(folder() / "start.rdd"), design.bytes()) << "the file opened first is untouched";

    // The saved file reads back into the same design.
    const std::vector<BYTE> depth = cellsOf(program().RelivoData);
    // Clearing the matrix first proves that the cells come from the file. bModified is still 0
    // after the save, so Open asks nothing.
    program().RelivoData.fill(0);
    open("copy.rdd");
    EXPECT_EQ(cellsOf(program().RelivoData), depth);
}

TEST_F(DesignFilesTest, SaveOnADefaultNameIsSaveAsAndAddsTheExtension)
{
    ASSERT_STREQ(program().lpzFileName, "noname.rdd");
    onDialog("SAVEFILENAME", [this](HWND dialog) { chooseName(dialog, "first"); });
    choose(command::kSave);
    EXPECT_EQ(dialogsShownOf({"SAVEFILENAME"}).size(), 1u);
    EXPECT_TRUE(fs::exists(folder() / "first.rdd"));
    EXPECT_EQ(std::string(program().lpzFileName), pathOf("first.rdd"));

    // Once named, Save writes without asking.
    choose(command::kSave);
    EXPECT_EQ(dialogsShownOf({"SAVEFILENAME"}).size(), 1u);
}

TEST_F(DesignFilesTest, SaveAsAsksBeforeReplacingAFile)
{
    writeFile(folder() / "keep.rdd", "precious");
    driver.answerMessageBox(IDNO);
    saveAs("keep.rdd");
    ASSERT_EQ(boxCount(), 2u) << boxesShown();
    EXPECT_EQ(lastBox().caption, "Save File");
    EXPECT_EQ(lastBox().text, pathOf("keep.rdd") + " already exists.\nDo you want to replace it?");
    EXPECT_EQ(lastBox().style, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(readFile(folder() / "keep.rdd"), "precious");
    EXPECT_STREQ(program().lpzFileName, "noname.rdd");

    driver.answerMessageBox(IDYES);
    saveAs("keep.rdd");
    EXPECT_EQ(readFile(folder() / "keep.rdd"), DesignFileBytes(drawState()));
    EXPECT_EQ(std::string(program().lpzFileName), pathOf("keep.rdd"));
}

TEST_F(DesignFilesTest, ASaveThatFailsIsReportedAndLosesNothing)
{
    drawState().bModified = 1;
    // The folder "missing" does not exist, so there is no file to replace and none can be created:
    // no replace question comes first, and the second box is the error itself.
    saveAs(pathOf("missing/x.rdd"));
    ASSERT_EQ(boxCount(), 2u) << boxesShown();
    EXPECT_EQ(lastBox().caption, "File Error");
    EXPECT_EQ(lastBox().text, "Can't open write file: " + pathOf("missing/x.rdd"));
    EXPECT_STREQ(program().lpzFileName, "noname.rdd");
    EXPECT_EQ(drawState().bModified, 1);
    EXPECT_TRUE(programRunning()) << "a failed save is not fatal";

    // A folder typed as the name is entered rather than written over: the dialog stays open in it.
    fs::create_directory(folder() / "folder.rdd");
    std::string shownAfter;
    // shownAfter can be captured by reference because the dialog opens and closes inside choose(),
    // while the variable is still alive. It is filled between the two presses, since Cancel closes
    // the dialog.
    onDialog("SAVEFILENAME", [this, &shownAfter](HWND dialog) {
        typeNow(dialog, file_dialog::kNameEdit, "folder.rdd");
        pressNow(dialog, file_dialog::kConfirm);
        shownAfter = controlText(dialog, file_dialog::kCurrentDirectory);
        driver.clickButton(dialog, file_dialog::kCancel);
    });
    choose(command::kSaveAs);
    EXPECT_EQ(shownAfter, pathOf("folder.rdd"));
    EXPECT_EQ(boxCount(), 2u) << boxesShown();
    EXPECT_TRUE(fs::is_directory(folder() / "folder.rdd"));
    // The one entry is folder.rdd itself, so the failed save left nothing beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 1)
        << "no partial file is left behind";
}

TEST_F(DesignFilesTest, SaveAsBitmapWritesTheStereogramAsTheViewShowsIt)
{
    for (UINT x = 100; x < 300; ++x) {
        for (UINT y = 100; y < 250; ++y) {
            program().RelivoData.X[x].Y[y] = 120;
        }
    }
    drawState().bModified = 1;
    saveAs("stereo", true);
    const std::string file = readFile(folder() / "stereo.bmp");
    ASSERT_EQ(boxCount(), 1u) << boxesShown();
    EXPECT_STREQ(program().lpzFileName, "noname.rdd") << "the design keeps its own name";
    EXPECT_EQ(drawState().bModified, 1) << "a bitmap is not the design";

    // BMP numbers are stored low byte first. Each char becomes a BYTE before it is combined; where
    // char is signed, a byte of 0x80 or more would otherwise fill the upper bits with ones.
    const auto u16 = [&](std::size_t at) {
        return static_cast<BYTE>(file[at]) | static_cast<BYTE>(file[at + 1]) << 8;
    };
    const auto u32 = [&](std::size_t at) { return static_cast<std::uint32_t>(u16(at) | u16(at + 2) << 16); };
    // 14 bytes of file header, 40 of info header and 16 palette entries of 4 bytes make 118, which
    // is where the pixels start.
    ASSERT_GE(file.size(), 118u);
    EXPECT_EQ(file.substr(0, 2), "BM");
    EXPECT_EQ(u32(2), file.size());
    EXPECT_EQ(u32(10), 118u);
    EXPECT_EQ(u32(14), 40u);
    EXPECT_EQ(u32(18), 560u);
    // A positive height in a BMP means that the rows are stored from the bottom up, which pixel()
    // below relies on.
    EXPECT_EQ(u32(22), 400u);
    EXPECT_EQ(u16(28), 4);
    EXPECT_EQ(u32(46), 16u);
    for (int i = 0; i < 16; ++i) {
        // A palette entry is blue, green, red and a spare byte, and gcColorArray holds its three
        // bytes in the same order; the fourth is not compared.
        EXPECT_EQ(file.substr(54 + 4 * i, 3),
                  std::string(reinterpret_cast<const char*>(gcColorArray + 3 * i), 3));
    }
    // 560 pixels at 4 bits are 280 bytes, already a multiple of four, so the rows have no padding
    // and the file is 118 + 280 x 400 = 112118 bytes long.
    const std::size_t rowBytes = dibRowBytes(560, 4);
    ASSERT_EQ(file.size(), 118u + rowBytes * 400);

    // Pixel for pixel what the stereogram view shows.
    choose(command::kAsThreeDimensions);
    const platform::Surface shown = driver.snapshot(program().ghScreen);
    // Two pixels share a byte, the left one in the high half, and the bottom row comes first.
    // Pixel (5, 0) is thus in the last stored row, at 118 + 280 x 399 + 2 = 111840, in the low
    // half since 5 is odd.
    const auto pixel = [&](int x, int y) {
        const BYTE pair = static_cast<BYTE>(file[118 + rowBytes * static_cast<std::size_t>(399 - y) + x / 2]);
        const int index = x % 2 ? pair & 0x0F : pair >> 4;
        return static_cast<std::uint32_t>(gcColorArray[3 * index + 2] << 16 |
                                          gcColorArray[3 * index + 1] << 8 | gcColorArray[3 * index]);
    };
    RECT client;
    GetClientRect(program().ghScreen, &client);
    // The window may be smaller than the 560 x 400 picture, so the comparison stops at its client
    // area. The odd step of 5 makes x alternate between even and odd, which tests both halves of a
    // byte.
    for (int y = 0; y < std::min<int>(client.bottom, 400); y += 7) {
        for (int x = 0; x < std::min<int>(client.right, 560); x += 5) {
            ASSERT_EQ(shown.at(x, y), pixel(x, y)) << x << "," << y;
        }
    }
}

// Each format error through Open: reported once as a "File Error", the design as it was.
TEST_F(DesignFilesTest, EveryFormatErrorIsReportedAndChangesNothing)
{
    const SideDesign good(12, 6, 4, 6, 3, 2);
    const std::string bytes = good.bytes();
    const std::size_t stripCountAt = 91 + 12 * 6;
    const std::size_t stripLineAt = stripCountAt + 30;
    // The text is written over what stands there and must end inside the file; the length then
    // stays the same and the offsets above remain right for each variant.
    const auto replaced = [&](std::size_t at, const std::string& text) {
        std::string changed = bytes;
        changed.replace(at, text.size(), text);
        return changed;
    };
    struct Case {
        const char* name;
        std::string content;
        std::string message; // after the file name, or the whole text when it starts with "File"
    };
    // The cases go through the file from front to back. A cut or overwritten file is intact up to
    // the part it spoils, so the reader has to pass the earlier checks to reach the number
    // expected. short-depth.rdd keeps 30 of the 72 depth bytes; short-strip.rdd lacks just the
    // last byte of the strip.
    const Case cases[] = {
        {"short-header.rdd", bytes.substr(0, 40), " has an invalid format (1)"},
        {"other-signature.rdd", replaced(5, "Relivographic Depth Workshop Dada"),
         " has an invalid format (2)"},
        {"object.rdd", ObjectFileBytes(good.depth, 0), " has an invalid format (2)"},
        {"short-size.rdd", bytes.substr(0, 70), " has an invalid format (3)"},
        {"no-size.rdd", replaced(54, "Width = x"), " has an invalid format (4)"},
        {"short-depth.rdd", bytes.substr(0, 91 + 30), "File read failed (1)"},
        {"short-count.rdd", bytes.substr(0, stripCountAt + 10), " has an invalid format (5)"},
        {"no-count.rdd", replaced(stripCountAt, " Number of Stripes"), " has an invalid format (6)"},
        {"short-strip-line.rdd", bytes.substr(0, stripLineAt + 20), " has an invalid format (7)"},
        {"no-colours.rdd", replaced(stripLineAt, " Strip Width = 4   Height = 6   Colours"),
         " has an invalid format (8)"},
        {"short-strip.rdd", bytes.substr(0, bytes.size() - 1), "File read failed (1)"},
    };
    program().RelivoData.X[7].Y[9] = 77;
    const std::vector<BYTE> depthBefore = cellsOf(program().RelivoData);
    const std::vector<BYTE> stripBefore = cellsOf(program().RandomDots);
    const std::int16_t coloursBefore = drawState().nNumColors;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(folder() / c.name, c.content);
        const std::size_t before = boxCount();
        open(c.name);
        ASSERT_EQ(boxCount(), before + 1) << boxesShown();
        // The two read failures carry no file name, so a message that starts with "File" is
        // compared as it stands, while " has an invalid format (5)" gets the path put in front.
        const std::string expected = c.message.rfind("File", 0) == 0 ? c.message : pathOf(c.name) + c.message;
        EXPECT_EQ(lastBox().text, expected);
        EXPECT_EQ(lastBox().caption, "File Error");
        EXPECT_EQ(lastBox().style, static_cast<UINT>(MB_OK | MB_ICONSTOP));
        EXPECT_EQ(cellsOf(program().RelivoData), depthBefore);
        EXPECT_EQ(cellsOf(program().RandomDots), stripBefore);
        EXPECT_EQ(drawState().nNumColors, coloursBefore);
        EXPECT_STREQ(program().lpzFileName, "noname.rdd")
            << "a file that failed to load never becomes the design's";
        EXPECT_TRUE(programRunning());
    }

    // A file that cannot be opened at all, and an empty name (the directory itself).
    open("absent.rdd");
    EXPECT_EQ(lastBox().text, "Can't open read file: " + pathOf("absent.rdd"));
    open("");
    EXPECT_EQ(lastBox().text, "Can't open read file: " + folder().string() + "/");
    EXPECT_EQ(cellsOf(program().RelivoData), depthBefore);

    // An object whose kind is neither depth nor strip, read as an object.
    std::string object = ObjectFileBytes(good.depth, 1);
    // Nine characters replace nine, so the object keeps its length and is wrong in its kind alone.
    object.replace(56 + 32, 9, "(STRIP)XY");
    writeFile(folder() / "odd.rdo", object);
    onDialog("OPENOBJECTFILE", [this](HWND dialog) { chooseName(dialog, "odd.rdo"); });
    char objectName[kFileNameLength] = "";
    // LoadFile is called directly with 1 as its last argument, which brings up the object dialog
    // instead of the design one. It returns 0 on failure and must leave the caller's name buffer
    // empty.
    EXPECT_EQ(LoadFile(mainWindow(), drawState(), objectName, program().ghInstance, 1), 0);
    EXPECT_EQ(lastBox().text, pathOf("odd.rdo") + " has an invalid format (4a)");
    EXPECT_STREQ(objectName, "");
}

TEST_F(DesignFilesTest, SaveAsOverAWriteProtectedFileKeepsItAndSaysSo)
{
    writeFile(folder() / "locked.rdd", "locked");
    fs::permissions(folder() / "locked.rdd", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = program().lpzFileName;
    driver.answerMessageBox(IDYES); // "already exists. Do you want to replace it?"
    saveAs("locked.rdd");
    EXPECT_EQ(lastBox().text, "Can't open write file: " + pathOf("locked.rdd")) << boxesShown();
    EXPECT_EQ(lastBox().caption, "File Error");
    EXPECT_EQ(readFile(folder() / "locked.rdd"), "locked");
    EXPECT_EQ(std::string(program().lpzFileName), before);

    // Save as Bitmap through a link replaces the picture the link points to.
    writeFile(folder() / "picture.bmp", "old picture");
    // The target is a relative name and is looked up in the link's own folder. A save that put a
    // new file in place of the typed name would turn the link into a plain file, which is what the
    // is_symlink check catches.
    fs::create_symlink("picture.bmp", folder() / "link.bmp");
    driver.answerMessageBox(IDYES);
    saveAs("link.bmp", true);
    EXPECT_TRUE(fs::is_symlink(folder() / "link.bmp"));
    EXPECT_EQ(readFile(folder() / "picture.bmp").substr(0, 2), "BM") << boxesShown();
}

TEST_F(DesignFilesTest, NewCancelledChangesNothingAndConfirmedClearsTheSameSize)
{
    program().RelivoData.X[10].Y[10] = 99;
    std::strcpy(program().lpzFileName, pathOf("kept.rdd").c_str());
    drawState().bModified = 0;
    onDialog("GETDIMENSIONS", [this](HWND dialog) { driver.clickButton(dialog, dimension_dialog::kCancel); });
    choose(command::kNewFile);
    EXPECT_EQ(program().RelivoData.X[10].Y[10], 99);
    EXPECT_EQ(std::string(program().lpzFileName), pathOf("kept.rdd"));

    // OK without typing a size accepts what the dialog proposes, the 560 x 400 of the present
    // design.
    onDialog("GETDIMENSIONS", [this](HWND dialog) { driver.clickButton(dialog, dimension_dialog::kOk); });
    choose(command::kNewFile);
    EXPECT_EQ(program().RelivoData.uWidth, 560u);
    EXPECT_EQ(program().RelivoData.uHeight, 400u);
    const std::vector<BYTE> cells = cellsOf(program().RelivoData);
    EXPECT_EQ(std::count(cells.begin(), cells.end(), 0), static_cast<std::ptrdiff_t>(cells.size()));
    EXPECT_STREQ(program().lpzFileName, "noname.dat");
    EXPECT_EQ(screenCaption(), "noname.dat");
    EXPECT_EQ(drawState().bModified, 0);
    EXPECT_TRUE(menuGrey(command::kUndo));
    EXPECT_EQ(boxCount(), 1u) << boxesShown();
}

// The question before a changed design is dropped: its text, and what each answer does.
TEST_F(DesignFilesTest, NewAndOpenAskAboutUnsavedChangesFirst)
{
    std::strcpy(program().lpzFileName, pathOf("work.rdd").c_str());
    drawState().bModified = 1;
    driver.answerMessageBox(IDCANCEL);
    choose(command::kNewFile);
    ASSERT_EQ(boxCount(), 2u) << boxesShown();
    EXPECT_EQ(lastBox().text, "\nThe design " + pathOf("work.rdd") + " has changed.\nSave the changes?");
    EXPECT_EQ(lastBox().caption, "Design Changed");
    EXPECT_EQ(lastBox().style, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONQUESTION));
    EXPECT_TRUE(dialogsShownOf({"GETDIMENSIONS"}).empty()) << "Cancel stops the command";

    driver.answerMessageBox(IDNO);
    onDialog("GETDIMENSIONS", [this](HWND dialog) { driver.clickButton(dialog, dimension_dialog::kCancel); });
    choose(command::kNewFile);
    EXPECT_EQ(dialogsShownOf({"GETDIMENSIONS"}).size(), 1u) << "No goes on";
    EXPECT_FALSE(fs::exists(folder() / "work.rdd"));

    // The No above and the cancelled New left bModified at 1, so Open asks the same question
    // again.
    driver.answerMessageBox(IDYES);
    onDialog("OPENFILENAME", [this](HWND dialog) { driver.clickButton(dialog, file_dialog::kCancel); });
    choose(command::kOpenFile);
    EXPECT_EQ(readFile(folder() / "work.rdd"), DesignFileBytes(drawState())) << "Yes saves first";
    EXPECT_EQ(drawState().bModified, 0);
    EXPECT_EQ(driver.dialogsShown().back(), "OPENFILENAME");

    // Saving a design that was never named asks for the name; cancelling that stops the Open.
    std::strcpy(program().lpzFileName, "noname.dat");
    drawState().bModified = 1;
    driver.answerMessageBox(IDYES);
    onDialog("SAVEFILENAME", [this](HWND dialog) { driver.clickButton(dialog, file_dialog::kCancel); });
    choose(command::kOpenFile);
    EXPECT_EQ(driver.dialogsShown().back(), "SAVEFILENAME");
    // This one is the Open dialog from before. Cancelling the save leaves the changes unsaved, so
    // Open must stop before its own dialog rather than drop them.
    EXPECT_EQ(dialogsShownOf({"OPENFILENAME"}).size(), 1u);
    EXPECT_EQ(drawState().bModified, 1);
}

TEST_F(DesignFilesTest, ExitAndClosingAskAboutUnsavedChangesFirst)
{
    drawState().bModified = 1;
    driver.answerMessageBox(IDCANCEL);
    choose(command::kExit);
    EXPECT_EQ(boxCount(), 2u) << "Cancel: not even the exit question";
    EXPECT_TRUE(programRunning());

    driver.answerMessageBox(IDCANCEL);
    platform::nativeCloseRequested(mainWindow());
    driver.runUntilIdle();
    EXPECT_EQ(lastBox().caption, "Design Changed");
    EXPECT_TRUE(programRunning()) << "closing from the system menu stays for the changes too";

    // Two answers are queued in the order the questions come: No to saving the changes, then No to
    // leaving the program.
    driver.answerMessageBox(IDNO);
    driver.answerMessageBox(IDNO);
    choose(command::kExit);
    EXPECT_EQ(lastBox().text, "\nExit the RDW program?") << "No goes on to the exit question";
    EXPECT_TRUE(programRunning());

    // One No, to the changes, is all this close is given, where Exit above was given two.
    driver.answerMessageBox(IDNO);
    platform::nativeCloseRequested(mainWindow());
    driver.runUntil([this] { return !programRunning(); }, "the main window to close");
    EXPECT_TRUE(quitPosted());
}

} // namespace
} // namespace app_test
