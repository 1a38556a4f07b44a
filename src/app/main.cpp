// The relivo program: starts the Qt backend and its help window, registers the program's own
// pictures, cursors and icon, and runs the program.
#include "app/shell/program_resources.h"
#include "app/common/program_state.h"
#include "app/shell/winmain.h"
#include "qt/help_window.h"
#include "qt/qt_platform.h"

int main()
{
    platform::qt::start();
    platform::qt::installHelpWindow();
    const HINSTANCE instance = platform::programInstance();
    RegisterProgramResources(instance);
    const int exitCode = WINMAIN(instance, HINSTANCE{}, "", SW_SHOWNORMAL);
    endProgramState();
    return exitCode;
}
