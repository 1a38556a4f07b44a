#include "live_view.h"

#include "app/common/command_ids.h"
#include "app/common/program_state.h"
#include "engine/render/dib_info.h"
#include "engine/render/live_stereogram.h"

#include <algorithm>
#include <memory>

namespace {

constexpr char kLiveClass[] = "RelivoLiveStereogram";
constexpr char kLiveCaption[] = "Live Stereogram";
constexpr DWORD kLiveStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
constexpr UINT kRefreshTimer = 1;

struct LiveWindow {
    HWND window;
    HWND owner;  // the main window: messages go there
    LiveStereogram picture;
    LiveChanges pending;
    bool pendingAny = false;
    bool refreshedOnce = false;
    bool refreshing = false;
    bool timerRunning = false;
    DWORD lastRefresh = 0;
    HBITMAP shown;  // the picture as a device bitmap, which the window shows at any scale
    int shownWidth = 0;
    int shownHeight = 0;
};

std::unique_ptr<LiveWindow>& openWindow()
{
    static std::unique_ptr<LiveWindow> live;
    return live;
}

struct Extent {
    int width = 0;
    int height = 0;
};

// The picture's size in a client area: at full size when it fits, for a stereogram is seen best
// pixel for pixel; else scaled down with its aspect kept, so the whole of it is always in sight.
Extent fittedSize(int pictureWidth, int pictureHeight, int clientWidth, int clientHeight)
{
    if (pictureWidth <= clientWidth && pictureHeight <= clientHeight) {
        return Extent{pictureWidth, pictureHeight};
    }
    if (clientWidth < 1 || clientHeight < 1) {
        return Extent{0, 0};
    }
    const double scale = std::min(double(clientWidth) / pictureWidth, double(clientHeight) / pictureHeight);
    return Extent{std::max(1, int(pictureWidth * scale)), std::max(1, int(pictureHeight * scale))};
}

Extent shownSize(const LiveWindow& live)
{
    RECT client;
    GetClientRect(live.window, &client);
    return fittedSize(live.shownWidth, live.shownHeight, client.right - client.left, client.bottom - client.top);
}

// Draws picture rows top .. bottom of the device bitmap into dc; all rows when top > bottom.
void drawShown(const LiveWindow& live, HDC dc, int top, int bottom)
{
    if (!live.shown) {
        return;
    }
    const Extent size = shownSize(live);
    const HDC memory = CreateCompatibleDC(dc);
    const HBITMAP old = SelectObject(memory, live.shown);
    if (size.width == live.shownWidth && size.height == live.shownHeight) {
        if (top > bottom) {
            top = 0;
            bottom = live.shownHeight - 1;
        }
        BitBlt(dc, 0, top, live.shownWidth, bottom - top + 1, memory, 0, top, SRCCOPY);
    } else if (size.width > 0) {
        const int saved = SaveDC(dc);
        if (top <= bottom) {
            // The window rows these picture rows fall on, with a row to spare on each side for
            // the truncation of the scale.
            const int first = top * size.height / live.shownHeight;
            const int end = std::min<int>(size.height, (bottom + 1) * size.height / live.shownHeight + 1);
            IntersectClipRect(dc, 0, first, size.width, end);
        }
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, 0, 0, size.width, size.height, memory, 0, 0, live.shownWidth, live.shownHeight, SRCCOPY);
        RestoreDC(dc, saved);
    }
    SelectObject(memory, old);
    DeleteDC(memory);
}

// Copies picture rows top .. bottom of the rendered bits into the device bitmap.
void takeIntoShown(const LiveWindow& live, HDC dc, int top, int bottom)
{
    const LiveStereogram& picture = live.picture;
    DibInfo info;
    FillDibInfo(info, static_cast<UINT>(picture.width()), static_cast<UINT>(picture.height()), 4);
    const HDC memory = CreateCompatibleDC(dc);
    const HBITMAP old = SelectObject(memory, live.shown);
    // The source rectangle is named by its lower edge counted from the picture's bottom.
    SetDIBitsToDevice(memory, 0, top, picture.width(), bottom - top + 1, 0, picture.height() - 1 - bottom, 0,
                      static_cast<UINT>(picture.height()), picture.bits(), reinterpret_cast<const BITMAPINFO*>(&info),
                      DIB_RGB_COLORS);
    SelectObject(memory, old);
    DeleteDC(memory);
}

