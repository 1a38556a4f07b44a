// A character matrix merged into the edited matrix, and the undo copy put back under it.
#include "engine/editor/edit_target.h"
#include "engine/editor/text_relief.h"

#include <algorithm>

bool CharacterFits(const DRAW_STATE& DrawState, int x, int y, UINT w, UINT h)
{
    const DATA_MATRIX& matrix = EditedMatrix(DrawState);
    // The strict comparison keeps the spare cell: in a matrix 100 wide, a character 10 wide fits
    // up to x = 89, not 90.
    return x >= 0 && y >= 0 && static_cast<long>(x) + static_cast<long>(w) < static_cast<long>(matrix.uWidth) &&
           static_cast<long>(y) + static_cast<long>(h) < static_cast<long>(matrix.uHeight);
}

void MergeCharacter(DRAW_STATE& DrawState, const DATA_MATRIX& CharData, int x, int y)
{
    // A character that does not fit is dropped whole, not clipped; the loops below index the
    // matrix without further bounds checks and rely on this.
    if (!CharacterFits(DrawState, x, y, CharData.uWidth, CharData.uHeight)) {
        return;
    }
    DATA_MATRIX& matrix = EditedMatrix(DrawState);
    const bool knife = DrawState.Tool == TEXTKNIFE;
    const bool depthView = DrawState.Display == TWOD_BM;
    for (UINT i = 0; i < CharData.uWidth; ++i) {
        const UINT mx = static_cast<UINT>(x) + i;
        for (UINT j = 0; j < CharData.uHeight; ++j) {
            const BYTE c = CharData.X[i].Y[j];
            if (c == 0) {
                continue;
            }
            const UINT my = static_cast<UINT>(y) + j;
            BYTE& d = matrix.X[mx].Y[my];
            if (!depthView) {
                // Painting replaces the old colour without comparing, so the section is flagged
                // even when the colour stays the same.
                d = knife ? 0 : static_cast<BYTE>(DrawState.nBrushHeight);
                MarkUndoSection(DrawState, mx, my);
                continue;
            }
            // A profiled letter at a height near either end reaches past 0..255; it stops there
            // rather than wrapping round to the other end.
            const BYTE target = static_cast<BYTE>(std::clamp(c + DrawState.nHeight - 127, 0, 255));
            // With nHeight 200, a cell c = 120 gives target 193: the brush raises 150 to 193 and
            // leaves 210, while the knife does the reverse. Untouched cells flag nothing.
            if (knife ? d > target : d < target) {
                d = target;
                MarkUndoSection(DrawState, mx, my);
            }
        }
    }
}

void RestoreFromUndo(DRAW_STATE& DrawState, const RECT& rect)
{
    DATA_MATRIX& matrix = EditedMatrix(DrawState);
    const DATA_MATRIX& undo = *DrawState.UndoData;
    // The undo copy and the matrix can differ in size, so the limit is the smallest of the three.
    // Right and bottom are exclusive, and a rectangle that is empty or wholly outside copies
    // nothing.
    const long right = std::min({static_cast<long>(rect.right), static_cast<long>(matrix.uWidth), static_cast<long>(undo.uWidth)});
    const long bottom =
        std::min({static_cast<long>(rect.bottom), static_cast<long>(matrix.uHeight), static_cast<long>(undo.uHeight)});
    for (long x = std::max<long>(rect.left, 0); x < right; ++x) {
        for (long y = std::max<long>(rect.top, 0); y < bottom; ++y) {
            matrix.X[x].Y[y] = undo.X[x].Y[y];
            // Flagged without comparing values, so every section the clipped rectangle touches
            // counts as changed.
            MarkUndoSection(DrawState, static_cast<UINT>(x), static_cast<UINT>(y));
        }
    }
}
