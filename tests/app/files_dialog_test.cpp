// The file selection dialog as the user works it: the lists it shows, patterns, directories, the
// root, names typed (empty, too long, a full path), double click, "Save as Bitmap" and cancelling.
#include "app/files/file_dialog.h"
#include "app/common/command_ids.h"
#include "files_support.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace app_test {
namespace {

namespace fs = std::filesystem;
using namespace file_dialog;

// Fixture for driving the dialog straight through GetFileName, without a menu command. Its folder
// holds two .rdd files in different case, two files of other types and one subfolder, so filters,
// sort order and directory changes each have something to show.
class FileDialogTest : public FilesFixture {
  protected:
    void SetUp() override
    {
        // Starting the program shows one message box. It stays in the driver's list, so a test
        // that expects no refusal counts 1 box, and a refusal is found at index 1.
        startProgram();
        // "a.rdd" and "B.RDD" differ in case on purpose: both must pass "*.RDD", and 'B' (66)
        // sorts before 'a' (97).
        for (const char* file : {"a.rdd", "B.RDD", "notes.txt", "pic.bmp"}) {
            writeFile(folder() / file, "x");
        }
        fs::create_directory(folder() / "sub");
        writeFile(folder() / "sub" / "inner.rdd", "x");
    }

    // Runs the dialog of that template directly; the chosen name comes back in `name`.
    int run(LPCSTR dialogName, FILETYPE type, std::function<void(HWND)> user, BOOL* saveBitmap = nullptr)
    {
        // The callback has to be registered first, because GetFileName does not return until the
        // dialog has ended. For the same reason each callback must finish with something that
        // closes the dialog.
        onDialog(dialogName, std::move(user));
        BOOL chosenBitmap = 0;
        // Gives 1 when a name was confirmed and 0 when the dialog was cancelled. `name` goes in as
        // the name offered and is overwritten only by a confirmation.
        const int result =
            GetFileName(mainWindow(), name, program().ghInstance, dialogName, type, chosenBitmap);
        if (saveBitmap) {
            *saveBitmap = chosenBitmap;
        }
        return result;
    }

