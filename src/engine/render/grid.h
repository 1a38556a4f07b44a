#pragma once
// The red grid of the depth and strip views. Columns and rows c with (c + 1) mod d = 0 are grid
// lines; the views test them per byte of two pixels, from the byte's first column x.
#include "core/win16_types.h"
#include "engine/render/palette.h"

struct GridRule {
    bool on;
    int distance;

    // A distance below 1 (no dialog sets one) would divide by zero; such a grid is not drawn.
    GridRule(BOOL bGridOn, int nGridDistance) : on(bGridOn != 0 && nGridDistance >= 1), distance(nGridDistance) {}

    // Paints the left pixel of each byte when column x is a grid column, else the right pixel when
    // column x + 1 is one.
    template <int N>
    void markColumns(int x, BYTE (&bytes)[N]) const
    {
        markColumnsAtPhase(columnPhase(x), bytes);
    }

    // The phase of column x within the grid, for callers that walk the columns two at a time and
    // step it with nextPhase instead of dividing for every byte.
    int columnPhase(int x) const { return (x + 2) % distance; }
    int nextPhase(int phase) const
    {
        phase += 2;
        while (phase >= distance) {
            phase -= distance;
        }
        return phase;
    }

    template <int N>
    void markColumnsAtPhase(int phase, BYTE (&bytes)[N]) const
    {
        if (phase == 1) {
            for (BYTE& b : bytes) {
                b = static_cast<BYTE>((b & 0x0F) | kGridColor << 4);
            }
        } else if (phase == 0) {
            for (BYTE& b : bytes) {
                b = static_cast<BYTE>((b & 0xF0) | kGridColor);
            }
        }
    }

    // For a depth-view block whose Top row is y: 0, 1 or 2 for the Top, Middle or Bottom row that
    // is painted whole, or -1 for none (or when the grid is off).
    int rowInBlock(int y) const
    {
        if (!on) {
            return -1;
        }
        const int m = (y + 1) % distance;
        return m <= 2 ? m : -1;
    }

    bool isGridRow(int y) const { return on && (y + 1) % distance == 0; }
};
