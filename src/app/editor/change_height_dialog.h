#pragma once
// The "Change Height" dialog (template "CHANGEHGT", caption "Object Depth Selection Window"): two
// spins set the lowest (-255..255) and the highest (0..255) height of the floating area, which is
// then resampled so its heights run linearly between them.
#include "engine/data/draw_state.h"
#include "win16.h"

namespace change_height_dialog {
constexpr WORD kLowSpin = 1;
constexpr WORD kHighSpin = 2;
constexpr WORD kCancel = 3;
constexpr WORD kOk = 4;
} // namespace change_height_dialog

// Runs the dialog over nAreaLowHeight and nAreaHighHeight of the floating area; when OK changed
// either, resamples the area and shows it anew. 1, or 0 after a reported failure.
int ChangeAreaHeight(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance);

// The dialog procedure; lParam of WM_INITDIALOG points at the design state.
BOOL CHANGEHGTDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// Registers the dialog's template with the program's instance.
void RegisterChangeHeightDialog(HINSTANCE hInstance);
