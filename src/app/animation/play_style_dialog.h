#pragma once
// The Play Style dialog: the speed spin (1 .. 100) and five picture buttons, one per play style,
// of which exactly one is selected. OK stores both; Cancel leaves them.
#include "engine/data/draw_state.h"
#include "win16.h"

namespace play_style_dialog {
constexpr WORD kSpeedSpin = 1;
constexpr WORD kForward = 2;  // the style buttons are kForward + PLAY_STYLE
constexpr WORD kBackward = 3;
constexpr WORD kBackAndForth = 4;
constexpr WORD kForwardLoop = 5;
constexpr WORD kBackwardLoop = 6;
constexpr WORD kOk = 7;
constexpr WORD kCancel = 8;
}  // namespace play_style_dialog

// The block that carries the speed and style into and out of the dialog.
struct PLAYSTYLEATTR {
    std::int16_t nPlaySpeed;
    PLAY_STYLE PlayStyle;
};

// Menu command 77. 1 always: a failure inside the dialog is reported there and changes nothing.
int GETPLAYSTYLE(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance);

BOOL PLAYSTYLEDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// The locked PLAYSTYLEATTR of hMem, or null after a message on hWnd.
PLAYSTYLEATTR* LockPlayStyleAttr(HWND hWnd, HGLOBAL hMem);
