/*
 * Registers a window class whose procedure leaves everything but WM_CREATE to DefWindowProc.
 */
#include "full_view_class.h"

void REGISTERFULLVIEWCLASS(HINSTANCE hInstance)
{
    WNDCLASS windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = FULLVIEWWNDFN;
    windowClass.hInstance = hInstance;
    windowClass.hCursor = LoadCursor(HINSTANCE{}, IDC_ARROW);
    // Windows accepts a system colour index plus one in place of a brush; the one keeps index 0
    // distinct from no brush.
    windowClass.hbrBackground = HBRUSH(static_cast<WORD>(COLOR_WINDOW + 1));
    windowClass.lpszClassName = kFullViewClass;
    RegisterClass(&windowClass);
}

LRESULT FULLVIEWWNDFN(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE) {
        return 0;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}
