#pragma once
// Import Depth Picture's work on the design: the user chooses a picture (PNG, JPEG, PGM/PPM or
// BMP) and how to take it, and its grey replaces the depth map, as New replaces it. The command
// itself (the unsaved-changes question first, the views afterwards) is in design_commands.cpp.
#include "engine/data/draw_state.h"
#include "win16.h"

#include <string>

// Runs the file dialog, reads the picture, runs the options dialog and replaces the design's depth
// map (RelivoData takes the picture's or the fitted size; UndoData is made as large as both
// RelivoData and RandomDots; the strip is kept). lpzFileName (kFileNameLength characters) becomes
// the picture's path with ".rdd" for its extension. 1 when the design was replaced; 0 when
// cancelled or after a reported failure (a picture that cannot be read), with nothing changed; -1
// after a memory failure (reported), which ends the program.
int ImportDepthPictureFile(HWND hWnd, DRAW_STATE& DrawState, LPSTR lpzFileName, HINSTANCE hInstance);

// The design name of a picture: its path with ".rdd" for its extension ("dome.png" -> "dome.rdd").
// Empty when it would be longer than a file name buffer holds.
std::string DesignNameOfPicture(const std::string& picturePath);
