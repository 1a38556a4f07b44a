#pragma once
// The windows the program's benchmarks run in, on the headless driver: a desktop-sized screen and
// a plain top-level window for the program's windows to belong to.
#include "platform/testing/driver.h"
#include "win16.h"

namespace bench {

// A screen as large as a desktop's, so the program's windows open at the sizes a person sees.
inline platform::testing::DriverOptions desktopScreen()
{
    platform::testing::DriverOptions options;
    options.screenWidth = 1280;
    options.screenHeight = 1024;
    return options;
}

inline LRESULT plainWindowProcedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hWnd, message, wParam, lParam);
}

// A visible top-level window of class className (registered here) that does nothing of its own.
inline HWND createPlainWindow(const char* className, int width, int height)
{
    const HINSTANCE instance = platform::programInstance();
    WNDCLASS windowClass;
    windowClass.lpfnWndProc = plainWindowProcedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = className;
    RegisterClass(&windowClass);
    return CreateWindow(className, "Bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, width, height, HWND{},
                        HMENU{}, instance, nullptr);
}

}  // namespace bench
