/*
 * Cuts a rectangle out of the edited matrix into AreaData and writes AreaData back at the area's
 * current position. Both directions address cells column first, X[x].Y[y], and flag the undo
 * sections they touch. Lifting zeroes the cells it takes, so the matrix has a hole there from then
 * on; merging leaves AreaData intact, and releasing it is a separate step. A lift needs a
 * rectangle wholly inside the matrix, while a merge accepts one that hangs over an edge.
 */
#include "area.h"
#include "core/message_box.h"
#include "engine/editor/edit_target.h"

#include <algorithm>

bool AreaRectangleInsideMatrix(const DRAW_STATE& DrawState)
{
    const COPY_PASTE& area = DrawState.CopyPaste;
    const DATA_MATRIX& data = EditedMatrix(DrawState);
    // The ends are exclusive, so an area at column 700 with width 100 still fits a matrix 800
    // wide. The casts keep the comparison signed.
    return data.bAllocated && area.nAreaX >= 0 && area.nAreaY >= 0 && area.nAreaWidth >= 1 &&
           area.nAreaHeight >= 1 && area.nAreaX + area.nAreaWidth <= static_cast<int>(data.uWidth) &&
           area.nAreaY + area.nAreaHeight <= static_cast<int>(data.uHeight);
}

int LiftArea(HWND hWnd, DRAW_STATE& DrawState)
{
    if (!AreaRectangleInsideMatrix(DrawState)) {
        MessageBox(hWnd, "The area to select lies outside the design.", "Program Error", MB_OK | MB_ICONSTOP);
        return 0;
    }
    COPY_PASTE& area = DrawState.CopyPaste;
    DATA_MATRIX& data = EditedMatrix(DrawState);
    if (!area.AreaData.AllocMatrix(hWnd, area.nAreaWidth, area.nAreaHeight)) {
        return 0;
    }
    int low = 255;
    int high = 0;
    for (int i = 0; i < area.nAreaWidth; ++i) {
        const UINT x = area.nAreaX + i;
        BYTE* column = data.X[x].Y + area.nAreaY;
        BYTE* lifted = area.AreaData.X[i].Y;
        for (int j = 0; j < area.nAreaHeight; ++j) {
            const BYTE value = column[j];
            lifted[j] = value;
            if (value != 0) {
                low = std::min<int>(low, value);
                high = std::max<int>(high, value);
            }
            column[j] = 0;
        }
        // Sections are 32 rows high; flagging one cell per section row of this column is enough.
        for (int j = 0; j < area.nAreaHeight; j += 32 - ((area.nAreaY + j) & 31)) {
            // With nAreaY 40 the first step is 32 - (40 & 31) = 24, which lands on row 64, the
            // next section boundary; from there each step is a full 32.
            MarkUndoSection(DrawState, x, area.nAreaY + j);
        }
    }
    // A rectangle holding nothing but zeros gives 255 and 0, so a low above the high means that no
    // height was found.
    area.nAreaLowHeight = static_cast<std::int16_t>(low);
    area.nAreaHighHeight = static_cast<std::int16_t>(high);
    return 1;
}

void MergeArea(DRAW_STATE& DrawState, RECT& changed)
{
    // Cleared before the early returns, so that both of them report an empty rectangle.
    changed = RECT{};
    COPY_PASTE& area = DrawState.CopyPaste;
    DATA_MATRIX& data = EditedMatrix(DrawState);
    if (!area.AreaData.bAllocated || !data.bAllocated) {
        return;
    }
    // AreaData always has the area's size; should it not, only what both cover is merged.
    const int areaWidth = std::min<int>(area.nAreaWidth, area.AreaData.uWidth);
    const int areaHeight = std::min<int>(area.nAreaHeight, area.AreaData.uHeight);
    // Clipping is done in the area's own coordinates. At nAreaX -5 and width 20 over a matrix 12
    // wide, firstColumn is 5 and endColumn is min(20, 12 + 5) = 17, which writes matrix columns 0
    // to 11.
    const int firstColumn = std::max(0, -area.nAreaX);
    const int firstRow = std::max(0, -area.nAreaY);
    const int endColumn = std::min(areaWidth, static_cast<int>(data.uWidth) - area.nAreaX);
    const int endRow = std::min(areaHeight, static_cast<int>(data.uHeight) - area.nAreaY);
    if (firstColumn >= endColumn || firstRow >= endRow) {
        return;
    }
    const bool depthView = DrawState.Display == TWOD_BM;
    const bool replace = area.bReplace != 0;
    for (int i = firstColumn; i < endColumn; ++i) {
        const UINT x = area.nAreaX + i;
        const BYTE* source = area.AreaData.X[i].Y;
        BYTE* column = data.X[x].Y;
        for (int j = firstRow; j < endRow; ++j) {
            const BYTE m = source[j];
            const UINT y = area.nAreaY + j;
            BYTE& d = column[y];
            // 0 is the transparent value of depth areas and 255 that of strip areas. In the strip
            // view colour 3 is written only in Replace mode.
            const bool write = depthView ? DepthAreaCellWritten(area, m, d) : m != 255 && (m != 3 || replace);
            if (write) {
                d = m;
                MarkUndoSection(DrawState, x, y);
            }
        }
    }
    // The rectangle covers the whole clipped area even where the paste mode skipped cells; the
    // undo sections, in contrast, are flagged just for cells that were written.
    changed.left = static_cast<std::int16_t>(area.nAreaX + firstColumn);
    changed.top = static_cast<std::int16_t>(area.nAreaY + firstRow);
    changed.right = static_cast<std::int16_t>(area.nAreaX + endColumn);
    changed.bottom = static_cast<std::int16_t>(area.nAreaY + endRow);
}

void DiscardArea(DRAW_STATE& DrawState)
{
    COPY_PASTE& area = DrawState.CopyPaste;
    area.AreaData.DeallocMatrix();
    area.OriginalData.DeallocMatrix();
    area.bAreaSelected = 0;
}
