#pragma once
// Import Bitmap: a BMP picture, read through the program's one BMP reader, or a PNG or JPEG picture,
// read through the one picture reader, becomes a strip object in the strip's colours, ready to be
// placed like any object.
#include "engine/data/draw_state.h"
#include "win16.h"

// Asks for a picture file ("IMPORTBITMAP", listing BMP, PNG and JPEG files) and makes it CopyPaste.ObjectData, a strip object of at
// most 400 x 800 cells (the top-left part of a larger picture, after a message), each pixel
// turned into the nearest of the nNumColors strip colours. Only in the strip view. 1 when
// ObjectData holds the picture; 0 when cancelled or refused (with a message; nothing changed);
// -1 after a memory failure (reported), fatal for the caller.
int ImportBitmap(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance);
