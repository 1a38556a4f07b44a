#pragma once
// What the area's interactions need of the screen window: the matrix cell under a client point,
// the mouse as the drag loops poll it, one scroll step toward the pointer, rubber bands, and
// repaints of a client rectangle from the view bitmap.
#include "engine/data/draw_state.h"
#include "win16.h"

namespace area_screen {

// Divider (1 at normal size, 8 zoomed) and the matrix cell at the client area's top-left.
struct ViewOrigin {
    int divider = 1;
    int x = 0;
    int y = 0;

    int cellX(int clientX) const { return clientX / divider + x; }
    int cellY(int clientY) const { return clientY / divider + y; }
};

// Reads the origin: the zoomed view's first cell, or the screen window's scroll origin. False
// after a message (lockFailedText as a "Memory Error" when the attributes cannot be locked).
bool readOrigin(HWND hWnd, const DRAW_STATE& DrawState, ViewOrigin& origin,
                LPCSTR lockFailedText = "Can't lock screen attribute memory.");

// The largest selection or resize in matrix cells: 800 screen pixels' worth.
inline int largestCells(const ViewOrigin& origin)
{
    return 800 / origin.divider;
}

bool leftButtonDown();
// Down now, or pressed since the last look: a quick click whose press and release both arrived
// between two looks still counts.
bool leftButtonPressed();
bool keyDown(int virtualKey);
// Repaints the whole client area from the view bitmap (and the floating area, if one floats).
void repaintAll(const DRAW_STATE& DrawState);
// Repaints a client rectangle; one 256 pixels or more in either direction repaints everything.
void repaintClient(const DRAW_STATE& DrawState, int left, int top, int width, int height);

// A matrix rectangle shown as a cyan band on the screen window.
struct Band {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Band&, const Band&) = default;
};
// A band is drawn only when it has an inside and is more than 4 cells in one direction.
bool bandLargeEnough(const Band& band);
void drawBand(const DRAW_STATE& DrawState, const ViewOrigin& origin, HPEN pen, const Band& band);
void eraseBand(const DRAW_STATE& DrawState, const ViewOrigin& origin, const Band& band);
// The solid 1-pixel cyan pen of bands and the area's frame.
HPEN createBandPen();

// Shows the hourglass on the screen window; the destructor puts the previous cursor back.
class Hourglass {
  public:
    explicit Hourglass(const DRAW_STATE& DrawState);
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

  private:
    HWND hScreen_;
    int previous_;
};

} // namespace area_screen
