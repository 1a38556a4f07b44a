#pragma once
// Steps every full view shares: dropping a selected area before the view is rebuilt, and showing
// the freshly built DrawState.BitMap at normal size.
#include "engine/data/draw_state.h"
#include "win16.h"

namespace view_steps {

// A selected area floats over the view; it is merged into its matrix before the view is rebuilt
// from that matrix. 1 when there was nothing to drop or it was dropped.
int dropSelectedArea(HWND hWnd, DRAW_STATE& DrawState);

// Hands DrawState.BitMap to the screen at normal size and releases its pixels (also on failure:
// the device bitmap, if made, holds its own copy). The result of DrawBitmapScreen.
int showAtNormalSize(HWND hWnd, DRAW_STATE& DrawState);

} // namespace view_steps
