#pragma once
// The free-memory report (command 103, which has no menu item).
#include "win16.h"

// Shows "Free memory = <bytes>" in a message box.
void PrintMemory(HWND hWnd);
