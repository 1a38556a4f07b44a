#pragma once
// The Text menu's "Font..." dialog ("GETFONT", caption "Font Selection Window"): the typefaces the
// machine has, the cell size on a spin (32 to 128 in steps of 4) and an example line drawn in the
// working face and size with the Text menu's styles. OK takes the face and size; Cancel keeps the
// old ones.
#include "engine/data/draw_state.h"
#include "win16.h"

namespace font_dialog {
constexpr int kFaceName = 1;   // static: the face chosen in the dialog
constexpr int kFaceList = 2;   // list box: every face name
constexpr int kSizeSpin = 3;   // spin "SIZE"
constexpr int kOk = 4;
constexpr int kCancel = 5;
constexpr std::int16_t kSmallestSize = 32;
constexpr std::int16_t kLargestSize = 128;
constexpr std::int16_t kSizeStep = 4;
// Bytes of one entry of the face list in hFontMem: a zero-terminated name.
constexpr DWORD kFaceEntryBytes = 33;
}  // namespace font_dialog

// The first call lists the machine's typefaces in hFontMem (nNumFonts entries); every call runs
// the dialog. Returns 1 (the dialog's failures are reported inside it and close it).
int GetFont(HWND hWnd, DRAW_STATE& DrawState);
BOOL GETFONTDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
// Adds one face to the list; 0 stops the enumeration (the list could not grow).
int ENUMFONTCALLBACK(const LOGFONT* lpLogFont, const TEXTMETRIC* lpTextMetric, int nFontType, void* DrawState);

// The example window's class "TextExample": it never erases its background; WriteExample paints it.
BOOL REGISTERTEXTEXAMPLECLASS(HINSTANCE hInstance);
LRESULT TEXTEXAMPLEWNDFN(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// Fills the example window white and writes the sample line in cFontName at nFontSize with the
// Text menu's styles, vertically centred (white on black in reverse video). 0 after "Can't create
// font".
int WriteExample(HWND hDlg, HWND hExample, const DRAW_STATE& DrawState, LPCSTR cFontName, int nFontSize);

// Registers the dialog template "GETFONT".
void RegisterFontDialog(HINSTANCE hInstance);
