// The object buttons and the object commands as a user works them: adding objects from the file
// dialog, picking one up with its button and dropping it in each paste mode, deleting, a full
// panel, the thumbnails, Paste Object and Save Object in both views and zoomed, the settings file
// written at Exit and read at start-up, and Import Bitmap of each picture depth.
#include "../engine/bitmap_bytes.h"
#include "../engine/picture_bytes.h"
#include "app/common/command_ids.h"
#include "app/objects/object_panel.h"
#include "app/panels/tool_panel.h"
#include "app/views/views.h"
#include "core/surface.h"
#include "engine/files/settings_file.h"
#include "files_support.h"
#include "tapnub/tapnub.h"

#include <vector>

namespace app_test {
namespace {

using platform::testing::Driver;

// Builds an object file in memory from a table of cells. The width is taken from the first row, so
// `rows` must not be empty and no row may be longer than the first: writeRows goes by each row's
// own length and would write past the matrix. `strip` marks the object as one for the strip rather
// than for the depth view.
std::string objectBytes(const Rows& rows, BOOL strip)
{
    DATA_MATRIX matrix;
    matrix.AllocMatrix(HWND{}, static_cast<UINT>(rows[0].size()), static_cast<UINT>(rows.size()));
    writeRows(matrix, 0, 0, rows);
    return ObjectFileBytes(matrix, strip);
}

// Rows are indexed [y][x], so the height is the outer size: filled(34, 17, 6) gives 17 rows of 34
// cells.
Rows filled(int width, int height, int value)
{
    return Rows(height, std::vector<int>(width, value));
}

// Runs the program with a mouse and a menu. The helpers follow one pattern: hooks, box answers and
// mouse input are set up first, then a command or click sets them off, then finishInput lets
// everything settle before the state is checked.
class ObjectsTest : public FilesFixture {
  protected:
    // Kept apart from start() so that a derived fixture can put files in place before the program
    // starts.
    void SetUp() override { start(); }

    // The screen window exists only once the program runs, so its handle is fetched afterwards;
    // at() depends on it.
    void start()
    {
        startProgram();
        screen = program().ghScreen;
    }

    // The program's live depth matrix. A write here changes the design at once but not the
    // picture; paint() does both.
    DATA_MATRIX& depth() { return *drawState().RelivoData; }
    // A reference to the live state, so each call sees what the last command or click left behind.
    const COPY_PASTE& paste() { return drawState().CopyPaste; }
    POINT at(int x, int y) const { return Driver::screenPoint(screen, x, y); }
    // `index` counts from 0, while the program's messages count from 1: button(0) is "button #1".
    HWND button(int index) { return GetDlgItem(program().ghObjects, object_panel::kFirstButton + index); }

    void writeObject(const std::string& name, const Rows& rows, BOOL strip)
    {
        writeFile(folder() / name, objectBytes(rows, strip));
    }

    // Add Object with the file chosen in its dialog.
    void addObject(const std::string& name)
    {
        // The hook has to be in place before the command, because the dialog opens while the
        // command runs. The name is captured by value, so the hook does not depend on the caller's
        // string.
        onDialog("OPENOBJECTFILE", [this, name](HWND dialog) { chooseName(dialog, name); });
        choose(command::kAddObject);
    }

    // The user's hand after a command that lets an object follow the mouse: it comes over the
    // screen window and clicks at client point (x, y).
    void scriptDrop(int x, int y)
    {
        // This only queues input, so it is called before the command that makes an object follow
        // the mouse. The first move stops 20 pixels to the left, so the object arrives by a second
        // move inside the window rather than by a single jump.
        driver.after(40).mouseMove(at(x - 20, y));
        driver.after(40).mouseMove(at(x, y));
        driver.after(40).mouseDown();
        driver.after(40).mouseUp();
    }
    // Waits for the queue to run empty and then for the program to go idle, because the last event
    // may be delivered before its effects are done. State read without this could still be the old
    // one.
    void finishInput()
    {
        driver.runUntil([this] { return driver.pendingInput() == 0; }, "the scripted input");
        driver.runUntilIdle();
    }

    // Clicks object button `index`, then drops its object at client point (x, y), with a click that
    // holds the button for a while or a quick one that is over between two polls.
    void pickAndDrop(int index, int x, int y, bool quickClick = false)
    {
        // Input left over from an earlier step would mix with this pick, so it is played out
        // first.
        finishInput();
        const HWND target = button(index);
        driver.after(20).mouseMove(Driver::screenPoint(target, 10, 10)).mouseDown();
        driver.after(20).mouseUp();
        if (quickClick) {
            driver.after(40).mouseMove(at(x, y));
            driver.after(40).mouseDown();
            // No delay between press and release: this is the click that is over between two
            // polls. The other branch holds the button for 40.
            driver.after(0).mouseUp();
        } else {
            scriptDrop(x, y);
        }
        finishInput();
    }

    // Clicks object button `index` and gives up the pick with a click beside the screen window,
    // on the main window above the tool panel: the button becomes the one last clicked.
    void pickAndAbandon(int index)
    {
        // After this nLastObject is `index` and no area floats, which is what Delete Object needs
        // to act on a chosen button without the design being touched.
        finishInput();
        const HWND target = button(index);
        driver.after(20).mouseMove(Driver::screenPoint(target, 10, 10)).mouseDown();
        driver.after(20).mouseUp();
        driver.after(40).mouseMove(Driver::screenPoint(mainWindow(), 530, 10)).mouseDown();
        driver.after(20).mouseUp();
        finishInput();
    }

