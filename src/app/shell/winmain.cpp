/*
 * Starts the program, runs its message loop and releases the control libraries at the end. WINMAIN
 * registers the templates and the window class, loads the libraries and only then creates the main
 * window, whose start-up opens dialogs from those templates. Each message then passes through
 * DispatchProgramMessage, which offers it to the tool panel first.
 */
#include "app/animation/frame_list_dialog.h"
#include "winmain.h"

#include "app/editor/font_dialog.h"
#include "app/editor/change_height_dialog.h"
#include "app/files/depth_picture_dialog.h"
#include "app/files/file_dialog.h"
#include "app/files/resize_dialog.h"
#include "app/objects/object_panel.h"
#include "app/panels/tool_panel.h"
#include "app/print/print_dialogs.h"
#include "app/views/strip_dialog.h"
#include "app/shell/main_menu.h"
#include "app/shell/main_window.h"
#include "app/common/program_state.h"
#include "app/views/view_dialogs.h"

namespace {

constexpr int kMainX = 10;
constexpr int kMainY = 10;
constexpr int kMainWidth = 600;
constexpr int kMainHeight = 400;
constexpr UINT kLoadFailureLimit = 32; // LoadLibrary results below this are failures

} // namespace

void RegisterProgramTemplates(HINSTANCE hInstance)
{
    RegisterMainMenu(hInstance);
    RegisterGenStripDialog(hInstance);
    RegisterToolPanelDialog(hInstance);
    RegisterObjectPanelDialog(hInstance);
    RegisterFileDialogs(hInstance);
    RegisterDimensionDialog(hInstance);
    RegisterDepthPictureDialog(hInstance);
    RegisterViewDialogs(hInstance);
    RegisterFontDialog(hInstance);
    RegisterChangeHeightDialog(hInstance);
    RegisterPrintDialogs(hInstance);
    RegisterAnimationDialogs(hInstance);
}

bool LoadControlLibraries(ControlLibraries& libraries)
{
    for (std::size_t i = 0; i < kControlLibraries.size(); ++i) {
        const HINSTANCE library = LoadLibrary(kControlLibraries[i]);
        // A result of 2, for example, is an error code and ends the loading, while 32 or more is a
        // handle. Only handles are stored, so FreeControlLibraries never sees an error code.
        if (static_cast<WORD>(library) < kLoadFailureLimit) {
            return false;
        }
        libraries[i] = library;
    }
    return true;
}

void FreeControlLibraries(ControlLibraries& libraries)
{
    for (HINSTANCE& library : libraries) {
        if (library) {
            FreeLibrary(library);
            // Clearing the entry makes a second call pass over it.
            library = HINSTANCE{};
        }
    }
}

HWND CreateMainWindow(HINSTANCE hInstance, int nCmdShow)
{
    const HWND hWnd = CreateWindow(gszAppName, kMainWindowCaption, WS_OVERLAPPEDWINDOW, kMainX, kMainY,
                                   kMainWidth, kMainHeight, HWND{}, HMENU{}, hInstance, nullptr);
    // A creation that stopped has destroyed the window and posted the quit message.
    if (hWnd) {
        ShowWindow(hWnd, nCmdShow);
        UpdateWindow(hWnd);
    }
    return hWnd;
}

void DispatchProgramMessage(MSG& message)
{
    // Read afresh for each message, because ShutDown sets ghPanel to 0.
    const HWND panel = programState().ghPanel;
    if (panel && IsDialogMessage(panel, &message)) {
        // IsDialogMessage has already processed the message; dispatching it again would handle it
        // twice.
        return;
    }
    TranslateMessage(&message);
    DispatchMessage(&message);
}

int WINMAIN(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPCSTR /*lpszCmdLine*/, int nCmdShow)
{
    // Set before the window is created, since StartUp and CreateChildren take the instance from
    // here.
    programState().ghInstance = hInstance;
    RegisterProgramTemplates(hInstance);
    // With a previous instance the class counts as registered already.
    if (!hPrevInstance && !RegisterMainWindowClass(hInstance)) {
        return 0;
    }
    ControlLibraries libraries{};
    if (!LoadControlLibraries(libraries)) {
        FreeControlLibraries(libraries);
        return 0;
    }
    // The result can be ignored: a stopped creation has posted the quit message, which ends the
    // loop below.
    CreateMainWindow(hInstance, nCmdShow);
    MSG message;
    while (GetMessage(&message, HWND{}, 0, 0)) {
        DispatchProgramMessage(message);
    }
    FreeControlLibraries(libraries);
    // GetMessage returned 0 for the quit message, so wParam holds its exit code.
    return static_cast<int>(message.wParam);
}