void dropShown(LiveWindow& live)
{
    if (live.shown) {
        DeleteObject(live.shown);
    }
    live.shown = HBITMAP{};
    live.shownWidth = 0;
    live.shownHeight = 0;
}

void stopTimer(LiveWindow& live)
{
    if (live.timerRunning) {
        KillTimer(live.window, kRefreshTimer);
        live.timerRunning = false;
    }
}

// Brings the picture up to date with what is pending and shows the rows that changed.
void refresh(LiveWindow& live)
{
    const LiveChanges changes = live.pending;
    live.pending = LiveChanges{};
    live.pendingAny = false;
    live.lastRefresh = GetTickCount();
    live.refreshedOnce = true;
    live.refreshing = true;
    LiveRows rendered;
    const int updated = live.picture.update(live.owner, programState().DrawState, changes, rendered);
    live.refreshing = false;
    if (!updated) {
        // Memory was short (and reported): the window goes rather than show a wrong picture.
        DestroyWindow(live.window);
        return;
    }
    if (!live.picture.hasPicture()) {
        if (live.shown) {
            dropShown(live);
            InvalidateRect(live.window, nullptr, TRUE);
        }
        return;
    }
    if (rendered.empty()) {
        return;
    }
    const HDC dc = GetDC(live.window);
    if (!live.shown || live.shownWidth != live.picture.width() || live.shownHeight != live.picture.height()) {
        dropShown(live);
        live.shown = CreateCompatibleBitmap(dc, live.picture.width(), live.picture.height());
        if (!live.shown) {
            ReleaseDC(live.window, dc);
            MessageBox(live.owner, "Can't allocate memory for the live stereogram", "Memory Error",
                       MB_OK | MB_ICONSTOP);
            DestroyWindow(live.window);
            return;
        }
        live.shownWidth = live.picture.width();
        live.shownHeight = live.picture.height();
        takeIntoShown(live, dc, 0, live.shownHeight - 1);
        ReleaseDC(live.window, dc);
        // A picture of another size leaves other parts of the client area to clear.
        InvalidateRect(live.window, nullptr, TRUE);
        return;
    }
    takeIntoShown(live, dc, rendered.top, rendered.bottom);
    drawShown(live, dc, rendered.top, rendered.bottom);
    ReleaseDC(live.window, dc);
}

// Collects a change and refreshes now, or when a frame has passed since the last refresh.
void note(const LiveChanges& change)
{
    LiveWindow* live = openWindow().get();
    if (!live || live->refreshing) {
        return;
    }
    live->pending.rows.add(change.rows);
    live->pending.compareAll = live->pending.compareAll || change.compareAll;
    live->pendingAny = true;
    const DWORD since = GetTickCount() - live->lastRefresh;
    if (!live->refreshedOnce || since >= kLiveFrameMs) {
        stopTimer(*live);
        refresh(*live);
        return;
    }
    if (!live->timerRunning) {
        SetTimer(live->window, kRefreshTimer, kLiveFrameMs - since);
        live->timerRunning = true;
    }
}

LRESULT liveWindowProcedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    LiveWindow* live = openWindow().get();
    if (!live || live->window != hWnd) {
        return DefWindowProc(hWnd, message, wParam, lParam);
    }
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(hWnd, &paint);
        drawShown(*live, dc, 1, 0);
        EndPaint(hWnd, &paint);
        return 0;
    }
    case WM_TIMER:
        stopTimer(*live);
        if (live->pendingAny && !live->refreshing) {
            refresh(*live);
        }
        return 0;
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    case WM_DESTROY:
        CheckMenuItem(programState().DrawState.hMenu, command::kLiveStereogram, MF_BYCOMMAND | MF_UNCHECKED);
        dropShown(*live);
        openWindow().reset();
        return 0;
    default:
        return DefWindowProc(hWnd, message, wParam, lParam);
    }
}

