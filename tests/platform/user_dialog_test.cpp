// Dialogs from templates, the dialog manager's keys, standard controls, menus and the
// system-modal window.
#include "testing/driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>

namespace {

using platform::DialogItemTemplate;
using platform::DialogTemplate;
using platform::testing::Driver;

// The order of the items is also the Tab order. Each lists class, text, id, style and then x, y,
// width and height in dialog units. The label, id 11, has no WS_TABSTOP and is passed over by Tab.
constexpr DialogItemTemplate kItems[] = {
    {"EDIT", "", 10, WS_TABSTOP | WS_BORDER, 10, 10, 80, 12},
    {"STATIC", "&Name:", 11, 0, 10, 26, 40, 8},
    {"LISTBOX", "", 12, WS_TABSTOP | LBS_NOTIFY | LBS_SORT | WS_BORDER | WS_VSCROLL, 10, 36, 80, 40},
    {"BUTTON", "&OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 100, 10, 40, 14},
    {"BUTTON", "&Cancel", IDCANCEL, WS_TABSTOP, 100, 30, 40, 14},
};
constexpr DialogTemplate kDialog{WS_POPUP | WS_CAPTION | DS_MODALFRAME, 20, 20, 150, 80, "Test Dialog", kItems};

// The dialog procedure is a plain function with no access to the fixture, so it leaves the
// commands it receives here. SetUp empties the list for each test.
std::vector<std::pair<WORD, LPARAM>> commands;

// Fills the list box, records each command other than focus notices, and ends the dialog on OK or
// Cancel. A TRUE result tells the dialog manager that the message was handled.
BOOL testDialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        // The strings go in out of order so that the list box's LBS_SORT style has something to
        // do.
        SendDlgItemMessage(dialog, 12, LB_ADDSTRING, 0, platform::pointerParam("beta"));
        SendDlgItemMessage(dialog, 12, LB_ADDSTRING, 0, platform::pointerParam("alpha"));
        // TRUE leaves the first focus to the dialog manager, which gives it to the first tab stop,
        // the edit with id 10.
        return TRUE;
    case WM_COMMAND:
        // For a command from a control, the high word of lParam is the notice and the low word the
        // control's window.
        if (HIWORD(static_cast<std::uint32_t>(lParam)) == EN_SETFOCUS ||
            HIWORD(static_cast<std::uint32_t>(lParam)) == EN_KILLFOCUS) {
            return TRUE;  // focus notices are not what these tests look at
        }
        commands.emplace_back(wParam, lParam);
        if (wParam == IDOK || wParam == IDCANCEL) {
            // The results 77 and 5 differ from the button ids, so a test can tell EndDialog's
            // value from the command's own id.
            EndDialog(dialog, wParam == IDOK ? 77 : 5);
        }
        return TRUE;
    default:
        return FALSE;
    }
}

// Supplies an owner window and a fresh driver, and starts with an empty command list.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        commands.clear();
        WNDCLASS windowClass;
        windowClass.lpfnWndProc = DefWindowProc;
        windowClass.lpszClassName = "Owner";
        RegisterClass(&windowClass);
        owner = CreateWindow("Owner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 500, 400, HWND{}, HMENU{},
                             HINSTANCE{}, nullptr);
    }
    void TearDown() override
    {
        DestroyWindow(owner);
        UnregisterClass("Owner", HINSTANCE{});
    }

    Driver driver;
    HWND owner;
};

TEST_F(DialogTest, ModalDialogReturnsWhatEndDialogGaveAndDisablesItsOwnerMeanwhile)
{
    bool ownerEnabledInside = true;
    // The handler has to be in place before the modal call, which does not return until the dialog
    // has ended.
    driver.onDialog("", [&](HWND dialog) {
        ownerEnabledInside = IsWindowEnabled(owner) != FALSE;
        driver.setEditText(dialog, 10, "picture.rdd");
        driver.clickButton(dialog, IDOK);
    });
    EXPECT_EQ(DialogBoxIndirectParam(HINSTANCE{}, &kDialog, owner, testDialogProcedure, 0), 77);
    EXPECT_FALSE(ownerEnabledInside);
    EXPECT_TRUE(IsWindowEnabled(owner));
    // Two entries are expected: the edit's change notice and then the click. The focus notices on
    // the way are filtered out by the dialog procedure.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].first, 10);
    EXPECT_EQ(HIWORD(static_cast<std::uint32_t>(commands[0].second)), EN_CHANGE);
    EXPECT_EQ(commands[1].first, IDOK);
    EXPECT_EQ(HIWORD(static_cast<std::uint32_t>(commands[1].second)), BN_CLICKED);
    EXPECT_NE(LOWORD(static_cast<std::uint32_t>(commands[1].second)), 0);
}

