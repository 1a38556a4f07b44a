#pragma once
// Run Animation: the frames played in a window as large as the largest frame needs (up to the
// screen), at the chosen speed in the chosen play style. Playback starts paused on the first
// picture; the left button starts and stops it, the right button returns to the program.
#include "engine/data/draw_state.h"
#include "win16.h"

// Menu command 78. 1 when done; 0 when the frame table could not be locked.
int RUNANIMATE(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance);

// Where the playback window's client area goes and how large it is, for frames up to
// largestWidth x largestHeight on a screen whose client area can be at most maxWidth x maxHeight
// and at least minWidth x minHeight.
struct PlaybackPlacement {
    int x, y, width, height;
};
PlaybackPlacement PlacePlayback(int largestWidth, int largestHeight, int maxWidth, int maxHeight, int minWidth,
                                int minHeight);
