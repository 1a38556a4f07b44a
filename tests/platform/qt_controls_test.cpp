// What the Qt backend shows of the window manager's state: UTF-8 texts in the native controls and
// captions, an edit's caret and selection, scroll thumbs as long as the part shown, and the help
// window.
#include "testing/driver.h"

#include "core/help.h"
#include "qt/help_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace {

using platform::testing::Driver;

// Finds the one visible widget of the given Qt class, subclasses included, among all widgets of
// the application. It returns null when there is none; a second match is recorded as a test
// failure and the later widget is returned.
template <typename Widget>
Widget* onlyWidget()
{
    Widget* found = nullptr;
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* candidate = qobject_cast<Widget*>(widget);
        if (candidate && candidate->isVisible()) {
            EXPECT_EQ(found, nullptr) << "more than one " << Widget::staticMetaObject.className();
            found = candidate;
        }
    }
    return found;
}

// Gives each test a fresh driver and a visible top-level window to hang controls on. The driver is
// a member, so it exists before SetUp creates the window and outlives TearDown.
class QtControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASS windowClass;
        windowClass.lpfnWndProc = DefWindowProc;
        windowClass.lpszClassName = "Owner";
        RegisterClass(&windowClass);
        // The literal is split after \xB1 because a hex escape takes every hex digit that follows,
        // and the "a" of "ame" is one.
        owner = CreateWindow("Owner", "\xC3\xB1" "ame.rdd", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, HWND{},
                             HMENU{}, HINSTANCE{}, nullptr);
    }
    void TearDown() override
    {
        // The window goes before its class, since a class with a live window cannot be
        // unregistered.
        DestroyWindow(owner);
        UnregisterClass("Owner", HINSTANCE{});
    }

    Driver driver;
    HWND owner;
};

TEST_F(QtControlsTest, Utf8TextsCrossToTheNativeControlsAndBackWhole)
{
    // For a child window the menu parameter carries the control's id, here 12.
    const HWND list = CreateWindow("LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_NOTIFY, 10, 10, 150, 100, owner,
                                   HMENU(static_cast<WORD>(12)), HINSTANCE{}, nullptr);
    const HWND edit = CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE, 10, 120, 150, 20, owner,
                                   HMENU(static_cast<WORD>(10)), HINSTANCE{}, nullptr);
    SendMessage(list, LB_ADDSTRING, 0, platform::pointerParam("\xC3\xB1" "ame.rdd"));
    SetWindowText(edit, "\xC3\xB1" "ame");
    driver.runUntilIdle();
    QListWidget* shownList = onlyWidget<QListWidget>();
    QLineEdit* shownEdit = onlyWidget<QLineEdit>();
    ASSERT_TRUE(shownList && shownEdit);
    ASSERT_EQ(shownList->count(), 1);
    EXPECT_EQ(shownList->item(0)->text(), QString::fromUtf8("\xC3\xB1" "ame.rdd"));
    EXPECT_EQ(shownEdit->text(), QString::fromUtf8("\xC3\xB1" "ame"));
    // The caret after the new text is drawn at its end: four characters, five bytes.
    EXPECT_EQ(shownEdit->cursorPosition(), 4);
    // A character without a key of its own is typed into the native field and reaches the window
    // manager as UTF-8, with the caret where the field shows it.
    shownEdit->setFocus();
    shownEdit->setCursorPosition(0);
    // With no known key code, the event is recognisable only by its text, a single character of
    // two UTF-8 bytes.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\xC3\xA9"));
    QApplication::sendEvent(shownEdit, &press);
    driver.runUntilIdle();
    char text[32];
    GetWindowText(edit, text, sizeof text);
    EXPECT_STREQ(text, "\xC3\xA9\xC3\xB1" "ame");
    // The window manager counts bytes: the caret behind the first character is at 2 here, where Qt
    // counts it as position 1.
    EXPECT_EQ(platform::editSelection(edit), (std::pair{2, 2}));
}

TEST_F(QtControlsTest, TheFieldShowsTheSelectionTheWindowManagerKeeps)
{
    const HWND edit = CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE, 10, 120, 150, 20, owner,
                                   HMENU(static_cast<WORD>(10)), HINSTANCE{}, nullptr);
    SetWindowText(edit, "dome.rdd");
    SetFocus(edit);
    driver.keyDown(VK_CONTROL).key('A').keyUp(VK_CONTROL);
    // Waiting for the input queue to drain is not enough by itself; the idle run after it lets the
    // messages those keys caused be handled.
    driver.runUntil([&] { return driver.pendingInput() == 0; }, "Ctrl+A");
    driver.runUntilIdle();
    QLineEdit* shown = onlyWidget<QLineEdit>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->selectedText(), QStringLiteral("dome.rdd"));
    // The low word of lParam is the start and the high word the end, so 2 to 4 in "dome.rdd"
    // covers "me". The field has to follow at once, as nothing is pumped before the check.
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(2, 4));
    EXPECT_EQ(shown->selectedText(), QStringLiteral("me"));
}

TEST_F(QtControlsTest, ScrollThumbIsAsLongAsThePartTheWindowShows)
{
    const HWND view = CreateWindow("Owner", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 0, 0, 200, 150, owner, HMENU{},
                                   HINSTANCE{}, nullptr);
    SetScrollRange(view, SB_VERT, 0, 2600, TRUE);
    SetScrollPage(view, SB_VERT, 400, TRUE);
    driver.runUntilIdle();
    QScrollBar* shown = nullptr;
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* bar = qobject_cast<QScrollBar*>(widget);
        // Other scroll bars may be visible, so the right one is told by its maximum. It equals the
        // upper end of the range, 2600, without the page of 400 being taken off.
        if (bar && bar->isVisible() && bar->maximum() == 2600) {
            shown = bar;
        }
    }
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->pageStep(), 400);
    EXPECT_EQ(GetScrollPage(view, SB_VERT), 400);
}

