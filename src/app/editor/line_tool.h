#pragma once
// The line brush and line knife: a polyline clicked vertex by vertex, with a cyan rubber band from
// the last vertex to the pointer, each segment stamped with the brush or knife at heights running
// from one vertex's height to the next.
#include "engine/data/draw_state.h"
#include "win16.h"

// Runs the line tool from the press that started it until the polyline is finished: a click within
// 5 cells of the last vertex ends it, the right button closes it back to the first vertex. Up and
// Down step the height while a line is drawn. Leaves Tool at BRUSH or KNIFE. 1, or 0 after a
// reported failure.
int DrawLine(HWND hWnd, DRAW_STATE& DrawState, HWND hPanel);
