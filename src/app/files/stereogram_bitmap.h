#pragma once
// "Save as Bitmap": the stereogram of the design, exactly as the stereogram view shows it, written
// as a 4-bit Windows bitmap file over the program's 16-colour palette (the form the animation
// takes as frames).
#include "engine/data/bit_map.h"
#include "engine/data/draw_state.h"
#include "win16.h"

#include <string>

// The bytes of a .BMP file holding a 4-bit bottom-up DIB of bitmap's size (file header, 40-byte
// info header, the 16 palette colours, the rows).
std::string BitmapFileBytes(const BIT_MAP& bitmap);

// Builds the stereogram of RelivoData with RandomDots and writes it to lpzFileName (through a
// temporary file beside it). 1 when written; 0 after a reported failure. The design state is not
// changed.
int SaveStereogramBitmap(HWND hWnd, const DRAW_STATE& DrawState, LPCSTR lpzFileName);
