#pragma once
// Full View: the picture the screen window shows, scaled to fit the screen in a temporary window
// of the class "FullView", until the user clicks.
#include "engine/data/draw_state.h"
#include "win16.h"

// The client size and position of the full view of a pictureWidth x pictureHeight picture on a
// screen whose usable client area is areaWidth x areaHeight: the picture's own size when it fits,
// else scaled down keeping its proportions; never below the smallest client size; centred.
struct FullViewPlacement {
    int x;
    int y;
    int width;
    int height;
};
FullViewPlacement PlaceFullView(int pictureWidth, int pictureHeight, int areaWidth, int areaHeight,
                                int minimumWidth, int minimumHeight);

// Shows the full view (with the grid's lines at their scaled places over the depth and strip
// views) and waits for a click. A selected area is merged first. 1, or 0 after a message.
int FullView(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance);
