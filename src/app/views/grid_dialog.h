#pragma once
// The grid of red lines over the depth and strip views: shown or hidden, and its distance in cells
// (5..200 in steps of 5), chosen in the dialog "SHOWGRID".
#include "engine/data/draw_state.h"
#include "win16.h"

namespace grid_dialog {
constexpr WORD kDistanceSpin = 1;
// Not 2: that is the cancel id, which Escape and the close box send.
constexpr WORD kShow = 5;
constexpr WORD kHide = 3;
constexpr WORD kCancel = 4;
} // namespace grid_dialog

// Runs the dialog over DrawState. "&Show" and "&Hide" set nGridDistance to the distance shown and
// bGridOn to 1 or 0; "&Cancel" changes nothing. 1 when either value changed, else 0.
int ShowGrid(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance);

// The dialog procedure.
BOOL SHOWGRIDDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
