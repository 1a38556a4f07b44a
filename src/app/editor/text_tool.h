#pragma once
// The text tools' interactive side: a click opens a text entry with a caret in the screen window,
// each printable key renders one character with the chosen font and styles and merges its relief
// into the edited matrix, Backspace takes the last one back, Enter starts a line below the first
// character. Everything typed between the click (whose undo backup the screen dispatcher made)
// and the next click or tool change is one undo step.
//
// Every function returns 1, or 0 after reporting a failure (the main window then ends the
// program, as for every editing failure).
#include "engine/data/draw_state.h"
#include "win16.h"

// Opens a text entry at the client point (nXLoc, nYLoc) of the screen window; a point outside the
// edited matrix opens nothing. A new click while one is open starts a new one there.
int StartText(HWND hWnd, DRAW_STATE& DrawState, int nXLoc, int nYLoc);
// Closes the text entry, if one is open: the caret goes and the screen is repainted.
int EndText(HWND hWnd, DRAW_STATE& DrawState);
// Puts the caret where the next character goes, sized for the font size (or the zoomed view),
// loading the matching caret picture when the size changed. Nothing unless a text entry is open.
int UpdateCaret(HWND hWnd, DRAW_STATE& DrawState);
// One key of a text entry (the virtual key and its scan code). Nothing unless one is open.
int WriteText(HWND hWnd, DRAW_STATE& DrawState, WPARAM key, UINT nScanCode);
// Renders character c with the chosen face, size and styles and turns it into CharData (its
// advance wide, the font's cell high) in the relief convention, profiled as the design state asks.
int SetCharacterMatrix(HWND hWnd, DRAW_STATE& DrawState, char c, DATA_MATRIX& CharData);

// The caret's size for the display size and font size: 200 zoomed, else the font size rounded
// down to a multiple of 16 and held to 32..128. The caret picture is "crt" and this number.
int CaretSize(const DRAW_STATE& DrawState);

// The font a character or the font dialog's example is drawn with: the face and cell height given,
// bold, italic, underline and strike-out as the Text menu has them, drawn without smoothing.
HFONT CreateTextFont(const TEXT_ATTR& text, LPCSTR face, int size);
