#pragma once
// The floating area's state changes that more than the editor reaches: starting the floating
// state (after a selection or a paste), discarding the area, and merging it into its matrix. The
// view switch merges a floating area before it rebuilds the view from the matrix; the editor's
// REMOVEAREA merges through the same call and then redraws what changed.
#include "engine/data/draw_state.h"
#include "win16.h"

// The area now floats: Copy, Cut, Save Object and the area commands of the Objects menu are
// enabled, the current height is kept in nOldHeight and the panel's height control shows the
// area's top height.
void STARTAREA(DRAW_STATE& DrawState);

// Discards the floating area: its matrices are released, the area commands greyed and the panel's
// height control returns to the height it had before the area.
void REMOVEAREANOCOPY(DRAW_STATE& DrawState);

// Merges the floating area into the edited matrix with the paste mode and discards it. `changed`
// receives the matrix rectangle the area covered inside the matrix (left, top, right and bottom
// exclusive), empty when none. Does nothing (an empty rectangle) when no area floats.
void MergeFloatingArea(DRAW_STATE& DrawState, RECT& changed);