    // A click on the design with the arrow tool: the floating area is dropped.
    void clickDesign(int x, int y)
    {
        // Callers pass a point well away from the floating area, such as (300, 250) for an area at
        // (150, 100).
        finishInput();
        driver.after(20).mouseMove(at(x, y)).mouseDown();
        driver.after(20).mouseUp();
        finishInput();
    }

    // Puts cells straight into the depth matrix and has the program redraw from it. A failed
    // ASSERT_EQ leaves only this helper; the calling test goes on.
    void paint(int left, int top, const Rows& rows)
    {
        writeRows(depth(), left, top, rows);
        ASSERT_EQ(DrawUpdate(mainWindow(), drawState()), 1);
        driver.runUntilIdle();
    }

    // Every message box so far as "caption|text", oldest first, so back() is the latest one.
    std::vector<std::string> boxTexts() const
    {
        std::vector<std::string> texts;
        for (const platform::MessageBoxRequest& box : driver.messageBoxes()) {
            texts.push_back(box.caption + "|" + box.text);
        }
        return texts;
    }
    // Looks through all boxes so far, for messages that others may have followed. Where the order
    // matters, the tests look at boxTexts().back() instead.
    bool shown(const std::string& captionAndText) const
    {
        // Kept in a variable because both iterators must come from the same vector; two calls of
        // boxTexts() would give two.
        const std::vector<std::string> texts = boxTexts();
        return std::find(texts.begin(), texts.end(), captionAndText) != texts.end();
    }

