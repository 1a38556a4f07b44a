// Dragging a floating area to another place, and dragging its edges to resize it.
#include "app/editor/area.h"
#include "app/editor/area_screen.h"
#include "app/editor/screen_pointer.h"
#include "app/editor/keyboard.h"
#include "engine/editor/edit_target.h"

#include <algorithm>

using namespace area_screen;

namespace {

// A press fewer than this many cells from an edge of the area drags that edge.
constexpr int kEdgeGrip = 3;

// Repaints where the area's picture was shown at client position `old` (w x h pixels).
void eraseImage(const DRAW_STATE& DrawState, bool shown, POINT old, int w, int h)
{
    if (!shown || w > 255 || h > 255 || old.x < 0 || old.y < 0) {
        repaintAll(DrawState);
    } else {
        repaintClient(DrawState, old.x, old.y, w, h);
    }
}

} // namespace

int MOVEAREA(HWND hWnd, DRAW_STATE& DrawState, int nXLoc, int nYLoc)
{
    ViewOrigin origin;
    if (!readOrigin(hWnd, DrawState, origin, "Can't lock memory for screen attributes")) {
        return 0;
    }
    RECT client;
    GetClientRect(DrawState.hScreen, &client);
    COPY_PASTE& area = DrawState.CopyPaste;
    const DATA_MATRIX& data = EditedMatrix(DrawState);
    const int d = origin.divider;
    const int grabX = origin.cellX(nXLoc) - area.nAreaX;
    const int grabY = origin.cellY(nYLoc) - area.nAreaY;
    const int w = std::min(area.nAreaWidth * d, client.right - client.left + 1);
    const int h = std::min(area.nAreaHeight * d, client.bottom - client.top + 1);
    const int heightBefore = DrawState.nHeight;
    bool shown = false;
    bool releasedOutside = false;
    POINT old{};
    // While the area is dragged the screen must not paint it at its old place.
    area.bAreaSelected = 0;
    while (leftButtonDown()) {
        POINT p = ScreenPointer(DrawState);
        if (d > 1) {
            p.x = static_cast<std::int16_t>(p.x / d * d);
            p.y = static_cast<std::int16_t>(p.y / d * d);
        }
        const int ax = origin.cellX(p.x) - grabX;
        const int ay = origin.cellY(p.y) - grabY;
        // The area may hang over the left and top edges, but its corner stays on the design.
        if (!InsideClient(client, p) || ax >= static_cast<int>(data.uWidth) ||
            ay >= static_cast<int>(data.uHeight)) {
            if (shown) {
                eraseImage(DrawState, shown, old, w, h);
                shown = false;
            }
            releasedOutside = true;
            ScrollToward(DrawState, client, p);
            if (!readOrigin(hWnd, DrawState, origin)) {
                return 0;
            }
            continue;
        }
        releasedOutside = false;
        const POINT q{static_cast<std::int16_t>(p.x - grabX * d), static_cast<std::int16_t>(p.y - grabY * d)};
        for (const int key : {VK_UP, VK_DOWN}) {
            if (keyDown(key)) {
                if (!ProcessKeyDown(hWnd, DrawState.hPanel, DrawState, static_cast<WPARAM>(key), 0)) {
                    DestroyWindow(hWnd);
                    return 0;
                }
                break;
            }
        }
        if (shown && q.x == old.x && q.y == old.y) {
            continue;
        }
        eraseImage(DrawState, shown, old, w, h);
        area.nAreaX = static_cast<std::int16_t>(ax);
        area.nAreaY = static_cast<std::int16_t>(ay);
        if (!REDRAWAREABORDER(hWnd, DrawState, 1)) {
            return 0;
        }
        old = q;
        shown = true;
    }
    // Let go outside the window (or beyond the design's right or bottom edge), the area is gone;
    // its hole stays, and Undo brings both back. A press let go before the first look at the mouse
    // leaves the area where it was.
    if (releasedOutside) {
        REMOVEAREANOCOPY(DrawState);
        return 1;
    }
    const int raisedBy = DrawState.nHeight - heightBefore;
    if (raisedBy != 0) {
        area.nAreaLowHeight = static_cast<std::int16_t>(area.nAreaLowHeight + raisedBy);
        area.nAreaHighHeight = static_cast<std::int16_t>(area.nAreaHighHeight + raisedBy);
        if (!MODIFYAREA(hWnd, DrawState) || !MAKEBITMAP(hWnd, DrawState, area.AreaData, 1)) {
            return 0;
        }
    }
    if (!REDRAWAREABORDER(hWnd, DrawState, 0)) {
        return 0;
    }
    area.bAreaSelected = 1;
    return 1;
}

int RESIZEAREA(HWND hWnd, DRAW_STATE& DrawState, int nXLoc, int nYLoc)
{
    ViewOrigin origin;
    if (!readOrigin(hWnd, DrawState, origin)) {
        return 0;
    }
    RECT client;
    GetClientRect(DrawState.hScreen, &client);
    COPY_PASTE& area = DrawState.CopyPaste;
    const int px = origin.cellX(nXLoc);
    const int py = origin.cellY(nYLoc);
    const bool leftEdge = px - area.nAreaX < kEdgeGrip;
    const bool rightEdge = !leftEdge && area.nAreaX + area.nAreaWidth - px < kEdgeGrip;
    const bool topEdge = py - area.nAreaY < kEdgeGrip;
    const bool bottomEdge = !topEdge && area.nAreaY + area.nAreaHeight - py < kEdgeGrip;
    const int largest = largestCells(origin);
    Band work{area.nAreaX, area.nAreaY, area.nAreaWidth, area.nAreaHeight};
    Band shownBand;
    bool shown = false;
    const HPEN pen = createBandPen();
    while (leftButtonDown()) {
        const POINT p = ScreenPointer(DrawState);
        if (!InsideClient(client, p)) {
            // The band stays marked as shown: letting go out here applies the last one shown.
            if (shown) {
                repaintAll(DrawState);
            }
            ScrollToward(DrawState, client, p);
            if (!readOrigin(hWnd, DrawState, origin)) {
                DeleteObject(pen);
                return 0;
            }
            continue;
        }
        const int x = origin.cellX(p.x);
        const int y = origin.cellY(p.y);
        if (leftEdge) {
            const int right = work.left + work.width;
            work.width = std::min(right - x, largest);
            work.left = right - work.width;
        } else if (rightEdge) {
            work.width = std::min(x - work.left, largest);
        }
        if (topEdge) {
            const int bottom = work.top + work.height;
            work.height = std::min(bottom - y, largest);
            work.top = bottom - work.height;
        } else if (bottomEdge) {
            work.height = std::min(y - work.top, largest);
        }
        if (shown && !(work == shownBand)) {
            eraseBand(DrawState, origin, shownBand);
            shown = false;
        }
        if (!shown && bandLargeEnough(work)) {
            drawBand(DrawState, origin, pen, work);
            shownBand = work;
            shown = true;
        }
    }
    DeleteObject(pen);
    if (!shown) {
        return 1;
    }
    area.nAreaX = static_cast<std::int16_t>(shownBand.left);
    area.nAreaY = static_cast<std::int16_t>(shownBand.top);
    area.nAreaWidth = static_cast<std::int16_t>(shownBand.width);
    area.nAreaHeight = static_cast<std::int16_t>(shownBand.height);
    if (!MODIFYAREA(hWnd, DrawState) || !MAKEBITMAP(hWnd, DrawState, area.AreaData, 1) ||
        !REDRAWAREABORDER(hWnd, DrawState, 0)) {
        return 0;
    }
    repaintAll(DrawState);
    return 1;
}
