// The pattern-strip view.
#include "engine/render/strip_view.h"

#include "view_menu.h"
#include "view_steps.h"
#include "views.h"

int DrawRandom(HWND hWnd, DRAW_STATE& DrawState)
{
    if (!view_steps::dropSelectedArea(hWnd, DrawState)) {
        return 0;
    }
    DrawState.Display = STRIP_BM;
    if (!BuildStripView(hWnd, DrawState, DrawState.BitMap) ||
        !view_steps::showAtNormalSize(hWnd, DrawState)) {
        return 0;
    }
    // The menu is set last, so a failed build or display returns with its items as they were.
    view_menu::setStripMenu(DrawState);
    return 1;
}
