// Menu bars from the window manager's menus. A top item whose text starts with a backspace (or
// that has MF_HELP) goes to the right end of the bar. Choosing an item posts WM_COMMAND. A bar
// remembers the action behind each item, so that greying or checking items (which the program
// does for whole groups on every change of view) updates those actions instead of building the
// bar again.
#include "qt_backend.h"

#include "core/user.h"

#include <QMenu>

namespace platform::qt {
namespace {

constexpr UINT kStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED;

bool isEnabled(UINT flags) { return !(flags & (MF_GRAYED | MF_DISABLED)); }

void remember(MenuBarActions& actions, HMENU menu, const MenuItemInfo& item, QAction* action, QMenu* popup)
{
    actions.byMenu[static_cast<WORD>(menu)].push_back(
        MenuBarActions::Item{item.text, item.id, static_cast<UINT>(item.flags & ~kStateFlags), item.popup, action, popup});
}

QString itemText(const std::string& text)
{
    std::string shown = text;
    if (!shown.empty() && shown.front() == '\b') {
        shown.erase(shown.begin());
    }
    return QString::fromUtf8(shown.c_str());
}

// A pop-up item is greyed on the pop-up itself; a command item is greyed and checked on its action.
void showPopupState(QMenu* popup, UINT flags) { popup->setEnabled(isEnabled(flags)); }

void showActionState(QAction* action, UINT flags)
{
    action->setEnabled(isEnabled(flags));
    action->setCheckable((flags & MF_CHECKED) != 0);
    action->setChecked((flags & MF_CHECKED) != 0);
}

void fillMenu(QMenu* menu, HWND window, HMENU source, MenuBarActions& actions)
{
    for (const MenuItemInfo& item : menuItems(source)) {
        if (item.flags & MF_SEPARATOR) {
            remember(actions, source, item, menu->addSeparator(), nullptr);
            continue;
        }
        if (item.popup) {
            QMenu* popup = menu->addMenu(itemText(item.text));
            showPopupState(popup, item.flags);
            remember(actions, source, item, popup->menuAction(), popup);
            fillMenu(popup, window, item.popup, actions);
            continue;
        }
        QAction* action = menu->addAction(itemText(item.text));
        showActionState(action, item.flags);
        remember(actions, source, item, action, nullptr);
        const WORD id = item.id;
        QObject::connect(action, &QAction::triggered, action, [window, id] { nativeMenuCommand(window, id); });
    }
}

void addTopItem(QMenuBar* bar, HWND window, HMENU source, const MenuItemInfo& item, MenuBarActions& actions)
{
    if (item.popup) {
        QMenu* popup = bar->addMenu(itemText(item.text));
        showPopupState(popup, item.flags);
        remember(actions, source, item, popup->menuAction(), popup);
        fillMenu(popup, window, item.popup, actions);
        return;
    }
    QAction* action = bar->addAction(itemText(item.text));
    showActionState(action, item.flags);
    remember(actions, source, item, action, nullptr);
    const WORD id = item.id;
    QObject::connect(action, &QAction::triggered, action, [window, id] { nativeMenuCommand(window, id); });
}

}  // namespace

QMenuBar* buildMenuBar(HWND window, HMENU menu, MenuBarActions& actions)
{
    actions.byMenu.clear();
    auto* bar = new QMenuBar;
    bar->setNativeMenuBar(false);
    QMenuBar* right = nullptr;
    for (const MenuItemInfo& item : menuItems(menu)) {
        const bool atRight = (item.flags & MF_HELP) || (!item.text.empty() && item.text.front() == '\b');
        if (atRight) {
            if (!right) {
                right = new QMenuBar(bar);
                right->setNativeMenuBar(false);
                bar->setCornerWidget(right, Qt::TopRightCorner);
            }
            addTopItem(right, window, menu, item, actions);
        } else {
            addTopItem(bar, window, menu, item, actions);
        }
    }
    return bar;
}

bool updateMenuBar(const MenuBarActions& actions, HMENU menu)
{
    const auto found = actions.byMenu.find(static_cast<WORD>(menu));
    if (found == actions.byMenu.end()) {
        // The bar does not show this menu; a menu joins the bar only through a change that is seen.
        return true;
    }
    const std::vector<MenuItemInfo> items = menuItems(menu);
    const std::vector<MenuBarActions::Item>& shown = found->second;
    if (items.size() != shown.size()) {
        return false;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuItemInfo& item = items[i];
        const MenuBarActions::Item& was = shown[i];
        if (item.text != was.text || item.id != was.id || static_cast<UINT>(item.flags & ~kStateFlags) != was.flags ||
            item.popup != was.popupMenu) {
            return false;
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (shown[i].popup) {
            showPopupState(shown[i].popup, items[i].flags);
        } else if (!(items[i].flags & MF_SEPARATOR)) {
            showActionState(shown[i].action, items[i].flags);
        }
    }
    return true;
}

}  // namespace platform::qt
