/*
 * Stamps one brush or knife footprint into the edited matrix and returns the rectangle it covered,
 * which PendingRedraw can join with those of further stamps. The normal-size stamp reads
 * nDepthSize and cDepthArray, so TranslateBrush must have run for the current tool and brush
 * settings; the zoomed stamp is a plain square that ignores the table. In the depth view a brush
 * only raises and another tool only lowers, while the strip view overwrites the colour.
 */
#include "dab.h"

#include "engine/editor/undo.h"

#include <algorithm>

namespace {

constexpr int kReferenceLevel = 127;

BYTE clampedByte(int value) { return static_cast<BYTE>(std::clamp(value, 0, 255)); }

}  // namespace

bool ApplyDab(DRAW_STATE& DrawState, int nXLoc, int nYLoc, CellRect& rect)
{
    DATA_MATRIX& data = EditedMatrix(DrawState);
    const int width = static_cast<int>(data.uWidth);
    const int height = static_cast<int>(data.uHeight);
    const int side = DrawState.nDepthSize;
    const int left = nXLoc - side / 2;
    const int top = nYLoc - side / 2;
    // The footprint's visible part: columns [skipX, skipX + columns) land on [x0, x0 + columns).
    const int x0 = std::max(left, 0);
    const int y0 = std::max(top, 0);
    const int columns = std::min(left + side, width) - x0;
    const int rows = std::min(top + side, height) - y0;
    if (columns <= 0 || rows <= 0) {
        return false;
    }
    // With side 6 at nXLoc 1, left is -2: x0 becomes 0, skipX 2, and four columns remain if the
    // matrix is that wide.
    const int skipX = x0 - left;
    const int skipY = y0 - top;

    const bool depthView = DrawState.Display == TWOD_BM;
    const bool brush = DrawState.Tool == BRUSH;
    int addedHeight = 0;
    if (depthView) {
        // Table heights are relative to 127. With nHeight 200 the offset is 73, so a table value
        // of 127 gives 200 and 120 gives 193.
        addedHeight = DrawState.nHeight - kReferenceLevel;
    } else if (brush) {
        addedHeight = DrawState.nBrushHeight;
    }
    for (int i = 0; i < columns; ++i) {
        BYTE* column = data.X[x0 + i].Y;
        for (int j = 0; j < rows; ++j) {
            const int footprint = DrawState.cDepthArray[skipY + j][skipX + i];
            // TranslateBrush leaves 0 where a round brush does not reach; without this test the
            // strip view would paint the full square.
            if (footprint == 0) {
                continue;
            }
            BYTE& cell = column[y0 + j];
            if (depthView) {
                const BYTE target = clampedByte(footprint + addedHeight);
                // An equal height is skipped too, so repeating a stamp on the same spot flags no
                // undo section.
                if (brush ? cell >= target : cell <= target) {
                    continue;
                }
                cell = target;
            } else {
                cell = static_cast<BYTE>(addedHeight);
            }
            MarkUndoSection(DrawState, static_cast<UINT>(x0 + i), static_cast<UINT>(y0 + j));
        }
    }
    // Set even when no cell changed; when the footprint misses the matrix, rect keeps its old
    // value.
    rect = {x0, y0, x0 + columns, y0 + rows};
    return true;
}

bool ApplyZoomedDab(DRAW_STATE& DrawState, int nBMX, int nBMY, CellRect& rect)
{
    DATA_MATRIX& data = EditedMatrix(DrawState);
    const int width = static_cast<int>(data.uWidth);
    const int height = static_cast<int>(data.uHeight);
    if (nBMX < 0 || nBMY < 0 || nBMX >= width || nBMY >= height) {
        return false;
    }
    // The square grows right and down from the given cell and is cut at the matrix edge.
    const int side = DrawState.nBrushSize > 0 ? 2 : 1;
    rect = {nBMX, nBMY, std::min(nBMX + side, width), std::min(nBMY + side, height)};
    const bool brush = DrawState.Tool == BRUSH;
    const auto target = static_cast<BYTE>(DrawState.nHeight);
    for (int x = rect.left; x < rect.right; ++x) {
        for (int y = rect.top; y < rect.bottom; ++y) {
            BYTE& cell = data.X[x].Y[y];
            if (DrawState.Display == TWOD_BM) {
                if (brush ? cell >= target : cell <= target) {
                    continue;
                }
                cell = target;
            } else {
                cell = brush ? static_cast<BYTE>(DrawState.nBrushHeight) : BYTE{0};
            }
            MarkUndoSection(DrawState, static_cast<UINT>(x), static_cast<UINT>(y));
        }
    }
    return true;
}

void PendingRedraw::add(const CellRect& rect)
{
    // A count of 0 means nothing is pending, so the old rectangle is replaced, not joined.
    // Afterwards (2, 2, 6, 6) and (5, 1, 9, 5) become (2, 1, 9, 6).
    if (nCurStroke == 0) {
        rUpdateRect = rect;
    } else {
        rUpdateRect.left = std::min(rUpdateRect.left, rect.left);
        rUpdateRect.top = std::min(rUpdateRect.top, rect.top);
        rUpdateRect.right = std::max(rUpdateRect.right, rect.right);
        rUpdateRect.bottom = std::max(rUpdateRect.bottom, rect.bottom);
    }
    ++nCurStroke;
}
