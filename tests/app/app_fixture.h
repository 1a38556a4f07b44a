#pragma once
// The program started headless, as a user starts it: the control libraries loaded by name, the
// main window created (title screen, "Start Program" box, the whole working state) and the message
// loop run by the driver until the first view is shown. Every scenario test of the program starts
// from here.
#include "app/common/program_state.h"
#include "app/shell/winmain.h"
#include "platform/testing/driver.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace app_test {

struct StartOptions {
    DWORD returnAfterMs = 100;  // when Return is pressed during the title, from the start
    bool runToFirstView = true; // run the message loop until the first view is drawn
};

class AppFixture : public ::testing::Test {
  protected:
    // The program's resources and templates are registered here, so a test can replace one
    // before it starts the program.
    AppFixture();
    // Ends the program if it still runs, frees the libraries and ends the program's state.
    ~AppFixture() override;

    // Starts the program; the "Start Program" box is answered with OK.
    void startProgram(const StartOptions& options = {});
    // Ends the program as the fixture does at the end of a test (when it still runs) and starts
    // it again, as the user starts it the next time; what it keeps on disk is kept.
    void restartProgram(const StartOptions& options = {});
    // Chooses a menu item as the user would (a grey item fails the test) and runs the program
    // until it is idle again.
    void choose(WORD id);
    // Sends a command that has no menu item and runs until idle.
    void sendCommand(WORD id);

    ProgramState& program() { return programState(); }
    DRAW_STATE& drawState() { return programState().DrawState; }
    HWND mainWindow() const { return mainWindow_; }
    bool programRunning() const { return IsWindow(mainWindow_) != 0; }
    // Whether the program has posted its quit message (looked at without taking it).
    bool quitPosted() const;

    bool menuGrey(WORD id) const;
    bool menuChecked(WORD id) const;

    // "caption|text" of the message boxes shown so far, for readable failure output.
    std::string boxesShown() const;

    // The user's configuration folder of this test ($XDG_CONFIG_HOME/relivo): the program reads
    // and writes its preferences there, never in the real user's folder.
    std::filesystem::path configFolder() const { return configHome_ / "relivo"; }

    platform::testing::Driver driver;
    ControlLibraries libraries{};

  private:
    void registerProgram();
    void endProgram();

    HWND mainWindow_;
    std::filesystem::path configHome_;
    std::optional<std::string> previousConfigHome_;
};

} // namespace app_test
