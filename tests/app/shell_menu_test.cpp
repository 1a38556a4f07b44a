// The main menu as the resource gives it and as the view commands leave it, and the commands of
// the shell itself: the text styles, the paste mode, the algorithms, help, About and the
// free-memory report.
#include "app/shell/main_menu.h"
#include "app_fixture.h"
#include "core/user/window_backend.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace app_test {
namespace {

using namespace command;

// Looks one level down, into the items of each popup, and leaves the captions of the menu bar out.
// The result is a set, so menu order is lost. The flag must have a bit set: MF_ENABLED is 0 and
// would match nothing.
std::set<WORD> itemsWith(HMENU menu, UINT flag)
{
    std::set<WORD> found;
    for (const platform::MenuItemInfo& popup : platform::menuItems(menu)) {
        for (const platform::MenuItemInfo& item : platform::menuItems(popup.popup)) {
            if (item.flags & flag) {
                found.insert(item.id);
            }
        }
    }
    return found;
}

TEST(MainMenuTest, TheResourceHasEveryPopupAndItemInOrder)
{
    // No program runs in this test, so the menu is registered here before LoadMenu asks for it by
    // name.
    RegisterMainMenu(platform::programInstance());
    const HMENU menu = LoadMenu(platform::programInstance(), "relivo");
    ASSERT_TRUE(menu);
    // Ids stand in menu order, which is not numeric order (6 comes before 3 in File), and 0 marks
    // a separator. The backspace character before Help is part of the compared caption.
    const std::vector<std::pair<std::string, std::vector<WORD>>> expected = {
        {"&File", {1, 2, 6, 3, 4, 5, 10, 11, 14}},
        {"&Edit", {20, 21, 22, 23, 24, 25}},
        {"&View", {31, 32, 33, 34, 35, 36, 37, 38, 39}},
        {"&Text", {40, 41, 42, 43, 44, 45, 46, 47}},
        {"&Objects", {50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62}},
        {"&Animation", {70, 71, 72, 73, 74, 75, 76, 77, 78}},
        {"A&lgorithms", {80, 81}},
        {"\b&Help", {100, 101, 0, 102}},
    };
    const std::vector<platform::MenuItemInfo> popups = platform::menuItems(menu);
    // Fatal on a mismatch, because the loop uses the same index for both lists.
    ASSERT_EQ(popups.size(), expected.size());
    for (std::size_t i = 0; i < popups.size(); ++i) {
        EXPECT_EQ(popups[i].text, expected[i].first);
        std::vector<WORD> ids;
        for (const platform::MenuItemInfo& item : platform::menuItems(popups[i].popup)) {
            ids.push_back((item.flags & MF_SEPARATOR) ? 0 : item.id);
        }
        EXPECT_EQ(ids, expected[i].second) << expected[i].first;
    }
    // A few texts where a slip is easy: mnemonics and the two dots of About.
    char text[64];
    const std::pair<WORD, const char*> texts[] = {
        {kPrinterSetup, "P&rinter Setup..."},
        {kCut, "C&ut"},
        {kAsThreeDimensions, "As T&hree Dimensions"},
        {kReverseVideo, "Reverse &Video"},
        {kReplace, "R&eplace"},
        {kShowFrames, "S&how Frames..."},
        {kGrid, "Grid..."},
        {kGuideDots, "&Guide Dots"},
        {kImportDepthPicture, "Import &Depth Picture..."},
        {kAbout, "&About.."},
        {kSmoothBackground, "&Smooth Background"},
    };
    for (const auto& [id, want] : texts) {
        // MF_BYCOMMAND takes the number as a command id and not as a position, so the handle of
        // the whole menu is enough to reach items inside the popups.
        GetMenuString(menu, id, text, sizeof text, MF_BYCOMMAND);
        EXPECT_STREQ(text, want);
    }
    // This is the state before the program touches the menu. Item 20 is not grey here, yet the
    // view test below finds it grey after start-up, so that change comes from the program.
    EXPECT_EQ(itemsWith(menu, MF_GRAYED), (std::set<WORD>{5, 21, 22, 23, 51, 54, 55, 56, 57, 58, 59, 76}));
    EXPECT_EQ(itemsWith(menu, MF_CHECKED), (std::set<WORD>{kBold, kBrush, kSmoothBackground}));
    DestroyMenu(menu);
}

using MenuCommandTest = AppFixture;

// Items 5, 23, 24 and 31 to 38, 50 per view (the paste items stay grey while nothing is copied),
// and Undo grey after every view command.
TEST_F(MenuCommandTest, EachViewCommandLeavesTheMenuOfItsView)
{
    startProgram();
    // Only these ids are looked at, so other grey items such as 21 and 22 don't disturb the
    // comparison. 24 and 34 are in no expected set and fail the test if a view greys them.
    const std::set<WORD> viewItems = {5, 20, 23, 24, 31, 32, 33, 34, 35, 36, 37, 38, 50};
    // The order matters, as each command starts from the view the one before it left. The strip is
    // entered from the flat view and later from the three-dimensional one, and must give the same
    // grey items both times.
    const struct {
        WORD command;
        DISPLAYED_BM display;
        std::set<WORD> grey;
    } cases[] = {
        {kThreeDStrip, STRIP_BM, {20, 23, 31, 36, 37}},
        {kAsThreeDimensions, RELIVO_BM, {5, 20, 23, 33, 35, 36, 37, 38, 50}},
        {kAsTwoDimensions, TWOD_BM, {5, 20, 23, 32, 36}},
        {kAsThreeDimensions, RELIVO_BM, {5, 20, 23, 33, 35, 36, 37, 38, 50}},
        {kThreeDStrip, STRIP_BM, {20, 23, 31, 36, 37}},
    };
    auto greyNow = [&] {
        std::set<WORD> grey;
        for (WORD id : viewItems) {
            if (menuGrey(id)) {
                grey.insert(id);
            }
        }
        return grey;
    };
    // The same set as the kAsTwoDimensions row, since the program starts in that view.
    EXPECT_EQ(greyNow(), (std::set<WORD>{5, 20, 23, 32, 36})) << "after start-up";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Undo is already grey at this point. Enabling it by hand means that a grey item 20
        // afterwards can only come from the command itself.
        EnableMenuItem(GetMenu(mainWindow()), kUndo, MF_ENABLED);
        choose(c.command);
        EXPECT_EQ(drawState().Display, c.display);
        EXPECT_EQ(drawState().DisplaySize, NORMAL);
        EXPECT_EQ(greyNow(), c.grey);
        EXPECT_EQ(GetWindowWord(program().ghScreen, 12), 0) << "the hourglass stayed";
    }
    EXPECT_TRUE(programRunning());
}

