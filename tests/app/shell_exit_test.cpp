// Ending the program: Exit asks first, closing from the system menu does not, and either way
// everything made at start-up is released and the quit message is posted.
#include "app/common/command_ids.h"
#include "app_fixture.h"

namespace app_test {
namespace {

using ExitTest = AppFixture;

TEST_F(ExitTest, ExitAnsweredNoThenYes)
{
    const std::size_t blocksBefore = platform::globalBlockCount();
    startProgram();

    driver.answerMessageBox(IDNO);
    choose(command::kExit);
    ASSERT_EQ(driver.messageBoxes().size(), 2u) << boxesShown();
    const platform::MessageBoxRequest& question = driver.messageBoxes()[1];
    EXPECT_EQ(question.text, "\nExit the RDW program?");
    EXPECT_EQ(question.caption, "Exit Window");
    EXPECT_EQ(question.style, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_TRUE(programRunning());
    EXPECT_FALSE(quitPosted());

    drawState().bModified = 1;
    driver.answerMessageBox(IDNO);  // the changed design is not saved
    driver.answerMessageBox(IDYES);
    driver.chooseMenu(mainWindow(), command::kExit);
    driver.runUntil([this] { return !programRunning(); }, "the main window to go");
    EXPECT_EQ(driver.messageBoxes().size(), 4u) << boxesShown();
    EXPECT_TRUE(quitPosted());
    EXPECT_FALSE(program().ghPanel);
    EXPECT_FALSE(IsWindow(program().ghScreen));
    EXPECT_FALSE(program().RelivoData.bAllocated);
    EXPECT_FALSE(drawState().bModified);
    EXPECT_EQ(platform::globalBlockCount(), blocksBefore);
}

TEST_F(ExitTest, ClosingFromTheSystemMenuEndsAtOnceWithoutAsking)
{
    const std::size_t blocksBefore = platform::globalBlockCount();
    startProgram();
    const HWND screen = program().ghScreen;
    platform::nativeCloseRequested(mainWindow());
    driver.runUntil([this] { return !programRunning(); }, "the main window to close");
    EXPECT_EQ(driver.messageBoxes().size(), 1u) << boxesShown();
    EXPECT_TRUE(quitPosted());
    EXPECT_FALSE(IsWindow(screen));
    EXPECT_EQ(platform::globalBlockCount(), blocksBefore);
}

} // namespace
} // namespace app_test
