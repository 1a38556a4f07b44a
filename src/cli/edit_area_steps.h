#pragma once
// The area steps of relivo-cli edit: the arrow tool's selection and what the program does with a
// floating area (move, resize, the Objects menu's transforms and height change, the drop with the
// paste mode), run with the program's own area code on the design's matrices.
#include "engine/data/draw_state.h"

#include <optional>
#include <string>
#include <vector>

namespace edit_area {

// True for --paste-mode, --select, --move, --resize, --transform, --area-height and --drop.
bool isAreaOption(const std::string& option);

// Parses the value of an area option into numbers (a choice becomes its index). --drop takes no
// value and is not passed here. An error text when the value is not valid.
std::optional<std::string> parseValue(const std::string& option, const std::string& text,
                                      std::vector<int>& values);

// Applies one area step or setting to the design. An error text (a usage error) when the step
// cannot be done as the program would: a selection a drag cannot make, a move the program would
// take as a drop outside the window, or a step with no floating area.
std::optional<std::string> apply(DRAW_STATE& DrawState, const std::string& option,
                                 const std::vector<int>& values);

// Drops a floating area into its matrix with the paste mode, as a view change, a tool, a new
// selection and the end of the edit do. Nothing when no area floats.
void dropFloatingArea(DRAW_STATE& DrawState);

} // namespace edit_area
