#pragma once
// The fill tool's matrix side. In the depth view it fills the 4-connected hole of height 0 around
// the seed with heights interpolated from the nearest non-zero cells of the row and the column; in
// the strip view it is a paint bucket in the brush colour. Interpolation sources are read from
// UndoData, which the backup before the click made equal to the matrix before the fill.
#include "engine/data/draw_state.h"

#include <cstdint>
#include <functional>
#include <memory>

// The left and right neighbours of the previously interpolated cell. The interpolation carries them
// over to the next cell of the same row instead of scanning again; they are kept from fill to fill
// (one record for the program's run, one for a relivo-cli command).
struct FillNeighbourMemory {
    std::int16_t nLastX = -2;  // -2: no previous cell, so the first call scans
    std::int16_t nLastY = 0;
    std::int16_t nLastLeftDepth = 0;
    std::int16_t nLastDistLeft = 0;
    std::int16_t nLastRightDepth = 0;
    std::int16_t nLastDistRight = 0;
};

// Where the scans from one cell stop, and what they find there.
struct FillNeighbour {
    int distance;
    int value;
};

// The interpolated height (1..255) of cell (x, y) of a width x height matrix whose cells are read
// from UndoData: the four nearest non-zero cells left, right, above and below weighted by the
// inverse of their distance; an edge reached without one counts as height 0. The direct method:
// each call scans its column (and its row unless memory holds the left neighbour's result).
BYTE GetFillPixelValue(const DATA_MATRIX& UndoData, UINT width, UINT height, int x, int y,
                       FillNeighbourMemory& memory);

// The same values from tables built once per fill, in one pass per column: for every cell the
// nearest non-zero row at or above it and at or below it with their values, and the matrix itself
// row by row. Both are kept in the order the fill visits cells in, so a run reads them straight
// through. The rows need no nearest-neighbour table: the remembered left and right neighbours
// serve every cell of a run but the first, whose scans end at the run's ends.
class NearestNonZeroTables {
public:
    // Builds the table for the width x height top-left part of undo; false when memory is short
    // (nothing is kept then).
    bool build(const DATA_MATRIX& undo, UINT width, UINT height);
    BYTE value(int x, int y, FillNeighbourMemory& memory) const;

private:
    struct VerticalNeighbours {
        std::uint16_t upRow;
        std::uint16_t downRow;
        BYTE upValue;
        BYTE downValue;
    };

    UINT width_ = 0;
    UINT height_ = 0;
    std::unique_ptr<VerticalNeighbours[]> table_;  // row-major: cell (x, y) at y * width + x
    std::unique_ptr<BYTE[]> rows_;                 // the matrix, row-major
};

enum class FillMethod { Direct, NearestTables };

// What DoFill did.
enum class FillOutcome { Done, Canceled };

// Fills from the seed (nXLoc, nYLoc) in matrix coordinates of the edited matrix, flagging the undo
// sections it changes. Nothing happens unless the seed has height 0 (depth view) or, in the strip
// view, a colour other than the brush colour. escapePressed, when given, is asked after every run;
// when it answers true the fill stops and the matrix is copied back from UndoData whole. The work
// list grows as needed; should memory run out, "Figure too complex to properly fill" is shown once
// and the fill goes on with the points it holds.
FillOutcome DoFill(HWND hWnd, DRAW_STATE& DrawState, int nXLoc, int nYLoc, FillNeighbourMemory& memory,
                   FillMethod method, const std::function<bool()>& escapePressed = {});
