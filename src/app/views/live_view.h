#pragma once
// View > Live Stereogram: a second top-level window beside the main window that shows the
// stereogram of the design while it is edited. The editor's redraw steps tell it which rows they
// changed; everything else that may change the design (a menu command, a whole view redrawn) asks
// it to compare. It refreshes at most once a display frame; a refresh held back is done by its
// timer, so the last step of a stroke is always shown. While it is closed every call below costs
// one test and nothing else.
#include "engine/data/draw_state.h"
#include "win16.h"

// The shortest time between two refreshes: one frame of a 60 Hz display.
constexpr DWORD kLiveFrameMs = 16;

// Opens the window (checking the menu item) or closes it (unchecking it). hWnd is the main window.
// 1, or 0 after a message when the window could not be made (the program goes on either way).
int ToggleLiveStereogram(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance);

// The window while it is open, else 0.
HWND LiveStereogramWindow();

// An edit wrote depth rows top .. bottom (inclusive).
void LiveStereogramRowsChanged(int top, int bottom);

// The design, its strip or its settings may have changed in any way.
void LiveStereogramDesignChanged();

// A depth area over the design moved or changed its cells; the design itself did not change.
void LiveStereogramAreaMoved();
