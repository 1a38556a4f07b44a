#pragma once
// The library's side of the "spin" class: registering and dropping it, and its window procedure.
#include "win16.h"

namespace spin {

BOOL registerSpinClass(HINSTANCE instance);
BOOL unregisterSpinClass(HINSTANCE instance);

LRESULT SPINWNDFN(HWND spin, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace spin
