// Areas as the user works them with the arrow tool and the menus: selecting in both views and both
// sizes, the height report of a click, moving and resizing, flips, rotations, invert and the
// height change, dropping in each paste mode, the menu and the height control while an area
// floats, copy, cut and paste, the drops a view switch, Open, Save, Print and Exit make, and Undo
// after a drop.
#include "app/editor/area.h"
#include "app/editor/change_height_dialog.h"
#include "app/print/print_dialogs.h"
#include "app/views/views.h"
#include "app/screen/screen_window.h"
#include "app/common/command_ids.h"
#include "core/surface.h"
#include "engine/files/design_file_reader.h"
#include "files_support.h"
#include "spin/spin.h"

#include <vector>

namespace app_test {
namespace {

using platform::testing::Driver;

constexpr std::uint32_t kCyan = 0x0000FFFF;

class AreaTest : public FilesFixture {
  protected:
    void SetUp() override
    {
        startProgram();
        screen = program().ghScreen;
    }

    DATA_MATRIX& depth() { return *drawState().RelivoData; }
    DATA_MATRIX& strip() { return *drawState().RandomDots; }
    const COPY_PASTE& area() { return drawState().CopyPaste; }
    POINT at(int x, int y) const { return Driver::screenPoint(screen, x, y); }

    // Writes `rows` into the depth matrix at (left, top) and shows the depth view again.
    void paint(int left, int top, const Rows& rows)
    {
        writeRows(depth(), left, top, rows);
        ASSERT_EQ(DrawUpdate(mainWindow(), drawState()), 1);
        driver.runUntilIdle();
    }

    // Presses the left button at the first client point, moves through the others and lets go at
    // the last, with the arrow tool.
    void drag(const std::vector<POINT>& points)
    {
        // What an earlier gesture left in the script (the release of a click that ended a modal
        // loop) happens first.
        driver.runUntil([this] { return driver.pendingInput() == 0; }, "earlier input");
        driver.after(20).mouseMove(at(points.front().x, points.front().y)).mouseDown();
        for (std::size_t i = 1; i < points.size(); ++i) {
            driver.after(20).mouseMove(at(points[i].x, points[i].y));
        }
        driver.after(20).mouseUp();
        press(points.front());
    }
    void click(int x, int y) { drag({{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}}); }

    // The press reaches the arrow tool through the screen window and the main window.
    void press(POINT)
    {
        driver.runUntil([this] { return driver.pendingInput() == 0; }, "the drag");
        driver.runUntilIdle();
    }

    // Selects the cells (left, top) .. (left + width, top + height) at normal size, unscrolled.
    void select(int left, int top, int width, int height)
    {
        drag({{static_cast<std::int16_t>(left), static_cast<std::int16_t>(top)},
              {static_cast<std::int16_t>(left + width / 2), static_cast<std::int16_t>(top + height / 2)},
              {static_cast<std::int16_t>(left + width), static_cast<std::int16_t>(top + height)}});
    }

    bool areaItemsEnabled(bool enabled)
    {
        for (WORD id : {command::kCopy, command::kCut, command::kSaveObject, command::kFlipVertically,
                        command::kFlipHorizontally, command::kRotateLeft, command::kRotateRight,
                        command::kInvert, command::kChangeHeight}) {
            if (menuGrey(id) == enabled) {
                return false;
            }
        }
        return true;
    }

