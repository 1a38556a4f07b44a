// The arrow tool on the design: choosing between moving, resizing and a new selection, the
// selection band, the height report of a click, and lifting the selected rectangle.
#include "app/editor/area.h"
#include "app/editor/area_redraw.h"
#include "app/editor/area_screen.h"
#include "app/editor/screen_pointer.h"
#include "engine/editor/undo.h"
#include "app/common/command_ids.h"
#include "engine/editor/edit_target.h"

#include <cstdio>
#include <cstdlib>

using namespace area_screen;

namespace {

// Movement under this many cells in both directions is a click, not a selection.
constexpr int kClickCells = 5;
// A press this many cells or fewer inside an edge of the area drags that edge.
constexpr int kEdgeCells = 2;

// One side of the selection band: the start cell stays on its edge whichever way the drag goes,
// and the band is at most `largest` cells long.
void spanOf(int start, int now, int largest, int& first, int& length)
{
    // With start 100, now 60 and largest 30, the raw span is 60 to 100; the cut makes length 30
    // and moves first to 70, so the end at 100 stays put. Dragging the other way, first is already
    // the start and only the length shrinks.
    if (now > start) {
        first = start;
        length = now - start;
    } else {
        first = now;
        length = start - now;
    }
    if (length > largest) {
        length = largest;
        if (now <= start) {
            first = start - length;
        }
    }
}

void reportHeight(HWND hWnd, const DRAW_STATE& DrawState, int x, int y)
{
    // x and y are the cell where the pointer was last seen, which can differ from the pressed cell
    // by a few cells.
    const DATA_MATRIX& data = *DrawState.RelivoData;
    // The pointer may rest on the white beyond the design; there is no pixel to report there.
    if (x < 0 || y < 0 || x >= static_cast<int>(data.uWidth) || y >= static_cast<int>(data.uHeight)) {
        return;
    }
    char text[64];
    std::snprintf(text, sizeof text, "Height of selected pixel is %d", data.X[x].Y[y]);
    MessageBox(hWnd, text, "Pixel Height Window", MB_OK | MB_ICONINFORMATION);
}

} // namespace

// Turns the press into a cell and compares it with the floating area's rectangle. The far edges
// count as inside: an area at x 10 that is 20 wide takes presses from 10 to 30. Of these, 13 to 27
// can move it, provided y is as far from its own edges; the rest resize it.
int DOARROW(HWND hWnd, DRAW_STATE& DrawState, int nXLoc, int nYLoc)
{
    ViewOrigin origin;
    if (!readOrigin(hWnd, DrawState, origin)) {
        return 0;
    }
    const int x = origin.cellX(nXLoc);
    const int y = origin.cellY(nYLoc);
    const COPY_PASTE& area = DrawState.CopyPaste;
    const int right = area.nAreaX + area.nAreaWidth;
    const int bottom = area.nAreaY + area.nAreaHeight;
    if (area.bAreaSelected && x >= area.nAreaX && y >= area.nAreaY && x <= right && y <= bottom) {
        const bool wellInside = x - area.nAreaX > kEdgeCells && right - x > kEdgeCells &&
                                y - area.nAreaY > kEdgeCells && bottom - y > kEdgeCells;
        return wellInside ? MOVEAREA(hWnd, DrawState, nXLoc, nYLoc)
                          : RESIZEAREA(hWnd, DrawState, nXLoc, nYLoc);
    }
    return NEWAREA(hWnd, DrawState, nXLoc, nYLoc);
}