TEST_F(DialogTest, DialogFromARegisteredTemplateIsLaidOutInDialogUnits)
{
    // A made-up module handle keeps these resources apart from those of other tests, and the
    // unregistering at the end removes them through it.
    const HINSTANCE module(static_cast<WORD>(900));
    platform::registerDialogTemplate(module, "TESTDIALOG", kDialog);
    // The template was registered in capitals and is asked for in small letters, so the lookup
    // must ignore case.
    const HWND dialog = CreateDialog(module, "testdialog", owner, testDialogProcedure);
    ASSERT_TRUE(dialog);
    RECT client;
    GetClientRect(dialog, &client);
    // Both directions come to 2 pixels a unit here, so 150 x 80 units give 300 x 160. The OK
    // button at (100, 10), 40 wide, is likewise expected at (200, 20), 80 wide.
    EXPECT_EQ(client.right, 300);
    EXPECT_EQ(client.bottom, 160);
    RECT button;
    GetWindowRect(GetDlgItem(dialog, IDOK), &button);
    POINT topLeft{button.left, button.top};
    ScreenToClient(dialog, &topLeft);
    EXPECT_EQ(topLeft.x, 200);
    EXPECT_EQ(topLeft.y, 20);
    EXPECT_EQ(button.right - button.left, 80);
    // The sorted list box, read back through LB_GETTEXT.
    char text[256];
    // LB_GETTEXT returns the length of the text, 5 for "alpha", which sorting has moved to index 0
    // although it was added second.
    EXPECT_EQ(SendDlgItemMessage(dialog, 12, LB_GETTEXT, 0, platform::pointerParam(text)), 5);
    EXPECT_STREQ(text, "alpha");
    EXPECT_EQ(driver.dialogsShown().back(), "testdialog");
    DestroyWindow(dialog);
    platform::unregisterResources(module);
}

TEST_F(DialogTest, TabMovesTheFocusAlongTabStopsAndReturnPressesTheDefaultButton)
{
    const HWND dialog = CreateDialogIndirectParam(HINSTANCE{}, &kDialog, owner, testDialogProcedure, 0);
    ShowWindow(dialog, SW_SHOW);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 10));
    std::vector<int> focusIds;
    // Sends one key, with Shift held around it if asked, lets the input and its messages run out,
    // and notes the id of the control that then has the focus.
    auto pressAndRecord = [&](int key, bool shift) {
        if (shift) {
            driver.after(1).keyDown(VK_SHIFT);
        }
        driver.after(1).key(key);
        if (shift) {
            driver.after(1).keyUp(VK_SHIFT);
        }
        driver.runUntil([&] { return driver.pendingInput() == 0; }, "the key");
        driver.runUntilIdle();
        focusIds.push_back(GetDlgCtrlID(GetFocus()));
    };
    pressAndRecord(VK_TAB, false);
    pressAndRecord(VK_TAB, false);
    pressAndRecord(VK_TAB, false);
    pressAndRecord(VK_TAB, false);  // wraps round; the static label is skipped
    pressAndRecord(VK_TAB, true);
    // Starting at the edit, 10, four Tabs visit 12, OK, Cancel and 10 again; Shift+Tab then wraps
    // backwards from the first stop to Cancel.
    EXPECT_EQ(focusIds, (std::vector<int>{12, IDOK, IDCANCEL, 10, IDCANCEL}));
    commands.clear();
    pressAndRecord(VK_RETURN, false);  // the focused push button is pressed
    // Stops the test here if nothing arrived, since calling back() on an empty vector is
    // undefined.
    ASSERT_FALSE(commands.empty());
    // Cancel has the focus after the last Shift+Tab, and it wins over OK although OK carries the
    // default button style.
    EXPECT_EQ(commands.back().first, IDCANCEL);
}

