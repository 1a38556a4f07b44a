// Menus: menu bars and pop-ups built from templates or by AppendMenu, with grey, disabled and
// checked items. Choosing an item posts WM_COMMAND with its id to the window.
#include "user_state.h"

#include <algorithm>
#include <cstring>

namespace platform::user {
namespace {

// Keeps menus in one handle table, where an entry opens a pop-up by holding its handle, so a menu
// is a tree of table entries. Templates and AppendMenu fill the table; the item functions find an
// entry through findItem, by position or by command, and return its earlier flags or an error
// value. Changes are reported to the backend for the menu that directly holds the item. The
// backend reads the contents back as copies through menuItems.
struct MenuItem {
    std::string text;
    WORD id = 0;
    UINT flags = 0;
    HMENU popup;
};

struct Menu {
    std::vector<MenuItem> items;
};

HandleTable<Menu>& menus()
{
    static HandleTable<Menu> table;
    return table;
}

Menu* findMenu(HMENU menu) { return menus().find(static_cast<WORD>(menu)); }

// The item by position, or by command anywhere below the menu.
MenuItem* findItem(HMENU menu, UINT item, UINT flags, HMENU* owner)
{
    // An unknown handle gives no item, and so does a position past the end; callers turn that into
    // their error value.
    Menu* found = findMenu(menu);
    if (!found) {
        return nullptr;
    }
    if (flags & MF_BYPOSITION) {
        *owner = menu;
        return item < found->items.size() ? &found->items[item] : nullptr;
    }
    for (MenuItem& entry : found->items) {
        // An entry that opens a pop-up is searched through but never matched by its own id. The
        // search goes depth first, so with a duplicate id the first in menu order wins, and owner
        // names the menu that holds it.
        if (entry.popup) {
            if (MenuItem* inner = findItem(entry.popup, item, flags, owner)) {
                return inner;
            }
        } else if (!(entry.flags & MF_SEPARATOR) && entry.id == item) {
            *owner = menu;
            return &entry;
        }
    }
    return nullptr;
}

HMENU build(std::span<const MenuItemTemplate> items)
{
    const HMENU menu(menus().add(Menu{}));
    for (const MenuItemTemplate& item : items) {
        MenuItem entry;
        entry.text = item.text ? item.text : "";
        entry.id = item.id;
        entry.flags = item.flags;
        // A template item without text is a separator; one with an empty string stays an ordinary
        // item.
        if (!item.text) {
            entry.flags |= MF_SEPARATOR;
        }
        if (!item.popup.empty()) {
            entry.popup = build(item.popup);
            entry.flags |= MF_POPUP;
        }
        // The menu is looked up anew for each item, because building a pop-up adds to the same
        // table and a pointer kept across that call might no longer hold.
        findMenu(menu)->items.push_back(std::move(entry));
    }
    return menu;
}

void menuChanged(HMENU menu)
{
    if (state().backend) {
        state().backend->menuChanged(menu);
    }
}

}  // namespace
}  // namespace platform::user

using namespace platform::user;

HMENU LoadMenu(HINSTANCE instance, LPCSTR name)
{
    // Menus are found by name only; a numeric resource id gives an empty handle.
    if (!name || IS_INTRESOURCE(name)) {
        return HMENU{};
    }
    const platform::MenuTemplate* found = platform::findMenuTemplate(instance, name);
    // Each call builds a fresh set of menus, so windows that load the same template do not share
    // check marks or grey items.
    return found ? build(found->items) : HMENU{};
}

HMENU CreateMenu() { return HMENU(menus().add(Menu{})); }
HMENU CreatePopupMenu() { return HMENU(menus().add(Menu{})); }

BOOL AppendMenu(HMENU menu, UINT flags, UINT idOrPopup, LPCSTR text)
{
    Menu* found = findMenu(menu);
    if (!found) {
        return FALSE;
    }
    MenuItem entry;
    entry.text = text ? text : "";
    entry.flags = flags;
    // With MF_POPUP the argument is the handle of the menu to open, otherwise the command id. The
    // entry keeps the handle, and DestroyMenu on this menu will destroy that pop-up too.
    if (flags & MF_POPUP) {
        entry.popup = HMENU(static_cast<WORD>(idOrPopup));
    } else {
        entry.id = static_cast<WORD>(idOrPopup);
    }
    found->items.push_back(std::move(entry));
    menuChanged(menu);
    return TRUE;
}

