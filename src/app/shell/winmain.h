#pragma once
// The program's entry point and its pieces, which the scenario tests run one by one.
#include "win16.h"

#include <array>

// The control libraries in load order: spin, tapnub (whose buttons dropix uses), dropix.
inline constexpr std::array<const char*, 3> kControlLibraries = {"spin.dll", "tapnub.dll", "dropix.dll"};
using ControlLibraries = std::array<HINSTANCE, kControlLibraries.size()>;

// Registers the program's templates (the menu "relivo", the dialogs) for its instance.
void RegisterProgramTemplates(HINSTANCE hInstance);

// Loads the libraries in order; false at the first that fails (its handle stays 0, the ones
// loaded before stay loaded).
bool LoadControlLibraries(ControlLibraries& libraries);
// Frees the loaded libraries in load order.
void FreeControlLibraries(ControlLibraries& libraries);

// Creates the main window, which builds the working state, and shows it; 0 when creation stopped.
HWND CreateMainWindow(HINSTANCE hInstance, int nCmdShow);

// Hands one message of the loop on: to the tool panel's dialog keys, else translated and
// dispatched.
void DispatchProgramMessage(MSG& message);

// Registers the class, loads the libraries, creates the main window and runs the message loop
// until the quit message; then frees the libraries. The quit message's code, or 0 when start-up
// stopped before the main window existed. The command line is ignored.
int WINMAIN(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPCSTR lpszCmdLine, int nCmdShow);
