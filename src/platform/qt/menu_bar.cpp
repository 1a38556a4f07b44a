// Menu bars from the window manager's menus. A top item whose text starts with a backspace (or
// that has MF_HELP) goes to the right end of the bar. Choosing an item posts WM_COMMAND.
#include "qt_backend.h"

#include "core/user.h"

#include <QMenu>

namespace platform::qt {
namespace {

QString itemText(const std::string& text)
{
    std::string shown = text;
    if (!shown.empty() && shown.front() == '\b') {
        shown.erase(shown.begin());
    }
    return QString::fromUtf8(shown.c_str());
}

void fillMenu(QMenu* menu, HWND window, HMENU source)
{
    for (const MenuItemInfo& item : menuItems(source)) {
        if (item.flags & MF_SEPARATOR) {
            menu->addSeparator();
            continue;
        }
        const bool enabled = !(item.flags & (MF_GRAYED | MF_DISABLED));
        if (item.popup) {
            QMenu* popup = menu->addMenu(itemText(item.text));
            popup->setEnabled(enabled);
            fillMenu(popup, window, item.popup);
            continue;
        }
        QAction* action = menu->addAction(itemText(item.text));
        action->setEnabled(enabled);
        action->setCheckable((item.flags & MF_CHECKED) != 0);
        action->setChecked((item.flags & MF_CHECKED) != 0);
        const WORD id = item.id;
        QObject::connect(action, &QAction::triggered, action, [window, id] { nativeMenuCommand(window, id); });
    }
}

void addTopItem(QMenuBar* bar, HWND window, const MenuItemInfo& item)
{
    const bool enabled = !(item.flags & (MF_GRAYED | MF_DISABLED));
    if (item.popup) {
        QMenu* popup = bar->addMenu(itemText(item.text));
        popup->setEnabled(enabled);
        fillMenu(popup, window, item.popup);
        return;
    }
    QAction* action = bar->addAction(itemText(item.text));
    action->setEnabled(enabled);
    const WORD id = item.id;
    QObject::connect(action, &QAction::triggered, action, [window, id] { nativeMenuCommand(window, id); });
}

}  // namespace

QMenuBar* buildMenuBar(HWND window, HMENU menu)
{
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
            addTopItem(right, window, item);
        } else {
            addTopItem(bar, window, item);
        }
    }
    return bar;
}

}  // namespace platform::qt