    HWND screen;
};

// The 5 x 3 block the transform cases start from: tens are rows, units columns.
const Rows kBlock = {{11, 12, 13, 14, 15}, {21, 22, 23, 24, 25}, {31, 32, 33, 34, 35}};

TEST_F(AreaTest, ADragLiftsTheRectangleLeavingAHoleAndTheAreaFloatsWithItsBorder)
{
    paint(20, 30, kBlock);
    ASSERT_TRUE(areaItemsEnabled(false));
    select(20, 30, 5, 3);
    EXPECT_EQ(area().bAreaSelected, 1);
    EXPECT_EQ(area().nAreaX, 20);
    EXPECT_EQ(area().nAreaY, 30);
    EXPECT_EQ(area().nAreaWidth, 5);
    EXPECT_EQ(area().nAreaHeight, 3);
    EXPECT_EQ(rowsOf(area().AreaData, 0, 0, 5, 3), kBlock);
    EXPECT_EQ(rowsOf(depth(), 20, 30, 5, 3), Rows(3, std::vector<int>(5, 0)));
    EXPECT_TRUE(areaItemsEnabled(true));
    EXPECT_FALSE(menuGrey(command::kUndo));
    EXPECT_EQ(drawState().bModified, 1);
    // The height control shows the area's top height, and gets its old value back on the drop.
    EXPECT_EQ(drawState().nHeight, 35);
    EXPECT_EQ(area().nOldHeight, 50);
    const platform::Surface shown = driver.snapshot(screen);
    EXPECT_EQ(shown.at(20, 30), kCyan);
    EXPECT_EQ(shown.at(24, 32), kCyan);

    SendMessage(program().ghPanel, WM_COMMAND, command::kPanelArrowTool, 0);
    driver.runUntilIdle();
    EXPECT_EQ(area().bAreaSelected, 0);
    EXPECT_TRUE(areaItemsEnabled(false));
    EXPECT_EQ(drawState().nHeight, 50);
    EXPECT_EQ(rowsOf(depth(), 20, 30, 5, 3), kBlock);
    EXPECT_NE(driver.snapshot(screen).at(20, 30), kCyan);
}

TEST_F(AreaTest, AClickReportsThePixelHeightInTheDepthViewOnly)
{
    paint(40, 50, {{77}});
    driver.setDefaultMessageBoxAnswer(IDOK);
    const std::size_t before = driver.messageBoxes().size();
    drag({{40, 50}, {42, 53}});
    ASSERT_EQ(driver.messageBoxes().size(), before + 1) << boxesShown();
    EXPECT_EQ(driver.messageBoxes().back().text, "Height of selected pixel is 0");
    click(40, 50);
    ASSERT_EQ(driver.messageBoxes().size(), before + 2);
    EXPECT_EQ(driver.messageBoxes().back().text, "Height of selected pixel is 77");
    EXPECT_EQ(driver.messageBoxes().back().caption, "Pixel Height Window");
    EXPECT_EQ(area().bAreaSelected, 0);

    choose(command::kThreeDStrip);
    click(10, 10);
    EXPECT_EQ(driver.messageBoxes().size(), before + 2);
    EXPECT_EQ(area().bAreaSelected, 0);
}

TEST_F(AreaTest, SelectionsInTheStripViewAndZoomedAndDraggedUpAndLeft)
{
    // Dragged from the bottom right to the top left, the start cell stays the far corner.
    paint(30, 30, {{5, 6}, {7, 8}});
    drag({{40, 40}, {35, 35}, {30, 30}});
    EXPECT_EQ(area().nAreaX, 30);
    EXPECT_EQ(area().nAreaY, 30);
    EXPECT_EQ(area().nAreaWidth, 10);
    EXPECT_EQ(rowsOf(area().AreaData, 0, 0, 2, 2), Rows({{5, 6}, {7, 8}}));

    choose(command::kThreeDStrip);
    EXPECT_EQ(area().bAreaSelected, 0);
    EXPECT_EQ(rowsOf(depth(), 30, 30, 2, 2), Rows({{5, 6}, {7, 8}}));
    const BYTE colour = strip().X[3].Y[4];
    select(3, 4, 10, 6);
    EXPECT_EQ(area().AreaData.X[0].Y[0], colour);
    EXPECT_EQ(strip().X[3].Y[4], 0);

    // Zoomed, one cell is 8 x 8 pixels.
    choose(command::kAsTwoDimensions);
    driver.after(40).mouseMove(at(0, 0));
    driver.after(40).mouseDown();
    driver.after(40).mouseUp();
    choose(command::kZoomIn);
    ASSERT_EQ(drawState().DisplaySize, ZOOM_IN);
    const int x0 = drawState().nZoomStartX;
    const int y0 = drawState().nZoomStartY;
    drag({{17, 9}, {60, 40}, {60, 41}});
    ASSERT_EQ(area().bAreaSelected, 1) << boxesShown();
    EXPECT_EQ(area().nAreaX, x0 + 2);
    EXPECT_EQ(area().nAreaY, y0 + 1);
    EXPECT_EQ(area().nAreaWidth, 5);
    EXPECT_EQ(area().nAreaHeight, 4);
    EXPECT_EQ(driver.snapshot(screen).at(16, 8), kCyan);
}

TEST_F(AreaTest, ADragLetGoOutsideTheWindowSelectsNothing)
{
    RECT client;
    GetClientRect(screen, &client);
    drag({{5, 5}, {20, 20}, {static_cast<std::int16_t>(client.right + 30), 20}});
    EXPECT_EQ(area().bAreaSelected, 0);
    EXPECT_EQ(depth().X[5].Y[5], 0);
    drag({{5, 5}, {20, 20}});
    EXPECT_EQ(area().bAreaSelected, 1);
    EXPECT_EQ(area().nAreaWidth, 15);
}

TEST_F(AreaTest, MovingAndEachEdgeOfTheResize)
{
    paint(100, 100, {{9, 9, 9, 9, 9, 9, 9, 9, 9, 9}});
    select(100, 100, 10, 10);
    drag({{105, 105}, {120, 110}, {125, 112}});
    EXPECT_EQ(area().nAreaX, 120);
    EXPECT_EQ(area().nAreaY, 107);
    EXPECT_EQ(area().bAreaSelected, 1);
    EXPECT_EQ(driver.snapshot(screen).at(120, 107), kCyan);

    struct Case {
        const char* edge;
        POINT from, to;
        int x, y, w, h;
    };
    const Case cases[] = {
        {"left", {120, 112}, {116, 112}, 116, 107, 14, 10},
        {"right", {129, 112}, {134, 112}, 116, 107, 18, 10},
        {"top", {125, 107}, {125, 101}, 116, 101, 18, 16},
        {"bottom", {125, 117}, {125, 131}, 116, 101, 18, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        drag({c.from, c.to});
        EXPECT_EQ(area().nAreaX, c.x);
        EXPECT_EQ(area().nAreaY, c.y);
        EXPECT_EQ(area().nAreaWidth, c.w);
        EXPECT_EQ(area().nAreaHeight, c.h);
        EXPECT_EQ(area().AreaData.uWidth, c.w);
        EXPECT_EQ(area().AreaData.uHeight, c.h);
    }
    // Back at the first size the pixels are the first ones again.
    drag({{125, 130}, {125, 111}});
    drag({{133, 105}, {126, 105}});
    ASSERT_EQ(area().nAreaWidth, 10);
    ASSERT_EQ(area().nAreaHeight, 10);
    EXPECT_EQ(rowsOf(area().AreaData, 0, 0, 10, 1), Rows({{9, 9, 9, 9, 9, 9, 9, 9, 9, 9}}));
}

TEST_F(AreaTest, DraggedOffTheWindowTheAreaIsGoneAndItsHoleStays)
{
    paint(50, 50, {{40, 40}, {40, 40}});
    select(50, 50, 8, 8);
    RECT client;
    GetClientRect(screen, &client);
    drag({{54, 54}, {30, 30}, {-20, 30}});
    EXPECT_EQ(area().bAreaSelected, 0);
    EXPECT_EQ(area().AreaData.bAllocated, 0);
    EXPECT_TRUE(areaItemsEnabled(false));
    EXPECT_EQ(rowsOf(depth(), 50, 50, 2, 2), Rows({{0, 0}, {0, 0}}));
}

TEST_F(AreaTest, EachTransformOfAFiveByThreeAreaFromTheMenu)
{
    struct Case {
        WORD command;
        Rows expected;
    };
    const Case cases[] = {
        {command::kFlipVertically, {{15, 14, 13, 12, 11}, {25, 24, 23, 22, 21}, {35, 34, 33, 32, 31}}},
        {command::kFlipHorizontally, {{31, 32, 33, 34, 35}, {21, 22, 23, 24, 25}, {11, 12, 13, 14, 15}}},
        {command::kRotateLeft, {{15, 25, 35}, {14, 24, 34}, {13, 23, 33}, {12, 22, 32}, {11, 21, 31}}},
        {command::kRotateRight, {{31, 21, 11}, {32, 22, 12}, {33, 23, 13}, {34, 24, 14}, {35, 25, 15}}},
        {command::kInvert, {{35, 34, 33, 32, 31}, {25, 24, 23, 22, 21}, {15, 14, 13, 12, 11}}},
    };
    paint(60, 70, kBlock);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        select(60, 70, 5, 3);
        choose(c.command);
        const int w = static_cast<int>(c.expected[0].size());
        const int h = static_cast<int>(c.expected.size());
        ASSERT_EQ(area().nAreaWidth, w);
        ASSERT_EQ(area().nAreaHeight, h);
        EXPECT_EQ(rowsOf(area().AreaData, 0, 0, w, h), c.expected);
        // Replace puts exactly the transformed cells back at the same corner.
        choose(command::kReplace);
        SendMessage(program().ghPanel, WM_COMMAND, command::kPanelArrowTool, 0);
        driver.runUntilIdle();
        EXPECT_EQ(rowsOf(depth(), 60, 70, w, h), c.expected);
        paint(60, 70, Rows(5, std::vector<int>(5, 0)));
        paint(60, 70, kBlock);
    }
}

TEST_F(AreaTest, ChangeHeightMapsARampOntoTheChosenRangeAndCancelChangesNothing)
{
    paint(10, 150, {{10, 20, 0, 30, 40}});
    select(10, 150, 5, 5);
    const auto changeHeight = [this](int low, int high, int button) {
        onDialog("CHANGEHGT", [this, low, high, button](HWND dialog) {
            SendDlgItemMessage(dialog, change_height_dialog::kLowSpin, SPIN_SETVALUE,
                               static_cast<WPARAM>(low), 0);
            SendDlgItemMessage(dialog, change_height_dialog::kHighSpin, SPIN_SETVALUE,
                               static_cast<WPARAM>(high), 0);
            driver.clickButton(dialog, button);
        });
        choose(command::kChangeHeight);
    };
    changeHeight(100, 200, change_height_dialog::kCancel);
    EXPECT_EQ(rowsOf(area().AreaData, 0, 0, 5, 1), Rows({{10, 20, 0, 30, 40}}));
    // 10..40 onto -20..100: a factor of 4; 10 sinks below 0 and turns transparent.
    changeHeight(-20, 100, change_height_dialog::kOk);
    EXPECT_EQ(area().nAreaLowHeight, -20);
    EXPECT_EQ(area().nAreaHighHeight, 100);
    EXPECT_EQ(rowsOf(area().AreaData, 0, 0, 5, 1), Rows({{0, 20, 0, 60, 100}}));
}

TEST_F(AreaTest, DroppingInEachPasteModeOverAKnownBackground)
{
    struct Case {
        WORD mode;
        Rows expected;
    };
    const Case cases[] = {
        {command::kBrush, {{50, 50, 50, 70, 255}}},
        {command::kKnife, {{50, 30, 50, 50, 50}}},
        {command::kReplace, {{50, 30, 50, 70, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        paint(150, 10, {{0, 30, 50, 70, 255}});
        paint(150, 100, {{50, 50, 50, 50, 50}});
        select(150, 10, 10, 10);
        drag({{155, 15}, {155, 60}, {155, 105}});
        ASSERT_EQ(area().nAreaY, 100);
        choose(c.mode);
        EXPECT_TRUE(menuChecked(c.mode));
        click(250, 200); // a click elsewhere drops the area and selects nothing
        EXPECT_EQ(area().bAreaSelected, 0);
        EXPECT_EQ(rowsOf(depth(), 150, 100, 5, 1), c.expected);
        EXPECT_EQ(rowsOf(depth(), 150, 10, 5, 1), Rows({{0, 0, 0, 0, 0}}));
    }
}

TEST_F(AreaTest, KeysAreIgnoredWhileAnAreaFloats)
{
    select(10, 10, 10, 10);
    const std::int16_t height = drawState().nHeight;
    SetFocus(mainWindow());
    driver.key(VK_UP);
    driver.runUntil([this] { return driver.pendingInput() == 0; }, "the key");
    EXPECT_EQ(drawState().nHeight, height);
}

TEST_F(AreaTest, CopyThenPasteTwiceAndCutLeavesTheHole)
{
    paint(20, 20, kBlock);
    ASSERT_TRUE(menuGrey(command::kPaste));
    select(20, 20, 5, 3);
    choose(command::kCopy);
    // Copy ends with the tool reset: the area goes back where it was.
    EXPECT_EQ(area().bAreaSelected, 0);
    EXPECT_EQ(rowsOf(depth(), 20, 20, 5, 3), kBlock);
    EXPECT_EQ(area().bCopyArea, 1);
    ASSERT_FALSE(menuGrey(command::kPaste));

    for (const POINT place : {POINT{100, 150}, POINT{200, 60}}) {
        driver.after(40).mouseMove(at(place.x - 30, place.y));
        driver.after(40).mouseMove(at(place.x, place.y));
        driver.after(40).mouseDown();
        driver.after(40).mouseUp();
        choose(command::kPaste);
        ASSERT_EQ(area().bAreaSelected, 1) << boxesShown();
        EXPECT_EQ(area().nAreaX, place.x);
        EXPECT_EQ(area().nAreaY, place.y);
        SendMessage(program().ghPanel, WM_COMMAND, command::kPanelArrowTool, 0);
        driver.runUntilIdle();
        EXPECT_EQ(rowsOf(depth(), place.x, place.y, 5, 3), kBlock);
    }
    // A quick click, its press and release arriving together, places the copy too.
    driver.after(40).mouseMove(at(270, 40));
    driver.after(40).click(at(300, 40));
    choose(command::kPaste);
    ASSERT_EQ(area().bAreaSelected, 1) << boxesShown();
    EXPECT_EQ(area().nAreaX, 300);
    EXPECT_EQ(area().nAreaY, 40);
    SendMessage(program().ghPanel, WM_COMMAND, command::kPanelArrowTool, 0);
    driver.runUntilIdle();

    select(20, 20, 5, 3);
    choose(command::kCut);
    EXPECT_EQ(area().bAreaSelected, 0);
    EXPECT_EQ(rowsOf(depth(), 20, 20, 5, 3), Rows(3, std::vector<int>(5, 0)));
    EXPECT_EQ(rowsOf(area().CopyData, 0, 0, 5, 3), kBlock);
}

TEST_F(AreaTest, ADepthCopyPastesIntoTheStripInTheBrushColourButAStripCopyNotIntoTheDepthView)
{
    paint(20, 20, {{0, 90}, {90, 0}});
    select(20, 20, 2, 6);
    choose(command::kCopy);
    choose(command::kThreeDStrip);
    ASSERT_FALSE(menuGrey(command::kPaste));
    drawState().nBrushHeight = 5;
    driver.after(40).mouseMove(at(10, 10));
    driver.after(40).mouseDown();
    driver.after(40).mouseUp();
    choose(command::kPaste);
    ASSERT_EQ(area().bAreaSelected, 1);
    EXPECT_EQ(rowsOf(area().AreaData, 0, 0, 2, 2), Rows({{255, 5}, {5, 255}}));
    ASSERT_FALSE(menuGrey(command::kCopy)) << area().bAreaSelected;
    choose(command::kCopy);
    EXPECT_EQ(area().bStripCopy, 1);
    choose(command::kAsTwoDimensions);
    EXPECT_TRUE(menuGrey(command::kPaste));
}

TEST_F(AreaTest, AViewSwitchOpenAndExitDropTheArea)
{
    paint(10, 10, {{60, 61}});
    select(10, 10, 6, 6);
    drag({{13, 13}, {33, 33}});
    choose(command::kAsThreeDimensions);
    EXPECT_EQ(area().bAreaSelected, 0);
    EXPECT_EQ(rowsOf(depth(), 30, 30, 2, 1), Rows({{60, 61}}));

    // Open: the area is dropped into the design it was selected in, before the question about
    // saving it, and the design opened is exactly its file.
    SideDesign side(40, 40, 8, 8);
    writeFile(folder() / "other.rdd", side.bytes());
    choose(command::kAsTwoDimensions);
    select(30, 30, 6, 6);
    drag({{33, 33}, {3, 3}});
    driver.setDefaultMessageBoxAnswer(IDNO);
    onDialog("OPENFILENAME", [this](HWND dialog) { chooseName(dialog, "other.rdd"); });
    choose(command::kOpenFile);
    EXPECT_EQ(area().bAreaSelected, 0);
    ASSERT_EQ(depth().uWidth, 40);
    EXPECT_EQ(cellsOf(depth()), cellsOf(side.depth));

    paint(0, 0, {{60, 61}});
    select(0, 0, 6, 6);
    driver.answerMessageBox(IDNO);
    choose(command::kExit);
    EXPECT_EQ(area().bAreaSelected, 0);
    EXPECT_EQ(rowsOf(depth(), 0, 0, 2, 1), Rows({{60, 61}}));
}

TEST_F(AreaTest, UndoAfterADropRestoresEveryByte)
{
    // A design of distinct bytes opened from a file, so the undo copy holds all of it.
    const SideDesign side(300, 200, 8, 8);
    writeFile(folder() / "ramp.rdd", side.bytes());
    onDialog("OPENFILENAME", [this](HWND dialog) { chooseName(dialog, "ramp.rdd"); });
    choose(command::kOpenFile);
    ASSERT_EQ(cellsOf(depth()), cellsOf(side.depth));

    // Lifted from one group of undo sections and dropped across others.
    select(20, 25, 30, 20);
    drag({{35, 35}, {100, 90}, {150, 140}});
    ASSERT_EQ(area().nAreaX, 135);
    ASSERT_EQ(area().nAreaY, 130);
    choose(command::kReplace);
    SendMessage(program().ghPanel, WM_COMMAND, command::kPanelArrowTool, 0);
    driver.runUntilIdle();
    ASSERT_EQ(area().bAreaSelected, 0);
    const std::vector<BYTE> dropped = cellsOf(depth());
    ASSERT_NE(dropped, cellsOf(side.depth));
    EXPECT_EQ(dropped[135 * 200 + 130], side.depth.X[20].Y[25]);
    // The lift and the drop render only the cells they changed; the screen shows what a redraw
    // of the whole view shows.
    const platform::Surface afterDrop = driver.snapshot(screen);
    ASSERT_EQ(DrawUpdate(mainWindow(), drawState()), 1);
    driver.runUntilIdle();
    EXPECT_EQ(driver.snapshot(screen).pixels, afterDrop.pixels);

    choose(command::kUndo);
    EXPECT_EQ(cellsOf(depth()), cellsOf(side.depth));
    choose(command::kUndo);
    EXPECT_EQ(cellsOf(depth()), dropped);
}

TEST_F(AreaTest, SaveAndPrintTakeTheDesignWithTheFloatingAreaDroppedIn)
{
    paint(20, 30, kBlock);
    select(20, 30, 10, 10);
    drag({{25, 35}, {45, 55}, {65, 75}});
    ASSERT_EQ(area().nAreaX, 60);
    ASSERT_EQ(area().nAreaY, 70);
    onDialog("SAVEFILENAME", [this](HWND dialog) { chooseName(dialog, "moved"); });
    choose(command::kSave);
    EXPECT_EQ(area().bAreaSelected, 0);
    EXPECT_EQ(rowsOf(depth(), 60, 70, 5, 3), kBlock);
    EXPECT_EQ(drawState().bModified, 0);

    DATA_MATRIX savedDepth, savedStrip, savedUndo;
    DRAW_STATE saved;
    SetDrawStateStartValues(saved, savedDepth, savedStrip, savedUndo);
    savedUndo.AllocMatrix(HWND{}, 1, 1);
    ASSERT_EQ(DoLoad(HWND{}, saved, pathOf("moved.rdd").c_str(), 0), 1);
    EXPECT_EQ(rowsOf(savedDepth, 60, 70, 5, 3), kBlock);
    EXPECT_EQ(rowsOf(savedDepth, 20, 30, 5, 3), Rows(3, std::vector<int>(5, 0)));

    // Printing starts from the design with the area put down at its new place.
    select(60, 70, 10, 10);
    drag({{65, 75}, {85, 95}, {105, 115}});
    ASSERT_EQ(area().nAreaX, 100);
    bool floatingWhilePrinting = true;
    Rows printedBlock;
    onDialog("PRINTATTR", [&](HWND dialog) {
        floatingWhilePrinting = area().bAreaSelected != 0;
        printedBlock = rowsOf(depth(), 100, 110, 5, 3);
        pressNow(dialog, print_dialog::kCancel);
    });
    choose(command::kPrint);
    EXPECT_FALSE(floatingWhilePrinting);
    EXPECT_EQ(printedBlock, kBlock);
}

} // namespace
} // namespace app_test
