/*
 * Turns the text of the area options into numbers and carries them out as steps on a design's
 * floating area. parseValue checks shape and range without seeing a design; apply then checks what
 * depends on the matrix and the current state, and changes DrawState.CopyPaste, which the steps
 * share. apply indexes its numbers without checking how many there are, so they must come from
 * parseValue for the same option. A selection has to succeed before an area can be moved, resized,
 * transformed or dropped, while the paste mode can be set at any time.
 */
#include "edit_area_steps.h"

#include "cli_args.h"
#include "engine/editor/area.h"
#include "engine/editor/edit_target.h"
#include "engine/editor/undo.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace edit_area {

namespace {

// A drag shorter than this in both directions is a click, which selects nothing.
constexpr int kClickCells = 5;
// Keeps both signs of a --move corner inside 16 bits (at most 32767), so the casts to std::int16_t
// in apply lose nothing.
constexpr int kFarthestCorner = 30000;

// The order is fixed by apply, which compares the index: 0 sets bBrush, 1 bKnife, 2 bReplace.
const std::array<const char*, 3> kPasteModes = {"brush", "knife", "replace"};
// The order must follow AreaTransform from FlipVertically on, because apply adds the index to that
// value: "rotate-left" becomes FlipVertically + 2.
const std::array<const char*, 5> kTransforms = {"flip-vertically", "flip-horizontally", "rotate-left",
                                                "rotate-right", "invert"};

// Only an exact match counts. On success values holds the index alone; on failure it is left as it
// was.
template <std::size_t N>
std::optional<std::string> parseChoice(const std::string& option, const std::string& text,
                                       const std::array<const char*, N>& names, std::vector<int>& values)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (text == names[i]) {
            values = {static_cast<int>(i)};
            return std::nullopt;
        }
    }
    // Builds the choices for the message from the same table, for example "--paste-mode is
    // brush|knife|replace".
    std::string list;
    for (std::size_t i = 0; i < N; ++i) {
        list += (i == 0 ? "" : "|") + std::string(names[i]);
    }
    return option + " is " + list;
}

// One range holds for all the numbers of the option; tighter rules for a single number are left to
// the caller. values changes only on success.
std::optional<std::string> parseNumbers(const std::string& option, const std::string& text, std::size_t count,
                                        int low, int high, const char* shape, std::vector<int>& values)
{
    if (auto numbers = parseList(text, count, low, high)) {
        values = *numbers;
        return std::nullopt;
    }
    return option + " takes " + shape + " (" + std::to_string(low) + ".." + std::to_string(high) + ")";
}

// The whole request is checked before anything changes, so a refused rectangle leaves an already
// floating area as it is.
std::optional<std::string> select(DRAW_STATE& DrawState, const std::vector<int>& v)
{
    const DATA_MATRIX& data = EditedMatrix(DrawState);
    const int width = data.uWidth;
    const int height = data.uHeight;
    const int left = v[0];
    const int top = v[1];
    const int w = v[2];
    const int h = v[3];
    // The drag runs from (left, top) to (left + w, top + h), both cells of the matrix.
    if (w < 1 || h < 1 || w > kLargestAreaPixels || h > kLargestAreaPixels || left + w > width - 1 ||
        top + h > height - 1) {
        return "--select " + std::to_string(left) + "," + std::to_string(top) + "," + std::to_string(w) +
               "," + std::to_string(h) + " reaches beyond the " + std::to_string(width) + " x " +
               std::to_string(height) + " matrix (a drag ends on a cell, at most 800 cells from its start)";
    }
    // One long side is enough: 4 x 20 is a selection, 4 x 4 is a click.
    if (w < kClickCells && h < kClickCells) {
        return "--select with both sides below 5 is a click, which selects nothing";
    }
    // The old area is merged before the backup call and the lift, so both work on a matrix that
    // already contains it. It also has to happen before the fields below are overwritten, since
    // they still describe the old area.
    dropFloatingArea(DrawState);
    BACKUPDATA(HWND{}, DrawState, 0);
    COPY_PASTE& area = DrawState.CopyPaste;
    area.nAreaX = static_cast<std::int16_t>(left);
    area.nAreaY = static_cast<std::int16_t>(top);
    area.nAreaWidth = static_cast<std::int16_t>(w);
    area.nAreaHeight = static_cast<std::int16_t>(h);
    if (!LiftArea(HWND{}, DrawState)) {
        return "--select could not lift the area";
    }
    // Set only once the lift has succeeded, because the other steps take this flag as proof that
    // an area floats.
    area.bAreaSelected = 1;
    return std::nullopt;
}

} // namespace

