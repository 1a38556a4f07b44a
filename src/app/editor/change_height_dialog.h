#pragma once
// The "Change Height" dialog (the height range dialog over the template "CHANGEHGT", caption
// "Object Depth Selection Window"): two spins set the lowest (-255..255) and the highest (0..255)
// height of the floating area, which is then resampled so its heights run linearly between them.
#include "app/common/height_range_dialog.h"
#include "engine/data/draw_state.h"
#include "win16.h"

namespace change_height_dialog = height_range_dialog;

// Runs the dialog over nAreaLowHeight and nAreaHighHeight of the floating area; when OK changed
// either, resamples the area and shows it anew. 1, or 0 after a reported failure.
int ChangeAreaHeight(HWND hWnd, DRAW_STATE& DrawState, HINSTANCE hInstance);

// Registers the dialog's template with the program's instance.
void RegisterChangeHeightDialog(HINSTANCE hInstance);
