#pragma once
// What the view tests draw into: a main window with the view items of the menu, the real screen
// window attached to a design state at its start values (560 x 400 empty design, 80 x 400 strip),
// and the headless driver. Pixels are compared through the palette as 0x00RRGGBB.
//
// FIXME: this stands in for the program's start-up until tests/app/app_fixture.h exists; the view
// tests move onto that fixture then.
#include "app/render/strip_dialog.h"
#include "app/render/view_menu.h"
#include "app/render/views.h"
#include "app/screen/screen_window.h"
#include "engine/data/draw_state.h"
#include "engine/render/palette.h"
#include "engine/render/random_dots.h"
#include "engine/render/two_dim_view.h"
#include "testing/driver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace render_test {

// The palette colour of an index, as a window's pixels hold it.
inline std::uint32_t paletteColour(int index);
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kRed = 0xFF0000;

// The pixels of a 4-bit bottom-up DIB of width x height through the palette, top row first.
inline platform::Surface decodeDib(const BYTE* bits, int width, int height);

// Menu items as the tests see them: is the item grey, is it checked.
inline bool isGrey(HMENU menu, UINT id);
inline bool isChecked(HMENU menu, UINT id);

class RenderBench {
public:
    RenderBench();
    ~RenderBench();
    RenderBench(const RenderBench&) = delete;
    RenderBench& operator=(const RenderBench&) = delete;

    platform::testing::Driver driver;
    DATA_MATRIX relivoData;
    DATA_MATRIX randomDots;
    DATA_MATRIX undoData;
    DRAW_STATE state;
    HWND mainWindow;
    HWND screen;

    // The pixels of the device bitmap the views made last.
    platform::Surface shownBitmap() const;
    // The screen window's client pixels.
    platform::Surface screenPixels() const { return driver.snapshot(screen); }
    // The screen's record, copied.
    SCREENATTR screenAttributes() const;

private:
    HINSTANCE spinLibrary_;
};

namespace detail {

inline constexpr char kMainClass[] = "RenderTestMain";

inline LRESULT mainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(window, message, wParam, lParam);
}

// The items the views change, in menus shaped like the program's.
inline HMENU makeMenu()
{
    const HMENU bar = CreateMenu();
    const HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING | MF_GRAYED, view_menu::kImportBitmap, "&Import Bitmap...");
    const HMENU edit = CreatePopupMenu();
    AppendMenu(edit, MF_STRING, view_menu::kUndo, "&Undo");
    AppendMenu(edit, MF_STRING | MF_GRAYED, view_menu::kPaste, "&Paste");
    AppendMenu(edit, MF_STRING, view_menu::kResize, "&Resize...");
    const HMENU view = CreatePopupMenu();
    AppendMenu(view, MF_STRING, view_menu::kThreeDStrip, "Three-D &Strip");
    AppendMenu(view, MF_STRING, view_menu::kAsTwoDimensions, "As &Two Dimensions");
    AppendMenu(view, MF_STRING, view_menu::kAsThreeDimensions, "As T&hree Dimensions");
    AppendMenu(view, MF_STRING, view_menu::kFullView, "Full &View");
    AppendMenu(view, MF_STRING, view_menu::kZoomIn, "Zoom &In");
    AppendMenu(view, MF_STRING, view_menu::kZoomOut, "Zoom &Out");
    AppendMenu(view, MF_STRING, view_menu::kDisplayFocus, "Set Display &Focus...");
    AppendMenu(view, MF_STRING, view_menu::kGrid, "Grid...");
    const HMENU objects = CreatePopupMenu();
    AppendMenu(objects, MF_STRING, view_menu::kPasteObject, "&Paste Object...");
    const HMENU algorithms = CreatePopupMenu();
    AppendMenu(algorithms, MF_STRING, view_menu::kNoShadowing, "&No Shadowing");
    AppendMenu(algorithms, MF_STRING | MF_CHECKED, view_menu::kSmoothBackground, "&Smooth Background");
    AppendMenu(bar, MF_POPUP, static_cast<WORD>(file), "&File");
    AppendMenu(bar, MF_POPUP, static_cast<WORD>(edit), "&Edit");
    AppendMenu(bar, MF_POPUP, static_cast<WORD>(view), "&View");
    AppendMenu(bar, MF_POPUP, static_cast<WORD>(objects), "&Objects");
    AppendMenu(bar, MF_POPUP, static_cast<WORD>(algorithms), "A&lgorithms");
    return bar;
}

}  // namespace detail