// Returns the shortcut below the window that has exactly these keys, or null if there is none.
QShortcut* shortcutOf(QWidget* window, const QKeySequence& keys)
{
    for (QShortcut* shortcut : window->findChildren<QShortcut*>()) {
        if (shortcut->key() == keys) {
            return shortcut;
        }
    }
    return nullptr;
}

TEST_F(QtControlsTest, MenuBarShowsGreyAndCheckedItemsOnItsActionsAndNewItemsAfterARebuild)
{
    const HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, 1, "&Open");
    AppendMenu(file, MF_STRING, 2, "&Save");
    const HMENU bar = CreateMenu();
    // With MF_POPUP the id parameter carries the handle of the submenu.
    AppendMenu(bar, MF_POPUP, static_cast<UINT>(static_cast<WORD>(file)), "&File");
    ASSERT_TRUE(SetMenu(owner, bar));
    // Fetches the shown File menu's actions afresh, or an empty list when there is no such menu.
    // Pending deferred deletions are carried out first, because a replaced menu bar still waiting
    // for its deletion would be a second match for onlyWidget.
    const auto fileActions = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QMenuBar* shown = onlyWidget<QMenuBar>();
        return shown && !shown->actions().empty() && shown->actions().front()->menu()
                   ? shown->actions().front()->menu()->actions()
                   : QList<QAction*>{};
    };
    const QList<QAction*> before = fileActions();
    ASSERT_EQ(before.size(), 2);
    EXPECT_TRUE(before[1]->isEnabled());

    // Greying and checking change the shown actions themselves.
    EnableMenuItem(bar, 2, MF_BYCOMMAND | MF_GRAYED);
    CheckMenuItem(bar, 1, MF_BYCOMMAND | MF_CHECKED);
    const QList<QAction*> changed = fileActions();
    // The lists hold pointers, so equality means the very same QAction objects were updated and
    // not replaced.
    ASSERT_EQ(changed, before);
    EXPECT_FALSE(changed[1]->isEnabled());
    EXPECT_TRUE(changed[0]->isChecked());
    CheckMenuItem(bar, 1, MF_BYCOMMAND | MF_UNCHECKED);
    EXPECT_FALSE(changed[0]->isChecked());

    // A new item is shown too, with the states set before it came.
    AppendMenu(file, MF_STRING, 3, "&Close");
    // The list is fetched again because the added item may have caused a rebuild, after which the
    // older action pointers are no longer to be used.
    const QList<QAction*> grown = fileActions();
    ASSERT_EQ(grown.size(), 3);
    EXPECT_EQ(grown[2]->text(), QStringLiteral("&Close"));
    EXPECT_FALSE(grown[1]->isEnabled());
    EnableMenuItem(bar, 2, MF_BYCOMMAND | MF_ENABLED);
    EXPECT_TRUE(fileActions()[1]->isEnabled());
}

TEST_F(QtControlsTest, HelpOpensBesideTheProgramGoesBackAndClosesWithEsc)
{
    const auto folder = std::filesystem::temp_directory_path() / "relivo_help_window_test";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "first.html") << "<html><body><a href=\"second.html\">on</a></body></html>";
    std::ofstream(folder / "second.html") << "<html><body>second</body></html>";
    // A narrow owner leaves room on the screen to its right, where the help window is expected.
    MoveWindow(owner, 0, 0, 200, 150, TRUE);
    platform::qt::installHelpWindow();
    ASSERT_TRUE(WinHelp(owner, (folder / "first.html").c_str(), HELP_INDEX, 0));
    QWidget* help = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("RelivoHelp")) {
            help = widget;
        }
    }
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->isVisible());
    RECT main;
    GetWindowRect(owner, &main);
    // The right edge of a RECT is exclusive, so a help window starting exactly there touches the
    // owner without covering it.
    EXPECT_GE(help->x(), main.right) << "beside the program, not over it";
    auto* browser = help->findChild<QTextBrowser*>();
    ASSERT_TRUE(browser);
    // Setting the source directly puts the second page into the browser's history without having
    // to click the link.
    browser->setSource(QUrl::fromLocalFile(QString::fromStdString((folder / "second.html").string())));
    EXPECT_TRUE(browser->source().toLocalFile().endsWith(QStringLiteral("second.html")));
    for (const QKeySequence& back : {QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::ALT | Qt::Key_Left)}) {
        QShortcut* shortcut = shortcutOf(help, back);
        ASSERT_TRUE(shortcut) << back.toString().toStdString();
        // In the first round nothing lies ahead and this does nothing. In the second it returns to
        // second.html, so that Alt+Left also has a page to go back from.
        browser->forward();
        emit shortcut->activated();
        EXPECT_TRUE(browser->source().toLocalFile().endsWith(QStringLiteral("first.html")));
    }
    QShortcut* escape = shortcutOf(help, QKeySequence(Qt::Key_Escape));
    ASSERT_TRUE(escape);
    // Emitting the signal runs the shortcut's action without depending on which window has the
    // keyboard focus.
    emit escape->activated();
    EXPECT_FALSE(help->isVisible());
    std::filesystem::remove_all(folder);
}

}  // namespace
