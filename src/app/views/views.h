#pragma once
// The window side of the views: each view's pixels come from the engine as a device-independent
// bitmap in DrawState.BitMap; these functions turn it into the device bitmap the screen window
// shows, hand that over, and set the menu for the view now shown.
//
// Every function returns 1 on success and 0 after a message box on hWnd (the menu dispatcher
// treats a 0 as fatal). hWnd is the window that owns the messages and whose display the device
// bitmap is made for: the main window, or a dialog that redraws a view while it is open.
#include "engine/data/draw_state.h"
#include "win16.h"

// Fills the bitmap-info block DrawState.hInfoMem (allocated zero-filled on first use, kept until
// exit) for a bitmap of uWidth x uHeight at 1 or 4 bits per pixel, and returns it locked through
// lpBitmapInfo. The caller unlocks hInfoMem.
int CREATEBITMAPINFO(HWND hWnd, UINT uWidth, UINT uHeight, UINT uBitsPerPix, DRAW_STATE& DrawState,
                     BITMAPINFO*& lpBitmapInfo);

// Builds a device bitmap compatible with hWnd from DIB bits of the given size and depth and stores
// its handle in hBitmap.
int CREATE16COLORBM(HWND hWnd, HBITMAP& hBitmap, UINT uWidth, UINT uHeight, UINT uBitsPerPix,
                    const BYTE* lpBits, DRAW_STATE& DrawState);

// Replaces DrawState.hBitmap by a device bitmap made from DrawState.BitMap, records its size in the
// screen window's attributes and in DrawState, and sends the screen window WM_USER so it takes it.
int DrawBitmapScreen(HWND hWnd, DRAW_STATE& DrawState);

// The two-dimensional depth view of RelivoData (with the grid when it is on).
int DrawTwoDim(HWND hWnd, DRAW_STATE& DrawState);

// The pattern-strip view of RandomDots (with the grid when it is on).
int DrawRandom(HWND hWnd, DRAW_STATE& DrawState);

// The whole design as a stereogram, repeating the strip nNumStrips times across it.
int DrawThreeDim(HWND hWnd, DRAW_STATE& DrawState);

// Builds into bitmap the 4-bit stereogram of the whole design exactly as the stereogram view shows
// it, with the guide dots when bGuideDots is on; the bitmap is left unallocated on failure.
int MakeDesignStereogram(HWND hWnd, const DRAW_STATE& DrawState, BIT_MAP& bitmap);

// The eight-times magnified view of the current matrix (RelivoData in the depth view, RandomDots
// in the strip view) with cell (nStartX, nStartY) at the top left, filling the screen window's
// client area. Records the origin in nZoomStartX/nZoomStartY and sets DisplaySize to ZOOM_IN; the
// menu is left to whoever zooms in.
int DrawZoomIn(HWND hWnd, DRAW_STATE& DrawState, int nStartX, int nStartY);

// Redraws the current view under the hourglass cursor: the zoomed view at its stored origin when
// zoomed, otherwise the view Display names. 1 when there is nothing to draw.
int DrawUpdate(HWND hWnd, DRAW_STATE& DrawState);

// The Algorithms menu ("&No Shadowing", "&Smooth Background"): when Algorithm differs, sets it,
// moves the check mark to its item and, while the stereogram is shown, redraws it and greys Undo.
// Choosing the algorithm already in use changes nothing. 0 only when the redraw failed.
int SetAlgorithm(HWND hWnd, DRAW_STATE& DrawState, ALGORITHM Algorithm);
