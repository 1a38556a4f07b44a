#pragma once
// Zooming in and out: the user picks the area to magnify with a cyan band over the depth or strip
// view, which is then shown eight times larger (DrawZoomIn draws it) until Zoom Out.
#include "engine/data/draw_state.h"
#include "win16.h"

// Lets the user place the band (the part of the picture that fills the screen window once
// magnified) with the mouse and click. A click inside the screen window zooms there; a click
// outside it cancels. The click itself is not passed on. 1, or 0 after a message.
int ZoomIn(HWND hWnd, DRAW_STATE& DrawState);

// Back to the normal display of the current view. 1, or 0 after a message.
int ZoomOut(HWND hWnd, DRAW_STATE& DrawState);

// The zoomed display's menu: Resize, Full View and Zoom In greyed, Zoom Out, Grid and the views
// enabled, Set Display Focus only over the depth view, Paste greyed for a copied area larger than
// 100 cells either way.
void SetZoomedMenu(const DRAW_STATE& DrawState);

// When the design or strip shown zoomed was replaced by a smaller one, moves the zoom origin back
// onto a cell of it, so the next redraw shows the matrix from there.
void KeepZoomOriginInside(DRAW_STATE& DrawState);