int NEWAREA(HWND hWnd, DRAW_STATE& DrawState, int nXLoc, int nYLoc)
{
    // The new selection reuses the rectangle fields in CopyPaste, so the old area must be merged
    // while they still describe it.
    if (DrawState.CopyPaste.bAreaSelected && !REMOVEAREA(hWnd, DrawState)) {
        return 0;
    }
    RECT client;
    GetClientRect(DrawState.hScreen, &client);
    ViewOrigin origin;
    if (!readOrigin(hWnd, DrawState, origin)) {
        return 0;
    }
    const DATA_MATRIX& data = EditedMatrix(DrawState);
    const int width = data.uWidth;
    const int height = data.uHeight;
    const int sx = origin.cellX(nXLoc);
    const int sy = origin.cellY(nYLoc);
    // A press beyond the design selects nothing, but an area that was floating has been dropped by
    // now.
    if (sx < 0 || sy < 0 || sx >= width || sy >= height) {
        return 1;
    }
    const int largest = largestCells(origin);
    const HPEN pen = createBandPen();
    Band shown;
    bool bandShown = false;
    bool outside = false;
    int x = sx;
    int y = sy;
    while (leftButtonDown()) {
        const POINT p = ScreenPointer(DrawState);
        x = origin.cellX(p.x);
        y = origin.cellY(p.y);
        // Set afresh on each pass, so only the last position before the release decides whether
        // the drag ended outside.
        outside = !InsideClient(client, p);
        if (outside || x < 0 || y < 0 || x >= width || y >= height) {
            if (bandShown) {
                repaintAll(DrawState);
                bandShown = false;
            }
            // The band is erased before scrolling because its pixels were placed with the old
            // origin. The start is kept in cells, so it stays on the same matrix cell and the
            // selection can grow past what the window shows.
            ScrollToward(DrawState, client, p);
            if (!readOrigin(hWnd, DrawState, origin)) {
                DeleteObject(pen);
                return 0;
            }
            continue;
        }
        Band band;
        spanOf(sx, x, largest, band.left, band.width);
        spanOf(sy, y, largest, band.top, band.height);
        // An unchanged band is left alone, so a resting mouse causes no repaints.
        if (bandShown && !(band == shown)) {
            eraseBand(DrawState, origin, shown);
            bandShown = false;
        }
        if (!bandShown && bandLargeEnough(band)) {
            drawBand(DrawState, origin, pen, band);
            shown = band;
            bandShown = true;
        }
    }
    DeleteObject(pen);
    if (outside) {
        return 1;
    }
    // If the button was up before the first pass, x and y still hold the pressed cell, so a quick
    // click is reported too. Moving 4 cells each way is a click; 5 in either direction is not.
    if (std::abs(x - sx) < kClickCells && std::abs(y - sy) < kClickCells) {
        if (DrawState.Display == TWOD_BM) {
            reportHeight(hWnd, DrawState, x, y);
        }
        return 1;
    }
    // Reached, for example, by a drag of 10 x 0 cells: too long for a click, yet without an
    // inside, so no band was drawn.
    if (!bandShown) {
        return 1;
    }
    COPY_PASTE& area = DrawState.CopyPaste;
    area.nAreaX = static_cast<std::int16_t>(shown.left);
    area.nAreaY = static_cast<std::int16_t>(shown.top);
    area.nAreaWidth = static_cast<std::int16_t>(shown.width);
    area.nAreaHeight = static_cast<std::int16_t>(shown.height);
    if (!SELECTAREA(hWnd, DrawState)) {
        return 0;
    }
    STARTAREA(DrawState);
    return 1;
}

int SELECTAREA(HWND hWnd, DRAW_STATE& DrawState)
{
    // The backup has to come before LiftArea, which cuts the hole into the matrix; taken later, it
    // would hold the hole instead of the design.
    BACKUPDATA(hWnd, DrawState, 0);
    EnableMenuItem(DrawState.hMenu, command::kUndo, MF_BYCOMMAND | MF_ENABLED);
    DrawState.bModified = 1;
    if (!LiftArea(hWnd, DrawState)) {
        return 0;
    }
    const COPY_PASTE& area = DrawState.CopyPaste;
    const RECT lifted{area.nAreaX, area.nAreaY, static_cast<std::int16_t>(area.nAreaX + area.nAreaWidth),
                      static_cast<std::int16_t>(area.nAreaY + area.nAreaHeight)};
    // The order matters: the view is first redrawn with the hole, then the picture goes on top.
    // The other way round, the redraw would paint over the picture. The first failure skips the
    // remaining steps.
    return area_redraw::redrawCells(hWnd, DrawState, lifted) &&
           MAKEBITMAP(hWnd, DrawState, DrawState.CopyPaste.AreaData, 1) &&
           REDRAWAREABORDER(hWnd, DrawState, 0);
}
