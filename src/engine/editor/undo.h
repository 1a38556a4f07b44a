#pragma once
// The one-step undo of the editor: UndoData equals the edited matrix (RelivoData in the depth view,
// RandomDots in every other view) except in the 32 x 32 sections flagged in lpUndoSects, which the
// last action changed. Every edit marks its sections; the backup before the next action copies
// only those; undo exchanges the two matrices.
#include "engine/data/draw_state.h"
#include "engine/editor/edit_target.h"

// bCopyAll != 0 copies the whole edited matrix and clears every section flag (the matrix was
// replaced as a whole); 0 copies only the 32 x 32 sections flagged in lpUndoSects and clears their
// flags. Always 1.
int BACKUPDATA(HWND hWnd, DRAW_STATE& DrawState, BOOL bCopyAll);

// Exchanges every cell of the edited matrix with the cell at the same place in UndoData, so a
// second call brings the undone action back. The section flags stay as they are: the cells that
// differ still lie in flagged sections.
void SwapWithUndo(DRAW_STATE& DrawState);
