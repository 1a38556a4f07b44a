/*
 * Fills the screen window's cursor table and picks from it the cursor for a mouse position.
 * SetScreenCursor turns the client point into a matrix point, ChooseAreaCursor compares that with
 * the selected area to get a table index, and ScreenCursorAt turns the index into a handle.
 * Outside the area the index comes from the window word kScreenWordCursor. LoadScreenCursors has
 * to run first, since the lookup hands out whatever the table holds.
 */
#include "app/screen/screen_cursors.h"

#include "app/common/screen_attr.h"
#include "engine/data/draw_state.h"

namespace {

// A side of the selected area is "near" when the point is closer to it than this many cells.
constexpr int kNearEdgeCells = 3;

// The program's own cursor resources, by table index.
struct NamedCursor {
    int index;
    LPCSTR name;
};
// Each brush shape takes eight consecutive slots, so a brush cursor is found by adding 0 to 7 to
// the first index of its shape.
constexpr NamedCursor kResourceCursors[] = {
    {kCursorFill, "fillcur"},
    {kCursorSquareBrush + 0, "sqrcur1"},
    {kCursorSquareBrush + 1, "sqrcur2"},
    {kCursorSquareBrush + 2, "sqrcur3"},
    {kCursorSquareBrush + 3, "sqrcur4"},
    {kCursorSquareBrush + 4, "sqrcur5"},
    {kCursorSquareBrush + 5, "sqrcur6"},
    {kCursorSquareBrush + 6, "sqrcur7"},
    {kCursorSquareBrush + 7, "sqrcur8"},
    {kCursorRoundBrush + 0, "rndcur1"},
    {kCursorRoundBrush + 1, "rndcur2"},
    {kCursorRoundBrush + 2, "rndcur3"},
    {kCursorRoundBrush + 3, "rndcur4"},
    {kCursorRoundBrush + 4, "rndcur5"},
    {kCursorRoundBrush + 5, "rndcur6"},
    {kCursorRoundBrush + 6, "rndcur7"},
    {kCursorRoundBrush + 7, "rndcur8"},
    {kCursorZoomBrush, "zbrush"},
    {kCursorZoomKnife, "zknife"},
    {kCursorZoomBigBrush, "zbigbr"},
    {kCursorZoomBigKnife, "zbigkn"},
    {kCursorText, "text"},
    {kCursorHand, "hand"},
};

} // namespace

void LoadScreenCursors(HINSTANCE instance, HCURSOR (&phCursor)[kCursorTableSize])
{
    // The table has 30 slots but only 29 are loaded, so clearing keeps the spare one from holding
    // a stray handle.
    for (HCURSOR& cursor : phCursor) {
        cursor = HCURSOR{};
    }
    // The arrow is loaded before the named cursors because it replaces those that fail. A null
    // instance selects the system's cursors.
    const HCURSOR arrow = LoadCursor(HINSTANCE{}, IDC_ARROW);
    phCursor[kCursorArrow] = arrow;
    phCursor[kCursorHourglass] = LoadCursor(HINSTANCE{}, IDC_WAIT);
    phCursor[kCursorSizeNS] = LoadCursor(HINSTANCE{}, IDC_SIZENS);
    phCursor[kCursorSizeWE] = LoadCursor(HINSTANCE{}, IDC_SIZEWE);
    phCursor[kCursorSizeNESW] = LoadCursor(HINSTANCE{}, IDC_SIZENESW);
    phCursor[kCursorSizeNWSE] = LoadCursor(HINSTANCE{}, IDC_SIZENWSE);
    for (const NamedCursor& named : kResourceCursors) {
        const HCURSOR loaded = LoadCursor(instance, named.name);
        phCursor[named.index] = loaded ? loaded : arrow;
    }
}

HCURSOR ScreenCursorAt(const HCURSOR (&phCursor)[kCursorTableSize], int index)
{
    // The limit is the loaded count, not the table size: index 29 has a slot but still gives the
    // arrow.
    return index >= 0 && index < kLoadedCursors ? phCursor[index] : phCursor[kCursorArrow];
}

int ChooseAreaCursor(const DRAW_STATE& DrawState, int bx, int by, int outsideIndex)
{
    const COPY_PASTE& area = DrawState.CopyPaste;
    const int right = area.nAreaX + area.nAreaWidth;
    const int bottom = area.nAreaY + area.nAreaHeight;
    // The far edges belong to the area, as they do for the arrow tool's move and resize.
    if (bx < area.nAreaX || bx > right || by < area.nAreaY || by > bottom) {
        return outsideIndex;
    }
    // With nAreaX 10 and width 20, right is 30: bx 12 is near the left side (2 < 3), bx 13 is not,
    // and 28 to 30 are near the right side.
    const bool nearLeft = bx - area.nAreaX < kNearEdgeCells;
    const bool nearRight = right - bx < kNearEdgeCells;
    const bool nearTop = by - area.nAreaY < kNearEdgeCells;
    const bool nearBottom = bottom - by < kNearEdgeCells;
    // Corners are tested before sides, as a corner point is also near two sides. In an area only a
    // few cells wide a point can be near both left and right; the first matching test then
    // decides.
    if ((nearLeft && nearTop) || (nearRight && nearBottom)) {
        return kCursorSizeNWSE;
    }
    if ((nearLeft && nearBottom) || (nearTop && nearRight)) {
        return kCursorSizeNESW;
    }
    if (nearLeft || nearRight) {
        return kCursorSizeWE;
    }
    if (nearTop || nearBottom) {
        return kCursorSizeNS;
    }
    return kCursorHand;
}

int SetScreenCursor(HWND hWnd, DRAW_STATE& DrawState, int nXLoc, int nYLoc,
                    const HCURSOR (&phCursor)[kCursorTableSize])
{
    const SCREENATTR* attributes = LockScreenAttr(hWnd);
    if (!attributes) {
        return 0;
    }
    const int startX = attributes->nStartX;
    const int startY = attributes->nStartY;
    UnLockScreenAttr(hWnd);

    int bx = nXLoc + startX;
    int by = nYLoc + startY;
    // Zoomed, a cell covers 8 client pixels and the zoom start replaces the scroll offset: client
    // x 20 with nZoomStartX 5 gives 20 / 8 + 5 = 7.
    if (DrawState.DisplaySize == ZOOM_IN) {
        bx = nXLoc / 8 + DrawState.nZoomStartX;
        by = nYLoc / 8 + DrawState.nZoomStartY;
    }
    // The cast restores the sign of the stored word: 0xFFFF reads as -1, which ScreenCursorAt
    // turns into the arrow.
    const int wordCursor = static_cast<std::int16_t>(GetWindowWord(hWnd, kScreenWordCursor));
    SetCursor(ScreenCursorAt(phCursor, ChooseAreaCursor(DrawState, bx, by, wordCursor)));
    return 1;
}
