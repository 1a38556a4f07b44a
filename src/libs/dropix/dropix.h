#pragma once
// The pull-down picker "Dropix": a caption button over a box showing the chosen item's 16 x 16
// picture. Pressing the button opens a system-modal pop-up with one picture button per item, OK
// and Cancel. When the user confirms a different item the control stores it in nValue, shows its
// picture and sends its parent WM_COMMAND with its id and lParam MAKELONG(item, 1).
#include "win16.h"

#include <cstddef>

inline constexpr int DROPIX_MAX_ITEMS = 18;

// Attribute record, allocated by the owner as a movable block, filled and handed over with
// WM_USER (wParam = the block's handle). The owner may hand over another block at any time, and
// frees the block and the item bitmaps after the control is destroyed.
struct DROPIXATTR {
    char pzName[10];                    // caption on the button, zero-terminated
    std::int16_t nValue;                // the chosen item; written by the control when a choice is confirmed
    std::int16_t nNumItems;             // number of items, at most DROPIX_MAX_ITEMS
    char pzPopUpName[100];              // caption of the pop-up window, zero-terminated
    RECT rPopUpLoc;                     // the pop-up's window rectangle on the screen
    POINT pPopUpOKLoc;                  // top-left of OK in the pop-up's client area
    POINT pPopUpCancelLoc;              // top-left of Cancel
    RECT rPopUpItemsLoc;                // client area of the pop-up in which the item buttons are laid out
    HBITMAP hBitmaps[DROPIX_MAX_ITEMS]; // one 16 x 16 picture per item
};
static_assert(sizeof(DROPIXATTR) == 174, "DROPIXATTR is a 174-byte record");

// The global control class the library registers when it is loaded (dialog templates may write
// "dropix"; class names match without regard to case).
inline constexpr const char* DROPIX_CLASS_NAME = "Dropix";

// Window word 0 of a control holds the handle of its DROPIXATTR (0 until the owner sends WM_USER).
inline constexpr int DROPIX_WORD_ATTR = 0;
inline constexpr int DROPIX_EXTRA_BYTES = 2;

// The face: the caption button and, below it, the box in which the item picture is centred.
inline constexpr int DROPIX_FACE_WIDTH = 42;
inline constexpr int DROPIX_FACE_HEIGHT = 46;
inline constexpr int DROPIX_ITEM_PICTURE_SIZE = 16;

// lParam of the notification for a confirmed item.
constexpr LPARAM dropixChoice(std::int16_t item)
{
    return MAKELONG(static_cast<WORD>(item), 1);
}

static_assert(offsetof(DROPIXATTR, nValue) == 10 && offsetof(DROPIXATTR, pzPopUpName) == 14 &&
                  offsetof(DROPIXATTR, rPopUpLoc) == 114 && offsetof(DROPIXATTR, rPopUpItemsLoc) == 130 &&
                  offsetof(DROPIXATTR, hBitmaps) == 138,
              "DROPIXATTR keeps its fields at their fixed offsets");
