/*
 * Plays the frames by polling the mouse buttons and the tick count in a loop and copying bitmaps
 * straight to a temporary popup window. RUNANIMATE measures the frames, PlacePlayback sizes and
 * centres the window, and the loop draws a frame whenever its time has come, then moves the play
 * position on. The frame table stays locked for the whole run because the loop reads it on each
 * draw. At the end the window and its class are removed and leftover clicks are taken from the
 * queue.
 */
#include "playback.h"

#include "app/common/animation_save.h"
#include "app/common/full_view_class.h"
#include "engine/data/animation.h"

#include <algorithm>

namespace {

constexpr DWORD kPlaybackStyle = WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_VISIBLE;

// The high bit means down at this moment. The low bit is left out, so a wait for release ends as
// soon as the button is up.
bool buttonDown(int button)
{
    return (GetAsyncKeyState(button) & 0x8000) != 0;
}

// Down now, or pressed since the last look: a click quicker than one pass of the loop still counts.
bool buttonPressed(int button)
{
    return (GetAsyncKeyState(button) & 0x8001) != 0;
}

void paintBlack(HDC dc, int width, int height)
{
    PatBlt(dc, 0, 0, width, height, BLACKNESS);
}

// Copies the frame's bitmap to the client origin; a frame smaller than the window stands on black.
void drawFrame(HDC dc, const BM_FRAME& frame, const PlaybackPlacement& window)
{
    // Only a smaller frame needs the black fill; one that covers the window is drawn without it,
    // which avoids a flash between pictures.
    if (frame.nWidth < window.width || frame.nHeight < window.height) {
        paintBlack(dc, window.width, window.height);
    }
    const HDC memory = CreateCompatibleDC(dc);
    const HBITMAP old = SelectObject(memory, frame.hBitmap);
    BitBlt(dc, 0, 0, std::min<int>(frame.nWidth, window.width), std::min<int>(frame.nHeight, window.height), memory,
           0, 0, SRCCOPY);
    // The frame's bitmap must leave the memory DC before the DC is deleted, because the frame list
    // still owns it.
    SelectObject(memory, old);
    DeleteDC(memory);
}

// The clicks that controlled playback must not act on the design afterwards.
void dropButtonMessages()
{
    MSG message;
    for (const UINT kind : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP,
                            WM_RBUTTONDBLCLK}) {
        while (PeekMessage(&message, HWND{}, kind, kind, PM_REMOVE)) {
        }
    }
}

}  // namespace

// Sizes are client areas. With a largest frame of 200 x 100 and a maximum of 632 x 450, the window
// is 200 x 100 at x = 216, y = 175. A frame as large as the maximum or larger gets the full extent
// at 0. The minimum is applied last and does not move x or y.
PlaybackPlacement PlacePlayback(int largestWidth, int largestHeight, int maxWidth, int maxHeight, int minWidth,
                                int minHeight)
{
    PlaybackPlacement placement{0, 0, maxWidth, maxHeight};
    if (largestWidth < maxWidth) {
        placement.width = largestWidth;
        placement.x = (maxWidth - largestWidth) / 2;
    }
    if (largestHeight < maxHeight) {
        placement.height = largestHeight;
        placement.y = (maxHeight - largestHeight) / 2;
    }
    placement.width = std::max(placement.width, minWidth);
    placement.height = std::max(placement.height, minHeight);
    return placement;
}

int RUNANIMATE(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance)
{
    if (DrawState.nNumFrames == 0) {
        MessageBox(hWnd, "The  current animation has zero frames..", "Can't run animation",
                   MB_OK | MB_ICONINFORMATION);
        return 1;
    }
    const int bw = GetSystemMetrics(SM_CXFRAME);
    const int ch = GetSystemMetrics(SM_CYCAPTION);
    const int bh = GetSystemMetrics(SM_CYFRAME);
    // Every return below this lock has to unlock the table.
    ANIMATION* animation = LockAnimation(hWnd, DrawState.hAnimateMem);
    if (!animation) {
        return 0;
    }
    const int count = DrawState.nNumFrames;
    int largestWidth = 0;
    int largestHeight = 0;
    for (int i = 0; i < count; ++i) {
        largestWidth = std::max<int>(largestWidth, animation->Frames[i].nWidth);
        largestHeight = std::max<int>(largestHeight, animation->Frames[i].nHeight);
    }
    // The system metrics describe whole windows, so border and caption are taken off here and
    // added again in CreateWindow.
    const PlaybackPlacement window = PlacePlayback(
        largestWidth, largestHeight, GetSystemMetrics(SM_CXSCREEN) - 2 * bw, GetSystemMetrics(SM_CYSCREEN) - bh - ch,
        GetSystemMetrics(SM_CXMIN) - 2 * bw, GetSystemMetrics(SM_CYMIN) - bh - ch);

    REGISTERFULLVIEWCLASS(hInstance);
    const HWND view = CreateWindow(kFullViewClass, "Animation", kPlaybackStyle, window.x, window.y,
                                   window.width + 2 * bw, window.height + bh + ch, hWnd, HMENU{}, hInstance, nullptr);
    if (!view) {
        GlobalUnlock(DrawState.hAnimateMem);
        UnregisterClass(kFullViewClass, hInstance);
        MessageBox(hWnd, "Can't create the animation window", "Program Error", MB_OK | MB_ICONSTOP);
        return 1;
    }
    ShowWindow(view, SW_SHOW);
    UpdateWindow(view);
    const HDC dc = GetDC(view);
    paintBlack(dc, window.width, window.height);

    const PLAY_STYLE style = DrawState.PlayStyle;
    PlayPosition position = FirstPlayPosition(style, count);
    MessageBox(hWnd,
               "The animation can be started and stoped by\npressing the left mouse button. To return\nto the "
               "program, press the right mouse button.",
               "Animation Message", MB_OK | MB_ICONINFORMATION);
    const DWORD dwNextWait = FrameInterval(DrawState.nPlaySpeed);
    bool bWait = true;
    // Lets the first picture appear although playback starts paused.
    bool bFirstPicture = true;
    DWORD dwWaitTickCount = 0;
    // Each pass polls the buttons, and every poll lets the window system run and rests a moment,
    // so waiting for the next frame does not take a whole core.
    while (!buttonPressed(VK_RBUTTON)) {
        const DWORD dwTickCount = GetTickCount();
        // The comparison is strict: a frame drawn at tick 1000 with an interval of 50 is followed
        // by the next at 1051 or later. The deadline counts from the pass that drew, so a slow
        // draw delays later frames instead of bunching them.
        if (bFirstPicture || (dwTickCount > dwWaitTickCount && !bWait)) {
            bFirstPicture = false;
            drawFrame(dc, animation->Frames[position.nCurFrame], window);
            // A true result pauses playback; the next left click goes on from the position left
            // here.
            if (AdvancePlayPosition(position, style, count)) {
                bWait = true;
            }
            dwWaitTickCount = dwTickCount + dwNextWait;
        }
        if (buttonPressed(VK_LBUTTON)) {
            bWait = !bWait;
            // Waits for the release, so holding the button toggles once. The right button also
            // breaks the wait, so it can end playback even while the left one is held.
            while (buttonDown(VK_LBUTTON) && !buttonDown(VK_RBUTTON)) {
            }
        }
    }
    ReleaseDC(view, dc);
    // The window must be gone first, since a class cannot be unregistered while a window of it
    // exists.
    DestroyWindow(view);
    UnregisterClass(kFullViewClass, hInstance);
    GlobalUnlock(DrawState.hAnimateMem);
    dropButtonMessages();
    return 1;
}
