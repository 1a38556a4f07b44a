#pragma once
// The picture push button "Tapnub": what its creators need to know. The button shows one bitmap
// centred on a white field and the whole field inverted while it is selected. A click notifies
// the parent with WM_COMMAND (the button's id, lParam TAPNUB_CLICKED); the parent alone decides
// which button is selected and says so with WM_ENABLE 1 or 0, so a group of buttons becomes a
// radio group whose logic lives in the parent.
#include "win16.h"

// Attribute record, allocated by the creator as a movable block, filled and handed over with
// WM_USER (wParam = the block's handle). The creator owns the block and the bitmap and frees
// both after the button is destroyed; the button only reads them.
struct TAPNUBATTR {
    std::int16_t nWidth;    // width of the white field the button paints, from the client origin
    std::int16_t nHeight;   // height of that field
    HBITMAP hBitmap;        // the picture, centred on the field
    std::int16_t nBMWidth;  // width of the picture
    std::int16_t nBMHeight; // height of the picture
};
static_assert(sizeof(TAPNUBATTR) == 10, "TAPNUBATTR is a 10-byte record");

// The global window class the library registers when it is loaded (names match without regard
// to case, so dialog templates may write "tapnub").
inline constexpr const char* TAPNUB_CLASS_NAME = "Tapnub";

// Window words of a button: the handle of its TAPNUBATTR (0 until the creator sends WM_USER) and
// its selection state.
inline constexpr int TAPNUB_WORD_ATTR = 0;
inline constexpr int TAPNUB_WORD_STATE = 2;
inline constexpr int TAPNUB_EXTRA_BYTES = 4;
inline constexpr WORD TAPNUB_NOT_SELECTED = 0;
inline constexpr WORD TAPNUB_SELECTED = 1;

// lParam of the click notification: no window handle in the low word, 1 in the high word.
inline constexpr LPARAM TAPNUB_CLICKED = 0x00010000;