inline std::uint32_t paletteColour(int index)
{
    return static_cast<std::uint32_t>(gcColorArray[3 * index + 2]) << 16 |
           static_cast<std::uint32_t>(gcColorArray[3 * index + 1]) << 8 | gcColorArray[3 * index];
}

inline platform::Surface decodeDib(const BYTE* bits, int width, int height)
{
    platform::Surface surface(width, height);
    const std::size_t rowBytes = dibRowBytes(static_cast<std::uint32_t>(width), 4);
    for (int y = 0; y < height; ++y) {
        const BYTE* row = bits + static_cast<std::size_t>(height - 1 - y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            const BYTE pair = row[x / 2];
            surface.at(x, y) = paletteColour(x % 2 == 0 ? pair >> 4 : pair & 0x0F);
        }
    }
    return surface;
}

inline bool isGrey(HMENU menu, UINT id) { return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) != 0; }
inline bool isChecked(HMENU menu, UINT id) { return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) != 0; }

inline RenderBench::RenderBench()
{
    spinLibrary_ = LoadLibrary("spin.dll");
    EXPECT_GE(static_cast<WORD>(spinLibrary_), 32) << "spin.dll did not load";
    const HINSTANCE instance = platform::programInstance();
    WNDCLASS windowClass;
    windowClass.lpfnWndProc = detail::mainProcedure;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = HBRUSH(static_cast<WORD>(COLOR_WINDOW + 1));
    windowClass.lpszClassName = detail::kMainClass;
    RegisterClass(&windowClass);  // already there after the first test: that is fine
    REGISTERSCREENCLASS(instance);
    RegisterGenStripDialog(instance);

    mainWindow = CreateWindow(detail::kMainClass, "Relivo", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 760, 560, HWND{},
                              detail::makeMenu(), instance, nullptr);
    screen = CreateWindow(gszScreenName, "noname.rdd", WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, 0, 0, 400,
                          300, mainWindow, HMENU{}, instance, nullptr);

    relivoData.AllocMatrix(mainWindow, start_values::kDesignWidth, start_values::kDesignHeight);
    relivoData.fill(0);
    undoData.AllocMatrix(mainWindow, start_values::kDesignWidth, start_values::kDesignHeight);
    randomDots.AllocMatrix(mainWindow, start_values::kStripWidth, start_values::kStripHeight);
    SetDrawStateStartValues(state, relivoData, randomDots, undoData);
    state.hInstance = instance;
    state.hMenu = GetMenu(mainWindow);
    state.hScreen = screen;
    state.hScreenMem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(SCREENATTR));
    static_cast<SCREENATTR*>(GlobalLock(state.hScreenMem))->DrawState = &state;
    GlobalUnlock(state.hScreenMem);
    SendMessage(screen, kScreenAttach, static_cast<WPARAM>(state.hScreenMem), 0);
    FillColorMap(state);
    // A fixed calendar time makes the strip the same in every run.
    setCalendarClock([] { return 12345u; });
    FillRandomDots(mainWindow, state);
}

inline RenderBench::~RenderBench()
{
    setCalendarClock({});
    DestroyWindow(mainWindow);
    if (state.hBitmap) {
        DeleteObject(state.hBitmap);
    }
    GlobalFree(state.hInfoMem);
    GlobalFree(state.hScreenMem);
    FreeLibrary(spinLibrary_);
}

inline platform::Surface RenderBench::shownBitmap() const
{
    const platform::Surface* pixels = platform::bitmapSurface(state.hBitmap);
    return pixels ? *pixels : platform::Surface{};
}

inline SCREENATTR RenderBench::screenAttributes() const
{
    const SCREENATTR copy = *static_cast<const SCREENATTR*>(GlobalLock(state.hScreenMem));
    GlobalUnlock(state.hScreenMem);
    return copy;
}

}  // namespace render_test
