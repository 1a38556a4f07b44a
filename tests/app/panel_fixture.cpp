/*
 * Plays the user's mouse on the panel and reads back what the program made of it. Each click goes
 * through clickAt, which queues the input on the driver's virtual clock and runs the program until
 * it settles, so a test can check state straight after the call. Commands come from the driver's
 * recorder, which startWithPanel sets to watch the main window and takeCommands empties.
 */
#include "panel_fixture.h"

#include "app/screen/screen_window.h"

#include <ostream>

namespace app_test {
namespace {

// Buttons of a picker's pop-up: OK, Cancel, then one per item.
constexpr int kPopUpOk = 101;
constexpr int kPopUpCancel = 102;
constexpr int kPopUpFirstItem = 103;

// Further apart than the double-click time.
constexpr DWORD kBetweenClicks = 600;
constexpr DWORD kHold = 30;

// selectedButtons walks this table, so its order is the order of the ids that tests compare.
constexpr int kToolButtons[] = {tool_panel::kArrowButton, tool_panel::kBrushButton, tool_panel::kKnifeButton,
                                tool_panel::kLineButton,  tool_panel::kFillButton,  tool_panel::kTextButton};

} // namespace

void PrintTo(const PanelCommand& command, std::ostream* out)
{
    *out << "{" << command.command << ", 0x" << std::hex << command.value << std::dec << "}";
}

void PanelFixture::startWithPanel()
{
    startProgram();
    ASSERT_TRUE(IsWindow(panel())) << boxesShown();
    driver.recorder().watch(mainWindow());
    // Drops what start-up recorded, so the first takeCommands returns only what the test caused.
    driver.recorder().clear();
}

std::vector<int> PanelFixture::selectedButtons() const
{
    std::vector<int> selected;
    for (int id : kToolButtons) {
        if (shownSelected(id)) {
            selected.push_back(id);
        }
    }
    return selected;
}

int PanelFixture::screenCursor() const
{
    return static_cast<std::int16_t>(GetWindowWord(programState().ghScreen, kScreenWordCursor));
}

void PanelFixture::clickAt(HWND window, POINT at)
{
    const POINT screen = platform::testing::Driver::screenPoint(window, at.x, at.y);
    driver.after(kBetweenClicks).mouseMove(screen).mouseDown();
    driver.after(kHold).mouseUp();
    driver.runUntil([this] { return driver.pendingInput() == 0; }, "the click to be taken");
    // The input being used up is not enough: messages it led to may still be queued.
    driver.runUntilIdle();
}

void PanelFixture::clickControl(int id)
{
    // The middle of a button's field, or the caption button at the top of a picker.
    const bool picker =
        id == tool_panel::kShapePicker || id == tool_panel::kSizePicker || id == tool_panel::kHeightPicker;
    clickAt(control(id), picker ? POINT{20, 10} : POINT{21, 21});
}

HWND PanelFixture::openPicker(int id)
{
    clickControl(id);
    // The pop-up is system modal while open, which is how it is found here.
    return GetSysModalWindow();
}

void PanelFixture::clickPopUpItem(HWND popUp, int item)
{
    clickAt(GetDlgItem(popUp, kPopUpFirstItem + item), POINT{13, 13});
}

void PanelFixture::clickPopUpOk(HWND popUp)
{
    clickAt(GetDlgItem(popUp, kPopUpOk), POINT{30, 14});
}

void PanelFixture::clickPopUpCancel(HWND popUp)
{
    clickAt(GetDlgItem(popUp, kPopUpCancel), POINT{30, 14});
}

std::vector<PanelCommand> PanelFixture::takeCommands()
{
    std::vector<PanelCommand> commands;
    for (const platform::testing::RecordedMessage& message : driver.recorder().messages()) {
        if (message.hwnd == mainWindow() && message.message == WM_USER) {
            commands.push_back(PanelCommand{message.wParam, message.lParam});
        }
    }
    // Empties the whole recording, including messages that were no commands, so the next call
    // starts from this point.
    driver.recorder().clear();
    return commands;
}

} // namespace app_test
