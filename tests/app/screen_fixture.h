#pragma once
// A screen window inside a plain parent window, driven headless. The parent's procedure does
// nothing but default processing; the driver's recorder shows what the screen window sent it.
// The design state is the test's own, with the start-up matrices, so a test sets whatever view
// state it needs (a bitmap, a selected area, the zoomed display) and watches the window react.
#include "app/screen/screen_window.h"
#include "core/user/window_backend.h"
#include "engine/data/draw_state.h"
#include "platform/testing/driver.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

// The program's embedded pictures and cursors, registered for an instance as start-up does.
void registerRelivoResources(HINSTANCE module);

namespace screen_test {

// Where the screen window sits in its parent, as the program places it: 450 x 346 with a caption,
// a sizing frame and both scroll bars.
inline constexpr DWORD kScreenStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION | WS_VSCROLL |
                                      WS_HSCROLL | WS_THICKFRAME | WS_MAXIMIZEBOX;
inline constexpr int kScreenX = 4;
inline constexpr int kScreenY = 4;
inline constexpr int kScreenWidth = 450;
inline constexpr int kScreenHeight = 346;

inline constexpr std::uint32_t kWhite = 0x00FFFFFF;

// The pixel of the test bitmaps at (x, y): every pixel differs from its neighbours and from white.
constexpr std::uint32_t bitmapPixel(int x, int y)
{
    return (static_cast<std::uint32_t>(x & 0xFF) << 16) | (static_cast<std::uint32_t>(y & 0xFF) << 8) |
           static_cast<std::uint32_t>(((x >> 8) & 0x0F) | (((y >> 8) & 0x0F) << 4));
}

class ScreenWindowTest : public ::testing::Test {
  protected:
    ScreenWindowTest();
    ~ScreenWindowTest() override;

    // Shows a bitmap of bitmapPixel colours in the screen window, as a view renderer hands it over.
    void showBitmap(int width, int height);
    // Sends the screen window a scroll message, as its scroll bars do.
    void scroll(UINT message, WPARAM code, int position = 0);
    // The client size of the screen window.
    int clientWidth() const;
    int clientHeight() const;
    int word(int index) const { return static_cast<std::int16_t>(GetWindowWord(screen_, index)); }
    SCREENATTR attributes() const;
    platform::Surface snapshot() const { return driver_.snapshot(screen_); }
    // Paints the whole client area one colour straight into it, so a test sees what a repaint touched.
    void fillClient(std::uint32_t pixel);

    platform::testing::Driver driver_;
    DATA_MATRIX relivoData_;
    DATA_MATRIX randomDots_;
    DATA_MATRIX undoData_;
    DRAW_STATE state_;
    HINSTANCE instance_;
    HWND parent_;
    HWND screen_;
    HGLOBAL hScreenMem_;
    HBITMAP bitmap_;
};

// ---- Implementation -------------------------------------------------------------------------

namespace fixture_detail {

inline constexpr char kParentClass[] = "ScreenTestParent";

inline LRESULT parentProcedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hWnd, message, wParam, lParam);
}

} // namespace fixture_detail

