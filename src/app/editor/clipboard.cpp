/*
 * Moves the floating area through the copy buffer in the design state. Cutting copies first and
 * removes the area only once that succeeded, so a failed copy loses nothing. Pasting turns the
 * buffer or a loaded object into the floating area.
 */
#include "app/editor/clipboard.h"

#include "app/editor/area.h"
#include "app/editor/area_screen.h"
#include "engine/editor/undo.h"
#include "app/common/command_ids.h"

using namespace area_screen;

int COPYAREA(HWND hWnd, DRAW_STATE& DrawState)
{
    if (!DrawState.CopyPaste.bAreaSelected) {
        return 1;
    }
    if (!CopyAreaToBuffer(hWnd, DrawState)) {
        return 0;
    }
    EnableMenuItem(DrawState.hMenu, command::kPaste, MF_BYCOMMAND | MF_ENABLED);
    return 1;
}

int CUTAREA(HWND hWnd, DRAW_STATE& DrawState)
{
    if (!DrawState.CopyPaste.bAreaSelected) {
        return 1;
    }
    if (!COPYAREA(hWnd, DrawState)) {
        return 0;
    }
    REMOVEAREANOCOPY(DrawState);
    repaintAll(DrawState);
    return 1;
}

int PASTEAREA(HWND hWnd, DRAW_STATE& DrawState, int nXLoc, int nYLoc, BOOL bIsObject)
{
    if (!PasteSourceFitsView(DrawState, bIsObject)) {
        return 1;
    }
    // The backup must precede the fill, or Undo would not hold the design as it was before the
    // paste.
    BACKUPDATA(hWnd, DrawState, 0);
    EnableMenuItem(DrawState.hMenu, command::kUndo, MF_BYCOMMAND | MF_ENABLED);
    DrawState.bModified = 1;
    if (!FillAreaFromSource(hWnd, DrawState, nXLoc, nYLoc, bIsObject)) {
        return 0;
    }
    STARTAREA(DrawState);
    return 1;
}
