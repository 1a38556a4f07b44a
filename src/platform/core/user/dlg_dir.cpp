// Directory lists in dialogs: files by pattern, folders and the root as the one "drive".
#include "controls/control_state.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform::user {
namespace {

namespace fs = std::filesystem;

// Fills list boxes with matching files, bracketed folders and the root, and turns a selected entry
// back into a path. DlgDirList makes the folder part of its path the current directory, then hands
// the bare pattern to fillDirectoryList, which lists that directory; DlgDirSelectEx strips the
// brackets again. The directory change holds for the whole process and outlasts the call, so
// selected names are relative to it. Matching is recursive: a star tries each possible tail of the
// name, a question mark takes exactly one character, and letters compare without case.
bool matches(std::string_view pattern, std::string_view name)
{
    if (pattern.empty()) {
        return name.empty();
    }
    if (pattern.front() == '*') {
        for (std::size_t skip = 0; skip <= name.size(); ++skip) {
            if (matches(pattern.substr(1), name.substr(skip))) {
                return true;
            }
        }
        return false;
    }
    if (name.empty()) {
        return false;
    }
    const bool same = pattern.front() == '?' ||
                      std::tolower(static_cast<unsigned char>(pattern.front())) == std::tolower(static_cast<unsigned char>(name.front()));
    return same && matches(pattern.substr(1), name.substr(1));
}

// A pattern may name several, separated by ";" ("*.BMP;*.PNG"): a name matching any is listed.
bool matchesAny(std::string_view patterns, std::string_view name)
{
    std::size_t start = 0;
    for (std::size_t end = patterns.find(';'); end != std::string_view::npos; end = patterns.find(';', start)) {
        if (matches(patterns.substr(start, end - start), name)) {
            return true;
        }
        start = end + 1;
    }
    // Handles the part after the last semicolon, or the whole text if there is none. An empty
    // part, as after a trailing semicolon, matches just an empty name.
    return matches(patterns.substr(start), name);
}

std::pair<std::string, std::string> splitFolder(const std::string& pathPattern)
{
    const std::size_t slash = pathPattern.find_last_of("/\\");
    if (slash == std::string::npos) {
        return {"", pathPattern};
    }
    return {pathPattern.substr(0, slash == 0 ? 1 : slash), pathPattern.substr(slash + 1)};
}

void add(HWND listBox, const std::string& entry)
{
    SendMessage(listBox, LB_ADDSTRING, 0, platform::pointerParam(entry.c_str()));
}

}  // namespace

// Returns the index of the last entry in the list, or LB_ERR if the directory cannot be read. The
// list is not emptied first, so earlier entries count too.
LRESULT fillDirectoryList(HWND listBox, UINT attributes, const std::string& pathPattern)
{
    auto [folder, pattern] = splitFolder(pathPattern);
    // To the matcher "*.*" demands a dot in the name; changed to "*" it also lists names such as
    // "Makefile".
    if (pattern.empty() || pattern == "*.*") {
        pattern = "*";
    }
    std::error_code error;
    const fs::path directory = folder.empty() ? fs::current_path(error) : fs::path(folder);
    if (error) {
        return LB_ERR;
    }
    std::vector<std::string> files;
    std::vector<std::string> folders;
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || (name[0] == '.' && !(attributes & DDL_HIDDEN))) {
            continue;
        }
        // Kept apart from the loop's own error, so that an entry whose kind cannot be read is
        // skipped instead of ending the listing.
        std::error_code kindError;
        if (it->is_directory(kindError)) {
            // Folders are listed whatever the pattern says; the pattern filters files alone.
            folders.push_back("[" + name + "]");
        } else if (it->is_regular_file(kindError) && matchesAny(pattern, name)) {
            files.push_back(name);
        }
    }
    // Entries were collected first, so a failure halfway leaves the list box untouched.
    if (error) {
        return LB_ERR;
    }
    // Directory iteration has no defined order. This sort goes by character code, so "Z" comes
    // before "a".
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    if (!(attributes & DDL_EXCLUSIVE)) {
        for (const std::string& file : files) {
            add(listBox, file);
        }
    }
    if (attributes & DDL_DIRECTORY) {
        // The root has no parent to go up to, so it gets no such entry.
        if (fs::absolute(directory, error) != fs::absolute(directory, error).root_path()) {
            add(listBox, "[..]");
        }
        for (const std::string& entry : folders) {
            add(listBox, entry);
        }
    }
    if (attributes & DDL_DRIVES) {
        add(listBox, "[-/-]");
    }
    return SendMessage(listBox, LB_GETCOUNT, 0, 0) - 1;
}

}  // namespace platform::user

