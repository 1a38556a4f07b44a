#include "view_steps.h"

#include "views.h"

#include "app/common/floating_area.h"

namespace view_steps {

int dropSelectedArea(HWND, DRAW_STATE& DrawState)
{
    // The view is rebuilt from the matrix right after, so the merge needs no redraw of its own.
    RECT changed;
    MergeFloatingArea(DrawState, changed);
    return 1;
}

int showAtNormalSize(HWND hWnd, DRAW_STATE& DrawState)
{
    DrawState.DisplaySize = NORMAL;
    const int shown = DrawBitmapScreen(hWnd, DrawState);
    DrawState.BitMap.DeallocBM();
    return shown;
}

} // namespace view_steps
