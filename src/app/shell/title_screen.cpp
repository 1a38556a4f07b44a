#include "title_screen.h"

#include "app/common/full_view_class.h"
#include "core/idle.h"

#include <string>

namespace {

constexpr int kWipeStep = 2;  // width of each column copied by the wipe
constexpr int kWipeBand = 50; // the columns of one step lie this far apart
constexpr int kWipeLastOffset = 48;

bool returnPressed()
{
    // Pressed now, or pressed and released since the last look.
    return (GetAsyncKeyState(VK_RETURN) & 0x8001) != 0;
}

// Waits until `milliseconds` have passed since `start` or Return is pressed; true for Return.
bool waitForReturn(DWORD start, DWORD milliseconds)
{
    for (;;) {
        if (returnPressed()) {
            return true;
        }
        if (GetTickCount() - start >= milliseconds) {
            return false;
        }
        // Nothing else happens until the time is up or a key comes.
        platform::idleUntil(start + milliseconds);
    }
}

class TitleWindow {
  public:
    TitleWindow(HWND hTitle, const TitleGeometry& geometry)
        : window_(hTitle), geometry_(geometry), dc_(GetDC(hTitle)), memoryDc_(CreateCompatibleDC(dc_))
    {
        SetStretchBltMode(dc_, COLORONCOLOR);
    }
    ~TitleWindow()
    {
        DeleteDC(memoryDc_);
        ReleaseDC(window_, dc_);
    }
    TitleWindow(const TitleWindow&) = delete;
    TitleWindow& operator=(const TitleWindow&) = delete;

    void fillWhite() { PatBlt(dc_, 0, 0, geometry_.width, geometry_.height, WHITENESS); }

    // Shows a title picture: a wipe of 2-pixel columns at full size, the offsets running up or
    // down, or the whole picture stretched at once when scaled. True when Return was pressed.
    bool show(HBITMAP picture, bool offsetsUp)
    {
        if (!picture) {
            return returnPressed();
        }
        const HBITMAP previous = SelectObject(memoryDc_, picture);
        bool pressed = false;
        if (geometry_.width == kTitleWidth && geometry_.height == kTitleHeight) {
            for (int step = 0; step <= kWipeLastOffset / kWipeStep && !pressed; ++step) {
                const int offset = offsetsUp ? step * kWipeStep : kWipeLastOffset - step * kWipeStep;
                for (int x = offset; x < kTitleWidth; x += kWipeBand) {
                    BitBlt(dc_, x, 0, kWipeStep, kTitleHeight, memoryDc_, x, 0, SRCCOPY);
                }
                pressed = returnPressed();
            }
        } else {
            StretchBlt(dc_, 0, 0, geometry_.width, geometry_.height, memoryDc_, 0, 0, kTitleWidth,
                       kTitleHeight, SRCCOPY);
            pressed = returnPressed();
        }
        SelectObject(memoryDc_, previous);
        return pressed;
    }

    void showCentred(HBITMAP picture, int width, int height)
    {
        if (!picture) {
            return;
        }
        const HBITMAP previous = SelectObject(memoryDc_, picture);
        BitBlt(dc_, (geometry_.width - width) / 2, (geometry_.height - height) / 2, width, height, memoryDc_,
               0, 0, SRCCOPY);
        SelectObject(memoryDc_, previous);
    }

  private:
    HWND window_;
    TitleGeometry geometry_;
    HDC dc_;
    HDC memoryDc_;
};

// The picture, or 0 after telling the user that it could not be loaded; start-up goes on
// without it.
HBITMAP loadTitlePicture(HWND hWnd, HINSTANCE hInstance, const char* name)
{
    const HBITMAP picture = LoadBitmap(hInstance, name);
    if (!picture) {
        const std::string text = std::string("Can't load the picture \"") + name + "\" of the title screen.";
        MessageBox(hWnd, text.c_str(), "Program Error", MB_OK | MB_ICONSTOP);
    }
    return picture;
}

void playTitle(TitleWindow& window, HBITMAP title, HBITMAP title3d)
{
    // Without either picture there is nothing to wait for.
    if (!title && !title3d) {
        return;
    }
    for (;;) {
        DWORD start = GetTickCount();
        if (window.show(title, true) || waitForReturn(start, kTitleShowMs)) {
            return;
        }
        start = GetTickCount();
        if (window.show(title3d, false) || waitForReturn(start, kTitle3dShowMs)) {
            return;
        }
    }
}

} // namespace

TitleGeometry TitleGeometryFor(int screenWidth, int screenHeight, int frameWidth, int frameHeight)
{
    return FitToScreen(kTitleWidth, kTitleHeight, screenWidth - 2 * frameWidth,
                       screenHeight - 2 * frameHeight);
}

int ShowTitle(HWND hWnd, HINSTANCE hInstance, HWND& hTitle)
{
    const int frameWidth = GetSystemMetrics(SM_CXFRAME);
    const int frameHeight = GetSystemMetrics(SM_CYFRAME);
    const TitleGeometry geometry = TitleGeometryFor(GetSystemMetrics(SM_CXSCREEN),
                                                    GetSystemMetrics(SM_CYSCREEN), frameWidth, frameHeight);

    REGISTERFULLVIEWCLASS(hInstance);
    hTitle = CreateWindow(kFullViewClass, "", WS_POPUP | WS_VISIBLE | WS_THICKFRAME, geometry.x, geometry.y,
                          geometry.width + 2 * frameWidth, geometry.height + 2 * frameHeight, hWnd, HMENU{},
                          hInstance, nullptr);
    if (!hTitle) {
        // Start-up does not depend on the title; without its window there is simply no title.
        return 1;
    }
    ShowWindow(hTitle, SW_SHOW);

    const HBITMAP title = loadTitlePicture(hWnd, hInstance, "title");
    const HBITMAP title3d = loadTitlePicture(hWnd, hInstance, "title3d");
    const HBITMAP waitMessage = loadTitlePicture(hWnd, hInstance, "waitmsg");
    {
        TitleWindow window(hTitle, geometry);
        window.fillWhite();
        playTitle(window, title, title3d);
        window.showCentred(waitMessage, kWaitMessageWidth, kWaitMessageHeight);
    }
    for (HBITMAP picture : {title, title3d, waitMessage}) {
        if (picture) {
            DeleteObject(picture);
        }
    }
    return 1;
}
