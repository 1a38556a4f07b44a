#pragma once
// The help window of the Qt backend. No Qt in this header, so the program can install it.

namespace platform::qt {

// Installs the viewer behind WinHelp: one help window (a QTextBrowser) that shows the requested
// page, follows its links and stays open beside the program until HELP_QUIT or its close box.
void installHelpWindow();

} // namespace platform::qt
