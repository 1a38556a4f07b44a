#pragma once
// What the editor's modal loops read of the screen window: its client rectangle, the pointer in
// client coordinates, the view origin, and the one-step scroll when the pointer has left it.
#include "engine/data/draw_state.h"
#include "win16.h"

struct ScreenView {
    RECT client{};
    int nStartX = 0;   // the view origin: scroll position, or the zoomed view's top-left cell
    int nStartY = 0;
    int nDivider = 1;  // screen pixels per cell: 1, or 8 zoomed
};

// Reads the client rectangle and the view origin. 1, or 0 when the screen window's attributes
// could not be locked (the lock has reported it).
int ReadScreenView(const DRAW_STATE& DrawState, ScreenView& view);

// The pointer in the screen window's client coordinates.
POINT ScreenPointer(const DRAW_STATE& DrawState);

// Inside the client rectangle, its edges included.
bool InsideClient(const RECT& client, POINT point);

// A matrix cell; it may lie outside the matrix.
struct Cell {
    int x = 0;
    int y = 0;
};

// The matrix cell under a client point.
Cell CellAt(const ScreenView& view, POINT point);

// Scrolls the screen window one step toward a pointer outside its client rectangle.
void ScrollToward(const DRAW_STATE& DrawState, const RECT& client, POINT point);
