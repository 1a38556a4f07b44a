#include "line_tool.h"

#include "app/common/screen_protocol.h"
#include "app/editor/keyboard.h"
#include "app/editor/screen_pointer.h"
#include "app/editor/view_redraw.h"
#include "engine/editor/line.h"

#include <algorithm>

namespace {

// Line strokes redraw every 10 dabs.
constexpr int kLineStrokes = 10;
constexpr int kLargestRepaintSide = 253;
constexpr COLORREF kRubberBandColour = RGB(0, 255, 255);

POINT clientPoint(int x, int y) { return POINT{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}; }

bool keyDown(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }

// A vertex click: the button is down, or went down and up again since the last look, as a quick
// click does between two polls.
bool clicked(int button) { return (GetAsyncKeyState(button) & 0x8001) != 0; }

void repaintScreen(const DRAW_STATE& DrawState) { SendMessage(DrawState.hScreen, kScreenRepaint, 0, 0); }

// The rubber band from the last vertex to the pointer, drawn straight onto the screen window and
// erased by repainting the screen from the view bitmap.
class RubberBand {
public:
    RubberBand(const DRAW_STATE& DrawState)
        : state_(DrawState), zoomed_(DrawState.DisplaySize == ZOOM_IN),
          pen_(CreatePen(PS_SOLID, zoomed_ ? 3 : DrawState.nDepthSize, kRubberBandColour))
    {
    }
    ~RubberBand() { DeleteObject(pen_); }
    RubberBand(const RubberBand&) = delete;
    RubberBand& operator=(const RubberBand&) = delete;

    // Draws the band from start to end unless exactly that band is shown already.
    void follow(POINT start, POINT end)
    {
        if (shown_ && start.x == start_.x && start.y == start_.y && end.x == end_.x && end.y == end_.y) {
            return;
        }
        erase();
        HDC dc = GetDC(state_.hScreen);
        const HPEN old = SelectObject(dc, pen_);
        MoveTo(dc, start.x, start.y);
        LineTo(dc, end.x, end.y);
        SelectObject(dc, old);
        ReleaseDC(state_.hScreen, dc);
        start_ = start;
        end_ = end;
        shown_ = true;
    }

    // Repaints the rectangle the band covers (the pen's width around it), or the whole window
    // when that is larger than the repaint message can name.
    void erase()
    {
        if (!shown_) {
            return;
        }
        shown_ = false;
        const int l = std::min(start_.x, end_.x);
        const int r = std::max(start_.x, end_.x);
        const int t = std::min(start_.y, end_.y);
        const int b = std::max(start_.y, end_.y);
        const int margin = zoomed_ ? 1 : state_.nDepthSize / 2;
        const int extra = zoomed_ ? 2 : state_.nDepthSize;
        const int left = l - margin;
        const int top = t - margin;
        const int width = r - l + extra;
        const int height = b - t + extra;
        if (width > kLargestRepaintSide || height > kLargestRepaintSide) {
            repaintScreen(state_);
            return;
        }
        SendMessage(state_.hScreen, kScreenRepaint, screenRepaintSize(width + 2, height + 2),
                    static_cast<LPARAM>(MAKELONG(static_cast<WORD>(static_cast<std::int16_t>(left - 1)),
                                                 static_cast<WORD>(static_cast<std::int16_t>(top - 1)))));
    }

    // The window was repainted whole: nothing of the band is left to erase.
    void forget() { shown_ = false; }
    bool shown() const { return shown_; }

private:
    const DRAW_STATE& state_;
    bool zoomed_;
    HPEN pen_;
    bool shown_ = false;
    POINT start_{-1, -1};
    POINT end_{-1, -1};
};

// Throws away the keys and clicks the line tool has already answered, so none of them starts
// anything once it returns.
void discardAnsweredInput(HWND hWnd, const DRAW_STATE& DrawState)
{
    MSG message;
    for (HWND window : {hWnd, DrawState.hScreen}) {
        while (PeekMessage(&message, window, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
        }
        while (PeekMessage(&message, window, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE)) {
        }
    }
}

}  // namespace

int DrawLine(HWND hWnd, DRAW_STATE& DrawState, HWND hPanel)
{
    ScreenView view;
    if (!ReadScreenView(DrawState, view)) {
        return 0;
    }
    const POINT pressed = ScreenPointer(DrawState);
    if (!InsideClient(view.client, pressed)) {
        return 1;
    }
    const Cell firstCell = CellAt(view, pressed);
    const LineVertex first{firstCell.x, firstCell.y, DrawState.nHeight};
    LineVertex start = first;
    DrawState.Tool = DrawState.Tool == LINEBRUSH ? BRUSH : KNIFE;
    const bool zoomed = DrawState.DisplaySize == ZOOM_IN;
    RubberBand band(DrawState);

    const auto stamp = [&](const LineVertex& end) {
        const auto dab = [&](int x, int y) {
            return zoomed ? DRAWZOOMTOSCREEN(hWnd, DrawState, x, y)
                          : DRAWTOSCREEN(hWnd, DrawState, x, y, view.nStartX, view.nStartY, kLineStrokes);
        };
        if (!StampLineWithTool(DrawState, start, end, dab)) {
            return 0;
        }
        return zoomed ? 1 : DRAWTOSCREEN(hWnd, DrawState, 0, 0, view.nStartX, view.nStartY, 0);
    };

    bool waitForRelease = true;
    bool finished = false;
    while (!finished) {
        if (waitForRelease) {
            waitForRelease = keyDown(VK_LBUTTON);
        } else {
            const bool left = clicked(VK_LBUTTON);
            const bool right = !left && clicked(VK_RBUTTON);
            const POINT pointer = ScreenPointer(DrawState);
            if (!left && !right) {
                if (InsideClient(view.client, pointer)) {
                    band.follow(clientPoint((start.x - view.nStartX) * view.nDivider, (start.y - view.nStartY) * view.nDivider),
                                clientPoint(pointer.x - view.client.left, pointer.y - view.client.top));
                } else {
                    if (band.shown()) {
                        repaintScreen(DrawState);
                        band.forget();
                    }
                    ScrollToward(DrawState, view.client, pointer);
                    if (!ReadScreenView(DrawState, view)) {
                        return 0;
                    }
                }
            } else {
                waitForRelease = true;
                LineVertex end = first;
                // A left click outside the window is no vertex.
                bool vertex = true;
                if (right) {
                    repaintScreen(DrawState);
                    band.forget();
                    finished = true;
                } else if (InsideClient(view.client, pointer)) {
                    const Cell cell = CellAt(view, pointer);
                    end = LineVertex{cell.x, cell.y, DrawState.nHeight};
                } else {
                    vertex = false;
                }
                if (!vertex) {
                    // Wait for the release and go on tracking.
                } else if (IsLineEndClick(start, end)) {
                    repaintScreen(DrawState);
                    band.forget();
                    finished = true;
                } else {
                    if (!stamp(end)) {
                        return 0;
                    }
                    start = end;
                }
            }
        }
        const WPARAM arrow = keyDown(VK_UP) ? VK_UP : keyDown(VK_DOWN) ? VK_DOWN : 0;
        if (arrow != 0 && !ProcessKeyDown(hWnd, hPanel, DrawState, arrow, 0)) {
            DestroyWindow(hWnd);
            return 0;
        }
    }
    discardAnsweredInput(hWnd, DrawState);
    return 1;
}
