// The main window's keys: the up and down arrows step the drawing height through the tool panel's
// height spin, which reports the value back so that nHeight takes it.
#include "app/common/height_keys.h"
#include "app/shell/main_window.h"

int ProcessKeyDown(HWND /*hWnd*/, HWND hPanel, DRAW_STATE& DrawState, WPARAM key, LPARAM /*keyData*/)
{
    if (key == VK_UP || key == VK_DOWN) {
        StepHeightWhileArrowHeld(hPanel, DrawState, key);
        return 1;
    }
    // Other keys belong to a text entry in progress, which comes with the text tool.
    return 1;
}
