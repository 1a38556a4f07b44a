/*
 * Builds the program's working state behind the title window and destroys the main window if a
 * required step fails. StartUp shows the title, runs buildWorkingState and removes the title on
 * either outcome. buildWorkingState allocates the matrices and the undo block, has CreateChildren
 * make the panels and the screen window, then copies their handles into DrawState for the steps
 * that follow. A failing step returns 0 and leaves what was already obtained in ProgramState,
 * where ShutDown releases it.
 */
#include "engine/editor/undo.h"
#include "app/objects/object_panel.h"
#include "app/objects/settings_load.h"
#include "app/panels/tool_panel.h"
#include "app/print/print_job.h"
#include "app/views/views.h"
#include "app/screen/screen_window.h"
#include "app/common/full_view_class.h"
#include "app/common/command_ids.h"
#include "app/common/user_preferences.h"
#include "app/shell/title_screen.h"
#include "engine/render/random_dots.h"
#include "engine/render/two_dim_view.h"
#include "lifecycle.h"

#include <cstring>
#include <string>

namespace {

using start_values::kDesignHeight;
using start_values::kDesignWidth;
using start_values::kStripHeight;
using start_values::kStripWidth;

constexpr DWORD kAnimationBytes = 42400; // one ANIMATION: 200 frames of 212 bytes
constexpr char kScreenCaption[] = "GRAPHIC DISPLAY";
// Position within the main window's client area, as the screen is a child window; the size below
// includes its caption, frame and scroll bars.
constexpr int kScreenX = 4;
constexpr int kScreenY = 4;
constexpr int kScreenWidth = 450;
constexpr int kScreenHeight = 346;

void reportMemoryError(HWND hWnd, const char* text)
{
    MessageBox(hWnd, text, "Memory Error", MB_OK | MB_ICONSTOP);
}

// Stops at the first matrix that fails; those allocated before it stay in ProgramState for
// ShutDown to release.
int allocateMatrices(HWND hWnd, ProgramState& program)
{
    return program.RandomDots.AllocMatrix(hWnd, kStripWidth, kStripHeight) &&
           program.RelivoData.AllocMatrix(hWnd, kDesignWidth, kDesignHeight) &&
           program.UndoData.AllocMatrix(hWnd, kDesignWidth, kDesignHeight);
}

int allocateUndoSections(HWND hWnd, ProgramState& program)
{
    program.hUndoMem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kUndoSectsBytes);
    if (!program.hUndoMem) {
        reportMemoryError(hWnd, "Can't allocate memory for undo data");
        return 0;
    }
    // The block stays locked after this function, because lpUndoSects points into it; ShutDown
    // unlocks it before freeing it.
    program.DrawState.lpUndoSects = static_cast<BYTE*>(GlobalLock(program.hUndoMem));
    if (!program.DrawState.lpUndoSects) {
        reportMemoryError(hWnd, "Can't lock memory for undo data");
        return 0;
    }
    return 1;
}

// Must run after CreateChildren, which makes the handles copied here. A panel that could not be
// created is copied as 0.
void setStartValues(HWND hWnd, ProgramState& program)
{
    DRAW_STATE& state = program.DrawState;
    SetDrawStateStartValues(state, program.RelivoData, program.RandomDots, program.UndoData);
    state.hInstance = program.ghInstance;
    state.hMenu = GetMenu(hWnd);
    state.hScreenMem = program.hScreenMem;
    state.hScreen = program.ghScreen;
    state.hPanel = program.ghPanel;
    state.hObjects = program.ghObjects;
}

// The block is only allocated here, not locked. Its zeroed contents go with a frame count of 0, so
// the program starts with an empty, unmodified animation.
int allocateAnimation(HWND hWnd, DRAW_STATE& state)
{
    state.hAnimateMem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kAnimationBytes);
    if (!state.hAnimateMem) {
        reportMemoryError(hWnd, "Can't allocate memory for animation");
        return 0;
    }
    state.PlayStyle = BACK_AND_FORTH;
    state.nPlaySpeed = start_values::kPlaySpeed;
    state.nNumFrames = 0;
    state.bAnimateModified = 0;
    return 1;
}

// The window goes before its class, since a class cannot be unregistered while a window of it
// exists. The class is unregistered even when hTitle is 0, because ShowTitle registers it before
// trying to create the window.
void endTitle(ProgramState& program)
{
    if (program.hTitle) {
        DestroyWindow(program.hTitle);
        program.hTitle = HWND{};
    }
    UnregisterClass(kFullViewClass, program.ghInstance);
}

void setHelpFileName(ProgramState& program)
{
    const std::string index = platform::programFolder() + "/help/index.html";
    // Copies at most one byte less than the buffer holds, so a longer path is cut. The last byte
    // is not written here and has to be zero already to end such a path.
    std::strncpy(program.lpzHelpFileName, index.c_str(), sizeof program.lpzHelpFileName - 1);
}

