#pragma once
// The frame list: one dialog procedure over three templates. "SHOWFRAMES" only shows the frames'
// file names; "ADDFRAME" also shows the file being added and chooses where it goes ("Add &Before"
// the selected frame, "Add &After" it); "DELETEFRAME" chooses the frame to delete.
#include "engine/data/draw_state.h"
#include "win16.h"

namespace frame_list_dialog {
constexpr WORD kAnimationName = 1;
constexpr WORD kFrameList = 2;
constexpr WORD kOk = 3;
constexpr WORD kCancel = 4;
constexpr WORD kBefore = 5;  // "Add &Before" and "&Delete"
constexpr WORD kAfter = 6;
constexpr WORD kAddedFrame = 7;
}  // namespace frame_list_dialog

// Runs the modal dialog lpzTemplate over the animation: nFrame preselects an entry and comes back
// as the chosen index (-1 = cancelled). False when the dialog could not be shown (reported).
bool RunFrameListDialog(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance, LPCSTR lpzTemplate);

// Menu command 74: the frame list to look at.
int SHOWFRAMES(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance);

BOOL SHOWFRAMESDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// Registers the templates of the frame list and play style dialogs; once at start-up.
void RegisterAnimationDialogs(HINSTANCE hInstance);
