#pragma once
// The undo backup: brings UndoData up to date with the matrix being edited (RelivoData in the
// depth view, RandomDots in every other view) before an action changes it.
#include "engine/data/draw_state.h"
#include "win16.h"

// bCopyAll != 0 copies the whole edited matrix and clears every section flag (the matrix was
// replaced as a whole); 0 copies only the 32 x 32 sections flagged in lpUndoSects and clears their
// flags. Always 1.
int BACKUPDATA(HWND hWnd, DRAW_STATE& DrawState, BOOL bCopyAll);
