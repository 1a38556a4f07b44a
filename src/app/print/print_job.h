#pragma once
// Printing from the File menu: the printer chosen with the common print dialog, and the print job
// that asks for the size and sends the stereogram to the printer sheet by sheet.
#include "engine/data/draw_state.h"
#include "win16.h"

// Runs the common print dialog with these flags (PD_RETURNDEFAULT at start-up, PD_PRINTSETUP
// from the menu) and keeps the blocks it leaves. Returns 1.
int PrinterSetup(HWND hWnd, HGLOBAL& hDevNames, HGLOBAL& hDevMode, DWORD dwFlags);

// Prints the whole design on the printer the blocks name. lpzFileName is the design's file name;
// a printer that writes a file suggests it with ".pdf". 1 normally (cancels, size errors,
// printer problems and the generator's refusals are reported and end the job), 0 on a memory
// failure.
int PrintThreeDim(HWND hWnd, DRAW_STATE& DrawState, HGLOBAL hDevNames, HGLOBAL hDevMode, HINSTANCE hInstance,
                  LPCSTR lpzFileName);
