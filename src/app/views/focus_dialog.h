#pragma once
// The display focus: the range of heights the depth view spreads over its grey ramp, chosen in
// the dialog "FOCUS" with two spins of 0..255 (heights at or below LOW show black, at or above
// HIGH white).
#include "engine/data/draw_state.h"
#include "win16.h"

// The block that carries the focus into and out of the dialog.
struct FOCUSATTR {
    std::int16_t nLowShow;
    std::int16_t nHighShow;
};
static_assert(sizeof(FOCUSATTR) == 4);

namespace focus_dialog {
constexpr WORD kLowSpin = 1;
constexpr WORD kHighSpin = 2;
constexpr WORD kCancel = 3;
constexpr WORD kOk = 4;
} // namespace focus_dialog

// Runs the dialog over the design state's nLowShow and nHighShow. (Not the window manager's
// SetFocus(HWND): this one takes the design state.) 1 when OK changed the focus, 0 when it did
// not, -1 after a memory failure (reported), which ends the program.
int SetFocus(HWND hWnd, HINSTANCE hInstance, DRAW_STATE& DrawState);

// The dialog procedure.
BOOL FOCUSDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// The locked FOCUSATTR of hMem, or null after a message on hWnd.
FOCUSATTR* LockFocusAttr(HWND hWnd, HGLOBAL hMem);
