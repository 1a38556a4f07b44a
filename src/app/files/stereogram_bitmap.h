#pragma once
// "Save as Bitmap": the stereogram of the design, exactly as the stereogram view shows it, written
// as a 4-bit Windows bitmap file over the program's 16-colour palette (the form the animation
// takes as frames), or as a 4-bit palette PNG file of the same indices and colours when the
// name ends in ".png".
#include "engine/data/draw_state.h"
#include "win16.h"

// Builds the stereogram of RelivoData with RandomDots and writes it to lpzFileName (through the
// one save routine). 1 when written; 0 after a reported failure. The design state is not
// changed.
int SaveStereogramBitmap(HWND hWnd, const DRAW_STATE& DrawState, LPCSTR lpzFileName);
