#pragma once
// The library's side of the "Tapnub" class: registering and dropping it, and its window procedure.
#include "win16.h"

namespace tapnub {

// Registers the global class for the library's instance; the result of RegisterClass.
BOOL REGISTERCONTROLCLASS(HINSTANCE instance);
BOOL unregisterControlClass(HINSTANCE instance);

LRESULT TAPNUBWNDFN(HWND button, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace tapnub
