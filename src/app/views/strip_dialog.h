#pragma once
// The Strip Generation dialog ("GENSTRIP"): the number of colours and strip repeats, the strip's
// size and the three dot settings, each on a spin control. "&Generate" makes a new strip with
// them, "&Resize" only resizes the strip and shows it with them, "&OK" closes the dialog; values
// not applied by either button are dropped. The dialog-cancel key and the close box close it the
// same way as "&OK".
#include "engine/data/draw_state.h"
#include "win16.h"

// The dialog's creation parameter: a movable block carrying the design state into it.
struct GENSTRIPATTR {
    DRAW_STATE* DrawState;
};

// Control ids of the dialog.
namespace genstrip {
constexpr WORD kColors = 1;
constexpr WORD kStrips = 2;
constexpr WORD kWidth = 3;
constexpr WORD kHeight = 4;
constexpr WORD kClump = 5;
constexpr WORD kShift = 6;
constexpr WORD kVary = 7;
constexpr WORD kGenerate = 8;
constexpr WORD kResize = 9;
constexpr WORD kOk = 10;
} // namespace genstrip

// Registers the dialog template "GENSTRIP" for the program's instance; called once at start-up.
void RegisterGenStripDialog(HINSTANCE hInstance);

// Shows the strip view and runs the Strip Generation dialog over it, owned by hWnd. 1 once the
// dialog has ended, whatever it did; 0 after a message when the view or the dialog's block could
// not be made.
int GenerateStrip(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance);

// The dialog procedure.
BOOL GENSTRIPDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// The locked GENSTRIPATTR of hMem, or null after a message on hWnd.
GENSTRIPATTR* LockGenStripAttr(HWND hWnd, HGLOBAL hMem);
