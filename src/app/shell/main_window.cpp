#include "app/common/animation_save.h"
#include "main_window.h"

#include "app/editor/keyboard.h"
#include "app/editor/screen_action.h"
#include "app/objects/object_buttons.h"
#include "app/objects/object_panel.h"
#include "app/panels/panel_commands.h"
#include "app/files/design_commands.h"
#include "app/screen/screen_window.h"
#include "app/views/live_view.h"
#include "app/common/commands.h"
#include "app/shell/lifecycle.h"
#include "app/common/program_state.h"

namespace {

// Menu commands and clicks in the main window take the keyboard focus from whoever has it.
void takeFocus(HWND hWnd)
{
    const HWND focus = GetFocus();
    if (focus && focus != hWnd) {
        SendMessage(focus, WM_KILLFOCUS, static_cast<WPARAM>(static_cast<WORD>(hWnd)), 0);
    }
    SetFocus(hWnd);
}

// A fatal failure has been reported where it happened; the program ends.
void endProgram(HWND hWnd)
{
    DestroyWindow(hWnd);
}

void runCommand(HWND hWnd, ProgramState& program, WORD id)
{
    takeFocus(hWnd);
    if (RunCommand(hWnd, program, id) == CommandResult::Fatal) {
        endProgram(hWnd);
    }
}

void keyDown(HWND hWnd, ProgramState& program, WPARAM key, LPARAM keyData)
{
    // Page Up and Page Down scroll the screen window by its height, as a click in its track does.
    if ((key == VK_PRIOR || key == VK_NEXT) && program.ghScreen) {
        SendMessage(program.ghScreen, WM_VSCROLL, key == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN, 0);
        return;
    }
    if (program.DrawState.CopyPaste.bAreaSelected) {
        return;
    }
    if (!ProcessKeyDown(hWnd, program.ghPanel, program.DrawState, key, keyData)) {
        endProgram(hWnd);
    }
}

} // namespace

BOOL RegisterMainWindowClass(HINSTANCE hInstance)
{
    WNDCLASS windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = main_window::WNDPROC;
    windowClass.hInstance = hInstance;
    windowClass.hIcon = LoadIcon(hInstance, gszAppName);
    windowClass.hCursor = LoadCursor(HINSTANCE{}, IDC_ARROW);
    windowClass.hbrBackground = fromGdiObject<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszMenuName = gszAppName;
    windowClass.lpszClassName = gszAppName;
    return RegisterClass(&windowClass);
}

namespace {

// What the main window is told of the user's actions: menu commands, panel and object buttons,
// presses on the design and keys. Any of them may have changed the design.
bool mayChangeTheDesign(UINT message)
{
    return message == WM_COMMAND || message == WM_USER || message == kObjectButtonClicked ||
           message == kScreenPress || message == WM_KEYDOWN;
}

LRESULT handleMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace

LRESULT main_window::WNDPROC(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = handleMessage(hWnd, message, wParam, lParam);
    if (mayChangeTheDesign(message)) {
        LiveStereogramDesignChanged();
    }
    return result;
}

namespace {

// Presses on the design (WM_USER + 2) go to the editor; clicks on the object buttons (WM_USER + 3)
// pick up an object.
LRESULT handleMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ProgramState& program = programState();
    switch (message) {
    case WM_CREATE:
        StartUp(hWnd, program);
        return 0;
    case WM_DESTROY:
        ShutDown(program);
        return 0;
    case WM_LBUTTONDOWN:
        takeFocus(hWnd);
        return 0;
    case WM_KEYDOWN:
        keyDown(hWnd, program, wParam, lParam);
        return 0;
    case WM_COMMAND:
        runCommand(hWnd, program, wParam);
        return 0;
    case WM_PARENTNOTIFY:
        // A tool panel that destroyed itself (its creation failed) leaves no stale handle behind.
        if (wParam == WM_DESTROY && HWND(LOWORD(static_cast<DWORD>(lParam))) == program.ghPanel) {
            program.ghPanel = HWND{};
        }
        if (wParam == WM_DESTROY && HWND(LOWORD(static_cast<DWORD>(lParam))) == program.ghObjects) {
            program.ghObjects = HWND{};
            program.DrawState.hObjects = HWND{};
        }
        return 0;
    case WM_USER:
        if (!PROCESSPANELCOMMAND(hWnd, wParam, lParam, program.DrawState)) {
            endProgram(hWnd);
        }
        return 0;
    case kObjectButtonClicked:
        if (!PROCESSOBJECTCOMMAND(hWnd, wParam, program.DrawState)) {
            endProgram(hWnd);
        }
        return 0;
    case kScreenPress:
        if (!PROCESSSCREENACTION(hWnd, wParam, lParam, program.DrawState, program.ghPanel)) {
            endProgram(hWnd);
        }
        return 0;
    case WM_CLOSE:
        // Closing from the system menu ends the program at once, but not over unsaved changes.
        if (AskToSaveBeforeClosing(hWnd, program) == 0 ||
            AskToSaveAnimation(hWnd, program.DrawState, "exiting") == 0) {
            return 0;
        }
        return DefWindowProc(hWnd, message, wParam, lParam);
    default:
        return DefWindowProc(hWnd, message, wParam, lParam);
    }
}

} // namespace
