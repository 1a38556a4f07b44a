#include "full_view.h"

#include "app/views/view_steps.h"
#include "app/common/full_view_class.h"


namespace {

constexpr COLORREF kGridColour = RGB(255, 0, 0);
constexpr DWORD kFullViewStyle = WS_POPUP | WS_CAPTION | WS_THICKFRAME;

bool leftButtonDown()
{
    return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0;
}

// Down now, or pressed since the last look: a click quicker than one poll still counts.
bool leftButtonPressed()
{
    return (GetAsyncKeyState(VK_LBUTTON) & 0x8001) != 0;
}

// Scale factors are 32-bit floats and positions are truncated, as everywhere in rendering.
int scaled(int shownSize, int pictureSize, int position)
{
    return static_cast<int>(static_cast<float>(shownSize) / static_cast<float>(pictureSize) *
                            static_cast<float>(position));
}

void drawPicture(HDC dc, HBITMAP picture, int pictureWidth, int pictureHeight,
                 const FullViewPlacement& placement)
{
    const HDC memory = CreateCompatibleDC(dc);
    const HBITMAP old = SelectObject(memory, picture);
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, 0, 0, placement.width, placement.height, memory, 0, 0, pictureWidth, pictureHeight,
               SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
}

// A grid line follows every nGridDistance-th cell (columns and rows d - 1, 2d - 1, ...).
void drawGrid(HDC dc, const DRAW_STATE& DrawState, int pictureWidth, int pictureHeight,
              const FullViewPlacement& placement)
{
    const int distance = DrawState.nGridDistance;
    if (distance < 1) {
        return;
    }
    const HPEN pen = CreatePen(PS_SOLID, 1, kGridColour);
    const HPEN old = SelectObject(dc, pen);
    for (int column = distance - 1; column < pictureWidth; column += distance) {
        const int x = scaled(placement.width, pictureWidth, column);
        MoveTo(dc, x, 0);
        LineTo(dc, x, placement.height - 1);
    }
    for (int row = distance - 1; row < pictureHeight; row += distance) {
        const int y = scaled(placement.height, pictureHeight, row);
        MoveTo(dc, 0, y);
        LineTo(dc, placement.width - 1, y);
    }
    SelectObject(dc, old);
    DeleteObject(pen);
}

} // namespace

int FullView(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance)
{
    if (!view_steps::dropSelectedArea(hWnd, DrawState)) {
        return 0;
    }
    const int pictureWidth = DrawState.nBMWidth;
    const int pictureHeight = DrawState.nBMHeight;
    if (!DrawState.hBitmap || pictureWidth < 1 || pictureHeight < 1) {
        return 1; // nothing is shown yet
    }
    // The frame and caption around the client area, so the whole picture is seen and the window
    // fits the screen.
    RECT frame;
    AdjustWindowRect(&frame, kFullViewStyle, FALSE);
    const int frameWidth = frame.right - frame.left;
    const int frameHeight = frame.bottom - frame.top;
    const FullViewPlacement placement =
        FitToScreen(pictureWidth, pictureHeight, GetSystemMetrics(SM_CXSCREEN) - frameWidth,
                    GetSystemMetrics(SM_CYSCREEN) - frameHeight, GetSystemMetrics(SM_CXMIN) - frameWidth,
                    GetSystemMetrics(SM_CYMIN) - frameHeight);

    REGISTERFULLVIEWCLASS(hInstance);
    const HWND view = CreateWindow(kFullViewClass, "Full View", kFullViewStyle | WS_VISIBLE, placement.x,
                                   placement.y, placement.width + frameWidth, placement.height + frameHeight,
                                   hWnd, HMENU{}, hInstance, nullptr);
    if (!view) {
        MessageBox(hWnd, "Can't create the full view window", "Program Error", MB_OK | MB_ICONSTOP);
        UnregisterClass(kFullViewClass, hInstance);
        return 0;
    }
    ShowWindow(view, SW_SHOW);
    UpdateWindow(view);

    const HDC dc = GetDC(view);
    drawPicture(dc, DrawState.hBitmap, pictureWidth, pictureHeight, placement);
    if (DrawState.bGridOn && DrawState.Display != RELIVO_BM) {
        drawGrid(dc, DrawState, pictureWidth, pictureHeight, placement);
    }
    ReleaseDC(view, dc);

    // The view stays until a click; a button still held from choosing the command does not count.
    while (leftButtonDown()) {
    }
    while (!leftButtonPressed()) {
    }
    DestroyWindow(view);
    UnregisterClass(kFullViewClass, hInstance);
    return 1;
}
