#pragma once
// The window class "FullView": a pop-up with default handling only, into which the title screen,
// the full view and animation playback draw directly.
#include "win16.h"

inline constexpr char kFullViewClass[] = "FullView";

// Registers the class for hInstance. A failure to register is ignored: creating the window then
// fails, which its users handle.
void REGISTERFULLVIEWCLASS(HINSTANCE hInstance);
LRESULT FULLVIEWWNDFN(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
