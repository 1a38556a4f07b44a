#pragma once
// The menu items each view enables or greys when it is drawn, and the two Algorithms items whose
// check mark follows DrawState.Algorithm.
#include "app/common/command_ids.h"
#include "engine/data/draw_state.h"
#include "win16.h"

#include <initializer_list>

namespace view_menu {

struct ItemState {
    UINT id;
    bool enabled;
};

// Enables or greys each listed item of the main menu; items not listed keep their state.
void setItems(HMENU hMenu, std::initializer_list<ItemState> items);

// The whole menu state of each view, as it is set after the view is drawn.
void setTwoDimMenu(const DRAW_STATE& DrawState);
void setStripMenu(const DRAW_STATE& DrawState);
void setThreeDimMenu(const DRAW_STATE& DrawState);

// Checks the item of the algorithm in use and unchecks the other.
void checkAlgorithm(HMENU hMenu, ALGORITHM Algorithm);

} // namespace view_menu
