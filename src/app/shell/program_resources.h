#pragma once
// The program's own pictures, cursors and icon, built into it.
#include "win16.h"

// Registers them for the program's instance; a later call registers them afresh.
void RegisterProgramResources(HINSTANCE hInstance);