    // Null until start() has run.
    HWND screen{};
};

// Follows one object through its whole life on button 0: added, placed once in each paste mode,
// then deleted, with the refusals met on the way.
TEST_F(ObjectsTest, AddPickAndDropInEachPasteModeThenDelete)
{
    // The heights are chosen to tell the modes apart over a design of 50: an empty cell, one
    // lower, one equal, one higher and the highest.
    writeObject("ramp.rdo", {{0, 30, 50, 70, 255}}, 0);
    addObject("ramp.rdo");
    ASSERT_TRUE(paste().hObjectBitmap[0]) << boxesShown();
    EXPECT_EQ(std::string(paste().lpzObjectName[0]), pathOf("ramp.rdo"));
    EXPECT_FALSE(paste().hObjectBitmap[1]);
    EXPECT_FALSE(paste().ObjectData.bAllocated) << "the loaded object is released";

    struct Case {
        WORD mode;
        Rows expected;
    };
    // Over cells of 50, Brush keeps the higher value (30 stays 50, 70 wins), Knife the lower (30
    // wins, 70 and 255 stay 50) and Replace takes the object's value either way. The object's 0
    // leaves the design's 50 in all three modes, so it acts as a hole and not as a height.
    const Case cases[] = {
        {command::kBrush, {{50, 50, 50, 70, 255}}},
        {command::kKnife, {{50, 30, 50, 50, 50}}},
        {command::kReplace, {{50, 30, 50, 70, 255}}},
    };
    // Taken after the object was added, so it holds the thumbnail in its unselected look; the same
    // pixel is compared after every placing.
    const platform::Surface unselected = driver.snapshot(button(0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        choose(c.mode);
        // Repainted in each round, because the round before dropped its result on these five
        // cells.
        paint(150, 100, {{50, 50, 50, 50, 50}});
        // Knife is placed with the quick click and the other two with the held one, so both ways
        // of clicking are covered.
        pickAndDrop(0, 150, 100, c.mode == command::kKnife);
        ASSERT_EQ(paste().bAreaSelected, 1) << boxesShown();
        EXPECT_EQ(paste().nAreaX, 150);
        EXPECT_EQ(paste().nAreaY, 100);
        EXPECT_EQ(paste().nLastObject, 0);
        EXPECT_EQ(drawState().Tool, ARROW);
        EXPECT_EQ(GetWindowWord(button(0), TAPNUB_WORD_STATE), TAPNUB_NOT_SELECTED) << "placed, the button lets go";
        EXPECT_EQ(driver.snapshot(button(0)).at(20, 20), unselected.at(20, 20));
        EXPECT_EQ(driver.screenshot(button(0)).at(20, 20), unselected.at(20, 20));
        EXPECT_EQ(GetWindowWord(GetDlgItem(program().ghPanel, tool_panel::kArrowButton), TAPNUB_WORD_STATE),
                  TAPNUB_SELECTED);
        // Until this click the object only floats; the design's cells are compared after it.
        clickDesign(300, 250);
        EXPECT_EQ(paste().bAreaSelected, 0);
        EXPECT_EQ(rowsOf(depth(), 150, 100, 5, 1), c.expected);
    }

    // The answer is given before the command, because the box opens while the command runs.
    driver.answerMessageBox(IDNO);
    choose(command::kDeleteObject);
    EXPECT_TRUE(paste().hObjectBitmap[0]) << "No keeps the object";
    driver.answerMessageBox(IDYES);
    choose(command::kDeleteObject);
    EXPECT_FALSE(paste().hObjectBitmap[0]);
    EXPECT_TRUE(shown("Delete Object Window|Delete the object on button #1?\n  (" + pathOf("ramp.rdo") + ")"))
        << boxesShown();
    // Button 0 is still the one last clicked, so a second delete finds it empty instead of asking
    // for a selection.
    choose(command::kDeleteObject);
    EXPECT_EQ(boxTexts().back(), "Delete Message|Object button #1 is already empty.");

    // An empty button picks up nothing, but becomes the button Delete Object speaks of.
    finishInput();
    // Only the press on the button is scripted: with nothing picked up, the clicks of pickAndDrop
    // would land on the design.
    driver.after(20).mouseMove(Driver::screenPoint(button(4), 10, 10)).mouseDown();
    driver.after(20).mouseUp();
    finishInput();
    EXPECT_EQ(paste().nLastObject, 4);
    EXPECT_EQ(paste().bAreaSelected, 0);
}

// In both halves no button counts as clicked: first because none was, then because the stereogram
// view ignores the click and leaves nLastObject at -1.
TEST_F(ObjectsTest, DeleteWithNoButtonClickedAndTheStereogramViewTakesNoObject)
{
    choose(command::kDeleteObject);
    EXPECT_EQ(boxTexts().back(),
              "Delete Object Error|An object must be selected prior to deletion.\nSelect an object then call Delete "
              "Object.");
    writeObject("a.rdo", filled(3, 3, 90), 0);
    // Adding an object does not make its button the last clicked one, as the -1 below shows.
    addObject("a.rdo");
    choose(command::kAsThreeDimensions);
    finishInput();
    driver.after(20).mouseMove(Driver::screenPoint(button(0), 10, 10)).mouseDown();
    driver.after(20).mouseUp();
    finishInput();
    EXPECT_EQ(paste().nLastObject, -1);
    EXPECT_EQ(paste().bAreaSelected, 0);
    EXPECT_TRUE(menuGrey(command::kPasteObject));
}

// The same button is clicked in both views. The refusal must leave nothing behind, neither a
// floating area nor loaded object data nor a changed tool, and the object must stay on its button
// for the strip.
TEST_F(ObjectsTest, AStripObjectButtonIsRefusedInTheDepthViewAndPlacedInTheStrip)
{
    writeObject("dots.rdo", {{1, 2, 4}, {5, 6, 7}}, 1);
    addObject("dots.rdo");
    ASSERT_TRUE(paste().hObjectBitmap[0]) << boxesShown();
    // Counted beforehand, so that the check shows the click itself brought up exactly one box.
    const std::size_t boxes = driver.messageBoxes().size();
    finishInput();
    driver.after(20).mouseMove(Driver::screenPoint(button(0), 10, 10)).mouseDown();
    driver.after(20).mouseUp();
    finishInput();
    ASSERT_EQ(driver.messageBoxes().size(), boxes + 1) << boxesShown();
    EXPECT_EQ(boxTexts().back(),
              "Object Pasting Error|You can't paste a STRIP object into\nthe TWO DIMENSIONAL edit screen.");
    EXPECT_EQ(paste().bAreaSelected, 0);
    EXPECT_EQ(drawState().Tool, ARROW);
    EXPECT_FALSE(paste().ObjectData.bAllocated);

    choose(command::kThreeDStrip);
    choose(command::kReplace);
    pickAndDrop(0, 20, 30);
    ASSERT_EQ(paste().bAreaSelected, 1) << boxesShown();
    // The floating area already holds the object's cells; the strip matrix, RandomDots, is looked
    // at only after the click that drops it.
    EXPECT_EQ(rowsOf(paste().AreaData, 0, 0, 3, 2), Rows({{1, 2, 4}, {5, 6, 7}}));
    clickDesign(60, 200);
    EXPECT_EQ(rowsOf(*drawState().RandomDots, 20, 30, 3, 2), Rows({{1, 2, 4}, {5, 6, 7}}));
}

// Objects take the first empty button, so nine files land on buttons 0 to 8 in order, and after
// one is freed the next file goes there.
TEST_F(ObjectsTest, NineButtonsFullThenAFreedButtonIsFilledFirst)
{
    // Ten files for nine buttons: o9.rdo is kept back for the button freed later.
    for (int i = 0; i < 10; ++i) {
        writeObject("o" + std::to_string(i) + ".rdo", filled(2, 2, 10 * i + 5), 0);
    }
    for (int i = 0; i < 9; ++i) {
        addObject("o" + std::to_string(i) + ".rdo");
    }
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(paste().hObjectBitmap[i]) << i;
        EXPECT_EQ(std::string(paste().lpzObjectName[i]), pathOf("o" + std::to_string(i) + ".rdo"));
    }
    // The count is compared after the refused command, which shows that the full panel is noticed
    // before the file dialog opens.
    const std::size_t dialogs = dialogsShownOf({"OPENOBJECTFILE"}).size();
    choose(command::kAddObject);
    EXPECT_EQ(boxTexts().back(), "Panel Full|You can't add an object to a full panel.\nUse Delete Object to free a button.");
    EXPECT_EQ(dialogsShownOf({"OPENOBJECTFILE"}).size(), dialogs) << "no dialog over a full panel";

    // Makes button 4 the one Delete Object acts on without placing its object.
    pickAndAbandon(4);
    EXPECT_EQ(paste().bAreaSelected, 0);
    EXPECT_EQ(paste().nLastObject, 4);
    driver.answerMessageBox(IDYES);
    choose(command::kDeleteObject);
    ASSERT_FALSE(paste().hObjectBitmap[4]);
    addObject("o9.rdo");
    EXPECT_TRUE(paste().hObjectBitmap[4]);
    EXPECT_EQ(std::string(paste().lpzObjectName[4]), pathOf("o9.rdo"));
}

// Checks single pixels of the drawn button against the known place and size of the object.
TEST_F(ObjectsTest, AButtonShowsTheThumbnailOfItsObject)
{
    // A red strip object 34 x 17: f = 1, n = 8, so it fills pixel rows 12..28 of the thumbnail.
    writeObject("red.rdo", filled(34, 17, 6), 1);
    // Taken before the object is added, as the picture of an empty button.
    const platform::Surface empty = driver.snapshot(button(0));
    addObject("red.rdo");
    const platform::Surface thumbnail = driver.snapshot(button(0));
    EXPECT_NE(empty.at(20, 20), thumbnail.at(20, 20));
    constexpr std::uint32_t kBlack = 0x000000;
    constexpr std::uint32_t kWhite = 0xFFFFFF;
    constexpr std::uint32_t kRed = 0xFF0000;
    // Black is expected at column 0, column 41 and row 41, around a white ground.
    EXPECT_EQ(thumbnail.at(0, 0), kBlack);
    EXPECT_EQ(thumbnail.at(41, 20), kBlack);
    EXPECT_EQ(thumbnail.at(20, 41), kBlack);
    EXPECT_EQ(thumbnail.at(2, 20), kWhite);
    EXPECT_EQ(thumbnail.at(20, 11), kWhite);
    // The two red pixels are opposite corners: columns 4 to 37 are 34 pixels and rows 12 to 28 are
    // 17, one pixel for each cell. Rows 11 and 29, just outside, must be white.
    EXPECT_EQ(thumbnail.at(4, 12), kRed);
    EXPECT_EQ(thumbnail.at(37, 28), kRed);
    EXPECT_EQ(thumbnail.at(20, 29), kWhite);
}

// Runs Paste Object through a table of view, zoom and kind of object. The cases share one running
// program, so each round first brings zoom and view to what it needs and at the end gets rid of
// the floating area.
TEST_F(ObjectsTest, PasteObjectInBothViewsAndZoomed)
{
    writeObject("depth.rdo", {{0, 90}, {90, 0}}, 0);
    writeObject("strip.rdo", {{1, 2}, {3, 4}}, 1);
    // 101 cells wide is pasted at normal size but refused when zoomed in.
    writeObject("wide.rdo", filled(101, 2, 7), 0);
    const std::string stripRefused =
        "Object Pasting Error|You can't paste a STRIP object into\nthe TWO DIMENSIONAL edit screen.";
    const std::string tooLarge = "Object Pasting Error|The selected object is too large\nto paste into a ZOOM-IN "
                                 "display.\nZOOM-OUT before pasting the object\ninto the design.";
    struct Case {
        const char* name;
        WORD view;
        bool zoomed;
        const char* file;
        std::string refusal; // empty: pasted
        Rows expected;       // the floating area's first two rows and columns
    };
    // The last case turns heights into a stencil: with the brush at 5, the object's 90 becomes 5
    // and its 0 becomes 255, so {{0, 90}, {90, 0}} floats as {{255, 5}, {5, 255}}.
    const std::vector<Case> cases = {
        {"strip object, depth view", command::kAsTwoDimensions, false, "strip.rdo", stripRefused, {}},
        {"depth object, depth view", command::kAsTwoDimensions, false, "depth.rdo", "", {{0, 90}, {90, 0}}},
        {"101 cells wide, depth view", command::kAsTwoDimensions, false, "wide.rdo", "", {{7, 7}, {7, 7}}},
        {"101 cells wide, zoomed", command::kAsTwoDimensions, true, "wide.rdo", tooLarge, {}},
        {"depth object, zoomed", command::kAsTwoDimensions, true, "depth.rdo", "", {{0, 90}, {90, 0}}},
        {"strip object, strip view", command::kThreeDStrip, false, "strip.rdo", "", {{1, 2}, {3, 4}}},
        {"depth object in the brush colour, strip view", command::kThreeDStrip, false, "depth.rdo", "",
         {{255, 5}, {5, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have left the display zoomed in; this is undone before the view is
        // changed.
        if (drawState().DisplaySize == ZOOM_IN) {
            choose(command::kZoomOut);
        }
        // The view is chosen only when it is not already showing.
        if (drawState().Display != (c.view == command::kThreeDStrip ? STRIP_BM : TWOD_BM)) {
            choose(c.view);
        }
        drawState().nBrushHeight = 5;
        if (c.zoomed) {
            // Zoom In takes its place from a click too, so the click at (16, 16) is queued before
            // the command.
            scriptDrop(16, 16);
            choose(command::kZoomIn);
            ASSERT_EQ(drawState().DisplaySize, ZOOM_IN);
        }
        const std::size_t boxes = driver.messageBoxes().size();
        onDialog("OPENOBJECTFILE", [this, &c](HWND dialog) { chooseName(dialog, c.file); });
        // A refused object never follows the mouse, so a click is queued only for a paste that
        // should succeed; otherwise it would hit the design.
        if (c.refusal.empty()) {
            scriptDrop(16, 24);
        }
        choose(command::kPasteObject);
        finishInput();
        // Checked ahead of the branch, since the loaded data must be gone after a refusal as well
        // as after a paste.
        EXPECT_FALSE(paste().ObjectData.bAllocated) << "the loaded object is released";
        if (!c.refusal.empty()) {
            ASSERT_EQ(driver.messageBoxes().size(), boxes + 1) << boxesShown();
            EXPECT_EQ(boxTexts().back(), c.refusal);
            EXPECT_EQ(paste().bAreaSelected, 0);
            continue;
        }
        ASSERT_EQ(paste().bAreaSelected, 1) << boxesShown();
        // Zoomed in, a design cell is 8 pixels wide and high, so the click at (16, 24) means 2
        // cells right of and 3 below the first visible cell. At normal size it is cell (16, 24)
        // itself.
        const int divider = c.zoomed ? 8 : 1;
        const int startX = c.zoomed ? drawState().nZoomStartX : 0;
        const int startY = c.zoomed ? drawState().nZoomStartY : 0;
        EXPECT_EQ(paste().nAreaX, startX + 16 / divider);
        EXPECT_EQ(paste().nAreaY, startY + 24 / divider);
        EXPECT_EQ(rowsOf(paste().AreaData, 0, 0, 2, 2), c.expected);
        // Going back to the arrow tool puts the floating area down, so the next case starts with
        // none.
        SendMessage(program().ghPanel, WM_COMMAND, command::kPanelArrowTool, 0);
        driver.runUntilIdle();
    }
}

// A round trip: lift an area, save it, add the file as an object and place it again with the same
// cells.
TEST_F(ObjectsTest, SaveObjectThenAddTheSavedFile)
{
    paint(40, 40, {{11, 12, 13}, {21, 22, 23}});
    // The arrow tool lifts the area 40..46 x 40..46.
    finishInput();
    // Both ends of the drag belong to the area, so it is 7 x 7 cells, with the painted 3 x 2 block
    // in its top-left corner.
    driver.after(20).mouseMove(at(40, 40)).mouseDown();
    driver.after(20).mouseMove(at(43, 43));
    driver.after(20).mouseMove(at(46, 46));
    driver.after(20).mouseUp();
    finishInput();
    ASSERT_EQ(paste().bAreaSelected, 1);
    ASSERT_FALSE(menuGrey(command::kSaveObject));
    // The name is typed without an extension; the program adds .rdo, as the next check shows.
    onDialog("SAVEOBJECTFILE", [this](HWND dialog) { chooseName(dialog, "saved"); });
    choose(command::kSaveObject);
    ASSERT_TRUE(std::filesystem::exists(folder() / "saved.rdo")) << boxesShown();
    EXPECT_EQ(paste().bAreaSelected, 1) << "the area keeps floating";

    // Saving again over the file asks first; No leaves it as it was.
    const std::string first = readFile(folder() / "saved.rdo");
    // The flip moves the painted cells to the other side, so a save that went through in spite of
    // No would change the file.
    choose(command::kFlipHorizontally);
    driver.answerMessageBox(IDNO);
    choose(command::kSaveObject);
    EXPECT_EQ(boxTexts().back(), "Save File|" + pathOf("saved.rdo") + " already exists.\nDo you want to replace it?");
    EXPECT_EQ(readFile(folder() / "saved.rdo"), first);

    SendMessage(program().ghPanel, WM_COMMAND, command::kPanelArrowTool, 0);
    driver.runUntilIdle();
    addObject("saved.rdo");
    ASSERT_TRUE(paste().hObjectBitmap[0]) << boxesShown();
    pickAndDrop(0, 200, 150);
    ASSERT_EQ(paste().bAreaSelected, 1);
    // The unflipped cells prove that the first save is the one that was read back.
    EXPECT_EQ(rowsOf(paste().AreaData, 0, 0, 3, 2), Rows({{11, 12, 13}, {21, 22, 23}}));
}

// Each picture is imported, floated, compared and dropped at the same place, so each drop has to
// overwrite the one before. Pictures that cannot be read follow, and at the end the command in the
// wrong view.
TEST_F(ObjectsTest, ImportBitmapOfEachDepthIntoTheStrip)
{
    // Importing is for the strip view only.
    choose(command::kThreeDStrip);
    // Sixteen strip colours, so that every number from 0 to 15 can come out of the colour
    // matching.
    drawState().nNumColors = 16;
    // Replace drops white too, so the whole picture lands in the strip.
    choose(command::kReplace);
    // The position in this list is the strip's colour number: 0 is black, 3 white, 6 red, 10 blue
    // and 14 green.
    const std::vector<std::uint32_t> sixteen = {0x000000, 0x808080, 0xC0C0C0, 0xFFFFFF, 0xFFFF00, 0x7F7F00,
                                                0xFF0000, 0x7F0000, 0x7F007F, 0xFF00FF, 0x0000FF, 0x00007F,
                                                0x007F7F, 0x00FFFF, 0x00FF00, 0x007F00};
    struct Case {
        const char* file;
        BitmapBytes bmp;
        Rows expected;
    };
    // Expected cells are the strip colours nearest to the pixels. In eight.bmp index 1 is yellow,
    // so 4, and index 200, beyond the three palette entries, comes out like entry 0, blue, so 10.
    // In colours.bmp 0x00FE00 is matched to green, 14, and 0x101010 to black, 0.
    const std::vector<Case> cases = {
        {"one.bmp", {3, 2, 1, 0, 0, {0x000000, 0xFFFFFF}, {1, 0, 1, 0, 0, 1}}, {{3, 0, 3}, {0, 0, 3}}},
        {"four.bmp", {3, 2, 4, 0, 0, sixteen, {6, 9, 14, 15, 0, 3}}, {{6, 9, 14}, {15, 0, 3}}},
        {"eight.bmp", {3, 2, 8, 3, 0, {0x0000FF, 0xFFFF00, 0x00FF00}, {0, 1, 2, 2, 200, 0}}, {{10, 4, 14}, {14, 10, 10}}},
        {"colours.bmp", {3, 2, 24, 0, 0, {}, {0xFF0000, 0x00FE00, 0x0000FF, 0xFFFFFF, 0x101010, 0x7F007F}},
         {{6, 14, 10}, {3, 0, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<BYTE> bytes = c.bmp.file();
        writeFile(folder() / c.file, std::string(bytes.begin(), bytes.end()));
        onDialog("IMPORTBITMAP", [this, &c](HWND dialog) { chooseName(dialog, c.file); });
        // Queued before the command, as the imported picture follows the mouse like any other
        // object.
        scriptDrop(10, 20);
        choose(command::kImportBitmap);
        finishInput();
        ASSERT_EQ(paste().bAreaSelected, 1) << boxesShown();
        EXPECT_EQ(paste().nAreaX, 10);
        EXPECT_EQ(paste().nAreaY, 20);
        EXPECT_EQ(rowsOf(paste().AreaData, 0, 0, 3, 2), c.expected);
        EXPECT_FALSE(paste().ObjectData.bAllocated);
        SendMessage(program().ghPanel, WM_COMMAND, command::kPanelArrowTool, 0);
        driver.runUntilIdle();
        // Colour 0 is compared as well: in the strip it is black and is dropped, whereas in the
        // depth view a 0 leaves the design as it was.
        EXPECT_EQ(rowsOf(*drawState().RandomDots, 10, 20, 3, 2), c.expected) << "dropped into the strip";
    }

    // A refused picture changes nothing.
    BitmapBytes sixteenBits{3, 2, 4, 0, 0, sixteen, {}};
    std::vector<BYTE> refused = sixteenBits.file();
    // Bytes 28 and 29 of a BMP file hold its bits per pixel, low byte first; 16 is a depth the
    // import does not take.
    pokeLittle(refused, 28, 16, 2);
    writeFile(folder() / "sixteen.bmp", std::string(refused.begin(), refused.end()));
    std::vector<BYTE> cut = sixteenBits.file();
    // Sixteen palette entries after 54 bytes of headers would run to byte 118, so 70 bytes end
    // inside the palette.
    cut.resize(70);
    writeFile(folder() / "cut.bmp", std::string(cut.begin(), cut.end()));
    const std::vector<BYTE> stripBefore = cellsOf(*drawState().RandomDots);
    for (const char* file : {"sixteen.bmp", "cut.bmp"}) {
        // No drop is scripted, because a refused picture never follows the mouse.
        onDialog("IMPORTBITMAP", [this, file](HWND dialog) { chooseName(dialog, file); });
        choose(command::kImportBitmap);
        EXPECT_EQ(paste().bAreaSelected, 0);
    }
    const std::vector<std::string> texts = boxTexts();
    // Asserted, not expected, because size() - 2 below would wrap round with fewer than two boxes.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2],
              "Import Bitmap Error|     Unrecognized bit map format.\n   Try reading it into a paint program\n  and "
              "then saving it to a new .bmp file.\nThe new .bmp file should be importable.");
    EXPECT_EQ(texts.back(), "File Error|" + pathOf("cut.bmp") + " has an invalid format (1)");
    EXPECT_EQ(cellsOf(*drawState().RandomDots), stripBefore);
    EXPECT_FALSE(paste().ObjectData.bAllocated);

    choose(command::kAsTwoDimensions);
    EXPECT_TRUE(menuGrey(command::kImportBitmap));
    // Sent directly, past the grey menu entry, to reach the command's own check of the view.
    sendCommand(command::kImportBitmap);
    EXPECT_EQ(boxTexts().back(), "Import BitmapError|Bitmaps can only be imported into the strip");
}

// PNG and JPEG pictures go through the same colour matching as BMP pictures: the same colours give
// the same strip object cell for cell, a picture over 400 x 800 is cut with the same message, and a
// broken one is refused with nothing changed.
TEST_F(ObjectsTest, ImportBitmapOfAPngOrJpegIsTheSameAsOfTheBmp)
{
    choose(command::kThreeDStrip);
    drawState().nNumColors = 16;
    choose(command::kReplace);
    // 40 x 30 pixels of many colours, near and between the strip's.
    constexpr int kWidth = 40;
    constexpr int kHeight = 30;
    BitmapBytes bmp{kWidth, kHeight, 24, 0, 0, {}, {}};
    std::vector<unsigned> rgb8;
    std::vector<unsigned> rgba16;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The remainders spread the colours over the whole range: the pixel at x = 10, y = 3
            // gets red 403 % 256 = 147, green 229 and blue 240.
            const unsigned red = (x * 37 + y * 11) % 256;
            const unsigned green = (x * 7 + y * 53) % 256;
            const unsigned blue = (x * y * 5 + 90) % 256;
            bmp.pixels.push_back(red << 16 | green << 8 | blue);
            rgb8.insert(rgb8.end(), {red, green, blue});
            // Multiplying by 257 repeats the byte in both halves of the 16-bit value: 147 (0x93)
            // becomes 0x9393 and 255 becomes 65535. Brought back to 8 bits it is the same colour,
            // and alpha 65535 is fully opaque.
            rgba16.insert(rgba16.end(), {red * 257, green * 257, blue * 257, 65535});
        }
    }
    // Returns the whole floating area, at whatever size the import gave it, and then drops it so
    // that the next import starts with none. It uses EXPECT, because ASSERT needs a function that
    // returns nothing.
    const auto importAndDrop = [this](const std::string& file, const std::vector<BYTE>& bytes) {
        writeFile(folder() / file, std::string(bytes.begin(), bytes.end()));
        onDialog("IMPORTBITMAP", [this, file](HWND dialog) { chooseName(dialog, file); });
        scriptDrop(10, 20);
        choose(command::kImportBitmap);
        finishInput();
        EXPECT_EQ(paste().bAreaSelected, 1) << file << boxesShown();
        const Rows area = rowsOf(paste().AreaData, 0, 0, static_cast<int>(paste().AreaData.uWidth),
                                 static_cast<int>(paste().AreaData.uHeight));
        SendMessage(program().ghPanel, WM_COMMAND, command::kPanelArrowTool, 0);
        driver.runUntilIdle();
        return area;
    };
    const Rows fromBmp = importAndDrop("colours.bmp", bmp.file());
    // The size is fixed here, because two imports that were wrong in the same way would still
    // compare equal.
    ASSERT_EQ(fromBmp.size(), static_cast<std::size_t>(kHeight));
    ASSERT_EQ(fromBmp[0].size(), static_cast<std::size_t>(kWidth));
    EXPECT_EQ(importAndDrop("colours.png", pngBytes(kWidth, kHeight, PNG_COLOR_TYPE_RGB, 8, rgb8)), fromBmp);
    EXPECT_EQ(importAndDrop("deep.png", pngBytes(kWidth, kHeight, PNG_COLOR_TYPE_RGB_ALPHA, 16, rgba16)), fromBmp);
    EXPECT_EQ(rowsOf(*drawState().RandomDots, 10, 20, kWidth, kHeight), fromBmp) << "dropped into the strip";

    // A JPEG of flat colours, each filling whole 16 x 16 blocks, comes in as those strip colours
    // (the decoder blends colour across a block's edge, so the two columns at each edge are left out).
    std::vector<BYTE> flat;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 48; ++x) {
            const std::uint32_t colour = x < 16 ? 0xFF0000 : x < 32 ? 0x0000FF : 0x00FF00;
            flat.insert(flat.end(), {static_cast<BYTE>(colour >> 16), static_cast<BYTE>(colour >> 8),
                                     static_cast<BYTE>(colour)});
        }
    }
    const Rows fromJpeg = importAndDrop("flat.jpg", jpegBytes(48, 16, 3, 90, flat));
    ASSERT_EQ(fromJpeg.size(), 16u);
    for (const std::vector<int>& row : fromJpeg) {
        ASSERT_EQ(row.size(), 48u);
        for (int x = 0; x < 48; ++x) {
            // Columns 2 to 13, 18 to 29 and 34 to 45 are compared, with 6 for red, 10 for blue and
            // 14 for green.
            if (x % 16 >= 2 && x % 16 < 14) {
                ASSERT_EQ(row[x], x < 16 ? 6 : x < 32 ? 10 : 14) << "column " << x;
            }
        }
    }

    // Over 400 pixels wide: the same message as for a BMP, and the top-left part.
    std::vector<unsigned> wide(410u * 2u, 0);
    // One white pixel in the top-left corner of a black picture: finding colour 3 at cell (0, 0)
    // shows that the left part was kept and not the right.
    wide[0] = 255;
    const Rows cut = importAndDrop("wide.png", pngBytes(410, 2, PNG_COLOR_TYPE_GRAY, 8, wide));
    EXPECT_TRUE(shown("Import Bitmap Message|  The specified bit map is very large.\nOnly the top left portion will "
                      "be imported."))
        << boxesShown();
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[0].size(), 400u);
    EXPECT_EQ(cut[0][0], 3);
    EXPECT_EQ(cut[1][399], 0);

    // A broken PNG is refused in the picture reader's words; the strip stays as it was.
    std::vector<BYTE> broken = pngBytes(kWidth, kHeight, PNG_COLOR_TYPE_RGB, 8, rgb8);
    // Half the file is still recognised as a PNG but has lost the end of its data.
    broken.resize(broken.size() / 2);
    writeFile(folder() / "broken.png", std::string(broken.begin(), broken.end()));
    const std::vector<BYTE> stripBefore = cellsOf(*drawState().RandomDots);
    onDialog("IMPORTBITMAP", [this](HWND dialog) { chooseName(dialog, "broken.png"); });
    choose(command::kImportBitmap);
    EXPECT_EQ(paste().bAreaSelected, 0);
    // rfind with position 0 tests for a prefix, so whatever reason follows these words is left
    // open.
    EXPECT_EQ(boxTexts().back().rfind("File Error|" + pathOf("broken.png") + ": not a readable PNG picture", 0), 0u)
        << boxesShown();
    EXPECT_EQ(cellsOf(*drawState().RandomDots), stripBefore);
}

// The settings file in the current directory: written at Exit with the filled buttons in order.
class SettingsFileTest : public ObjectsTest {
  protected:
    // Empty on purpose: each test writes its relivo.ini first and then calls start() itself.
    void SetUp() override {}
};

TEST_F(SettingsFileTest, WrittenAtExitWithTheFilledButtonsInOrder)
{
    // A settings file without objects, there for the program to find at start.
    writeFile(folder() / "relivo.ini", SettingsFileBytes({}));
    start();
    EXPECT_EQ(std::string(program().lpzInitFileName), pathOf("relivo.ini")) << "the full path it was found under";
    for (const char* name : {"a.rdo", "b.rdo", "c.rdo", "d.rdo"}) {
        writeObject(name, filled(2, 2, 40), 0);
        addObject(name);
    }
    // Button 2 emptied: it leaves no line.
    pickAndAbandon(1);
    // Button 1, counted from 0, was just made the last clicked one, so this deletes b.rdo and
    // leaves a gap between filled buttons.
    driver.answerMessageBox(IDYES);
    choose(command::kDeleteObject);
    ASSERT_FALSE(paste().hObjectBitmap[1]);

    // The dialogs moved the current directory; the file goes back where it was found.
    std::filesystem::create_directory(folder() / "elsewhere");
    // A file written under a relative name would now land in "elsewhere"; the last check makes
    // sure that none did.
    std::filesystem::current_path(folder() / "elsewhere");
    driver.answerMessageBox(IDYES);
    driver.chooseMenu(mainWindow(), command::kExit);
    // Exit takes the main window away, so the test waits for that before it reads the file written
    // on the way out.
    driver.runUntil([this] { return !programRunning(); }, "the main window to go");
    EXPECT_EQ(readFile(folder() / "relivo.ini"),
              SettingsFileBytes({pathOf("a.rdo"), pathOf("c.rdo"), pathOf("d.rdo")}));
    EXPECT_FALSE(std::filesystem::exists(folder() / "elsewhere" / "relivo.ini"));
}

// The list holds more names than there are buttons, with a missing file among them, to show that a
// failed entry uses up no button.
TEST_F(SettingsFileTest, ReadAtStartIntoTheButtonsInOrder)
{
    for (const char* name : {"a.rdo", "b.rdo", "c.rdo"}) {
        writeObject(name, filled(2, 2, 40), 0);
    }
    writeObject("strip.rdo", filled(3, 3, 6), 1);
    // A missing object is reported by the reader and skipped; a tenth finds no button.
    std::vector<std::string> names = {pathOf("a.rdo"), "  " + pathOf("missing.rdo") + " more words", "strip.rdo"};
    // Even turns add c.rdo and odd ones b.rdo. With a.rdo and strip.rdo loaded and the missing
    // file skipped, seven buttons are left, so the first seven of these eight fill them and the
    // names after that find none.
    for (int i = 0; i < 8; ++i) {
        names.push_back(i % 2 ? "b.rdo" : "c.rdo");
    }
    writeFile(folder() / "relivo.ini", SettingsFileBytes(names) + "a.rdo");
    start();
    ASSERT_TRUE(programRunning());
    // The message has the bare path: the blanks before the name and the words after it are not
    // part of it. The program shows other boxes at start, so all of them are searched.
    EXPECT_TRUE(shown("File Error|Can't open read file: " + pathOf("missing.rdo"))) << boxesShown();
    // Relative names are kept as full paths, which later directory changes do not affect.
    const std::vector<std::string> expected = {pathOf("a.rdo"), pathOf("strip.rdo"), pathOf("c.rdo"),
                                               pathOf("b.rdo"), pathOf("c.rdo"),     pathOf("b.rdo"),
                                               pathOf("c.rdo"), pathOf("b.rdo"),     pathOf("c.rdo")};
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(paste().hObjectBitmap[i]) << i;
        EXPECT_EQ(std::string(paste().lpzObjectName[i]), expected[i]) << i;
    }
    EXPECT_FALSE(paste().ObjectData.bAllocated);
}

TEST_F(SettingsFileTest, AMalformedFileStartsWithEmptyButtons)
{
    // The length is given because the text contains a zero byte, at which a plain C string would
    // end.
    writeFile(folder() / "relivo.ini", std::string("//\x01\xFF\0\n\n   \x7F", 10));
    start();
    ASSERT_TRUE(programRunning());
    for (int i = 0; i < 9; ++i) {
        EXPECT_FALSE(paste().hObjectBitmap[i]);
    }
    // A single box means that the malformed content is passed over without a message.
    EXPECT_EQ(driver.messageBoxes().size(), 1u) << "only the start box: " << boxesShown();
}

TEST_F(SettingsFileTest, AnUnreadableFileIsReportedAndTheStartGoesOn)
{
    // A directory of that name exists but cannot be opened as a file, which makes the read fail.
    std::filesystem::create_directory(folder() / "relivo.ini");
    start();
    ASSERT_TRUE(programRunning());
    EXPECT_TRUE(shown("Initialization Error|Can't open initialization file: relivo.ini")) << boxesShown();
    for (int i = 0; i < 9; ++i) {
        EXPECT_FALSE(paste().hObjectBitmap[i]);
    }
    // The name stays as it was, relative, whereas a file that was found and read is kept under its
    // full path.
    EXPECT_EQ(std::string(program().lpzInitFileName), "relivo.ini");
}

} // namespace
} // namespace app_test
