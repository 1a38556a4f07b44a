// The panel's commands as the main window applies them: the screen cursor for each tool, shape,
// size and display size, what a tool command ends first (text entry, a floating area, an object
// button), and the commands that leave the footprint alone.
#include "app/common/floating_area.h"
#include "app/editor/text_tool.h"
#include "app/panels/panel_commands.h"
#include "core/user/window_backend.h"
#include "app/screen/screen_window.h"
#include "panel_fixture.h"

namespace app_test {
namespace {

using namespace tool_panel;

class PanelCommands : public PanelFixture {
  protected:
    void SetUp() override { startWithPanel(); }

    // As the panel sends it.
    void command(WPARAM id, LPARAM value = 0) { SendMessage(mainWindow(), WM_USER, id, value); }
};

TEST_F(PanelCommands, CursorForEveryToolShapeSizeAndDisplaySize)
{
    struct Case {
        DISPLAY_SIZE display;
        std::int16_t shape;
        std::int16_t size;
        WPARAM tool;
        int cursor;
    };
    const Case cases[] = {
        {NORMAL, 0, 0, kCmdBrush, 11},      {NORMAL, 0, 7, kCmdKnife, 18},
        {NORMAL, 1, 0, kCmdLineBrush, 3},   {NORMAL, 1, 7, kCmdLineKnife, 10},
        {ZOOM_IN, 0, 0, kCmdBrush, 19},     {ZOOM_IN, 1, 0, kCmdKnife, 20},
        {ZOOM_IN, 0, 1, kCmdLineBrush, 21}, {ZOOM_IN, 1, 5, kCmdLineKnife, 22},
        {ZOOM_IN, 0, 3, kCmdFill, 2},       {NORMAL, 1, 3, kCmdTextKnife, 23},
        {ZOOM_IN, 0, 3, kCmdTextBrush, 23}, {NORMAL, 0, 3, kCmdArrow, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("display " + std::to_string(c.display) + " shape " + std::to_string(c.shape) + " size " +
                     std::to_string(c.size) + " command " + std::to_string(c.tool));
        drawState().DisplaySize = c.display;
        drawState().nBrushShape = c.shape;
        drawState().nBrushSize = c.size;
        command(c.tool);
        EXPECT_EQ(screenCursor(), c.cursor);
    }
}

TEST_F(PanelCommands, ShapeAndSizeChangeTheCursorOnlyWhereItShowsThem)
{
    command(kCmdBrush);
    command(kCmdShape, 0x00010001);
    EXPECT_EQ(screenCursor(), kCursorSquareBrush);
    command(kCmdSize, 0x00010004);
    EXPECT_EQ(screenCursor(), kCursorSquareBrush + 4);

    drawState().DisplaySize = ZOOM_IN;
    command(kCmdKnife);
    EXPECT_EQ(screenCursor(), kCursorZoomBigKnife);
    command(kCmdShape, 0x00010000);
    EXPECT_EQ(drawState().nBrushShape, 0);
    EXPECT_EQ(screenCursor(), kCursorZoomBigKnife) << "the zoomed cursors do not show the shape";
    command(kCmdSize, 0x00010000);
    EXPECT_EQ(screenCursor(), kCursorZoomKnife);
    command(kCmdBrushHeight, 0x00010007);
    EXPECT_EQ(drawState().nBrushHeight, 7);
    EXPECT_EQ(screenCursor(), kCursorZoomKnife) << "the height leaves the cursor";
    command(kCmdHeight, 200);
    EXPECT_EQ(drawState().nHeight, 200);
    EXPECT_EQ(screenCursor(), kCursorZoomKnife);
}

// With a tool that is no brush, shape, size and height are kept for later but neither the
// footprint nor the cursor changes; the next brush tool builds the footprint from them.
TEST_F(PanelCommands, BrushSettingsWaitForTheNextBrushTool)
{
    command(kCmdBrush);
    ASSERT_EQ(drawState().nDepthSize, 2);
    command(kCmdArrow);
    command(kCmdSize, 0x00010007);
    command(kCmdShape, 0x00010001);
    command(kCmdBrushHeight, 0x0001000C);
    EXPECT_EQ(drawState().nBrushSize, 7);
    EXPECT_EQ(drawState().nDepthSize, 2);
    EXPECT_EQ(drawState().cDepthArray[1][1], 127);
    EXPECT_EQ(screenCursor(), kCursorArrow);
    command(kCmdFill);
    command(kCmdSize, 0x00010006);
    EXPECT_EQ(screenCursor(), kCursorFill);

    command(kCmdLineBrush);
    EXPECT_EQ(drawState().nDepthSize, 26);
    EXPECT_EQ(screenCursor(), kCursorSquareBrush + 6);
    // Size index 6 with the cusp of height index 12: H = 52, so the cells run from 127 - 52 at the
    // rim to 127 at the centre.
    EXPECT_EQ(drawState().cDepthArray[0][0], 127 - 52);
    EXPECT_EQ(drawState().cDepthArray[13][13], 127);
}

TEST_F(PanelCommands, ToolCommandsEndTextEntryExceptBetweenTextKinds)
{
    command(kCmdTextBrush);
    ASSERT_EQ(StartText(mainWindow(), drawState(), 10, 10), 1);
    ASSERT_EQ(drawState().bTextOn, 1);
    command(kCmdTextKnife);
    command(kCmdTextBrush);
    EXPECT_EQ(drawState().bTextOn, 1) << "switching the text kind keeps the entry";
    command(kCmdSize, 0x00010002);
    command(kCmdHeight, 80);
    EXPECT_EQ(drawState().bTextOn, 1) << "brush settings are no tool change";
    platform::CaretInfo caret;
    EXPECT_TRUE(platform::caretInfo(&caret));

    command(kCmdBrush);
    EXPECT_EQ(drawState().bTextOn, 0);
    EXPECT_FALSE(platform::caretInfo(&caret)) << "the caret went with the entry";
    EXPECT_EQ(drawState().Tool, BRUSH);
}

TEST_F(PanelCommands, EndingTextFreesTheCaretPictureAndTheProgramGoesOn)
{
    command(kCmdTextBrush);
    ASSERT_EQ(StartText(mainWindow(), drawState(), 10, 10), 1);
    EXPECT_TRUE(drawState().TextAttr.hBitmap);
    command(kCmdFill);
    EXPECT_FALSE(drawState().TextAttr.hBitmap);
    EXPECT_EQ(drawState().Tool, FILL);
    EXPECT_TRUE(programRunning());
}

TEST_F(PanelCommands, ToolCommandsDropAFloatingArea)
{
    // A one-cell area of height 90 floats over cell (3, 4) of the depth view; the knife, and the
    // text tools too, put it down before they start.
    COPY_PASTE& area = drawState().CopyPaste;
    for (WPARAM tool : {kCmdKnife, kCmdTextBrush}) {
        SCOPED_TRACE(tool);
        drawState().RelivoData->X[3].Y[4] = 0;
        ASSERT_EQ(area.AreaData.AllocMatrix(mainWindow(), 1, 1), 1);
        area.AreaData.X[0].Y[0] = 90;
        area.nAreaX = 3;
        area.nAreaY = 4;
        area.nAreaWidth = 1;
        area.nAreaHeight = 1;
        STARTAREA(drawState());
        command(kCmdShape, 0x00010001);
        EXPECT_EQ(area.bAreaSelected, 1);
        command(tool);
        EXPECT_EQ(area.bAreaSelected, 0);
        EXPECT_EQ(drawState().RelivoData->X[3].Y[4], 90);
    }
}

// Every tool command deselects the object buttons; other commands leave them.
TEST_F(PanelCommands, ToolCommandsDeselectTheObjectButtons)
{
    const HWND objects = CreateWindow("STATIC", "", WS_CHILD, 0, 0, 10, 10, mainWindow(), HMENU{},
                                      platform::programInstance(), nullptr);
    drawState().hObjects = objects;
    driver.recorder().watch(objects);
    driver.recorder().clear();
    for (WPARAM id : {kCmdArrow, kCmdBrush, kCmdKnife, kCmdLineBrush, kCmdLineKnife, kCmdFill, kCmdTextBrush,
                      kCmdTextKnife}) {
        command(id);
    }
    command(kCmdHeight, 20);
    command(kCmdShape, 0x00010001);
    command(kCmdSize, 0x00010001);
    command(kCmdBrushHeight, 0x00010001);
    int deselects = 0;
    for (const platform::testing::RecordedMessage& message : driver.recorder().messages()) {
        if (message.hwnd == objects && message.message == WM_USER + 2) {
            EXPECT_EQ(message.wParam, 0u);
            EXPECT_EQ(message.lParam, 0);
            ++deselects;
        }
    }
    EXPECT_EQ(deselects, 8);
    drawState().hObjects = HWND{};
    DestroyWindow(objects);
}

} // namespace
} // namespace app_test
