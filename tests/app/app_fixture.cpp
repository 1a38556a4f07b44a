/*
 * Gives each test its own run of the program, with XDG_CONFIG_HOME turned away from the user's
 * folder before anything is registered. Construction registers resources and templates;
 * startProgram then adds the window class, the control libraries and the main window. endProgram
 * takes all of this down and serves both the destructor and restartProgram, while the
 * configuration folder goes only in the destructor, so it outlives a restart. choose and
 * sendCommand return once the program is idle, so a test can check the result on its next line.
 */
#include "app_fixture.h"

#include "app/screen/screen_window.h"
#include "app/shell/main_window.h"
#include "app/shell/program_resources.h"

#include <cstdlib>
#include <string>

namespace app_test {

AppFixture::AppFixture()
{
    // Copied into a string because the setenv below may invalidate the pointer. An unset variable
    // leaves the optional empty, which the destructor tells apart from one set to an empty string.
    if (const char* previous = std::getenv("XDG_CONFIG_HOME")) {
        previousConfigHome_ = previous;
    }
    std::string folder = (std::filesystem::temp_directory_path() / "relivo-config-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so folder holds the real name only after it
    // succeeds. On failure configHome_ stays empty and the destructor removes nothing.
    if (mkdtemp(folder.data())) {
        configHome_ = folder;
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    } else {
        // Never the real user's folder: with no folder of its own the program keeps nothing.
        ADD_FAILURE() << "no temporary configuration folder";
        setenv("XDG_CONFIG_HOME", "/nonexistent/relivo-test-config", 1);
    }
    registerProgram();
}

AppFixture::~AppFixture()
{
    driver.setDefaultMessageBoxAnswer(IDOK);
    endProgram();
    std::error_code ignored;
    if (!configHome_.empty()) {
        // The overload with an error code does not throw; an exception leaving a destructor would
        // end the whole test run.
        std::filesystem::remove_all(configHome_, ignored);
    }
    if (previousConfigHome_) {
        setenv("XDG_CONFIG_HOME", previousConfigHome_->c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
}

void AppFixture::registerProgram()
{
    const HINSTANCE instance = platform::programInstance();
    programState().ghInstance = instance;
    RegisterProgramResources(instance);
    RegisterProgramTemplates(instance);
}

void AppFixture::endProgram()
{
    if (IsWindow(mainWindow_)) {
        DestroyWindow(mainWindow_);
    }
    // Messages left by the destroyed window are handled while the control libraries are still
    // loaded and the window classes still registered.
    driver.runUntilIdle();
    FreeControlLibraries(libraries);
    const HINSTANCE instance = platform::programInstance();
    UnregisterClass(gszAppName, instance);
    UnregisterClass(gszScreenName, instance);
    endProgramState();
}

void AppFixture::restartProgram(const StartOptions& options)
{
    endProgram();
    registerProgram();
    startProgram(options);
}

void AppFixture::startProgram(const StartOptions& options)
{
    const HINSTANCE instance = platform::programInstance();
    ASSERT_TRUE(RegisterMainWindowClass(instance));
    ASSERT_TRUE(LoadControlLibraries(libraries));
    // Return and the OK answer are scripted ahead of CreateMainWindow, so they are ready if the
    // title or the box comes up during creation.
    driver.after(options.returnAfterMs).key(VK_RETURN);
    driver.answerMessageBox(IDOK);
    mainWindow_ = CreateMainWindow(instance, SW_SHOWNORMAL);
    if (options.runToFirstView && mainWindow_) {
        driver.runUntil([this] { return drawState().Display != NONE; }, "the first view");
        driver.runUntilIdle();
    }
}

void AppFixture::choose(WORD id)
{
    driver.chooseMenu(mainWindow_, id);
    driver.runUntilIdle();
}

void AppFixture::sendCommand(WORD id)
{
    PostMessage(mainWindow_, WM_COMMAND, id, 0);
    driver.runUntilIdle();
}

bool AppFixture::quitPosted() const
{
    MSG message;
    return PeekMessage(&message, HWND{}, WM_QUIT, WM_QUIT, PM_NOREMOVE) != 0;
}

bool AppFixture::menuGrey(WORD id) const
{
    return (GetMenuState(GetMenu(mainWindow_), id, MF_BYCOMMAND) & MF_GRAYED) != 0;
}

bool AppFixture::menuChecked(WORD id) const
{
    return (GetMenuState(GetMenu(mainWindow_), id, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

std::string AppFixture::boxesShown() const
{
    std::string shown;
    for (const platform::MessageBoxRequest& box : driver.messageBoxes()) {
        shown += box.caption + "|" + box.text + "\n";
    }
    return shown;
}

} // namespace app_test
