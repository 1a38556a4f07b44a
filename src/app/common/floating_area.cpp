/*
 * Moves the program into and out of the state in which an area floats. STARTAREA keeps the current
 * height and REMOVEAREANOCOPY gives it back to the panel. MergeFloatingArea merges first and then
 * leaves the state through the same discard.
 */
#include "app/common/floating_area.h"

#include "app/common/command_ids.h"
#include "engine/editor/area.h"

namespace {

// The menu items that act on a floating area.
constexpr WORD kAreaItems[] = {command::kCopy,
                               command::kCut,
                               command::kSaveObject,
                               command::kFlipVertically,
                               command::kFlipHorizontally,
                               command::kRotateLeft,
                               command::kRotateRight,
                               command::kInvert,
                               command::kChangeHeight};

void setAreaItems(HMENU hMenu, UINT state)
{
    for (WORD id : kAreaItems) {
        EnableMenuItem(hMenu, id, MF_BYCOMMAND | state);
    }
}

// The panel's height control shows this height and reports it back as the current height.
void showPanelHeight(const DRAW_STATE& DrawState, int height)
{
    if (DrawState.hPanel) {
        SendMessage(DrawState.hPanel, WM_USER + 1, static_cast<WPARAM>(height), 0);
    }
}

} // namespace

void STARTAREA(DRAW_STATE& DrawState)
{
    setAreaItems(DrawState.hMenu, MF_ENABLED);
    DrawState.CopyPaste.bAreaSelected = 1;
    // Must be saved before the panel is told the area's height: the panel reports that value back
    // as nHeight, and the old height would be lost.
    DrawState.CopyPaste.nOldHeight = DrawState.nHeight;
    showPanelHeight(DrawState, DrawState.CopyPaste.nAreaHighHeight);
}

void REMOVEAREANOCOPY(DRAW_STATE& DrawState)
{
    DiscardArea(DrawState);
    setAreaItems(DrawState.hMenu, MF_DISABLED | MF_GRAYED);
    showPanelHeight(DrawState, DrawState.CopyPaste.nOldHeight);
}

void MergeFloatingArea(DRAW_STATE& DrawState, RECT& changed)
{
    // Cleared before the early return, so the caller gets an empty rectangle rather than an old
    // one.
    changed = RECT{};
    if (!DrawState.CopyPaste.bAreaSelected) {
        return;
    }
    // The merge has to precede the discard, which releases the area's matrices.
    MergeArea(DrawState, changed);
    REMOVEAREANOCOPY(DrawState);
}