// The strip and depth views replace the edited matrix, so Undo starts from a full copy of it.
TEST_F(MenuCommandTest, TheStripViewTakesAFullBackupOfTheStrip)
{
    startProgram();
    choose(kThreeDStrip);
    const ProgramState& p = program();
    // Each column is reached through its own Y pointer, so the matrices are compared column by
    // column. For the 80 by 400 strip of start-up that is 80 comparisons of 400 bytes, and the
    // first difference ends the test.
    for (UINT x = 0; x < p.RandomDots.uWidth; ++x) {
        ASSERT_EQ(std::memcmp(p.UndoData.X[x].Y, p.RandomDots.X[x].Y, p.RandomDots.uHeight), 0)
            << "column " << x;
    }
}

TEST_F(MenuCommandTest, TheAlgorithmItemsSwitchTheCheckAndTheAlgorithm)
{
    startProgram();
    choose(kNoShadowing);
    EXPECT_EQ(drawState().Algorithm, NO_SHADOW);
    EXPECT_TRUE(menuChecked(kNoShadowing));
    EXPECT_FALSE(menuChecked(kSmoothBackground));
    // Choosing the active algorithm again must keep its check: the two items work as a choice of
    // one, not as toggles.
    choose(kNoShadowing);
    EXPECT_TRUE(menuChecked(kNoShadowing));
    choose(kSmoothBackground);
    EXPECT_EQ(drawState().Algorithm, SMOOTH_BACK);
    EXPECT_FALSE(menuChecked(kNoShadowing));
    EXPECT_TRUE(menuChecked(kSmoothBackground));
}

TEST_F(MenuCommandTest, TextStylesToggleAndRoundedExcludesAngled)
{
    startProgram();
    // A reference into the program's state, so the checks below see each change without fetching
    // it again.
    const TEXT_ATTR& text = drawState().TextAttr;
    choose(kItalic);
    // Bold is checked in the menu resource, so one choice turns it off, while the same single
    // choice turns italic on.
    choose(kBold);
    EXPECT_TRUE(text.bItalic && menuChecked(kItalic));
    EXPECT_TRUE(!text.bBold && !menuChecked(kBold));
    choose(kAngled);
    choose(kRounded);
    EXPECT_TRUE(text.bRounded && menuChecked(kRounded));
    EXPECT_TRUE(!text.bAngled && !menuChecked(kAngled));
    choose(kAngled);
    EXPECT_TRUE(text.bAngled && menuChecked(kAngled));
    EXPECT_TRUE(!text.bRounded && !menuChecked(kRounded));
    // A second choice of the active style clears it without bringing the other back, so both may
    // be off at once.
    choose(kAngled);
    EXPECT_TRUE(!text.bAngled && !menuChecked(kAngled) && !menuChecked(kRounded));
}