using namespace platform::user;

int DlgDirList(HWND dialog, LPSTR pathSpec, int listId, int staticId, UINT attributes)
{
    std::string pathPattern = pathSpec && *pathSpec ? pathSpec : "*";
    auto [folder, pattern] = splitFolder(pathPattern);
    std::error_code error;
    if (!folder.empty()) {
        // Changed before anything is listed or written; if it fails, the list, the static text and
        // the caller's path stay as they were.
        std::filesystem::current_path(folder, error);
        if (error) {
            return 0;
        }
    }
    if (pattern.empty()) {
        pattern = "*";
    }
    if (listId) {
        const HWND listBox = GetDlgItem(dialog, listId);
        if (!listBox) {
            return 0;
        }
        // Needed because fillDirectoryList appends.
        SendMessage(listBox, LB_RESETCONTENT, 0, 0);
        fillDirectoryList(listBox, attributes, pattern);
    }
    if (staticId) {
        const std::string current = std::filesystem::current_path(error).string();
        SetDlgItemText(dialog, staticId, error ? "" : current.c_str());
    }
    if (pathSpec) {
        // The pattern is the tail of the path given, so it fits where the path was.
        const std::size_t length = std::min(pattern.size(), std::strlen(pathSpec));
        std::memmove(pathSpec, pattern.c_str(), length);
        pathSpec[length] = '\0';
    }
    return 1;
}

// TRUE means a folder or the root was selected. FALSE covers both a file and a failure; on failure
// the buffer is left empty.
BOOL DlgDirSelectEx(HWND dialog, LPSTR buffer, int bufferSize, int listId)
{
    if (!buffer || bufferSize <= 0) {
        return FALSE;
    }
    buffer[0] = '\0';
    const LRESULT selection = SendDlgItemMessage(dialog, listId, LB_GETCURSEL, 0, 0);
    if (selection < 0) {
        return FALSE;
    }
    char entry[256];
    if (SendDlgItemMessage(dialog, listId, LB_GETTEXT, static_cast<WPARAM>(selection), platform::pointerParam(entry)) < 0) {
        return FALSE;
    }
    std::string result = entry;
    bool isFolder = false;
    // Tested before the general bracket rule, which would turn this entry into "-/-/".
    if (result == "[-/-]") {
        result = "/";
        isFolder = true;
    } else if (result.size() >= 2 && result.front() == '[' && result.back() == ']') {
        // "[docs]" becomes "docs/" and "[..]" becomes "../", so a pattern can be appended for the
        // next DlgDirList.
        result = result.substr(1, result.size() - 2) + "/";
        isFolder = true;
    }
    // Room is kept for the terminator: a 128-byte buffer takes at most 127 characters.
    if (static_cast<int>(result.size()) >= bufferSize) {
        return FALSE;
    }
    std::memcpy(buffer, result.c_str(), result.size() + 1);
    return isFolder ? TRUE : FALSE;
}

// Passes no real size, so the caller's buffer must hold 128 bytes.
BOOL DlgDirSelect(HWND dialog, LPSTR buffer, int listId) { return DlgDirSelectEx(dialog, buffer, 128, listId); }
