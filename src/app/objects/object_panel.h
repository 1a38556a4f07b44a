#pragma once
// The object panel "OBJECTS": a small modeless dialog, a captioned child of the main window below
// the tool panel, with nine picture buttons that show the thumbnails of the objects on them (an
// empty picture on an empty button). The object list itself lives in the design state's
// COPY_PASTE; the panel only shows it, keeps which button is selected, and reports a click on
// button i to its parent by posting kObjectButtonClicked with i in wParam.
#include "app/common/object_panel_protocol.h"
#include "win16.h"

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