BOOL DestroyMenu(HMENU menu)
{
    Menu* found = findMenu(menu);
    if (!found) {
        return FALSE;
    }
    // The items are copied because removing the menu destroys the list that names its pop-ups,
    // which are still to be destroyed.
    const std::vector<MenuItem> items = found->items;
    menus().remove(static_cast<WORD>(menu));
    for (const MenuItem& item : items) {
        if (item.popup) {
            DestroyMenu(item.popup);
        }
    }
    return TRUE;
}

BOOL SetMenu(HWND window, HMENU menu)
{
    Window* found = findWindow(window);
    // Child windows have no menu bar. An empty menu handle is allowed and takes the bar away.
    if (!found || (found->style & WS_CHILD) || (menu && !findMenu(menu))) {
        return FALSE;
    }
    found->menu = menu;
    // The window rectangle stays the same; it is applied again because the menu bar has changed.
    applyGeometry(*found, found->rect);
    return TRUE;
}

HMENU GetMenu(HWND window)
{
    const Window* found = findWindow(window);
    return found && !(found->style & WS_CHILD) ? found->menu : HMENU{};
}

HMENU GetSubMenu(HMENU menu, int position)
{
    const Menu* found = findMenu(menu);
    if (!found || position < 0 || static_cast<std::size_t>(position) >= found->items.size()) {
        return HMENU{};
    }
    return found->items[static_cast<std::size_t>(position)].popup;
}

int GetMenuItemCount(HMENU menu)
{
    const Menu* found = findMenu(menu);
    return found ? static_cast<int>(found->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position)
{
    const Menu* found = findMenu(menu);
    if (!found || position < 0 || static_cast<std::size_t>(position) >= found->items.size()) {
        return static_cast<UINT>(-1);
    }
    const MenuItem& item = found->items[static_cast<std::size_t>(position)];
    // An entry that opens a pop-up has no command, so it gives the same all-ones value as a bad
    // position.
    return item.popup ? static_cast<UINT>(-1) : item.id;
}

int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int bufferSize, UINT flags)
{
    HMENU owner;
    const MenuItem* found = findItem(menu, item, flags, &owner);
    if (!found || !buffer || bufferSize <= 0) {
        return 0;
    }
    // Leaves room for the closing zero: "Open" in a buffer of 3 becomes "Op" and the function
    // returns 2.
    const int count = std::min<int>(static_cast<int>(found->text.size()), bufferSize - 1);
    std::memcpy(buffer, found->text.data(), static_cast<std::size_t>(count));
    buffer[count] = '\0';
    return count;
}

void DrawMenuBar(HWND window)
{
    if (const Window* found = findWindow(window); found && found->menu) {
        menuChanged(found->menu);
    }
}

int EnableMenuItem(HMENU menu, UINT item, UINT flags)
{
    HMENU owner;
    MenuItem* found = findItem(menu, item, flags, &owner);
    if (!found) {
        return -1;
    }
    const int previous = static_cast<int>(found->flags & (MF_GRAYED | MF_DISABLED));
    // Only the two state bits are replaced; check mark and type stay. Flags that name neither bit
    // enable the item, and MF_BYPOSITION is masked out and never stored.
    const UINT changed = (found->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    // The program sets whole groups of items on every view change; only a real change is shown.
    if (changed != found->flags) {
        found->flags = changed;
        menuChanged(owner);
    }
    return previous;
}

int CheckMenuItem(HMENU menu, UINT item, UINT flags)
{
    HMENU owner;
    MenuItem* found = findItem(menu, item, flags, &owner);
    if (!found) {
        return -1;
    }
    const int previous = static_cast<int>(found->flags & MF_CHECKED);
    const UINT changed = (found->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    // The backend hears only of a real change, as in EnableMenuItem, but the previous state is
    // returned either way.
    if (changed != found->flags) {
        found->flags = changed;
        menuChanged(owner);
    }
    return previous;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags)
{
    HMENU owner;
    const MenuItem* found = findItem(menu, item, flags, &owner);
    // MF_POPUP is left out of the answer. A missing item gives all ones, which callers must test
    // before looking at single bits.
    return found ? static_cast<UINT>(found->flags & ~MF_POPUP) : static_cast<UINT>(-1);
}

namespace platform {

std::vector<MenuItemInfo> menuItems(HMENU menu)
{
    std::vector<MenuItemInfo> items;
    if (const Menu* found = findMenu(menu)) {
        for (const MenuItem& item : found->items) {
            items.push_back(MenuItemInfo{item.text, item.id, item.flags, item.popup});
        }
    }
    return items;
}

}  // namespace platform