inline ScreenWindowTest::ScreenWindowTest() : instance_(platform::programInstance())
{
    registerRelivoResources(instance_);
    WNDCLASS parentClass;
    parentClass.lpfnWndProc = fixture_detail::parentProcedure;
    parentClass.hInstance = instance_;
    parentClass.hCursor = LoadCursor(HINSTANCE{}, IDC_ARROW);
    parentClass.hbrBackground = HBRUSH(static_cast<WORD>(COLOR_WINDOW + 1));
    parentClass.lpszClassName = fixture_detail::kParentClass;
    RegisterClass(&parentClass);
    REGISTERSCREENCLASS(instance_);

    relivoData_.AllocMatrix(HWND{}, start_values::kDesignWidth, start_values::kDesignHeight);
    relivoData_.fill(0);
    randomDots_.AllocMatrix(HWND{}, start_values::kStripWidth, start_values::kStripHeight);
    randomDots_.fill(0);
    undoData_.AllocMatrix(HWND{}, start_values::kDesignWidth, start_values::kDesignHeight);
    SetDrawStateStartValues(state_, relivoData_, randomDots_, undoData_);
    state_.Display = TWOD_BM;

    parent_ = CreateWindow(fixture_detail::kParentClass, "Parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10,
                           700, 500, HWND{}, HMENU{}, instance_, nullptr);
    screen_ = CreateWindow(gszScreenName, "GRAPHIC DISPLAY", kScreenStyle, kScreenX, kScreenY, kScreenWidth,
                           kScreenHeight, parent_, HMENU{}, instance_, nullptr);
    state_.hScreen = screen_;
    hScreenMem_ = GlobalAlloc(GHND, sizeof(SCREENATTR));
    auto* attached = static_cast<SCREENATTR*>(GlobalLock(hScreenMem_));
    attached->DrawState = &state_;
    GlobalUnlock(hScreenMem_);
    state_.hScreenMem = hScreenMem_;
    SendMessage(screen_, kScreenAttach, static_cast<WPARAM>(hScreenMem_), 0);
    driver_.runUntilIdle();
}

inline ScreenWindowTest::~ScreenWindowTest()
{
    DestroyWindow(parent_);
    GlobalFree(hScreenMem_);
    if (bitmap_) {
        DeleteObject(bitmap_);
    }
    if (state_.hBitmap) {
        DeleteObject(state_.hBitmap);
    }
    if (state_.hInfoMem) {
        GlobalFree(state_.hInfoMem);
    }
    UnregisterClass(gszScreenName, instance_);
    UnregisterClass(fixture_detail::kParentClass, instance_);
}

inline void ScreenWindowTest::showBitmap(int width, int height)
{
    std::vector<std::uint32_t> bits(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bits[static_cast<std::size_t>(y) * width + x] = bitmapPixel(x, y);
        }
    }
    if (bitmap_) {
        DeleteObject(bitmap_);
    }
    bitmap_ = CreateBitmap(width, height, 1, 32, bits.data());
    ASSERT_TRUE(bitmap_);
    auto* shown = static_cast<SCREENATTR*>(GlobalLock(hScreenMem_));
    shown->nBMWidth = static_cast<std::int16_t>(width);
    shown->nBMHeight = static_cast<std::int16_t>(height);
    shown->hBitmap = bitmap_;
    GlobalUnlock(hScreenMem_);
    SendMessage(screen_, kScreenAttach, static_cast<WPARAM>(hScreenMem_), 0);
    driver_.runUntilIdle();
}

inline void ScreenWindowTest::scroll(UINT message, WPARAM code, int position)
{
    platform::nativeScroll(screen_, message == WM_HSCROLL ? SB_HORZ : SB_VERT, code, position);
    driver_.runUntilIdle();
}

inline int ScreenWindowTest::clientWidth() const
{
    RECT client;
    GetClientRect(screen_, &client);
    return client.right - client.left;
}

inline int ScreenWindowTest::clientHeight() const
{
    RECT client;
    GetClientRect(screen_, &client);
    return client.bottom - client.top;
}

inline SCREENATTR ScreenWindowTest::attributes() const
{
    const auto* shown = static_cast<const SCREENATTR*>(GlobalLock(hScreenMem_));
    const SCREENATTR copy = *shown;
    GlobalUnlock(hScreenMem_);
    return copy;
}

inline void ScreenWindowTest::fillClient(std::uint32_t pixel)
{
    const HDC dc = GetDC(screen_);
    const HBRUSH brush = CreateSolidBrush(platform::toColorRef(pixel));
    RECT client;
    GetClientRect(screen_, &client);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    ReleaseDC(screen_, dc);
}

} // namespace screen_test