    // Keeps its value between calls of run() within one test, so a second run is offered the first
    // one's result. Each test gets a fresh fixture and starts from this text again.
    char name[kFileNameLength] = "offered.rdd";
};

// Controls exist only while the dialog is open, so the callback copies their contents into locals
// and the expectations follow once run() has returned. Most tests here work this way.
TEST_F(FileDialogTest, OpensOnTheFilterWithTheDirectorysFilesAndDirectories)
{
    std::vector<std::string> files;
    std::vector<std::string> directories;
    std::string edit;
    std::string shown;
    const int result = run("OPENFILENAME", FT_DATA, [&](HWND dialog) {
        files = listEntries(dialog, kFileList);
        directories = listEntries(dialog, kDirectoryList);
        edit = controlText(dialog, kNameEdit);
        shown = controlText(dialog, kCurrentDirectory);
        driver.clickButton(dialog, kCancel);
    });
    EXPECT_EQ(result, 0);
    EXPECT_STREQ(name, "offered.rdd") << "a cancelled dialog hands nothing back";
    EXPECT_EQ(edit, "*.RDD") << "the filter, not the name offered";
    // "*.RDD" matches "a.rdd" as well, so case is ignored in matching but not in sorting.
    // "notes.txt" and "pic.bmp" are left out.
    EXPECT_EQ(files, (std::vector<std::string>{"B.RDD", "a.rdd"}));
    // The parent comes first, then the subfolders, and last the entry that leads to the root.
    EXPECT_EQ(directories, (std::vector<std::string>{"[..]", "[sub]", "[-/-]"}));
    EXPECT_EQ(shown, folder().string());
}

// Checks each template twice: its static layout as registered, then the controls of the running
// dialog, since the filter is put into the name field only at run time.
TEST_F(FileDialogTest, EachTemplateHasItsCaptionLabelConfirmButtonAndFilter)
{
    struct Case {
        LPCSTR dialog;
        FILETYPE type;
        const char* caption;
        const char* label;
        const char* confirm;
        const char* filter;
        // True for the one template with the extra check box, which also needs a taller window and
        // one more text.
        bool saveAsBitmap;
    };
    const Case cases[] = {
        {"OPENFILENAME", FT_DATA, "Open File Selection Window", "Open File Name:", "&Open", "*.RDD", false},
        {"SAVEFILENAME", FT_DATA, "Save File Selection Window", "Save File Name:", "&Save", "*.RDD", true},
        {"OPENOBJECTFILE", FT_OBJECT, "Load Object Selection Window", "Object File Name:", "&Load", "*.RDO",
         false},
        {"SAVEOBJECTFILE", FT_OBJECT, "Save Object Selection Window", "Object File Name:", "&Save", "*.RDO",
         false},
        {"OPENANIMATE", FT_ANIMATION, "Open Animation Selection Window", "Open Animation File Name:", "&Open",
         "*.RDA", false},
        {"SAVEANIMATE", FT_ANIMATION, "Save Animation Selection Window", "Animation File Name:", "&Save",
         "*.RDA", false},
        {"OPENBITMAP", FT_BITMAP, "Add Frame Selection Window", "Bitmap File Name:", "&Add", "*.BMP", false},
        {"IMPORTBITMAP", FT_PICTURE, "Import Bitmap Selection Window", "Bitmap File Name:", "&Import",
         "*.BMP;*.PNG;*.JPG;*.JPEG", false},
    };
    for (const Case& c : cases) {
        // Every case runs through the same lines, so the template's name is added to failure
        // messages to tell the cases apart.
        SCOPED_TRACE(c.dialog);
        const platform::DialogTemplate* layout = platform::findDialogTemplate(program().ghInstance, c.dialog);
        // A missing template ends the whole test here, because the pointer is dereferenced next.
        ASSERT_NE(layout, nullptr);
        EXPECT_STREQ(layout->caption, c.caption);
        EXPECT_EQ(layout->cx, 204);
        // The check box row adds 15 units: 102 + 15 = 117.
        EXPECT_EQ(layout->cy, c.saveAsBitmap ? 117 : 102);
        std::vector<std::string> texts;
        for (const platform::DialogItemTemplate& item : layout->items) {
            texts.emplace_back(item.text);
        }
        // Two texts vary with the case and the other four are common to all templates. Only
        // presence is checked, not position or order.
        for (const char* text : {c.label, c.confirm, "&Cancel", "Path:", "Files:", "Directories:"}) {
            EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
        }
        // The bitmap choice names the two kinds of picture it writes.
        EXPECT_EQ(std::find(texts.begin(), texts.end(), "(.bmp or .png)") != texts.end(), c.saveAsBitmap);
        std::string edit;
        std::string confirmText;
        bool hasSaveAsBitmap = false;
        run(c.dialog, c.type, [&](HWND dialog) {
            edit = controlText(dialog, kNameEdit);
            confirmText = controlText(dialog, kConfirm);
            // GetDlgItem gives a null handle for an id the dialog does not have, so this tells
            // whether the control exists at all.
            hasSaveAsBitmap = GetDlgItem(dialog, kSaveAsBitmap) != HWND{};
            driver.clickButton(dialog, kCancel);
        });
        EXPECT_EQ(edit, c.filter);
        EXPECT_EQ(confirmText, c.confirm);
        EXPECT_EQ(hasSaveAsBitmap, c.saveAsBitmap);
    }
}

// Confirming a pattern must not end the dialog. typeNow and pressNow send their messages directly,
// so the list is already refilled when the next line reads it.
TEST_F(FileDialogTest, PatternRefillsTheFileListAndKeepsTheDialogOpen)
{
    std::vector<std::string> every;
    std::vector<std::string> texts;
    std::vector<std::string> afterRefusal;
    run("OPENFILENAME", FT_DATA, [&](HWND dialog) {
        typeNow(dialog, kNameEdit, "*");
        pressNow(dialog, kConfirm);
        // "*" lists all four files but not "sub", as folders belong to the other list.
        every = listEntries(dialog, kFileList);
        typeNow(dialog, kNameEdit, "*.TXT");
        pressNow(dialog, kConfirm);
        texts = listEntries(dialog, kFileList);
        // Ten characters do not fit the pattern buffer: refused, the list stays as it was.
        typeNow(dialog, kNameEdit, "*.abcdefgh");
        // The refusal opens a message box inside this call. The default answer set by the fixture
        // closes it, otherwise the call would never return.
        pressNow(dialog, kConfirm);
        afterRefusal = listEntries(dialog, kFileList);
        driver.clickButton(dialog, kCancel);
    });
    EXPECT_EQ(every, (std::vector<std::string>{"B.RDD", "a.rdd", "notes.txt", "pic.bmp"}));
    EXPECT_EQ(texts, (std::vector<std::string>{"notes.txt"}));
    EXPECT_EQ(afterRefusal, texts);
    // Has to be an ASSERT, because the following lines index the second box.
    ASSERT_EQ(driver.messageBoxes().size(), 2u) << boxesShown(); // the start box, the refusal
    EXPECT_EQ(driver.messageBoxes()[1].caption, "File Selection");
    EXPECT_NE(driver.messageBoxes()[1].text.find("at most 9 characters"), std::string::npos);
}

// The picture filters list every picture Import Bitmap and Import Depth Picture read, and confirming
// one as shown lists them again although it is longer than a typed pattern may be.
TEST_F(FileDialogTest, ThePictureFilterListsBmpPngAndJpegFiles)
{
    // Adds an upper case extension, both spellings of JPEG, and a GIF that must stay out of the
    // list.
    for (const char* file : {"c.PNG", "d.jpg", "e.jpeg", "f.gif"}) {
        writeFile(folder() / file, "x");
    }
    std::vector<std::string> listed;
    std::vector<std::string> relisted;
    run("IMPORTBITMAP", FT_PICTURE, [&](HWND dialog) {
        listed = listEntries(dialog, kFileList);
        // Emptied by hand, so that the names read after the confirmation can only come from a new
        // fill and not from the first one.
        SendDlgItemMessage(dialog, kFileList, LB_RESETCONTENT, 0, 0);
        // The name field still holds the filter "*.BMP;*.PNG;*.JPG;*.JPEG", 24 characters against
        // the limit of 9 for a typed pattern.
        pressNow(dialog, kConfirm);
        relisted = listEntries(dialog, kFileList);
        driver.clickButton(dialog, kCancel);
    });
    EXPECT_EQ(listed, (std::vector<std::string>{"c.PNG", "d.jpg", "e.jpeg", "pic.bmp"}));
    EXPECT_EQ(relisted, listed);
    // Just the start box: confirming the long filter brought no refusal.
    EXPECT_EQ(driver.messageBoxes().size(), 1u) << boxesShown();

    // The depth picture filter, longer still, is shown whole and lists PGM and PPM pictures too.
    writeFile(folder() / "g.pgm", "x");
    std::string depthFilter;
    std::vector<std::string> depthListed;
    run("IMPORTDEPTHPICTURE", FT_DEPTH_PICTURE, [&](HWND dialog) {
        depthFilter = controlText(dialog, kNameEdit);
        depthListed = listEntries(dialog, kFileList);
        driver.clickButton(dialog, kCancel);
    });
    // All 36 characters must come back, which shows that the filter is not cut to the size of a
    // typed pattern.
    EXPECT_EQ(depthFilter, "*.PNG;*.JPG;*.JPEG;*.PGM;*.PPM;*.BMP");
    EXPECT_EQ(depthListed, (std::vector<std::string>{"c.PNG", "d.jpg", "e.jpeg", "g.pgm", "pic.bmp"}));
}

// Three kinds of input in turn: a plain name, a path starting with a slash, and nothing. None of
// these files is created, since the dialog hands back a name without needing the file to exist.
TEST_F(FileDialogTest, NamesAreJoinedToTheDirectoryShownUnlessTypedAsAFullPath)
{
    EXPECT_EQ(run("OPENFILENAME", FT_DATA, [&](HWND dialog) { chooseName(dialog, "mine.rdd"); }), 1);
    EXPECT_EQ(std::string(name), pathOf("mine.rdd"));

    EXPECT_EQ(run("OPENFILENAME", FT_DATA, [&](HWND dialog) { chooseName(dialog, "/var/tmp/other.rdd"); }),
              1);
    // The directory shown is not put in front of a name that already starts at the root.
    EXPECT_STREQ(name, "/var/tmp/other.rdd");

    // An empty name gives the directory itself, ending in one slash.
    EXPECT_EQ(run("OPENFILENAME", FT_DATA, [&](HWND dialog) { chooseName(dialog, ""); }), 1);
    EXPECT_EQ(std::string(name), folder().string() + "/");
}

// Tests the length limit from both sides. What counts is the joined path, directory and slash
// included, not the typed name alone.
TEST_F(FileDialogTest, NamesLongerThanTheBufferAreRefusedAndTheDialogStays)
{
    // With a folder path of L characters the joined path has L + 1 + (250 - L) = 251, well above
    // the 199 that fit, however long the temporary folder's path is.
    const std::string longName(250 - folder().string().size(), 'n');
    std::string afterRefusal;
    const int result = run("OPENFILENAME", FT_DATA, [&](HWND dialog) {
        typeNow(dialog, kNameEdit, longName);
        pressNow(dialog, kConfirm);
        afterRefusal = controlText(dialog, kNameEdit);
        // A shorter name in the same dialog shows that it still works after the refusal.
        chooseName(dialog, "short.rdd");
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(std::string(name), pathOf("short.rdd"));
    ASSERT_EQ(driver.messageBoxes().size(), 2u) << boxesShown();
    EXPECT_NE(driver.messageBoxes()[1].text.find("too long"), std::string::npos);
    EXPECT_EQ(afterRefusal.size(), 250u - folder().string().size()) << "the typed name stays to be corrected";

    // Exactly 199 characters still fit.
    const std::string fits(199 - folder().string().size() - 1, 'f');
    EXPECT_EQ(run("OPENFILENAME", FT_DATA, [&](HWND dialog) { chooseName(dialog, fits); }), 1);
    // L for the folder, 1 for the slash and 198 - L for the name make exactly 199, without the
    // terminating null.
    EXPECT_EQ(std::strlen(name), 199u);
}

// A single selection is enough to change directory, and every change refills both lists. The steps
// build on each other: down into "sub", back up, then to the root.
TEST_F(FileDialogTest, DirectoriesAndTheRootAreEnteredFromTheDirectoryList)
{
    std::string inSub;
    std::vector<std::string> subFiles;
    std::string backUp;
    std::string atRoot;
    std::vector<std::string> rootDirectories;
    const int result = run("OPENFILENAME", FT_DATA, [&](HWND dialog) {
        selectNow(dialog, kDirectoryList, "[sub]");
        inSub = controlText(dialog, kCurrentDirectory);
        subFiles = listEntries(dialog, kFileList);
        selectNow(dialog, kDirectoryList, "[..]");
        backUp = controlText(dialog, kCurrentDirectory);
        selectNow(dialog, kDirectoryList, "[-/-]");
        atRoot = controlText(dialog, kCurrentDirectory);
        rootDirectories = listEntries(dialog, kDirectoryList);
        // Confirmed while the root is shown, to see how a name is joined to a directory that is
        // itself just a slash.
        chooseName(dialog, "x.rdd");
    });
    EXPECT_EQ(inSub, pathOf("sub"));
    EXPECT_EQ(subFiles, (std::vector<std::string>{"inner.rdd"}));
    EXPECT_EQ(backUp, folder().string());
    EXPECT_EQ(atRoot, "/");
    EXPECT_EQ(std::count(rootDirectories.begin(), rootDirectories.end(), "[..]"), 0)
        << "no way up from the root";
    // The root entry stays at the end of the list even in the root itself.
    EXPECT_EQ(rootDirectories.back(), "[-/-]");
    EXPECT_EQ(result, 1);
    // Joining must not add a second slash, which would give "//x.rdd".
    EXPECT_STREQ(name, "/x.rdd") << "the root already ends in a slash";
}

TEST_F(FileDialogTest, ChoosingAFileFillsTheNameAndADoubleClickConfirms)
{
    std::string afterSelect;
    const int result = run("OPENFILENAME", FT_DATA, [&](HWND dialog) {
        selectNow(dialog, kFileList, "a.rdd");
        afterSelect = controlText(dialog, kNameEdit);
        // Row 0 is "B.RDD" while "a.rdd" on row 1 is still selected. The result must be the row
        // double clicked, not the name already in the field.
        driver.doubleClickListItem(dialog, kFileList, 0);
    });
    EXPECT_EQ(afterSelect, "a.rdd");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(std::string(name), pathOf("B.RDD"));
}

// Presses the box three times: on, off, and on again, so that the dialog is confirmed with it
// ticked.
TEST_F(FileDialogTest, SaveAsBitmapSwitchesTheFilterBothWays)
{
    std::string onFilter;
    std::vector<std::string> onFiles;
    // This and the next two flags start at the opposite of what is expected, so a callback that
    // never ran could not pass.
    UINT onChecked = 0;
    std::string offFilter;
    UINT offChecked = 1;
    BOOL saveBitmap = 0;
    run(
        "SAVEFILENAME", FT_DATA,
        [&](HWND dialog) {
            pressNow(dialog, kSaveAsBitmap);
            onFilter = controlText(dialog, kNameEdit);
            onFiles = listEntries(dialog, kFileList);
            // pressNow sends only the click notification to the dialog, so the tick seen here was
            // set by the dialog's own handling of it.
            onChecked = IsDlgButtonChecked(dialog, kSaveAsBitmap);
            pressNow(dialog, kSaveAsBitmap);
            offFilter = controlText(dialog, kNameEdit);
            offChecked = IsDlgButtonChecked(dialog, kSaveAsBitmap);
            pressNow(dialog, kSaveAsBitmap);
            chooseName(dialog, "picture.bmp");
        },
        &saveBitmap);
    EXPECT_EQ(onFilter, "*.BMP");
    EXPECT_EQ(onFiles, (std::vector<std::string>{"pic.bmp"}));
    EXPECT_EQ(onChecked, 1u);
    EXPECT_EQ(offFilter, "*.RDD");
    EXPECT_EQ(offChecked, 0u);
    EXPECT_EQ(saveBitmap, 1) << "the choice at the moment of confirmation";
}

// A double click on a folder: the first press changes to it, the second lands on the refilled
// list at the same row; only a later click there goes on.
TEST_F(FileDialogTest, ADoubleClickOnAFolderOpensExactlyThatFolder)
{
    // Gives "sub" the list [..], [deeper], [-/-], with a folder on the very row where [sub] was
    // before. A second press that was taken at face value would go one level too deep.
    fs::create_directory(folder() / "sub" / "deeper");
    std::string afterDoubleClick;
    std::string afterLaterClick;
    run("OPENFILENAME", FT_DATA, [&](HWND dialog) {
        const std::vector<std::string> entries = listEntries(dialog, kDirectoryList);
        // The list is [..], [sub], [-/-], so this is row 1.
        const int row = static_cast<int>(std::find(entries.begin(), entries.end(), "[sub]") - entries.begin());
        // Two selections and then the double click imitate what a real double click delivers: a
        // selection for each press, followed by the double click itself.
        driver.selectListItem(dialog, kDirectoryList, row);
        driver.selectListItem(dialog, kDirectoryList, row);
        driver.doubleClickListItem(dialog, kDirectoryList, row);
        // These actions run after the callback has returned. `dialog` and `row` are therefore
        // captured by value, while the test's own locals can be captured by reference because they
        // outlive the dialog.
        driver.after(100).action([&, dialog] { afterDoubleClick = controlText(dialog, kCurrentDirectory); });
        // The wait of 600 separates this click from the double click, so it counts as a new one
        // and opens [deeper].
        driver.after(600).action([&, dialog, row] { driver.selectListItem(dialog, kDirectoryList, row); });
        driver.after(100).action([&, dialog] {
            afterLaterClick = controlText(dialog, kCurrentDirectory);
            driver.clickButton(dialog, kCancel);
        });
    });
    EXPECT_EQ(afterDoubleClick, pathOf("sub"));
    EXPECT_EQ(afterLaterClick, pathOf("sub/deeper")) << "row 1 of sub is [deeper]";
}

// "*" or "?" anywhere makes a pattern; a folder part, "~" or a typed folder changes the directory;
// the dialog stays open throughout.
TEST_F(FileDialogTest, PatternsAnywhereAndTypedFoldersChangeWhatIsListed)
{
    // The "d" names tell "d*.rdd" from "*.rdd", and their two-letter stems keep them out of
    // "?.rdd".
    for (const char* file : {"d1.rdd", "d2.rdd", "sub/dx.rdd"}) {
        writeFile(folder() / file, "x");
    }
    const char* previousHome = std::getenv("HOME");
    // Copied into a string because setenv may invalidate the pointer getenv returned.
    const std::string home = previousHome ? previousHome : "";
    // Points "~" at a folder of known content instead of the home of whoever runs the test.
    setenv("HOME", pathOf("sub").c_str(), 1);
    // What is typed, and the directory, files and name field expected afterwards. Each step starts
    // from the state the one before left behind.
    struct Step {
        std::string typed;
        std::string directory;
        std::vector<std::string> files;
        std::string filter;
    };
    // "sub/d*.rdd" is split: the folder part changes the directory and "d*.rdd" becomes the
    // filter. ".." then goes back up with that filter still in force, and the last step likewise
    // keeps "*.rdd" from the step before it.
    const Step steps[] = {
        {"d*.rdd", folder().string(), {"d1.rdd", "d2.rdd"}, "d*.rdd"},
        {"?.rdd", folder().string(), {"B.RDD", "a.rdd"}, "?.rdd"},
        {"sub/d*.rdd", pathOf("sub"), {"dx.rdd"}, "d*.rdd"},
        {"..", folder().string(), {"d1.rdd", "d2.rdd"}, "d*.rdd"},
        {"~/*.rdd", pathOf("sub"), {"dx.rdd", "inner.rdd"}, "*.rdd"},
        {folder().string(), folder().string(), {"B.RDD", "a.rdd", "d1.rdd", "d2.rdd"}, "*.rdd"},
    };
    std::vector<std::string> problems;
    run("OPENFILENAME", FT_DATA, [&](HWND dialog) {
        for (const Step& step : steps) {
            typeNow(dialog, kNameEdit, step.typed);
            pressNow(dialog, kConfirm);
            // Text taken for a file name would have closed the dialog. The callback stops then,
            // because the remaining steps and the Cancel click would have no window to work on.
            if (!IsWindow(dialog)) {
                problems.push_back(step.typed + ": the dialog closed");
                return;
            }
            const std::string directory = controlText(dialog, kCurrentDirectory);
            const std::vector<std::string> files = listEntries(dialog, kFileList);
            const std::string filter = controlText(dialog, kNameEdit);
            // Mismatches are collected with the text typed, so one run reports every step that
            // went wrong.
            if (directory != step.directory || files != step.files || filter != step.filter) {
                problems.push_back(step.typed + ": " + directory + " | " + filter + " | " +
                                   std::to_string(files.size()) + " files");
            }
        }
        driver.clickButton(dialog, kCancel);
    });
    // The environment belongs to the whole process, and later tests would otherwise see a home
    // folder that this fixture deletes.
    setenv("HOME", home.c_str(), 1);
    EXPECT_EQ(problems, std::vector<std::string>{});
    // No refusal, although "sub/d*.rdd" has 10 characters: the limit of 9 does not count the
    // folder part.
    EXPECT_EQ(driver.messageBoxes().size(), 1u) << boxesShown();
}

// Ticking "Save as Bitmap" rewrites the name field; a click in it, Ctrl+A and a name typed then
// give exactly that name.
TEST_F(FileDialogTest, ANameTypedAfterTickingSaveAsBitmapIsTakenAsTyped)
{
    BOOL saveBitmap = 0;
    const int result = run(
        "SAVEFILENAME", FT_DATA,
        [&](HWND dialog) {
            pressNow(dialog, kSaveAsBitmap);
            const HWND edit = GetDlgItem(dialog, kNameEdit);
            // Moves the focus to the name field, as a click there would, before the keys arrive.
            driver.after(20).action([edit] { platform::nativeFocus(edit); });
            // Selects the "*.BMP" that ticking the box put there, so that typing replaces it
            // instead of adding to it.
            driver.after(20).keyDown(VK_CONTROL).key('A').keyUp(VK_CONTROL);
            driver.type("dome2_stereo").key(VK_RETURN);
        },
        &saveBitmap);
    EXPECT_EQ(result, 1);
    // The name comes back without an extension; none is added, even with the box ticked.
    EXPECT_EQ(std::string(name), pathOf("dome2_stereo"));
    EXPECT_EQ(saveBitmap, 1);
}

TEST_F(FileDialogTest, TheCancelKeyCancels)
{
    // The key is sent without naming a control, so this covers the keyboard way out and not the
    // Cancel button.
    const int result = run("OPENFILENAME", FT_DATA, [&](HWND) { driver.key(VK_ESCAPE); });
    EXPECT_EQ(result, 0);
    EXPECT_STREQ(name, "offered.rdd");
}

} // namespace
} // namespace app_test
