#pragma once
// The object buttons' work on the design state: picking up the object of a clicked button and
// placing it, putting a just-loaded object on the first empty button, emptying a button, and
// making a button's thumbnail. The list itself is CopyPaste's lpzObjectName and hObjectBitmap
// (a zero bitmap is an empty button); the object panel shows it.
//
// hWnd is the main window.
#include "engine/data/draw_state.h"
#include "win16.h"

// An object button was clicked (index 0..8): any text entry and floating area end, the tool
// buttons are deselected, and the object's file is loaded and follows the mouse until a click
// drops it into the view as a floating area. In the stereogram view nothing more happens. 1 done
// (also refused or abandoned); 0 after a fatal failure (reported).
int PROCESSOBJECTCOMMAND(HWND hWnd, WPARAM wParam, DRAW_STATE& DrawState);

// Puts the object just loaded into CopyPaste.ObjectData on the first empty button, under the
// file name lpzObjectName. 1 done (also when every button is taken); 0 when the thumbnail could
// not be made (reported; the button stays empty).
int ADDOBJECT(HWND hWnd, DRAW_STATE& DrawState, LPCSTR lpzObjectName);

// Empties the button last clicked after asking. Always 1.
int DELETEOBJECT(HWND hWnd, DRAW_STATE& DrawState);

// Makes the thumbnail of CopyPaste.ObjectData into hBitmap. 1, or 0 after a message.
int MakeObjectBitmap(HWND hWnd, DRAW_STATE& DrawState, HBITMAP& hBitmap);

// Whether all nine buttons hold an object.
bool ObjectPanelFull(const DRAW_STATE& DrawState);

// The checks before an object in CopyPaste.ObjectData is placed: a strip object is refused in the
// depth view, and an object wider or higher than 100 cells in a zoomed view (each with its message).
bool ObjectFitsView(HWND hWnd, const DRAW_STATE& DrawState);
