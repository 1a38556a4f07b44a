/*
 * Turns a help call into a request with a resolved page path and passes it to the one viewer the
 * process shares. Unknown commands and missing pages return FALSE before the viewer is reached.
 * Until setHelpViewer installs a viewer, WinHelp returns FALSE.
 */
#include "help.h"

#include "kernel.h"

#include <filesystem>
#include <string>
#include <utility>

namespace platform {
namespace {

// Built on first use, so it is ready even for a call made during static initialization.
HelpViewer& installedViewer()
{
    static HelpViewer viewer;
    return viewer;
}

// The absolute path of an existing regular file, searched as OpenFile searches; empty if none.
std::string findPage(const std::string& name)
{
    if (name.empty()) {
        return {};
    }
    OFSTRUCT info;
    if (OpenFile(name.c_str(), &info, OF_EXIST) == HFILE_ERROR) {
        return {};
    }
    return info.szPathName;
}

} // namespace

HelpViewer setHelpViewer(HelpViewer viewer)
{
    return std::exchange(installedViewer(), std::move(viewer));
}

} // namespace platform

BOOL WinHelp(HWND owner, LPCSTR helpFile, UINT command, DWORD data)
{
    platform::HelpRequest request;
    request.owner = owner;
    request.command = command;
    request.data = data;
    switch (command) {
    // HELP_CONTENTS has the same value, 3, and lands here too.
    case HELP_INDEX:
        request.page = platform::findPage(helpFile ? helpFile : "");
        break;
    case HELP_HELPONHELP: {
        const std::string index = platform::findPage(helpFile ? helpFile : "");
        if (!index.empty()) {
            // For /a/index.html this gives /a/using_help.html; having a folder, it is not searched
            // for elsewhere.
            const auto page = std::filesystem::path(index).parent_path() / platform::kUsingHelpPage;
            request.page = platform::findPage(page.string());
        }
        break;
    }
    case HELP_QUIT:
        break;
    default:
        return FALSE;
    }
    // Quitting needs no page, so only the other commands fail on an empty one.
    if (command != HELP_QUIT && request.page.empty()) {
        return FALSE;
    }
    const platform::HelpViewer& viewer = platform::installedViewer();
    return viewer ? viewer(request) : FALSE;
}