TEST_F(DialogTest, TypedTextGoesToTheFocusedEditAndListKeysChangeTheSelection)
{
    const HWND dialog = CreateDialogIndirectParam(HINSTANCE{}, &kDialog, owner, testDialogProcedure, 0);
    ShowWindow(dialog, SW_SHOW);
    // Tab takes the focus from the edit to the list, which has no selection yet. The first Down
    // selects index 0 and the second index 1, hence the two change notices counted below.
    driver.type("Ab1").key(VK_TAB).key(VK_DOWN).key(VK_DOWN);
    driver.runUntil([&] { return driver.pendingInput() == 0; }, "the keys");
    driver.runUntilIdle();
    char text[32];
    GetDlgItemText(dialog, 10, text, sizeof text);
    EXPECT_STREQ(text, "Ab1");
    EXPECT_EQ(SendDlgItemMessage(dialog, 12, LB_GETCURSEL, 0, 0), 1);
    int selectionChanges = 0;
    for (const auto& [id, lParam] : commands) {
        // The comparison adds 1 for each selection change of the list and 0 for any other command.
        selectionChanges += id == 12 && HIWORD(static_cast<std::uint32_t>(lParam)) == LBN_SELCHANGE;
    }
    EXPECT_EQ(selectionChanges, 2);
    driver.doubleClickListItem(dialog, 12, 0);
    driver.runUntilIdle();
    EXPECT_EQ(commands.back().first, 12);
    EXPECT_EQ(HIWORD(static_cast<std::uint32_t>(commands.back().second)), LBN_DBLCLK);
    DestroyWindow(dialog);
}

TEST_F(DialogTest, EditTypesWhereItsCaretIsAfterSetTextAndTakesTheLineEditKeys)
{
    const HWND dialog = CreateDialogIndirectParam(HINSTANCE{}, &kDialog, owner, testDialogProcedure, 0);
    ShowWindow(dialog, SW_SHOW);
    const HWND edit = GetDlgItem(dialog, 10);
    ASSERT_EQ(GetFocus(), edit);
    auto text = [&] {
        char buffer[64];
        GetWindowText(edit, buffer, sizeof buffer);
        return std::string(buffer);
    };
    // Lets the queued keys be delivered and then their messages be handled; checking the edit
    // sooner could show a state half-way through.
    auto run = [&] {
        driver.runUntil([&] { return driver.pendingInput() == 0; }, "the keys");
        driver.runUntilIdle();
    };
    // EM_GETSEL packs the start into the low word and the end into the high word, so MAKELONG(5,
    // 5) is a bare caret behind five characters.
    auto selection = [&] { return static_cast<std::uint32_t>(SendMessage(edit, EM_GETSEL, 0, 0)); };
    // New text leaves the caret at its end, where the native field draws it.
    SetWindowText(edit, "*.BMP");
    EXPECT_EQ(selection(), MAKELONG(5, 5));
    EXPECT_EQ(platform::editSelection(edit), (std::pair{5, 5}));
    driver.type("x");
    run();
    EXPECT_EQ(text(), "*.BMPx");
    // One round of input with the text and selection expected after it. The steps share one edit
    // and each starts from what the one before left, so their order cannot be changed freely.
    struct Step {
        const char* what;
        std::function<void()> keys;
        const char* text;
        std::uint32_t selection;
    };
    // The text goes from "*.BMPx" to "dome2"; "ho" over the selected "do" makes "home2"; deleting
    // the last character leaves "home"; and an "x" typed at position 1 gives "hxome" with the
    // caret at 2.
    const Step steps[] = {
        {"Ctrl+A selects all, typing replaces it",
         [&] { driver.keyDown(VK_CONTROL).key('A').keyUp(VK_CONTROL).type("dome2"); }, "dome2", MAKELONG(5, 5)},
        {"Home, then Shift+Right twice selects two letters",
         [&] { driver.key(VK_HOME).keyDown(VK_SHIFT).key(VK_RIGHT).key(VK_RIGHT).keyUp(VK_SHIFT); }, "dome2",
         MAKELONG(0, 2)},
        {"typing replaces the selection", [&] { driver.type("ho"); }, "home2", MAKELONG(2, 2)},
        {"Shift+End selects to the end", [&] { driver.keyDown(VK_SHIFT).key(VK_END).keyUp(VK_SHIFT); }, "home2",
         MAKELONG(2, 5)},
        {"Left collapses the selection to its start", [&] { driver.key(VK_LEFT); }, "home2", MAKELONG(2, 2)},
        {"End, Shift+Left, Delete", [&] { driver.key(VK_END).keyDown(VK_SHIFT).key(VK_LEFT).keyUp(VK_SHIFT).key(VK_DELETE); },
         "home", MAKELONG(4, 4)},
        {"the mouse puts the caret in the native field", [&] { platform::nativeEditSelectionChanged(edit, 1, 1); driver.type("x"); },
         "hxome", MAKELONG(2, 2)},
    };
    for (const Step& step : steps) {
        step.keys();
        run();
        EXPECT_EQ(text(), step.text) << step.what;
        EXPECT_EQ(selection(), step.selection) << step.what;
    }
    DestroyWindow(dialog);
}