// Keep this list in step with apply: with an area floating, a name that apply doesn't know runs
// through its branches and returns success without doing anything.
bool isAreaOption(const std::string& option)
{
    return option == "--paste-mode" || option == "--select" || option == "--move" || option == "--resize" ||
           option == "--transform" || option == "--area-height" || option == "--drop";
}

std::optional<std::string> parseValue(const std::string& option, const std::string& text,
                                      std::vector<int>& values)
{
    if (option == "--paste-mode") {
        return parseChoice(option, text, kPasteModes, values);
    }
    if (option == "--transform") {
        return parseChoice(option, text, kTransforms, values);
    }
    if (option == "--select") {
        // 3000 is only a coarse limit; select compares the rectangle with the real matrix.
        return parseNumbers(option, text, 4, 0, 3000, "L,T,W,H", values);
    }
    if (option == "--move") {
        return parseNumbers(option, text, 2, -kFarthestCorner, kFarthestCorner, "X,Y", values);
    }
    if (option == "--resize") {
        return parseNumbers(option, text, 2, 1, kLargestAreaPixels, "W,H", values);
    }
    if (option == "--area-height") {
        // The shared range lets a negative HIGH through, so it is tested separately: "-20,-5"
        // passes here and is refused below.
        if (auto error = parseNumbers(option, text, 2, -255, 255, "LOW,HIGH", values)) {
            return error;
        }
        if (values[1] < 0) {
            return "--area-height HIGH is 0..255";
        }
        return std::nullopt;
    }
    return "unknown option " + option;
}

// The paste mode and --select are handled before the test for a floating area, as they are valid
// without one.
std::optional<std::string> apply(DRAW_STATE& DrawState, const std::string& option, const std::vector<int>& v)
{
    COPY_PASTE& area = DrawState.CopyPaste;
    if (option == "--paste-mode") {
        // The three flags are written together so that exactly one is set.
        area.bBrush = v[0] == 0;
        area.bKnife = v[0] == 1;
        area.bReplace = v[0] == 2;
        return std::nullopt;
    }
    if (option == "--select") {
        return select(DrawState, v);
    }
    if (!area.bAreaSelected) {
        return option + " needs a floating area (--select one first)";
    }
    if (option == "--drop") {
        dropFloatingArea(DrawState);
    } else if (option == "--move") {
        const DATA_MATRIX& data = EditedMatrix(DrawState);
        // Only the right and bottom edges are tested; a negative corner is accepted. In a matrix
        // 100 cells wide, X = 99 passes and X = 100 is refused.
        if (v[0] >= static_cast<int>(data.uWidth) || v[1] >= static_cast<int>(data.uHeight)) {
            return "--move puts the area's corner beyond the matrix, where the program deletes it";
        }
        area.nAreaX = static_cast<std::int16_t>(v[0]);
        area.nAreaY = static_cast<std::int16_t>(v[1]);
    } else if (option == "--resize") {
        // A rectangle this small is never shown as a band, so the program never applies it.
        if (v[0] < kClickCells && v[1] < kClickCells) {
            return std::nullopt;
        }
        area.nAreaWidth = static_cast<std::int16_t>(v[0]);
        area.nAreaHeight = static_cast<std::int16_t>(v[1]);
        if (!ResampleArea(HWND{}, DrawState)) {
            return "--resize could not resample the area";
        }
    } else if (option == "--transform") {
        const auto transform =
            static_cast<AreaTransform>(static_cast<int>(AreaTransform::FlipVertically) + v[0]);
        if (!TransformArea(HWND{}, DrawState, transform)) {
            return "--transform could not transform the area";
        }
    } else if (option == "--area-height") {
        if (DrawState.Display != TWOD_BM) {
            return "--area-height works in the depth view, as Change Height does";
        }
        // Unchanged heights count as done, without another resampling.
        if (v[0] == area.nAreaLowHeight && v[1] == area.nAreaHighHeight) {
            return std::nullopt;
        }
        area.nAreaLowHeight = static_cast<std::int16_t>(v[0]);
        area.nAreaHighHeight = static_cast<std::int16_t>(v[1]);
        if (!ResampleArea(HWND{}, DrawState)) {
            return "--area-height could not resample the area";
        }
    }
    return std::nullopt;
}

// Can be called at any time, since it returns at once without a floating area. The merge comes
// before the discard, while the area's cells are still there; nothing here reads the changed
// rectangle.
void dropFloatingArea(DRAW_STATE& DrawState)
{
    if (!DrawState.CopyPaste.bAreaSelected) {
        return;
    }
    RECT changed;
    MergeArea(DrawState, changed);
    DiscardArea(DrawState);
}

} // namespace edit_area
