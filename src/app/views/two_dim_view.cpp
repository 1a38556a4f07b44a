// The two-dimensional depth view.
#include "engine/render/two_dim_view.h"

#include "view_menu.h"
#include "view_steps.h"
#include "views.h"

int DrawTwoDim(HWND hWnd, DRAW_STATE& DrawState)
{
    if (!view_steps::dropSelectedArea(hWnd, DrawState)) {
        return 0;
    }
    DrawState.Display = TWOD_BM;
    // The build must come first: showAtNormalSize displays DrawState.BitMap and then releases it,
    // and it is skipped when the build fails.
    if (!BuildTwoDimView(hWnd, DrawState, DrawState.BitMap) ||
        !view_steps::showAtNormalSize(hWnd, DrawState)) {
        return 0;
    }
    view_menu::setTwoDimMenu(DrawState);
    return 1;
}
