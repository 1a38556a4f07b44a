#pragma once
// The animation's frame list and its menu operations: New, Load, Save, Save As, Add Frame and
// Delete Frame, and emptying the list (also at exit). Each returns 1 when done, cancelled or
// after a reported, non-fatal failure, and 0 after a fatal one (the main window then ends).
#include "engine/data/animation.h"
#include "engine/data/draw_state.h"
#include "win16.h"

// The largest frame side read; larger pictures are refused with the reader's message.
constexpr LONG kLargestFrameSide = 8192;

int NEWANIMATE(HWND hWnd, DRAW_STATE& DrawState);
int LOADANIMATE(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance);
int SAVEANIMATE(HWND hWnd, DRAW_STATE& DrawState);
int SAVEANIMATEAS(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance);
int ADDFRAME(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance);
int DELETEFRAME(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance);
// Deletes every frame's bitmap and empties the list under the name "noname.rda".
int FREEANIMATE(HWND hWnd, DRAW_STATE& DrawState);

// Makes the frame's bitmap (hBitmap, nWidth, nHeight) from its file. 1 with hBitmap 0 when the
// file could not be used (reported); 0 after a fatal memory failure.
int CreateFrameBitmap(HWND hWnd, BM_FRAME& frame);

// Menu item 76 (Delete Frame) is enabled exactly when frames exist.
void SetDeleteFrameState(const DRAW_STATE& DrawState);
