#pragma once
// Writing the settings file at a confirmed Exit: the file names of the filled object buttons in
// button order (an empty button leaves no line), through the one save routine, so a failed write
// leaves the old file as it was. (The file is read at start-up by LoadInit, app/objects.)
#include "engine/data/draw_state.h"
#include "win16.h"

// 1 written; 0 after a reported failure ("Can't open write file: " + name or "File write failed
// (1)", caption "File Error").
int SaveInit(HWND hWnd, const DRAW_STATE& DrawState, LPCSTR lpzFileName);
