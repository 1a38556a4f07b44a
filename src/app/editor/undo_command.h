#pragma once
// Edit > Undo: the edited matrix and the undo copy change places, so the last editing action is
// taken back, and choosing Undo again brings it back.
#include "app/common/commands.h"
#include "engine/data/draw_state.h"
#include "win16.h"

// Exchanges the edited matrix with UndoData. Always 1.
int DOUNDO(HWND hWnd, DRAW_STATE& DrawState);

// Menu command 20: hourglass, DOUNDO, the view drawn again, the arrow tool chosen.
CommandResult UndoCommand(CommandContext& context);
