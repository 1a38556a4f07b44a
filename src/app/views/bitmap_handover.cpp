// The last step of every view: the DIB in DrawState.BitMap becomes the device bitmap the screen
// window shows, described by the program's one bitmap-info block.
#include "app/common/attribute_block.h"
#include "app/common/screen_protocol.h"
#include "engine/render/dib_info.h"
#include "views.h"

int CREATEBITMAPINFO(HWND hWnd, UINT uWidth, UINT uHeight, UINT uBitsPerPix, DRAW_STATE& DrawState,
                     BITMAPINFO*& lpBitmapInfo)
{
    lpBitmapInfo = nullptr;
    if (!DrawState.hInfoMem) {
        DrawState.hInfoMem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DibInfo));
        if (!DrawState.hInfoMem) {
            ReportStop(hWnd, "Can't allocate memory for DI bitmap info", "Memory Error");
            return 0;
        }
    }
    auto* info = static_cast<DibInfo*>(GlobalLock(DrawState.hInfoMem));
    if (!info) {
        ReportStop(hWnd, "Can't lock memory for DI bitmap info", "Memory Error");
        return 0;
    }
    FillDibInfo(*info, uWidth, uHeight, uBitsPerPix);
    // The block is laid out as a BITMAPINFO: the header, then the colour table.
    lpBitmapInfo = reinterpret_cast<BITMAPINFO*>(info);
    return 1;
}

int CREATE16COLORBM(HWND hWnd, HBITMAP& hBitmap, UINT uWidth, UINT uHeight, UINT uBitsPerPix,
                    const BYTE* lpBits, DRAW_STATE& DrawState)
{
    BITMAPINFO* info = nullptr;
    if (!CREATEBITMAPINFO(hWnd, uWidth, uHeight, uBitsPerPix, DrawState, info)) {
        return 0;
    }
    const HDC dc = GetDC(hWnd);
    hBitmap = CreateDIBitmap(dc, &info->bmiHeader, CBM_INIT, lpBits, info, DIB_RGB_COLORS);
    GlobalUnlock(DrawState.hInfoMem);
    ReleaseDC(hWnd, dc);
    if (!hBitmap) {
        ReportStop(hWnd, "Failed to create a 16 color bit map", "Program Error");
        return 0;
    }
    return 1;
}

int DrawBitmapScreen(HWND hWnd, DRAW_STATE& DrawState)
{
    auto* attributes = static_cast<SCREENATTR*>(GlobalLock(DrawState.hScreenMem));
    if (!attributes) {
        ReportStop(hWnd, "Can't lock memory for screen attributes", "Memory Error");
        return 0;
    }
    // The old bitmap goes first, and nothing keeps its handle: should the new one fail, the screen
    // shows nothing rather than a deleted bitmap.
    if (DrawState.hBitmap) {
        DeleteObject(DrawState.hBitmap);
        DrawState.hBitmap = HBITMAP{};
        attributes->hBitmap = HBITMAP{};
    }
    const BIT_MAP& view = DrawState.BitMap;
    HBITMAP created;
    if (!CREATE16COLORBM(hWnd, created, view.uWidth, view.uHeight, view.uBitsPerPix, view.lpBitdata,
                         DrawState)) {
        GlobalUnlock(DrawState.hScreenMem);
        return 0;
    }
    DrawState.hBitmap = created;
    attributes->nBMWidth = static_cast<std::int16_t>(view.uWidth);
    attributes->nBMHeight = static_cast<std::int16_t>(view.uHeight);
    attributes->hBitmap = created;
    if (DrawState.DisplaySize == ZOOM_IN) {
        // The zoomed bitmap covers only the visible window, so it is shown from its corner.
        attributes->nStartX = 0;
        attributes->nStartY = 0;
    }
    GlobalUnlock(DrawState.hScreenMem);
    DrawState.nBMWidth = static_cast<std::int16_t>(view.uWidth);
    DrawState.nBMHeight = static_cast<std::int16_t>(view.uHeight);
    SendMessage(DrawState.hScreen, kScreenAttach, static_cast<WPARAM>(DrawState.hScreenMem), 0);
    return 1;
}
