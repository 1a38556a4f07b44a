#pragma once
// Reading the settings file at start-up: the object files it names go onto the object buttons.
// (The file is written at Exit by SaveInit, app/common/settings_save.h.)
#include "engine/data/draw_state.h"
#include "win16.h"

// Looks for lpzFileName (kFileNameLength characters) in the current directory, then in the
// program's folder, and puts every object file it names on the next empty button. A missing or
// unreadable file is reported and start-up goes on with empty buttons; once found, lpzFileName
// holds the full path it was found under, so Exit writes it back there. A relative object file name
// is taken from the current directory and kept as a full path. An object file that
// cannot be read is reported by the reader and skipped; a tenth object finds no button and is
// dropped. 1 to go on with start-up; 0 after a fatal failure (reported).
int LoadInit(HWND hWnd, DRAW_STATE& DrawState, LPSTR lpzFileName);
