#pragma once
// Redrawing the view after an area was lifted out of the matrix or dropped into it.
#include "engine/data/draw_state.h"
#include "win16.h"

namespace area_redraw {

// Brings the view bitmap up to date with the matrix inside `changed` (matrix cells, right and
// bottom exclusive) and shows it: the whole zoomed view when zoomed; at normal size just that
// rectangle when it is at most 280 cells each way, else the whole view. 1, or 0 after a message.
int redrawCells(HWND hWnd, DRAW_STATE& DrawState, const RECT& changed);

} // namespace area_redraw
