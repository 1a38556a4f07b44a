/*
 * Holds the single State object that the window manager's functions share, and the hooks and
 * backend plugged into it. It also keeps a separate table that turns pointers into small integer
 * tokens, so they can travel in message parameters and be turned back on arrival. Both are
 * function-local statics, built on first use.
 */
#include "user_state.h"

#include "../kernel.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <utility>

namespace platform::user {

State& state()
{
    static State instance;
    return instance;
}

Window* findWindow(HWND window)
{
    // A window stays findable from its WM_NCCREATE to the end of its WM_NCDESTROY.
    return state().windows.find(static_cast<WORD>(window));
}

std::string foldCase(std::string_view text)
{
    std::string folded(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 127 would be where char is signed.
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return folded;
}

void notePoll(std::string site) { state().pollSite = std::move(site); }

}  // namespace platform::user

namespace platform {
namespace {

struct PointerTokens {
    std::unordered_map<const void*, LPARAM> tokens;
    std::vector<const void*> pointers;  // token n is pointers[n - 1]
};

PointerTokens& pointerTokens()
{
    static PointerTokens table;
    return table;
}

}  // namespace

// The same address keeps the same token, and entries are not removed here, so tokens stay valid.
// Numbering starts at 1, which leaves 0 for null.
LPARAM pointerParam(const void* pointer)
{
    if (!pointer) {
        return 0;
    }
    auto& table = pointerTokens();
    auto found = table.tokens.find(pointer);
    if (found != table.tokens.end()) {
        return found->second;
    }
    table.pointers.push_back(pointer);
    const auto token = static_cast<LPARAM>(table.pointers.size());
    table.tokens.emplace(pointer, token);
    return token;
}

void* paramPointerRaw(LPARAM token)
{
    auto& table = pointerTokens();
    // With three pointers registered, tokens 1 to 3 resolve and 0, 4 or a negative value gives
    // nullptr.
    if (token <= 0 || static_cast<std::size_t>(token) > table.pointers.size()) {
        return nullptr;
    }
    return const_cast<void*>(table.pointers[static_cast<std::size_t>(token) - 1]);
}

DialogInitHook setDialogInitHook(DialogInitHook hook) { return std::exchange(user::state().dialogInitHook, std::move(hook)); }

MessageObserver setMessageObserver(MessageObserver observer)
{
    return std::exchange(user::state().observer, std::move(observer));
}

WindowBackend* setWindowBackend(WindowBackend* backend)
{
    // System classes and the surface host are set up before the backend is switched.
    user::ensureSystemClasses();
    user::installSurfaceHost();
    return std::exchange(user::state().backend, backend);
}

std::string lastPollSite() { return user::state().pollSite; }

}  // namespace platform