void registerLiveClass(HINSTANCE hInstance)
{
    static bool registered = false;
    if (registered) {
        return;
    }
    WNDCLASS windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = liveWindowProcedure;
    windowClass.hInstance = hInstance;
    windowClass.hCursor = LoadCursor(HINSTANCE{}, IDC_ARROW);
    windowClass.hbrBackground = fromGdiObject<HBRUSH>(GetStockObject(GRAY_BRUSH));
    windowClass.lpszClassName = kLiveClass;
    registered = RegisterClass(&windowClass) != 0;
}

// Beside the main window, so it covers neither the design nor the tool panel: at the picture's size
// when the screen has room for it there, else in the room there is (the picture scaled down); only
// when that room is very narrow does it overlap the main window at the screen's right edge.
RECT placementBeside(HWND hWnd, int pictureWidth, int pictureHeight)
{
    constexpr int kNarrowestBeside = 200;
    RECT frame{};
    AdjustWindowRect(&frame, kLiveStyle, FALSE);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    int width = std::min(pictureWidth + (frame.right - frame.left), screenWidth);
    const int height = std::min(pictureHeight + (frame.bottom - frame.top), screenHeight);
    RECT main;
    GetWindowRect(hWnd, &main);
    const int room = screenWidth - main.right;
    int x = main.right;
    if (room < width) {
        if (room >= kNarrowestBeside) {
            width = room;
        } else {
            x = std::max(0, screenWidth - width);
        }
    }
    const int y = std::clamp<int>(main.top, 0, std::max(0, screenHeight - height));
    return RECT{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), static_cast<std::int16_t>(x + width),
                static_cast<std::int16_t>(y + height)};
}

} // namespace

HWND LiveStereogramWindow()
{
    const LiveWindow* live = openWindow().get();
    return live ? live->window : HWND{};
}

int ToggleLiveStereogram(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance)
{
    if (LiveWindow* live = openWindow().get()) {
        DestroyWindow(live->window);
        return 1;
    }
    registerLiveClass(hInstance);
    const DATA_MATRIX* design = DrawState.RelivoData;
    const int width = design && design->bAllocated ? static_cast<int>(design->uWidth) : 0;
    const int height = design && design->bAllocated ? static_cast<int>(design->uHeight) : 0;
    const RECT place = placementBeside(hWnd, std::max(width, 1), std::max(height, 1));
    openWindow() = std::make_unique<LiveWindow>();
    openWindow()->owner = hWnd;
    // Messages of the creation itself go to DefWindowProc: the procedure knows its window once
    // CreateWindow has returned it.
    openWindow()->window = CreateWindow(kLiveClass, kLiveCaption, kLiveStyle, place.left, place.top,
                                        place.right - place.left, place.bottom - place.top, hWnd, HMENU{},
                                        hInstance, nullptr);
    LiveWindow* live = openWindow().get();
    if (!live || !live->window) {
        openWindow().reset();
        MessageBox(hWnd, "Can't create the live stereogram window", "Program Error", MB_OK | MB_ICONSTOP);
        return 0;
    }
    CheckMenuItem(DrawState.hMenu, command::kLiveStereogram, MF_BYCOMMAND | MF_CHECKED);
    ShowWindow(live->window, SW_SHOW);
    live->pending.compareAll = true;
    refresh(*live);
    UpdateWindow(live->window);
    return 1;
}

void LiveStereogramRowsChanged(int top, int bottom)
{
    if (!openWindow()) {
        return;
    }
    LiveChanges change;
    change.rows.add(top, bottom);
    note(change);
}

void LiveStereogramAreaMoved()
{
    if (openWindow()) {
        note(LiveChanges{});
    }
}

void LiveStereogramDesignChanged()
{
    if (!openWindow()) {
        return;
    }
    LiveChanges change;
    change.compareAll = true;
    note(change);
}
