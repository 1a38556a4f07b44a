#pragma once
// The main window's menu "relivo": the template registered for the program's instance.
#include "app/common/command_ids.h"
#include "win16.h"

// Registers the menu "relivo" for the program's instance.
void RegisterMainMenu(HINSTANCE hInstance);