TEST_F(DialogTest, EditMovesAndDeletesWholeUtf8Characters)
{
    const HWND dialog = CreateDialogIndirectParam(HINSTANCE{}, &kDialog, owner, testDialogProcedure, 0);
    ShowWindow(dialog, SW_SHOW);
    const HWND edit = GetDlgItem(dialog, 10);
    SetWindowText(edit, "\xC3\xB1" "ame");  // "ñame"
    // Right moves the caret from 0 to 2, past both bytes of the first character, and Backspace
    // removes both, leaving "ame". End then puts the caret at 3, and three Lefts bring it to 0.
    driver.key(VK_HOME).key(VK_RIGHT).key(VK_BACK).key(VK_END).key(VK_LEFT).key(VK_LEFT).key(VK_LEFT);
    driver.runUntil([&] { return driver.pendingInput() == 0; }, "the keys");
    driver.runUntilIdle();
    char buffer[16];
    GetWindowText(edit, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "ame");
    EXPECT_EQ(static_cast<std::uint32_t>(SendMessage(edit, EM_GETSEL, 0, 0)), MAKELONG(0, 0));
    DestroyWindow(dialog);
}

TEST_F(DialogTest, DlgDirListListsMatchingFilesFoldersAndTheRoot)
{
    const auto folder = std::filesystem::temp_directory_path() / "relivo_dlgdir_test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "sub");
    for (const char* name : {"one.RDD", "two.rdd", "three.bmp"}) {
        std::ofstream(folder / name) << "x";
    }
    // DlgDirList makes the listed folder the current one, so the old one is kept to be restored at
    // the end.
    const auto previous = std::filesystem::current_path();
    const HWND dialog = CreateDialogIndirectParam(HINSTANCE{}, &kDialog, owner, testDialogProcedure, 0);
    char pathPattern[200];
    std::snprintf(pathPattern, sizeof pathPattern, "%s/*.RDD", folder.string().c_str());
    ASSERT_TRUE(DlgDirList(dialog, pathPattern, 12, 11, 0));
    // The folder part has been used up by the change of directory, and only the file pattern
    // remains in the caller's buffer.
    EXPECT_STREQ(pathPattern, "*.RDD");
    // Matching ignores case, so *.RDD also finds two.rdd.
    EXPECT_EQ(platform::listBoxItems(GetDlgItem(dialog, 12)), (std::vector<std::string>{"one.RDD", "two.rdd"}));
    char shown[256];
    GetDlgItemText(dialog, 11, shown, sizeof shown);
    // Control 11 receives the folder's path. It is compared with the current directory and not
    // with the folder variable, whose spelling may differ if the temporary path runs through a
    // link.
    EXPECT_EQ(std::filesystem::path(shown), std::filesystem::current_path());
    // Several patterns: a file matching any of them is listed once.
    char several[] = "*.BMP;*.rdd;t*";
    // three.bmp matches both *.BMP and t*, and two.rdd both *.rdd and t*, yet each appears once.
    ASSERT_TRUE(DlgDirList(dialog, several, 12, 11, 0));
    EXPECT_EQ(platform::listBoxItems(GetDlgItem(dialog, 12)),
              (std::vector<std::string>{"one.RDD", "three.bmp", "two.rdd"}));
    char folders[] = "*";
    // DDL_EXCLUSIVE leaves out the ordinary files, so only the root, the parent and the subfolder
    // are listed. The 0 in place of a control id means that no label is to show the path.
    ASSERT_TRUE(DlgDirList(dialog, folders, 12, 0, DDL_DIRECTORY | DDL_DRIVES | DDL_EXCLUSIVE));
    EXPECT_EQ(platform::listBoxItems(GetDlgItem(dialog, 12)), (std::vector<std::string>{"[-/-]", "[..]", "[sub]"}));
    SendDlgItemMessage(dialog, 12, LB_SETCURSEL, 2, 0);
    char selected[128];
    EXPECT_TRUE(DlgDirSelect(dialog, selected, 12));
    // The brackets of "[sub]" are stripped and a separator is added, so that a pattern can be
    // appended directly. The return value is true for a folder.
    EXPECT_STREQ(selected, "sub/");
    char missing[] = "/no/such/folder/*.RDD";
    EXPECT_FALSE(DlgDirList(dialog, missing, 12, 11, 0));
    // The current directory is moved out of the test folder before that folder is removed.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
    DestroyWindow(dialog);
}

