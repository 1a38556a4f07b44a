#pragma once
// The Up and Down arrow keys step the drawing height through the tool panel's height control,
// which reports each value back so that nHeight takes it. The main window's keys and the drags
// that let the user raise or lower what they drag share this one loop.
#include "engine/data/draw_state.h"
#include "win16.h"

// For VK_UP or VK_DOWN: steps the height at once, then after 225 ms, 200 ms, ... down to every
// 25 ms while either arrow key is held; the direction stays that of `key`. Other keys do nothing.
void StepHeightWhileArrowHeld(HWND hPanel, DRAW_STATE& DrawState, WPARAM key);
