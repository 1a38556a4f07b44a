// SetFocus: the display focus through the height range dialog.
#include "focus_dialog.h"

namespace {

constexpr HeightRangeLimits kLimits{0, 255, 0, 255};

} // namespace

int SetFocus(HWND hWnd, HINSTANCE hInstance, DRAW_STATE& DrawState)
{
    // The dialog works on this copy, so DrawState keeps its range until the result has been
    // compared.
    HeightRange chosen{DrawState.nLowShow, DrawState.nHighShow};
    const ModalDialogTexts texts{"Can't allocate memory for focus attributes",
                                 "Can't open the Focus Selection dialog."};
    if (!RunHeightRangeDialog(hWnd, hInstance, "FOCUS", chosen, kLimits, texts).ran()) {
        return -1;
    }
    // An unchanged range, such as 0 and 255 coming back as 0 and 255, returns 0; changing either
    // end is enough for 1.
    if (chosen.nLow == DrawState.nLowShow && chosen.nHigh == DrawState.nHighShow) {
        return 0;
    }
    DrawState.nLowShow = chosen.nLow;
    DrawState.nHighShow = chosen.nHigh;
    return 1;
}
