// What the whole program does while a modal dialog runs (its menu, tool panel and close box take
// no input, so no second dialog opens over the first), and without a tool panel.
#include "app/screen/screen_cursors.h"
#include "app/shell/main_menu.h"
#include "panel_fixture.h"

namespace app_test {
namespace {

using namespace tool_panel;

class ModalDialogs : public PanelFixture {
  protected:
    void SetUp() override { startWithPanel(); }
};

TEST_F(ModalDialogs, EachModalDialogRefusesTheMenuThePanelAndTheCloseBoxForItsWholeRun)
{
    struct Case {
        WORD command;
        const char* dialog;
    };
    const Case cases[] = {
        {command::kNewFile, "GETDIMENSIONS"},   {command::kResize, "GETDIMENSIONS"},
        {command::kOpenFile, "OPENFILENAME"},   {command::kSaveAs, "SAVEFILENAME"},
        {command::kSetDisplayFocus, "FOCUS"},   {command::kGrid, "SHOWGRID"},
        {command::kGenerateStrip, "GENSTRIP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        const std::size_t dialogsBefore = driver.dialogsShown().size();
        const std::size_t boxesBefore = driver.messageBoxes().size();
        const std::vector<int> selectedBefore = selectedButtons();
        driver.onDialog(c.dialog, [&](HWND dialog) {
            // A second dialog from the menu, a tool from the panel, the main window's close box,
            // then Escape, which the dialog takes.
            driver.chooseMenu(mainWindow(), command::kResize);
            driver.after(20).click(platform::testing::Driver::screenPoint(control(kBrushButton), 21, 21));
            driver.after(20).action([this] { platform::nativeCloseRequested(mainWindow()); });
            driver.after(20).action([this, dialog] {
                EXPECT_FALSE(IsWindowEnabled(mainWindow()));
                EXPECT_TRUE(IsWindow(dialog));
            });
            driver.after(20).key(VK_ESCAPE);
        });
        choose(c.command);
        driver.runUntil([this] { return driver.pendingInput() == 0; }, "the dialog's script");
        driver.runUntilIdle();
        driver.onDialog(c.dialog, [](HWND) {});
        EXPECT_EQ(driver.dialogsShown().size(), dialogsBefore + 1) << "no dialog over the dialog";
        EXPECT_EQ(driver.messageBoxes().size(), boxesBefore) << boxesShown();
        EXPECT_EQ(selectedButtons(), selectedBefore) << "the panel took a click";
        EXPECT_TRUE(programRunning());
        EXPECT_TRUE(IsWindowEnabled(mainWindow()));
    }
}

// A panel that goes (as it does when its creation fails) leaves no handle behind: commands that
// reset the tool put the arrow cursor back themselves.
TEST_F(ModalDialogs, APanelThatIsDestroyedLeavesNoStaleHandle)
{
    DestroyWindow(panel());
    EXPECT_EQ(programState().ghPanel, HWND{});
    choose(command::kAsThreeDimensions);
    EXPECT_EQ(screenCursor(), kCursorArrow);
    choose(command::kAsTwoDimensions);
    EXPECT_EQ(screenCursor(), kCursorArrow);
    EXPECT_TRUE(programRunning());
}

} // namespace
} // namespace app_test
