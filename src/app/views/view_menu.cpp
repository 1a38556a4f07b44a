/*
 * Turns the view on display into enabled and grey items of the main menu. The three view functions
 * pass the same twelve items to setItems, so none of these keeps a state left by the previous view
 * or by the zoomed display. An item added to one list therefore belongs in the other two as well.
 * DrawState is only read, and checkAlgorithm works apart from the views on the two check marks.
 */
#include "view_menu.h"

namespace view_menu {

using namespace command;

void setItems(HMENU hMenu, std::initializer_list<ItemState> items)
{
    for (const ItemState& item : items) {
        // MF_BYCOMMAND makes Windows look the item up by its id, so its position in the menu does
        // not matter.
        EnableMenuItem(hMenu, item.id, MF_BYCOMMAND | (item.enabled ? MF_ENABLED : MF_GRAYED));
    }
}

void setTwoDimMenu(const DRAW_STATE& DrawState)
{
    // Cells copied in the strip view are colours, which the depth view cannot take.
    const COPY_PASTE& copy = DrawState.CopyPaste;
    // Paste needs both conditions: with bCopyArea and bStripCopy both 1 it is grey here, yet
    // setStripMenu enables it.
    setItems(DrawState.hMenu, {{kResize, true},
                               {kThreeDStrip, true},
                               {kAsTwoDimensions, false},
                               {kAsThreeDimensions, true},
                               {kZoomIn, true},
                               {kZoomOut, false},
                               {kFullView, true},
                               {kSetDisplayFocus, true},
                               {kGrid, true},
                               {kPaste, copy.bCopyArea && !copy.bStripCopy},
                               {kPasteObject, true},
                               {kImportBitmap, false}});
}

void setStripMenu(const DRAW_STATE& DrawState)
{
    // Paste asks only for a copied area, whichever view it came from. Of the three views, this is
    // the only one that enables Import Bitmap.
    setItems(DrawState.hMenu, {{kResize, true},
                               {kThreeDStrip, false},
                               {kAsTwoDimensions, true},
                               {kAsThreeDimensions, true},
                               {kZoomIn, true},
                               {kZoomOut, false},
                               {kFullView, true},
                               {kSetDisplayFocus, false},
                               {kGrid, true},
                               {kPaste, DrawState.CopyPaste.bCopyArea != 0},
                               {kPasteObject, true},
                               {kImportBitmap, true}});
}

void setThreeDimMenu(const DRAW_STATE& DrawState)
{
    // The stereogram is only looked at: nothing zooms, focuses, shows a grid or pastes into it.
    setItems(DrawState.hMenu, {{kResize, true},
                               {kThreeDStrip, true},
                               {kAsTwoDimensions, true},
                               {kAsThreeDimensions, false},
                               {kZoomIn, false},
                               {kZoomOut, false},
                               {kFullView, true},
                               {kSetDisplayFocus, false},
                               {kGrid, false},
                               {kPaste, false},
                               {kPasteObject, false},
                               {kImportBitmap, false}});
}

void checkAlgorithm(HMENU hMenu, ALGORITHM Algorithm)
{
    // Both marks are written on each call, so the one set earlier is cleared without knowing which
    // it was. A value matching neither constant leaves both unchecked.
    CheckMenuItem(hMenu, kNoShadowing, MF_BYCOMMAND | (Algorithm == NO_SHADOW ? MF_CHECKED : MF_UNCHECKED));
    CheckMenuItem(hMenu, kSmoothBackground,
                  MF_BYCOMMAND | (Algorithm == SMOOTH_BACK ? MF_CHECKED : MF_UNCHECKED));
}

} // namespace view_menu
