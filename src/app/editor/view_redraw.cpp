#include "view_redraw.h"

#include "app/common/screen_protocol.h"
#include "app/views/live_view.h"
#include "app/views/views.h"
#include "engine/editor/dab.h"
#include "engine/render/view_update.h"
#include "engine/render/zoom_view.h"

namespace {

// The update buffer holds the bits of one update; 280 x 280 pixels (and the alignment) fit.
constexpr DWORD kUpdateBufferBytes = 45000;
// Larger repaint rectangles do not fit the repaint message's size bytes.
constexpr int kLargestRepaintSide = 253;

// The dabs collected since the last redraw, one record for the program.
PendingRedraw& pendingRedraw()
{
    static PendingRedraw pending;
    return pending;
}

// The update buffer, allocated and locked on first use and kept locked until the program ends
// (the shutdown frees DrawState.hUpdateMem).
BYTE* updateBuffer(HWND hWnd, DRAW_STATE& DrawState)
{
    static BYTE* glpBitData = nullptr;
    if (glpBitData != nullptr && DrawState.hUpdateMem) {
        return glpBitData;
    }
    DrawState.hUpdateMem = GlobalAlloc(GMEM_MOVEABLE, kUpdateBufferBytes);
    if (!DrawState.hUpdateMem) {
        MessageBox(hWnd, "Can't allocate memory for update bitmap", "Memory Error", MB_OK | MB_ICONSTOP);
        return nullptr;
    }
    glpBitData = static_cast<BYTE*>(GlobalLock(DrawState.hUpdateMem));
    if (glpBitData == nullptr) {
        MessageBox(hWnd, "Can't lock memory for update bitmap", "Memory Error", MB_OK | MB_ICONSTOP);
        GlobalFree(DrawState.hUpdateMem);
        DrawState.hUpdateMem = HGLOBAL{};
    }
    return glpBitData;
}

// Copies bits of width x height into the view bitmap at (x, y).
int copyIntoView(HWND hWnd, DRAW_STATE& DrawState, const BYTE* bits, int width, int height, int x, int y)
{
    HBITMAP hNewBitmap;
    if (!CREATE16COLORBM(hWnd, hNewBitmap, static_cast<UINT>(width), static_cast<UINT>(height), 4, bits, DrawState)) {
        return 0;
    }
    HDC hdc = GetDC(hWnd);
    HDC source = CreateCompatibleDC(hdc);
    HDC target = CreateCompatibleDC(hdc);
    const HBITMAP oldSource = SelectObject(source, hNewBitmap);
    const HBITMAP oldTarget = SelectObject(target, DrawState.hBitmap);
    BitBlt(target, x, y, width, height, source, 0, 0, SRCCOPY);
    SelectObject(source, oldSource);
    SelectObject(target, oldTarget);
    DeleteDC(source);
    DeleteDC(target);
    ReleaseDC(hWnd, hdc);
    DeleteObject(hNewBitmap);
    return 1;
}

LPARAM clientPoint(int x, int y)
{
    return static_cast<LPARAM>(MAKELONG(static_cast<WORD>(static_cast<std::int16_t>(x)),
                                        static_cast<WORD>(static_cast<std::int16_t>(y))));
}

}  // namespace

namespace {

// The live stereogram follows each redraw step: the rows of a depth edit, or, as a strip row
// repeats down the whole picture, a comparison after a strip edit.
void tellLiveStereogram(const DRAW_STATE& DrawState, int top, int height)
{
    if (DrawState.Display == TWOD_BM) {
        LiveStereogramRowsChanged(top, top + height - 1);
    } else {
        LiveStereogramDesignChanged();
    }
}

}  // namespace

int UPDATEBITMAP(HWND hWnd, DRAW_STATE& DrawState, int& nXLoc, int& nYLoc, int& nWidth, int& nHeight)
{
    // The live stereogram takes all of the rectangle, not only what the view update renders of it.
    const int changedTop = nYLoc;
    const int changedHeight = nHeight;
    ViewUpdateRect rect{nXLoc, nYLoc, nWidth, nHeight};
    if (!AlignViewUpdate(DrawState, rect)) {
        return 1;
    }
    BYTE* bits = updateBuffer(hWnd, DrawState);
    if (bits == nullptr) {
        return 0;
    }
    RenderViewUpdate(DrawState, rect, bits);
    if (!copyIntoView(hWnd, DrawState, bits, rect.width, rect.height, rect.x, rect.y)) {
        return 0;
    }
    tellLiveStereogram(DrawState, changedTop, changedHeight);
    nXLoc = rect.x;
    nYLoc = rect.y;
    nWidth = rect.width;
    nHeight = rect.height;
    return 1;
}

int DRAWTOSCREEN(HWND hWnd, DRAW_STATE& DrawState, int nXLoc, int nYLoc, int nStartX, int nStartY, int nStrokes)
{
    PendingRedraw& pending = pendingRedraw();
    if (nStrokes != 0) {
        CellRect rect;
        if (!ApplyDab(DrawState, nXLoc, nYLoc, rect)) {
            return 1;
        }
        pending.add(rect);
    }
    if (!pending.due(nStrokes)) {
        return 1;
    }
    int x = pending.rUpdateRect.left;
    int y = pending.rUpdateRect.top;
    int width = pending.rUpdateRect.width();
    int height = pending.rUpdateRect.height();
    pending.clear();
    if (!UPDATEBITMAP(hWnd, DrawState, x, y, width, height)) {
        return 0;
    }
    // A margin of one pixel on every side.
    if (width <= kLargestRepaintSide && height <= kLargestRepaintSide) {
        SendMessage(DrawState.hScreen, kScreenRepaint, screenRepaintSize(width + 2, height + 2),
                    clientPoint(x - 1 - nStartX, y - 1 - nStartY));
    } else {
        SendMessage(DrawState.hScreen, kScreenRepaint, 0, 0);
    }
    return 1;
}

int DRAWZOOMTOSCREEN(HWND hWnd, DRAW_STATE& DrawState, int nBMX, int nBMY)
{
    CellRect block;
    if (!ApplyZoomedDab(DrawState, nBMX, nBMY, block)) {
        return 1;
    }
    tellLiveStereogram(DrawState, block.top, block.bottom - block.top);
    const DATA_MATRIX& data = DrawState.Display == TWOD_BM ? *DrawState.RelivoData : *DrawState.RandomDots;
    for (int x = block.left; x < block.right; ++x) {
        for (int y = block.top; y < block.bottom; ++y) {
            BYTE bits[kZoomInteriorSide][4];
            ZoomCellInterior(DrawState, data.X[x].Y[y], bits);
            if (!copyIntoView(hWnd, DrawState, &bits[0][0], kZoomInteriorSide, kZoomInteriorSide,
                              (x - DrawState.nZoomStartX) * kZoomFactor + 1, (y - DrawState.nZoomStartY) * kZoomFactor + 1)) {
                return 0;
            }
        }
    }
    SendMessage(DrawState.hScreen, kScreenRepaint, screenRepaintSize(20, 20),
                clientPoint((nBMX - DrawState.nZoomStartX) * kZoomFactor - 4, (nBMY - DrawState.nZoomStartY) * kZoomFactor - 4));
    return 1;
}
