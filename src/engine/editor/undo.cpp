#include "undo.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr UINT kSectionSide = 32;

// Copies rows [top, top + rows) of columns [left, left + columns) from data to undo.
void copyCells(const DATA_MATRIX& data, DATA_MATRIX& undo, UINT left, UINT columns, UINT top, UINT rows)
{
    for (UINT x = left; x < left + columns; ++x) {
        std::memcpy(undo.X[x].Y + top, data.X[x].Y + top, rows);
    }
}

} // namespace

int BACKUPDATA(HWND /*hWnd*/, DRAW_STATE& DrawState, BOOL bCopyAll)
{
    DATA_MATRIX& data = EditedMatrix(DrawState);
    DATA_MATRIX& undo = *DrawState.UndoData;
    if (!data.bAllocated || !undo.bAllocated || DrawState.lpUndoSects == nullptr) {
        return 1;
    }
    // UndoData is kept at least as large as both matrices; should that ever fail, copy only the
    // overlap rather than write past its cells.
    const UINT width = std::min(data.uWidth, undo.uWidth);
    const UINT height = std::min(data.uHeight, undo.uHeight);
    if (bCopyAll) {
        copyCells(data, undo, 0, width, 0, height);
        std::memset(DrawState.lpUndoSects, 0, kUndoSectsBytes);
        return 1;
    }
    for (UINT x = 0; x < width; x += kSectionSide) {
        for (UINT y = 0; y < height; y += kSectionSide) {
            BYTE& flag = DrawState.lpUndoSects[(x >> 5) + (y >> 5) * kUndoSectsPerRow];
            if (flag) {
                copyCells(data, undo, x, std::min<UINT>(kSectionSide, static_cast<UINT>(width - x)), y,
                          std::min<UINT>(kSectionSide, static_cast<UINT>(height - y)));
                flag = 0;
            }
        }
    }
    return 1;
}

void SwapWithUndo(DRAW_STATE& DrawState)
{
    DATA_MATRIX& data = EditedMatrix(DrawState);
    DATA_MATRIX& undo = *DrawState.UndoData;
    if (!data.bAllocated || !undo.bAllocated) {
        return;
    }
    const UINT width = std::min(data.uWidth, undo.uWidth);
    const UINT height = std::min(data.uHeight, undo.uHeight);
    for (UINT x = 0; x < width; ++x) {
        std::swap_ranges(data.X[x].Y, data.X[x].Y + height, undo.X[x].Y);
    }
}
