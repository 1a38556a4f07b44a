#pragma once
// What the pull-down library's files share: the faces loaded with the library, access to a
// control's attributes, and the two window classes (the control and its pop-up).
#include "dropix.h"

namespace dropix {

// Loaded with the library and shared by every control.
extern HINSTANCE GHDROPIXINSTANCE;
extern HBITMAP GHDROPIXBM;  // "dropix": the raised button over the white item box
extern HBITMAP GHPULLSELBM; // "pullsel": the sunken button

// The pop-up tells its control about a confirmed choice with this command (posted), and keeps
// its own buttons under these ids.
constexpr WPARAM kPopUpChoiceCommand = 100;
constexpr int kOkId = 101;
constexpr int kCancelId = 102;
constexpr int kFirstItemId = 103;

void reportFailure(HWND owner, LPCSTR text, LPCSTR caption);

// The attributes of a control (window word 0), locked; null after reporting a zero handle or a
// failed lock. Every user copies what it needs and unlocks at once.
DROPIXATTR* LOCKDROPIXATTR(HWND control);
BOOL UNLOCKDROPIXATTR(HWND control);

// The control ("Dropix").
BOOL REGISTERCONTROLCLASS(HINSTANCE instance);
LRESULT DROPIXWNDFN(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

// The pop-up ("PDPopUp").
BOOL REGISTERPOPUPCLASS(HINSTANCE instance);
LRESULT DROPIXPOPUPFN(HWND popup, UINT message, WPARAM wParam, LPARAM lParam);
// Opens the pop-up of a control; FALSE only when the control's attributes cannot be read.
BOOL STARTPOPUP(HWND control);
// Closes the pop-up if it belongs to this control (the control is going away).
void closePopUpOf(HWND control);
// Top-left of item button `item` in the items rectangle: a grid with a 36-pixel pitch, filled
// row by row, with as many columns as the rectangle's width holds.
POINT GETDLGITEMLOC(int item, const RECT& items);

constexpr const char* kPopUpClassName = "PDPopUp";

} // namespace dropix
