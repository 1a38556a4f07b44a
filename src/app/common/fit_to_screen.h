#pragma once
// Fitting a picture to the screen: used by every window that shows a whole picture at once (the
// title screen, Full View).

// A client area's size and its position on the screen.
struct ScreenPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The placement of a pictureWidth x pictureHeight picture in a usable area of areaWidth x
// areaHeight: the picture's own size when it fits, else scaled down keeping its proportions (each
// proportion truncated from 32-bit floats); never below the minimum size; centred.
ScreenPlacement FitToScreen(int pictureWidth, int pictureHeight, int areaWidth, int areaHeight,
                            int minimumWidth = 0, int minimumHeight = 0);
