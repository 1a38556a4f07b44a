#pragma once
// The menu items each view enables or greys when it is drawn, and the two Algorithms items whose
// check mark follows DrawState.Algorithm.
#include "win16.h"

#include "engine/data/draw_state.h"

#include <initializer_list>

namespace view_menu {

// Command ids of the items the views change.
constexpr UINT kImportBitmap = 5;
constexpr UINT kUndo = 20;
constexpr UINT kPaste = 23;
constexpr UINT kResize = 24;
constexpr UINT kThreeDStrip = 31;
constexpr UINT kAsTwoDimensions = 32;
constexpr UINT kAsThreeDimensions = 33;
constexpr UINT kFullView = 34;
constexpr UINT kZoomIn = 35;
constexpr UINT kZoomOut = 36;
constexpr UINT kDisplayFocus = 37;
constexpr UINT kGrid = 38;
constexpr UINT kPasteObject = 50;
constexpr UINT kNoShadowing = 80;
constexpr UINT kSmoothBackground = 81;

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

}  // namespace view_menu
