#include "view_steps.h"

#include "views.h"

namespace view_steps {

int dropSelectedArea(HWND, DRAW_STATE&)
{
    // FIXME: nothing selects an area until the area editor exists; when it does, its REMOVEAREA
    // drops a selected area here and a failure to drop it fails the view.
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
