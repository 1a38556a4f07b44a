#pragma once
// The program started with its tool panel, and the user's hand on the panel: clicks on the tool
// buttons, the pickers and their pop-ups, on the virtual clock; the commands the panel sends the
// main window, read from the driver's recorder.
#include "app/panels/tool_panel.h"
#include "app_fixture.h"
#include "tapnub/tapnub.h"

#include <vector>

namespace app_test {

// One WM_USER command the main window received from the panel.
struct PanelCommand {
    WPARAM command = 0;
    LPARAM value = 0;
    friend bool operator==(const PanelCommand&, const PanelCommand&) = default;
};
void PrintTo(const PanelCommand& command, std::ostream* out);

class PanelFixture : public AppFixture {
  protected:
    // Starts the program (the panel is part of it) and watches the main window's messages.
    void startWithPanel();

    HWND panel() const { return programState().ghPanel; }
    HWND control(int id) const { return GetDlgItem(panel(), id); }
    bool shownSelected(int id) const
    {
        return GetWindowWord(control(id), TAPNUB_WORD_STATE) == TAPNUB_SELECTED;
    }
    // The ids of the tool buttons that show selected, in id order.
    std::vector<int> selectedButtons() const;
    int screenCursor() const;

    // A press and release at client point `at` of a window, a while after the last input, so that
    // two clicks never make a double click; the program runs until the input is used up.
    void clickAt(HWND window, POINT at);
    // A click in the middle of a tool button or on a picker's caption button.
    void clickControl(int id);
    // Opens a picker's pop-up; the pop-up window (0 when none opened).
    HWND openPicker(int id);
    // In an open pop-up: an item button, OK, Cancel.
    void clickPopUpItem(HWND popUp, int item);
    void clickPopUpOk(HWND popUp);
    void clickPopUpCancel(HWND popUp);

    // The panel commands the main window received since the last call.
    std::vector<PanelCommand> takeCommands();
};

} // namespace app_test
