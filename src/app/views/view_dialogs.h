#pragma once
// The View menu's dialog templates.
#include "win16.h"

// Registers "FOCUS" and "SHOWGRID" for the program's instance; called once at start-up.
void RegisterViewDialogs(HINSTANCE hInstance);
