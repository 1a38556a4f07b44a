// The tool panel's buttons as one radio group with the line and text modes: what shows selected,
// which command reaches the main window, and what the command does to the tool, the brush
// footprint and the screen cursor, click by click.
#include "app/screen/screen_window.h"
#include "app/common/command_ids.h"
#include "core/resources.h"
#include "panel_fixture.h"

#include <algorithm>
#include <array>

namespace app_test {
namespace {

using namespace tool_panel;

using Row = std::array<int, 6>;
// The footprint's middle row of a round brush of size index 1 with the dome of height index 8.
constexpr Row kBrushRow = {0, 125, 126, 127, 126, 125};
constexpr Row kKnifeRow = {0, 129, 128, 127, 128, 129};
constexpr int kRoundSize1Cursor = 12; // "rndcur2"

Row middleRow(const DRAW_STATE& state)
{
    Row row{};
    for (int k = 0; k < 6; ++k) {
        row[static_cast<std::size_t>(k)] = state.cDepthArray[3][k];
    }
    return row;
}

struct Step {
    const char* action;
    int click;
    std::vector<PanelCommand> commands;
    std::vector<int> selected;
    DRAW_TOOL tool;
    int cursor;
    Row footprint;
};

using PanelButtons = PanelFixture;

TEST_F(PanelButtons, StartsWithTheArrowSelected)
{
    startWithPanel();
    EXPECT_EQ(selectedButtons(), std::vector<int>{kArrowButton});
    EXPECT_EQ(drawState().Tool, ARROW);
    EXPECT_EQ(drawState().hPanel, panel());
    char caption[32] = {};
    GetWindowText(panel(), caption, sizeof caption);
    EXPECT_STREQ(caption, "TOOL PANEL");
    EXPECT_TRUE(IsWindowVisible(panel()));
    EXPECT_EQ(GetParent(panel()), mainWindow());
    // Beside the screen window, not over it.
    RECT panelRect;
    RECT screenRect;
    GetWindowRect(panel(), &panelRect);
    GetWindowRect(program().ghScreen, &screenRect);
    EXPECT_GE(panelRect.left, screenRect.right);
    POINT origin{0, 0};
    ClientToScreen(mainWindow(), &origin);
    EXPECT_EQ(panelRect.left - origin.x, 460);
    EXPECT_EQ(panelRect.top - origin.y, 24);
    RECT client;
    GetClientRect(panel(), &client);
    EXPECT_EQ(client.right, 128);
    EXPECT_EQ(client.bottom, 166);
    // A caption brings a thin border, so the whole panel fits in the main window beside the screen.
    RECT mainClient;
    GetClientRect(mainWindow(), &mainClient);
    EXPECT_EQ(panelRect.right - panelRect.left, 130);
    EXPECT_LE(panelRect.right - origin.x, mainClient.right);
}

TEST_F(PanelButtons, ClickThroughTheToolsAndModes)
{
    startWithPanel();
    // A round dome brush of size index 1 gives different brush and knife footprints.
    drawState().nBrushSize = 1;
    drawState().nBrushHeight = 8;
    const std::vector<Step> steps = {
        {"brush", kBrushButton, {{103, 0}}, {103}, BRUSH, kRoundSize1Cursor, kBrushRow},
        {"line with the brush", kLineButton, {{106, 0}}, {103, 105}, LINEBRUSH, kRoundSize1Cursor, kBrushRow},
        {"knife while line is on",
         kKnifeButton,
         {{107, 0}},
         {104, 105},
         LINEKNIFE,
         kRoundSize1Cursor,
         kKnifeRow},
        {"knife again leaves the line", kKnifeButton, {{104, 0}}, {104}, KNIFE, kRoundSize1Cursor, kKnifeRow},
        {"line starts with the brush",
         kLineButton,
         {{106, 0}},
         {103, 105},
         LINEBRUSH,
         kRoundSize1Cursor,
         kBrushRow},
        {"text while line is on", kTextButton, {{110, 0}}, {103, 109}, TEXTBRUSH, kCursorText, kBrushRow},
        {"knife while text is on", kKnifeButton, {{111, 0}}, {104, 109}, TEXTKNIFE, kCursorText, kBrushRow},
        {"line while text with the knife",
         kLineButton,
         {{107, 0}},
         {104, 105},
         LINEKNIFE,
         kRoundSize1Cursor,
         kKnifeRow},
        {"line again changes nothing",
         kLineButton,
         {{107, 0}},
         {104, 105},
         LINEKNIFE,
         kRoundSize1Cursor,
         kKnifeRow},
        {"fill while line with the knife", kFillButton, {{108, 0}}, {108}, FILL, kCursorFill, kKnifeRow},
        {"arrow", kArrowButton, {{102, 0}}, {102}, ARROW, kCursorArrow, kKnifeRow},
        {"arrow again", kArrowButton, {{102, 0}}, {102}, ARROW, kCursorArrow, kKnifeRow},
        {"brush after the arrow", kBrushButton, {{103, 0}}, {103}, BRUSH, kRoundSize1Cursor, kBrushRow},
        {"text from the brush", kTextButton, {{110, 0}}, {103, 109}, TEXTBRUSH, kCursorText, kBrushRow},
        {"brush again leaves the text", kBrushButton, {{103, 0}}, {103}, BRUSH, kRoundSize1Cursor, kBrushRow},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.action);
        clickControl(step.click);
        EXPECT_EQ(takeCommands(), step.commands);
        EXPECT_EQ(selectedButtons(), step.selected);
        EXPECT_EQ(drawState().Tool, step.tool);
        EXPECT_EQ(screenCursor(), step.cursor);
        EXPECT_EQ(drawState().nDepthSize, 6);
        EXPECT_EQ(middleRow(drawState()), step.footprint);
    }
}

TEST_F(PanelButtons, DeselectingAllThenLineStartsWithTheBrush)
{
    startWithPanel();
    clickControl(kLineButton);
    clickControl(kKnifeButton);
    ASSERT_EQ(selectedButtons(), (std::vector<int>{104, 105}));
    takeCommands();

    SendMessage(panel(), kPanelDeselectTools, 0, 0);
    EXPECT_TRUE(selectedButtons().empty());
    SendMessage(panel(), kPanelDeselectTools, 0, 0);
    EXPECT_TRUE(selectedButtons().empty());
    EXPECT_TRUE(takeCommands().empty()) << "deselecting tells the main window nothing";
    EXPECT_EQ(drawState().Tool, LINEKNIFE);

    clickControl(kLineButton);
    EXPECT_EQ(takeCommands(), (std::vector<PanelCommand>{{106, 0}}));
    EXPECT_EQ(selectedButtons(), (std::vector<int>{103, 105}));
    EXPECT_EQ(drawState().Tool, LINEBRUSH);
}

// A menu command that ends with the tool reset leaves the arrow selected on the panel, whatever
// mode was on; the strip view turns the third picker into the colour picker and back.
TEST_F(PanelButtons, MenuCommandsResetTheToolThroughThePanel)
{
    startWithPanel();
    clickControl(kTextButton);
    clickControl(kKnifeButton);
    ASSERT_EQ(drawState().Tool, TEXTKNIFE);
    takeCommands();

    choose(command::kThreeDStrip);
    EXPECT_EQ(selectedButtons(), std::vector<int>{kArrowButton});
    EXPECT_EQ(drawState().Tool, ARROW);
    EXPECT_EQ(screenCursor(), kCursorArrow);
    const std::vector<PanelCommand> commands = takeCommands();
    EXPECT_NE(std::find(commands.begin(), commands.end(), PanelCommand{102, 0}), commands.end());
    EXPECT_NE(std::find(commands.begin(), commands.end(), PanelCommand{114, 0}), commands.end());

    // The mode is over: line starts afresh with the brush.
    clickControl(kLineButton);
    EXPECT_EQ(takeCommands(), (std::vector<PanelCommand>{{106, 0}}));
}

// A picture that cannot be loaded stops the panel: it is reported, the panel goes away with what
// it had made, and the program goes on without it.
TEST_F(PanelButtons, PanelThatCannotBeMadeIsReportedAndLeftOut)
{
    static const std::uint8_t kNotABitmap[] = {'B', 'M', 0, 0};
    platform::registerResource(platform::programInstance(), platform::ResourceKind::Bitmap, "pbknife",
                               kNotABitmap);
    driver.setDefaultMessageBoxAnswer(IDOK);
    startProgram();
    ASSERT_TRUE(programRunning());
    EXPECT_FALSE(program().ghPanel);
    EXPECT_FALSE(drawState().hPanel);
    EXPECT_EQ(boxesShown(), "Start Window|Start Program\n"
                            "Program Error|Can't load push button bit map\n"
                            "Program Error|Panel creation failed.\n");
    choose(command::kThreeDStrip);
    EXPECT_EQ(drawState().Display, STRIP_BM);
    EXPECT_EQ(screenCursor(), kCursorArrow);
}

} // namespace
} // namespace app_test
