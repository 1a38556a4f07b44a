#pragma once
// The object panel "OBJECTS": a small modeless dialog, a captioned child of the main window below
// the tool panel, with nine picture buttons that show the thumbnails of the objects on them (an
// empty picture on an empty button). The object list itself lives in the design state's
// COPY_PASTE; the panel only shows it, keeps which button is selected, and reports a click on
// button i to its parent by posting kObjectButtonClicked with i in wParam.
#include "win16.h"

// Messages to the panel.
inline constexpr UINT kObjectsShowThumbnail = WM_USER;   // wParam index, lParam low word: the bitmap
inline constexpr UINT kObjectsShowEmpty = WM_USER + 1;   // wParam index
inline constexpr UINT kObjectsDeselect = WM_USER + 2;    // no button shows selected
// To the main window: an object button was clicked; wParam is its index 0..8.
inline constexpr UINT kObjectButtonClicked = WM_USER + 3;

namespace object_panel {
// The buttons' control ids: button i (shown to the user as number i + 1) is kFirstButton + i.
inline constexpr WORD kFirstButton = 100;
inline constexpr int kButtons = 9;
} // namespace object_panel

// Registers the dialog template "OBJECTS" for the program's instance.
void RegisterObjectPanelDialog(HINSTANCE hInstance);

// The dialog procedure. A failure while the panel is made is reported and the panel goes away;
// the program carries on without it.
BOOL OBJECTWNDFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
