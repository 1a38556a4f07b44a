#pragma once
// The pattern-strip view: every strip cell is one pixel in its strip colour.
#include "engine/data/bit_map.h"
#include "engine/data/draw_state.h"

// Builds the strip view of RandomDots into bitmap (allocated here at the strip size, 4 bits):
// bottom-up rows, with the grid when bGridOn is set. 1 on success, 0 after a message on hWnd.
int BuildStripView(HWND hWnd, const DRAW_STATE& DrawState, BIT_MAP& bitmap);