// Steps 3 to 16 of start-up; 0 as soon as one fails.
int buildWorkingState(HWND hWnd, ProgramState& program)
{
    DRAW_STATE& state = program.DrawState;
    // Fetches the default printer's settings without showing a dialog. The result is not looked
    // at, so start-up continues whatever it is.
    PrinterSetup(hWnd, program.hDevNames, program.hDevMode, PD_RETURNDEFAULT);
    if (!allocateMatrices(hWnd, program) || !allocateUndoSections(hWnd, program)) {
        return 0;
    }
    program.RelivoData.fill(0);
    if (!CreateChildren(hWnd, program)) {
        return 0;
    }
    setStartValues(hWnd, program);
    if (!allocateAnimation(hWnd, state)) {
        return 0;
    }
    // Possible only now that CreateChildren has made ghScreen.
    SetScreenCursorCode(program.ghScreen, kCursorHourglass);
    FillColorMap(state);
    BACKUPDATA(hWnd, state, 1);
    SetWindowText(program.ghScreen, program.lpzFileName);
    if (!FillRandomDots(hWnd, state)) {
        return 0;
    }
    if (!LoadInit(hWnd, state, program.lpzInitFileName)) {
        return 0;
    }
    // The user's own choices of earlier runs; a missing or unreadable preferences file is the
    // defaults, never a reason not to start.
    state.bGuideDots = LoadGuideDotsPreference() ? 1 : 0;
    // Uses the menu handle that setStartValues stored, so the check mark matches the preference
    // just loaded.
    CheckMenuItem(state.hMenu, command::kGuideDots, MF_BYCOMMAND | (state.bGuideDots ? MF_CHECKED : MF_UNCHECKED));
    // Posted rather than sent: the first view is drawn when a message loop fetches the command,
    // after this function has returned.
    PostMessage(hWnd, WM_COMMAND, command::kAsTwoDimensions, 0);
    return 1;
}

} // namespace

// Returns 1 when the program is ready. On 0 hWnd has already been destroyed, so the caller must
// not use it again.
int StartUp(HWND hWnd, ProgramState& program)
{
    // Set before anything can fail, so the main window's handle is known throughout start-up.
    program.ghMain = hWnd;
    setHelpFileName(program);
    ShowTitle(hWnd, program.ghInstance, program.hTitle);
    MessageBox(hWnd, "Start Program", "Start Window", MB_OK);
    if (!buildWorkingState(hWnd, program)) {
        endTitle(program);
        DestroyWindow(hWnd);
        return 0;
    }
    SetFocus(hWnd);
    endTitle(program);
    return 1;
}

// Both panels are optional, but the attribute block and the screen window are not: failing to get
// either returns 0. Handles obtained before a failure stay in ProgramState.
int CreateChildren(HWND hWnd, ProgramState& program)
{
    // A panel that could not be made has said why; the program goes on without it (ghPanel 0).
    program.lpfnPanelProc = MakeProcInstance(PANELWNDFN, program.ghInstance);
    program.ghPanel = CreateDialog(program.ghInstance, "PANEL", hWnd, program.lpfnPanelProc);
    // Likewise the object panel (ghObjects 0: nothing is sent to it).
    program.lpfnObjectProc = MakeProcInstance(OBJECTWNDFN, program.ghInstance);
    program.ghObjects = CreateDialog(program.ghInstance, "OBJECTS", hWnd, program.lpfnObjectProc);
    REGISTERSCREENCLASS(program.ghInstance);
    program.hScreenMem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(SCREENATTR));
    if (!program.hScreenMem) {
        reportMemoryError(hWnd, "Can't allocate memory for Screen attributes");
        return 0;
    }
    auto* attributes = static_cast<SCREENATTR*>(GlobalLock(program.hScreenMem));
    if (!attributes) {
        reportMemoryError(hWnd, "Can't lock memory for screen attributes");
        return 0;
    }
    *attributes = SCREENATTR{};
    // The block keeps the address of DrawState, not a copy, so program must stay in place for as
    // long as the screen uses the block.
    attributes->DrawState = &program.DrawState;
    GlobalUnlock(program.hScreenMem);

    program.ghScreen = CreateWindow(gszScreenName, kScreenCaption,
                                    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION | WS_VSCROLL |
                                        WS_HSCROLL | WS_THICKFRAME | WS_MAXIMIZEBOX,
                                    kScreenX, kScreenY, kScreenWidth, kScreenHeight, hWnd, HMENU{},
                                    program.ghInstance, nullptr);
    if (!program.ghScreen) {
        MessageBox(hWnd, "Can't create the screen window", "Program Error", MB_OK | MB_ICONSTOP);
        return 0;
    }
    ShowWindow(program.ghScreen, SW_SHOW);
    // Sent only once the window exists and the block is filled and unlocked. The handle travels as
    // a 16-bit word in wParam, and SendMessage returns after the window has processed it.
    SendMessage(program.ghScreen, kScreenAttach, static_cast<WPARAM>(static_cast<WORD>(program.hScreenMem)),
                0);
    return 1;
}
