#pragma once
// The picture of a floating area (or of a copy or object about to be pasted) as the screen shows
// it over the view: the depth view's 2 x 3 dither at normal size, zoomed cells with a black frame,
// strip colours with their transparent value shown plainly.
#include "engine/data/bit_map.h"
#include "engine/data/draw_state.h"

// Builds the 4-bit, bottom-up picture of `data` for the current view and display size into
// `bits` (allocated here at data's size, times 8 when zoomed). bStripCopy says whether data holds
// strip colours (1) or depths (0); in the strip view a depth picture shows its shape in the brush
// colour nBrushHeight. 1, or 0 after a message on hWnd.
int BuildAreaPicture(HWND hWnd, const DRAW_STATE& DrawState, const DATA_MATRIX& data, BOOL bStripCopy,
                     BIT_MAP& bits);
