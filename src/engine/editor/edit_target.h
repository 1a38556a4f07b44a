#pragma once
// The matrix an editing action works on and the undo bookkeeping every change of it needs.
#include "engine/data/draw_state.h"

// The depth view edits RelivoData; every other view edits the pattern strip RandomDots.
inline DATA_MATRIX& EditedMatrix(DRAW_STATE& DrawState)
{
    return DrawState.Display == TWOD_BM ? *DrawState.RelivoData : *DrawState.RandomDots;
}

inline const DATA_MATRIX& EditedMatrix(const DRAW_STATE& DrawState)
{
    return DrawState.Display == TWOD_BM ? *DrawState.RelivoData : *DrawState.RandomDots;
}

// Flags the 32 x 32 undo section holding cell (x, y) as changed, so the next backup saves it.
// A state without section flags (a design edited outside the program) has nothing to flag.
inline void MarkUndoSection(DRAW_STATE& DrawState, UINT x, UINT y)
{
    if (DrawState.lpUndoSects != nullptr) {
        DrawState.lpUndoSects[(x >> 5) + (y >> 5) * kUndoSectsPerRow] = 1;
    }
}
