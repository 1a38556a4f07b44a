// Cursors: the system's own by their IDC_ numbers, and cursor files among a module's resources.
// Loading the same cursor twice gives the same handle.
#include "cursor_file.h"
#include "user_state.h"

#include "../resources.h"

#include <map>

namespace platform::user {
namespace {

struct Cursors {
    HandleTable<CursorInfo> table;
    std::map<std::pair<WORD, std::string>, HCURSOR> loaded;
    HCURSOR current;
    int showCount = 0;
};

Cursors& cursors()
{
    static Cursors instance;
    return instance;
}

bool isSystemCursor(WORD id) { return (id >= 32512 && id <= 32516) || (id >= 32640 && id <= 32645); }

}  // namespace
}  // namespace platform::user

using namespace platform::user;

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name)
{
    if (!name) {
        return HCURSOR{};
    }
    const bool byNumber = IS_INTRESOURCE(name);
    const WORD number = byNumber ? static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name)) : 0;
    const std::string key = byNumber ? "#" + std::to_string(number) : foldCase(name);
    const WORD module = byNumber && isSystemCursor(number) ? 0 : static_cast<WORD>(instance);
    auto& all = cursors();
    if (auto found = all.loaded.find({module, key}); found != all.loaded.end()) {
        return found->second;
    }
    platform::CursorInfo cursor;
    if (module == 0 && byNumber) {
        cursor.systemId = number;
    } else {
        if (byNumber) {
            return HCURSOR{};
        }
        auto parsed = readCursorFile(platform::findResource(instance, platform::ResourceKind::Cursor, name));
        if (!parsed) {
            return HCURSOR{};
        }
        cursor = std::move(*parsed);
    }
    const HCURSOR handle(all.table.add(std::move(cursor)));
    all.loaded[{module, key}] = handle;
    return handle;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    auto& all = cursors();
    if (cursor && !all.table.find(static_cast<WORD>(cursor))) {
        return all.current;
    }
    const HCURSOR old = std::exchange(all.current, cursor);
    if (old != cursor && state().backend) {
        state().backend->cursorChanged(cursor);
    }
    return old;
}

BOOL DestroyCursor(HCURSOR cursor)
{
    // Loaded cursors are shared and stay loaded; destroying one only checks the handle.
    return cursors().table.find(static_cast<WORD>(cursor)) ? TRUE : FALSE;
}

int ShowCursor(BOOL show) { return show ? ++cursors().showCount : --cursors().showCount; }

HICON LoadIcon(HINSTANCE instance, LPCSTR name)
{
    // Icons are only named by classes here; a handle says the icon exists.
    if (!name) {
        return HICON{};
    }
    if (IS_INTRESOURCE(name)) {
        return HICON(static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name)));
    }
    return platform::findResource(instance, platform::ResourceKind::Icon, name).empty() ? HICON{} : HICON(1);
}

namespace platform {

CursorInfo cursorInfo(HCURSOR cursor)
{
    const CursorInfo* found = cursors().table.find(static_cast<WORD>(cursor));
    return found ? *found : CursorInfo{};
}

HCURSOR currentCursor() { return cursors().current; }

}  // namespace platform
