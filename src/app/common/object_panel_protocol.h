#pragma once
// How the rest of the program talks to the object panel (app/objects) and how the panel reports a
// click: its private messages. The tool panel's commands deselect the object buttons through it.
#include "win16.h"

// To the object panel: show the bitmap in the low word of lParam on button wParam (0..8).
inline constexpr UINT kObjectsShowThumbnail = WM_USER;
// To the object panel: button wParam shows empty.
inline constexpr UINT kObjectsShowEmpty = WM_USER + 1;
// To the object panel: no button shows selected.
inline constexpr UINT kObjectsDeselect = WM_USER + 2;
// From the object panel to the main window (posted): button wParam (0..8) was clicked.
inline constexpr UINT kObjectButtonClicked = WM_USER + 3;
