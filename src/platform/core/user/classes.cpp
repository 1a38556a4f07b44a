// Window classes: registered by name (names match without regard to case), global classes of
// libraries dropped when their library is freed, and the system classes of the standard controls.
#include "user_state.h"

#include "../kernel.h"

#include <cstring>

namespace platform::user {
namespace {

// Stores a built-in class under its folded name, replacing an entry already there. The class keeps
// its default instance, and the system flag is what shields it from UnregisterClass and
// dropClassesOf.
void addSystemClass(const char* name, WNDPROC procedure, UINT style, int windowExtra, NativeKind kind, int background)
{
    auto windowClass = std::make_shared<WindowClass>();
    windowClass->name = name;
    windowClass->style = style | CS_GLOBALCLASS;
    windowClass->procedure = procedure;
    windowClass->windowExtra = windowExtra;
    // A background can be a colour index plus one in place of a brush handle. The offset keeps
    // colour index 0 apart from a null brush.
    windowClass->background = HBRUSH(static_cast<WORD>(background + 1));
    windowClass->kind = kind;
    windowClass->system = true;
    state().classes[foldCase(name)] = std::move(windowClass);
}

// Runs when a library is freed and erases each non-system class that library registered, whatever
// its style. There is no in-use check as in UnregisterClass: a window shares ownership of its
// class, so the class object outlives its map entry.
void dropClassesOf(HINSTANCE module)
{
    std::erase_if(state().classes, [module](const auto& entry) {
        return !entry.second->system && entry.second->instance == module;
    });
}

}  // namespace

// Does its work on the first call only. RegisterClass and findClass both call it first, so the
// standard names are taken before a program can register one of them.
void ensureSystemClasses()
{
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    addSystemClass("BUTTON", buttonProcedure, CS_DBLCLKS, 0, NativeKind::Button, COLOR_WINDOW);
    addSystemClass("STATIC", staticProcedure, 0, 0, NativeKind::Static, COLOR_WINDOW);
    addSystemClass("EDIT", editProcedure, CS_DBLCLKS, 0, NativeKind::Edit, COLOR_WINDOW);
    addSystemClass("LISTBOX", listBoxProcedure, CS_DBLCLKS, 0, NativeKind::ListBox, COLOR_WINDOW);
    addSystemClass(kDialogClassName, dialogProcedure, CS_SAVEBITS, 0, NativeKind::Surface, COLOR_WINDOW);
    // Added inside the one-time part, since a second listener would repeat the sweep on every
    // library freed.
    addModuleFreeListener(dropClassesOf);
}

// Gives null for an unknown name. The pointer is borrowed from the map, so it must not be kept
// past a call that can unregister the class or free its library.
const WindowClass* findClass(std::string_view name)
{
    ensureSystemClasses();
    auto found = state().classes.find(foldCase(name));
    return found == state().classes.end() ? nullptr : found->second.get();
}

}  // namespace platform::user

using namespace platform::user;

// Succeeds only for a class with a non-empty name, a procedure and no negative extra sizes. The
// strings are copied, so the caller's structure may go away afterwards.
BOOL RegisterClass(const WNDCLASS* windowClass)
{
    ensureSystemClasses();
    if (!windowClass || !windowClass->lpszClassName || !*windowClass->lpszClassName || !windowClass->lpfnWndProc ||
        windowClass->cbWndExtra < 0 || windowClass->cbClsExtra < 0) {
        return FALSE;
    }
    // All modules share one set of names, and the instance plays no part in the clash: registering
    // "Edit" fails because it folds to the same key as the system class EDIT.
    const std::string key = foldCase(windowClass->lpszClassName);
    if (state().classes.contains(key)) {
        return FALSE;
    }
    auto registered = std::make_shared<WindowClass>();
    registered->name = windowClass->lpszClassName;
    registered->style = windowClass->style;
    registered->procedure = windowClass->lpfnWndProc;
    registered->classExtra = windowClass->cbClsExtra;
    registered->windowExtra = windowClass->cbWndExtra;
    registered->instance = windowClass->hInstance;
    registered->icon = windowClass->hIcon;
    registered->cursor = windowClass->hCursor;
    registered->background = windowClass->hbrBackground;
    // A menu given by number is an integer in pointer form and must not be read as a string, so it
    // is stored as an empty name, as is a null pointer.
    registered->menuName = IS_INTRESOURCE(windowClass->lpszMenuName) ? "" : windowClass->lpszMenuName;
    state().classes.emplace(key, std::move(registered));
    return TRUE;
}

// Only the instance that registered a class can remove it; system classes are refused for
// everyone.
BOOL UnregisterClass(LPCSTR className, HINSTANCE instance)
{
    if (!className) {
        return FALSE;
    }
    auto found = state().classes.find(foldCase(className));
    if (found == state().classes.end() || found->second->system || found->second->instance != instance) {
        return FALSE;
    }
    // A class still in use by a window stays registered, as classically.
    bool inUse = false;
    // Windows are matched by the class object they share, not by name. One already being destroyed
    // does not count, so it cannot hold up the removal.
    state().windows.forEach([&](WORD, const Window& window) {
        inUse = inUse || (!window.destroying && window.windowClass == found->second);
    });
    if (inUse) {
        return FALSE;
    }
    state().classes.erase(found);
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* windowClass)
{
    const WindowClass* found = className ? findClass(className) : nullptr;
    if (!found || !windowClass) {
        return FALSE;
    }
    windowClass->style = found->style;
    windowClass->lpfnWndProc = found->procedure;
    windowClass->cbClsExtra = static_cast<std::int16_t>(found->classExtra);
    windowClass->cbWndExtra = static_cast<std::int16_t>(found->windowExtra);
    windowClass->hInstance = found->instance;
    windowClass->hIcon = found->icon;
    windowClass->hCursor = found->cursor;
    windowClass->hbrBackground = found->background;
    windowClass->lpszMenuName = nullptr;
    // Points into the stored class, so the text lasts only as long as the class does. It has the
    // case used at registration, not that of the lookup.
    windowClass->lpszClassName = found->name.c_str();
    return TRUE;
}

// Copies what fits and always terminates it: "LISTBOX" into a 5-byte buffer gives "LIST" and
// returns 4. A 1-byte buffer receives just the terminator and returns 0, the same result as a
// failure.
int GetClassName(HWND window, LPSTR buffer, int bufferSize)
{
    Window* found = findWindow(window);
    if (!found || !buffer || bufferSize <= 0) {
        return 0;
    }
    const std::string& name = found->windowClass->name;
    const int count = std::min<int>(static_cast<int>(name.size()), bufferSize - 1);
    std::memcpy(buffer, name.data(), static_cast<std::size_t>(count));
    buffer[count] = '\0';
    return count;
}
