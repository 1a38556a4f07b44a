// The STATIC class: text labels and frames; transparent to the mouse and skipped by Tab.
#include "control_state.h"

namespace platform::user {

LRESULT staticProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_NCHITTEST: return HTTRANSPARENT;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

}  // namespace platform::user