TEST_F(MenuCommandTest, PasteModeIsExactlyOneAndNotAToggle)
{
    startProgram();
    const COPY_PASTE& paste = drawState().CopyPaste;
    // Knife and brush each come twice in a row: a toggle would clear the flag and the check on the
    // second choice.
    for (WORD id : {kKnife, kKnife, kReplace, kBrush, kBrush}) {
        choose(id);
        EXPECT_EQ(paste.bBrush, id == kBrush ? 1 : 0);
        EXPECT_EQ(paste.bKnife, id == kKnife ? 1 : 0);
        EXPECT_EQ(paste.bReplace, id == kReplace ? 1 : 0);
        for (WORD item : {kBrush, kKnife, kReplace}) {
            EXPECT_EQ(menuChecked(item), item == id) << "after " << id << ", item " << item;
        }
    }
}

TEST_F(MenuCommandTest, HelpOpensTheIndexAndThePageOnUsingHelp)
{
    startProgram();
    choose(kRdwHelp);
    choose(kUsingHelp);
    // Fatal, because the two requests are read by index below.
    ASSERT_EQ(driver.helpRequests().size(), 2u);
    EXPECT_EQ(driver.helpRequests()[0].command, HELP_INDEX);
    EXPECT_TRUE(driver.helpRequests()[0].page.ends_with("/help/index.html")) << driver.helpRequests()[0].page;
    EXPECT_EQ(driver.helpRequests()[1].command, HELP_HELPONHELP);
    EXPECT_TRUE(driver.helpRequests()[1].page.ends_with("/help/using_help.html"))
        << driver.helpRequests()[1].page;
    // The one box is "Start Program" from start-up, so neither help command showed an error.
    EXPECT_EQ(driver.messageBoxes().size(), 1u) << boxesShown();
}

TEST_F(MenuCommandTest, AMissingHelpFileIsReportedAndTheProgramGoesOn)
{
    startProgram();
    std::strcpy(program().lpzHelpFileName, "/nonexistent/help/index.html");
    // The answer is supplied before the command, because the box comes up while choose is still
    // running.
    driver.answerMessageBox(IDOK);
    choose(kRdwHelp);
    driver.answerMessageBox(IDOK);
    choose(kUsingHelp);
    EXPECT_TRUE(driver.helpRequests().empty());
    ASSERT_EQ(driver.messageBoxes().size(), 3u) << boxesShown();
    // Box 0 belongs to start-up. Both reports must name the index path, even the one for
    // kUsingHelp, whose own page is a different file.
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(driver.messageBoxes()[i].caption, "File Error");
        EXPECT_NE(driver.messageBoxes()[i].text.find("/nonexistent/help/index.html"), std::string::npos);
    }
    EXPECT_TRUE(programRunning());
}

TEST_F(MenuCommandTest, AboutAndTheFreeMemoryReport)
{
    startProgram();
    driver.answerMessageBox(IDOK);
    choose(kAbout);
    driver.answerMessageBox(IDOK);
    sendCommand(kPrintMemory);
    ASSERT_EQ(driver.messageBoxes().size(), 3u) << boxesShown();
    const platform::MessageBoxRequest& about = driver.messageBoxes()[1];
    EXPECT_EQ(about.caption, "About Relivographic Depth Workshop");
    EXPECT_NE(about.text.find("Relivographic Depth Workshop"), std::string::npos);
    EXPECT_EQ(about.style, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
    const platform::MessageBoxRequest& memory = driver.messageBoxes()[2];
    EXPECT_TRUE(memory.text.starts_with("Free memory = ")) << memory.text;
    // "Free memory = " is 14 characters long, so the number starts at index 14. stoll stops at the
    // first character that is not a digit and throws if there is no number at all.
    EXPECT_GT(std::stoll(memory.text.substr(14)), 0);
    EXPECT_EQ(memory.caption, "Memory Error");
    EXPECT_EQ(memory.style, static_cast<UINT>(MB_OK | MB_ICONSTOP));
}

} // namespace
} // namespace app_test