// Each entry gives text, id, state and submenu items. The second starts greyed, which the test
// below relies on.
constexpr platform::MenuItemTemplate kViewItems[] = {
    {"Zoom &In", 35, 0, {}},
    {"Zoom &Out", 36, MF_GRAYED, {}},
};
constexpr platform::MenuItemTemplate kHelpItems[] = {{"&RDW Help", 100, 0, {}}};
constexpr platform::MenuItemTemplate kBar[] = {
    {"&View", 0, 0, kViewItems},
    {"\b&Help", 0, 0, kHelpItems},
};
constexpr platform::MenuTemplate kMenu{kBar};

TEST_F(DialogTest, MenuItemsAreGreyedCheckedAndChosen)
{
    const HINSTANCE module(static_cast<WORD>(901));
    platform::registerMenuTemplate(module, "relivo", kMenu);
    const HMENU menu = LoadMenu(module, "RELIVO");
    ASSERT_TRUE(menu);
    RECT before;
    GetClientRect(owner, &before);
    ASSERT_TRUE(SetMenu(owner, menu));
    RECT after;
    GetClientRect(owner, &after);
    // The menu bar takes its height from the client area, while the window itself keeps its size.
    EXPECT_EQ(after.bottom, before.bottom - GetSystemMetrics(SM_CYMENU));
    // The driver refuses a greyed item with an exception, so a test cannot choose what a user
    // could not.
    EXPECT_THROW(driver.chooseMenu(owner, 36), platform::testing::DriverFailure);
    // Both calls return the state the item had before, here greyed and then unchecked.
    EXPECT_EQ(EnableMenuItem(menu, 36, MF_ENABLED), static_cast<int>(MF_GRAYED));
    EXPECT_EQ(CheckMenuItem(menu, 35, MF_CHECKED), static_cast<int>(MF_UNCHECKED));
    EXPECT_EQ(GetMenuState(menu, 35, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    driver.chooseMenu(owner, 36);
    MSG message;
    // The command is taken from the queue before any dispatch, so its parameters can be read
    // directly. An lParam of 0 marks it as coming from a menu and not from a control.
    ASSERT_TRUE(PeekMessage(&message, owner, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(message.wParam, 36);
    EXPECT_EQ(message.lParam, 0);
    platform::unregisterResources(module);
}

TEST_F(DialogTest, ModalDialogRefusesTheMenuChildWindowsAndCloseOfItsOwnerForItsWholeRun)
{
    const HINSTANCE module(static_cast<WORD>(902));
    platform::registerMenuTemplate(module, "relivo", kMenu);
    ASSERT_TRUE(SetMenu(owner, LoadMenu(module, "RELIVO")));
    // A panel inside the owner with a push button, as the program's tool panel has.
    const HWND panel = CreateWindow("Owner", "Panel", WS_CHILD | WS_VISIBLE | WS_CAPTION, 10, 10, 120, 80, owner,
                                    HMENU{}, HINSTANCE{}, nullptr);
    const HWND button = CreateWindow("BUTTON", "Go", WS_CHILD | WS_VISIBLE, 5, 5, 50, 20, panel,
                                     HMENU(static_cast<WORD>(40)), HINSTANCE{}, nullptr);
    ASSERT_TRUE(button);
    driver.recorder().watch(owner, {WM_COMMAND, WM_LBUTTONDOWN, WM_SYSCOMMAND, WM_CLOSE});
    driver.recorder().watch(panel, {WM_COMMAND, WM_LBUTTONDOWN});
    // Anything recorded while the windows were being set up is dropped, so the lists below hold
    // only what happens from here on.
    driver.recorder().clear();
    // While the dialog is up, this tries the menu, the panel's button, clicks on the panel and the
    // owner, and a native close request. Cancelling the dialog is queued last, so that all of them
    // come while it is still running.
    driver.onDialog("", [&](HWND dialog) {
        driver.chooseMenu(owner, 35);
        driver.clickButton(panel, 40);
        driver.after(5).click(Driver::screenPoint(panel, 80, 40)).after(5).click(Driver::screenPoint(owner, 300, 300));
        driver.after(5).action([&] { platform::nativeCloseRequested(owner); });
        // The dialog handle is captured by value because this action runs later, when the
        // handler's own parameter no longer exists.
        driver.after(5).action([&, dialog] { driver.clickButton(dialog, IDCANCEL); });
    });
    // A result of 5 shows that the dialog ended through its Cancel button and not through the
    // close request to the owner.
    EXPECT_EQ(DialogBoxIndirectParam(HINSTANCE{}, &kDialog, owner, testDialogProcedure, 0), 5);
    EXPECT_EQ(driver.recorder().messagesOf(owner), std::vector<UINT>{});
    EXPECT_EQ(driver.recorder().messagesOf(panel), std::vector<UINT>{});
    // Once the dialog has ended the same menu choice and click reach the owner again.
    driver.chooseMenu(owner, 35);
    driver.clickButton(panel, 40);
    driver.runUntilIdle();
    EXPECT_EQ(driver.recorder().messagesOf(owner), std::vector<UINT>{WM_COMMAND});
    EXPECT_EQ(driver.recorder().messagesOf(panel), std::vector<UINT>{WM_COMMAND});
    platform::unregisterResources(module);
}

TEST_F(DialogTest, SystemModalWindowTakesAllInput)
{
    WNDCLASS windowClass;
    windowClass.lpfnWndProc = DefWindowProc;
    windowClass.lpszClassName = "PopUp";
    RegisterClass(&windowClass);
    const HWND popup = CreateWindowEx(WS_EX_DLGMODALFRAME, "PopUp", "Choose", WS_POPUP | WS_VISIBLE | WS_CAPTION, 600,
                                      100, 200, 150, owner, HMENU{}, HINSTANCE{}, nullptr);
    SetSysModalWindow(popup);
    // The first click lands on the owner and the second on the popup. Both fall due within the 20
    // by which the clock is advanced next.
    driver.after(5).click(Driver::screenPoint(owner, 30, 30)).after(5).click(Driver::screenPoint(popup, 10, 10));
    driver.advance(20);
    MSG message;
    // The filter accepts only this window and this message, so other queued messages cannot sway
    // the result.
    EXPECT_FALSE(PeekMessage(&message, owner, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE));
    EXPECT_TRUE(PeekMessage(&message, popup, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE));
    DestroyWindow(popup);
    // Destroying the system-modal window also ends that state, with no separate call to reset it.
    EXPECT_FALSE(GetSysModalWindow());
    UnregisterClass("PopUp", HINSTANCE{});
}

}  // namespace
