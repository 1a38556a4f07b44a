#pragma once
// The help service: WinHelp opens the program's HTML help pages in a help window. The help file
// named is a page on disk (a name without a folder is looked for in the current directory and
// then in the program's folder); "help on using help" is the page using_help.html beside it.
// Whoever shows help in this process installs a viewer: the Qt backend opens a help window, the
// headless test driver records the request.
#include "handles.h"

#include <functional>
#include <string>

constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_INDEX = 0x0003;
constexpr UINT HELP_CONTENTS = 0x0003;
constexpr UINT HELP_HELPONHELP = 0x0004;

namespace platform {

// The page the viewer is asked to show: its absolute path, or empty for HELP_QUIT.
struct HelpRequest {
    HWND owner;
    UINT command = 0;
    std::string page;
    DWORD data = 0;
};

// Shows (or, for HELP_QUIT, closes) the help; TRUE when it did.
using HelpViewer = std::function<BOOL(const HelpRequest&)>;

// Installs a viewer and returns the previous one, so a test can restore it.
HelpViewer setHelpViewer(HelpViewer viewer);

// The name of the page on using help, looked for beside the help file.
inline constexpr const char* kUsingHelpPage = "using_help.html";

} // namespace platform

// Opens the help file at its index (HELP_INDEX), the page on using help (HELP_HELPONHELP), or
// closes the help window (HELP_QUIT). FALSE when the page does not exist, no viewer is installed
// or the command is not one of these; the caller reports the failure.
BOOL WinHelp(HWND owner, LPCSTR helpFile, UINT command, DWORD data);
