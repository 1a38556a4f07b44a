#pragma once
// The dimension dialog "GETDIMENSIONS": the width and height of the depth matrix, each on a spin
// of 10..3000 in steps of 10. New File and Resize run it through GetDimensions, which resizes the
// design and its undo copy when the size changed; the pattern strip keeps its size.
#include "engine/data/draw_state.h"
#include "win16.h"

// The dialog's block: the size shown on opening and, on OK, the size chosen.
struct GETDIMATTR {
    UINT uWidth;
    UINT uHeight;
    BOOL bCancel; // 1 when the dialog was cancelled
};

namespace dimension_dialog {
constexpr WORD kWidthSpin = 1;
constexpr WORD kHeightSpin = 2;
constexpr WORD kCancel = 3;
constexpr WORD kOk = 4;
constexpr std::int16_t kSmallestSide = 10;
constexpr std::int16_t kLargestSide = 3000;
constexpr std::int16_t kStep = 10;
} // namespace dimension_dialog

// Registers the template "GETDIMENSIONS" for the program's instance; called once at start-up.
void RegisterDimensionDialog(HINSTANCE hInstance);

// Runs the dialog from the size of RelivoData. 1 when a size was confirmed: if it differs,
// RelivoData has it (the top-left overlap kept, new cells 0), UndoData is as large as both
// RelivoData and RandomDots, and the design counts as modified; 0 when cancelled; -1 after a
// memory failure (reported), which ends the program.
int GetDimensions(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance);

// Runs the dialog showing uWidth x uHeight. 1 when confirmed, with the chosen size written back;
// 0 when cancelled or when the block could not be locked; -1 when it could not be allocated.
int GetNewDimensions(HWND hWnd, UINT& uWidth, UINT& uHeight, HINSTANCE hInstance);

// The dialog procedure.
BOOL GETDIMDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// The locked GETDIMATTR of hMem, or null after a message on hWnd.
GETDIMATTR* LockGetDimAttr(HWND hWnd, HGLOBAL hMem);
