// relivo-cli edit: the program's own editing steps applied to a design file, in order.
#include "cli_design.h"
#include "commands.h"
#include "edit_area_steps.h"

#include "engine/editor/brush.h"
#include "engine/editor/dab.h"
#include "engine/editor/fill.h"
#include "engine/editor/line.h"
#include "engine/editor/undo.h"
#include "engine/files/design_file_writer.h"
#include "engine/render/strip_import.h"

#include "core/message_box.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Points of a step may lie outside the design; this keeps them within the matrix's 16-bit
// coordinates.
constexpr int kFarthestPoint = 30000;

// One setting or step, in command-line order.
struct EditAction {
    // The option's name as typed, with its dashes; applyActions picks the step by comparing it.
    std::string option;
    std::vector<int> values;  // the parsed numbers, or the choice's index
    std::string file;         // the picture of --strip-picture
};

// An option that takes one of a few words. The position of the word in names becomes the action's
// value, and the error text names the first two entries, so each list needs at least two.
struct Choice {
    const char* option;
    std::vector<const char*> names;
};

// The order within each list matters, because applyActions tests for index 1 as strip, knife and
// on, and stores the --shape index directly as nBrushShape. Swapping two words would swap their
// effect without any error.
const Choice kChoices[] = {
    {"--view", {"depth", "strip"}},
    {"--tool", {"brush", "knife"}},
    {"--shape", {"round", "square"}},
    {"--zoomed", {"off", "on"}},
};

// An option that takes count comma-separated integers, which all share the one range low..high.
struct NumberOption {
    const char* option;
    std::size_t count;
    int low;
    int high;
};

// Two ranges are wider here than what is finally accepted. The heights of --line share the range
// of its coordinates until parseAction narrows them to 0..255, and --brush-height allows the
// strip's 15 until parseEdit applies the depth view's limit of 12.
const NumberOption kNumbers[] = {
    {"--size", 1, 0, 7},
    {"--brush-height", 1, 0, 15},
    {"--height", 1, 0, 255},
    {"--dab", 2, -kFarthestPoint, kFarthestPoint},
    {"--line", 6, -kFarthestPoint, kFarthestPoint},
    {"--fill", 2, -kFarthestPoint, kFarthestPoint},
};

// Turns one option and its value text into an action by trying the picture option, the area
// options, the word choices and the number options in turn. A known option with a bad value
// returns its own error at once, so only a name found nowhere reaches the last line.
std::optional<std::string> parseAction(const std::string& option, const std::string& text, EditAction& action)
{
    action.option = option;
    if (option == "--strip-picture") {
        action.file = text;
        return std::nullopt;
    }
    if (edit_area::isAreaOption(option)) {
        return edit_area::parseValue(option, text, action.values);
    }
    for (const Choice& choice : kChoices) {
        if (option != choice.option) {
            continue;
        }
        for (std::size_t i = 0; i < choice.names.size(); ++i) {
            if (text == choice.names[i]) {
                action.values = {static_cast<int>(i)};
                return std::nullopt;
            }
        }
        return option + " is " + choice.names[0] + " or " + choice.names[1];
    }
    for (const NumberOption& number : kNumbers) {
        if (option != number.option) {
            continue;
        }
        if (auto values = parseList(text, number.count, number.low, number.high)) {
            action.values = *values;
            // The values are X0, Y0, H0, X1, Y1, H1, so the heights sit at indexes 2 and 5. For
            // example, 0,0,300,50,0,10 passes parseList but is refused here because H0 is 300.
            if (option == "--line" && (action.values[2] < 0 || action.values[2] > 255 || action.values[5] < 0 ||
                                       action.values[5] > 255)) {
                return "--line heights H0 and H1 are 0..255";
            }
            return std::nullopt;
        }
        const std::string shape = number.count == 1 ? "N" : number.count == 2 ? "X,Y" : "X0,Y0,H0,X1,Y1,H1";
        return option + " takes " + shape + " (" + std::to_string(number.low) + ".." + std::to_string(number.high) + ")";
    }
    return "unknown option " + option;
}

// Splits the arguments into the two files and the actions; the brush height is checked against
// the view in force where it is given (profiles 0..12 in the depth view, colours 0..15 in the strip).
std::optional<std::string> parseEdit(const std::vector<std::string>& args, std::vector<std::string>& files,
                                     std::vector<EditAction>& actions)
{
    // Follows the view while the arguments are read. It starts as the depth view because
    // applyActions starts there too; the two have to agree or the height limit would be checked
    // against the wrong view.
    bool strip = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Anything without leading dashes is a file name, wherever it stands between the options:
        // the first is the input and the second the output.
        if (args[i].rfind("--", 0) != 0) {
            files.push_back(args[i]);
            continue;
        }
        // The one option without a value, so it is handled before the test for a following
        // argument and can stand last on the line.
        if (args[i] == "--drop") {
            actions.push_back(EditAction{args[i], {}, {}});
            continue;
        }
        if (i + 1 >= args.size()) {
            return args[i] + " needs a value";
        }
        EditAction action;
        // The following argument is the value even if it starts with a dash, so --dab -5,10
        // reaches a point left of the design.
        if (auto error = parseAction(args[i], args[i + 1], action)) {
            return error;
        }
        ++i;
        if (action.option == "--view") {
            strip = action.values[0] == 1;
        }
        // The order of the options counts: --view strip --brush-height 14 passes, but
        // --brush-height 14 --view strip is refused. A colour above 12 cannot carry over into the
        // depth view, since applyActions sets the brush height back to 0 at each --view.
        if (action.option == "--brush-height" && !strip && action.values[0] > 12) {
            return "--brush-height is a profile 0..12 in the depth view";
        }
        actions.push_back(action);
    }
    // Counted only after the loop, so an error in an option is reported before a wrong number of
    // files.
    if (files.size() != 2) {
        return "expected IN.rdd and OUT.rdd";
    }
    return std::nullopt;
}

// Makes the picture the design's strip at the picture's size, in the strip's colours, and keeps the
// undo copy as large as both matrices, as the strip dialog does. False after a memory message.
bool replaceStrip(DRAW_STATE& state, const StripPicture& picture)
{
    DATA_MATRIX& strip = *state.RandomDots;
    const auto width = static_cast<UINT>(picture.width());
    const auto height = static_cast<UINT>(picture.height());
    const DATA_MATRIX& depth = *state.RelivoData;
    DATA_MATRIX& undo = *state.UndoData;
    // Each side is the largest of the depth map, the picture and the present undo copy, so the
    // copy never shrinks. With a 560 x 400 depth map and undo copy, a 100 x 800 picture makes the
    // undo copy 560 x 800.
    const UINT undoWidth = std::max({depth.uWidth, width, undo.uWidth});
    const UINT undoHeight = std::max({depth.uHeight, height, undo.uHeight});
    // The undo copy is resized only if its size changes. If that second step fails, the strip
    // already has its new size, but the caller then gives up and the design is not saved.
    if (!strip.ResizeMatrix(HWND{}, width, height) ||
        ((undo.uWidth != undoWidth || undo.uHeight != undoHeight) && !undo.ResizeMatrix(HWND{}, undoWidth, undoHeight))) {
        return false;
    }
    // Runs after the resize, because the converted cells are written into the strip at the
    // picture's size.
    ConvertToStripColors(picture.view(), state.nNumColors, strip);
    return true;
}

// Applies the actions to the design as the program's tools would, each step after the undo backup
// the program takes at every click; pictures holds the --strip-picture pictures in their order.
// An error text when an area step cannot be done.
std::optional<std::string> applyActions(CliDesign& design, const std::vector<EditAction>& actions,
                                        const std::vector<StripPicture>& pictures)
{
    DRAW_STATE& state = design.state;
    // The buffer belongs to this function while the state, which outlives it, holds a bare pointer
    // to it. Each return below therefore clears lpUndoSects first, and a new early return has to
    // do the same.
    std::vector<BYTE> sections(kUndoSectsBytes, 0);
    state.lpUndoSects = sections.data();
    // These are the defaults the help text promises: depth view, normal size, a round brush of
    // size 0 with the flat profile, and drawing height 50.
    state.Display = TWOD_BM;
    state.DisplaySize = NORMAL;
    state.Tool = BRUSH;
    state.nBrushShape = 0;
    state.nBrushSize = 0;
    state.nBrushHeight = 0;
    state.nHeight = 50;
    TranslateBrush(state);
    // The last argument is 1 where the undo pair starts from a newly chosen or replaced matrix, as
    // here, and 0 for the backup before a painting step.
    BACKUPDATA(HWND{}, state, 1);
    // Declared outside the loop, so all --fill steps of one run share it.
    FillNeighbourMemory fillMemory;

    // One dab for both --dab and the line tool, which calls it for the positions along the
    // segment. The state is captured by reference, so the zoom setting in force at the time of the
    // call decides. The changed rectangle is not used, as there is no window to redraw.
    const auto dab = [&state](int x, int y) {
        CellRect rect;
        if (state.DisplaySize == ZOOM_IN) {
            ApplyZoomedDab(state, x, y, rect);
        } else {
            ApplyDab(state, x, y, rect);
        }
        return 1;
    };
    // Counts the --strip-picture actions met so far. runEdit reads the pictures in the same order
    // as the actions, so the second such action gets pictures[1].
    std::size_t nextPicture = 0;
    for (const EditAction& action : actions) {
        const std::vector<int>& v = action.values;
        if (action.option == "--strip-picture") {
            // A new strip is a change of the strip as the strip dialog makes it: a floating area is
            // put down first, and the undo pair starts again from the matrix in view.
            edit_area::dropFloatingArea(state);
            if (!replaceStrip(state, pictures[nextPicture++])) {
                state.lpUndoSects = nullptr;
                return std::string("not enough memory for the strip picture");
            }
            BACKUPDATA(HWND{}, state, 1);
            continue;
        }
        if (edit_area::isAreaOption(action.option)) {
            if (auto error = edit_area::apply(state, action.option, v)) {
                state.lpUndoSects = nullptr;
                return error;
            }
            continue;
        }
        // A --strip-picture action has no values, so v[0] may be read only after that branch has
        // been left. The cast loses nothing, since the number options stay within -30000..30000
        // and the word choices are small indexes.
        const auto first = static_cast<std::int16_t>(v[0]);
        if (action.option == "--view") {
            // The view change redraws the view, which drops a floating area first.
            edit_area::dropFloatingArea(state);
            // As in the program: the view's matrix becomes the undo pair's, and the panel's third
            // picker changes between profiles and colours, back at its first item.
            state.Display = v[0] == 1 ? STRIP_BM : TWOD_BM;
            state.nBrushHeight = 0;
            BACKUPDATA(HWND{}, state, 1);
        } else if (action.option == "--tool") {
            state.Tool = v[0] == 1 ? KNIFE : BRUSH;
        } else if (action.option == "--shape") {
            state.nBrushShape = first;
        } else if (action.option == "--size") {
            state.nBrushSize = first;
        } else if (action.option == "--brush-height") {
            state.nBrushHeight = first;
        } else if (action.option == "--height") {
            state.nHeight = first;
        } else if (action.option == "--zoomed") {
            state.DisplaySize = v[0] == 1 ? ZOOM_IN : NORMAL;
        } else {
            // Choosing a painting tool on the panel drops a floating area.
            edit_area::dropFloatingArea(state);
            // Taken after the floating area is put down, so the backup already contains its cells,
            // and before the step changes anything.
            BACKUPDATA(HWND{}, state, 0);
            if (action.option == "--dab") {
                dab(v[0], v[1]);
            } else if (action.option == "--line") {
                StampLineWithTool(state, {v[0], v[1], v[2]}, {v[3], v[4], v[5]}, dab);
            } else {
                DoFill(HWND{}, state, v[0], v[1], fillMemory, FillMethod::NearestTables);
            }
        }
        // The tool, shape, size, height or view may just have changed, and dabs stamp the stored
        // footprint. Without working it out again, the next step would still use the old brush.
        TranslateBrush(state);
    }
    // The design is written as the program shows it once the area is put down.
    edit_area::dropFloatingArea(state);
    state.lpUndoSects = nullptr;
    return std::nullopt;
}

// Runs in a fixed order: parse everything, load the design, read all pictures, apply the actions,
// save. The save is the only step that writes OUT.rdd, and each earlier failure returns before it.
int runEdit(const std::vector<std::string>& args)
{
    std::vector<std::string> files;
    std::vector<EditAction> actions;
    if (auto error = parseEdit(args, files, actions)) {
        return usageError(kEditCommand, *error);
    }
    CliDesign design;
    if (!loadDesign(design, files[0])) {
        return exit_code::kBadInput;
    }
    // Every picture is read before any step runs, so a picture that cannot be used changes nothing.
    std::vector<StripPicture> pictures;
    for (const EditAction& action : actions) {
        if (action.option != "--strip-picture") {
            continue;
        }
        // The reference holds only until the next emplace_back, which may move the vector's
        // elements, so it is not kept beyond this turn of the loop.
        StripPicture& picture = pictures.emplace_back();
        if (const auto refused = ReadStripPicture(action.file, picture)) {
            MessageBox(HWND{}, refused->text.c_str(), refused->caption.c_str(), MB_OK | MB_ICONSTOP);
            return exit_code::kBadInput;
        }
        // Each side is checked by itself, so a picture 401 pixels wide is refused however low it
        // is. The test comes before applyActions, where replaceStrip would size the strip and the
        // undo copy to the picture.
        if (picture.width() > static_cast<int>(kLargestImportWidth) ||
            picture.height() > static_cast<int>(kLargestImportHeight)) {
            const std::string text = action.file + " is " + std::to_string(picture.width()) + " x " +
                                     std::to_string(picture.height()) + " pixels; a strip picture is at most " +
                                     std::to_string(kLargestImportWidth) + " x " +
                                     std::to_string(kLargestImportHeight) + " pixels";
            MessageBox(HWND{}, text.c_str(), "File Error", MB_OK | MB_ICONSTOP);
            return exit_code::kBadInput;
        }
    }
    // The matrices may be partly edited when an action fails, but they exist only in memory here,
    // so returning without saving drops the changes.
    if (auto error = applyActions(design, actions, pictures)) {
        return usageError(kEditCommand, *error);
    }
    if (!saveDesign(design, files[1])) {
        return exit_code::kOutputFailed;
    }
    return exit_code::kOk;
}

}  // namespace

// The defaults, ranges and picture limits in this text are typed out by hand. They repeat
// kChoices, kNumbers, the start values in applyActions and the import limits, and have to change
// along with them.
const Command kEditCommand{
    "edit",
    "usage: relivo-cli edit IN.rdd OUT.rdd [SETTING | STEP]...\n\n"
    "Applies the program's own brush, knife, line, fill and area tools to a design and writes the result\n"
    "(through a temporary file that replaces OUT.rdd only when complete). Settings and steps run in\n"
    "the order given; a setting stays in force for the steps after it. Coordinates are matrix\n"
    "columns and rows, 0,0 at the top left; they may lie outside the design.\n\n"
    "Settings:\n"
    "  --view depth|strip    which matrix the steps edit: the depth map or the pattern strip (default\n"
    "                        depth); as in the program, a change of view sets the brush height to 0\n"
    "  --tool brush|knife    the brush raises (strip: paints the colour), the knife cuts (strip: paints 0)\n"
    "                        (default brush)\n"
    "  --shape round|square  brush shape (default round)\n"
    "  --size N              brush size index 0..7, side 2, 6, ... 30 (default 0)\n"
    "  --brush-height N      the height picker's item: profile 0..12 in the depth view (flat, then cone,\n"
    "                        dome, cusp at four heights), colour 0..15 in the strip view (default 0)\n"
    "  --height N            the drawing height 0..255 (default 50)\n"
    "  --zoomed on|off       dab as in the magnified view: a 1 x 1 (size 0) or 2 x 2 block of cells at\n"
    "                        the drawing height, the point being its top-left cell (default off)\n\n"
    "Steps (each first takes the undo backup the program takes at every click):\n"
    "  --dab X,Y             one dab of the brush footprint centred at (X, Y)\n"
    "  --line X0,Y0,H0,X1,Y1,H1\n"
    "                        the line tool's segment from (X0, Y0) at height H0 to (X1, Y1) at H1 (0..255),\n"
    "                        heights interpolated; ends within 5 cells both ways draw nothing; at normal\n"
    "                        size, sizes above 3 dab every second position\n"
    "  --fill X,Y            the fill tool clicked at (X, Y): in the depth view a hole of height 0 is filled\n"
    "                        with heights interpolated from its surroundings, in the strip view the region\n"
    "                        of the clicked colour is painted in the brush colour\n\n"
    "Strip:\n"
    "  --strip-picture FILE  the strip becomes the picture (BMP, PNG or JPEG) at the picture's size, each\n"
    "                        pixel the nearest of the design's strip colours, as Import Bitmap converts it\n"
    "                        (transparent pixels are taken over white). At most 400 x 800 pixels: a larger\n"
    "                        picture is refused (exit 2), not cut. Puts a floating area down first\n\n"
        "Areas (the arrow tool and the Objects menu; matrix cells of the view in force):\n"
    "  --paste-mode brush|knife|replace\n"
    "                        how a floating area is dropped: brush raises only, knife lowers only, replace\n"
    "                        writes every non-zero cell (strip: every cell but the transparent 255, colour 3\n"
    "                        only with replace) (default brush)\n"
    "  --select L,T,W,H      the arrow tool dragged from (L, T) to (L + W, T + H): the cells lift out into a\n"
    "                        floating area and leave a hole of height 0. 1 <= W, H <= 800, the end cell inside\n"
    "                        the matrix, and not both W and H below 5 (that is a click)\n"
    "  --move X,Y            the area dragged so its top-left cell is (X, Y); it may hang over the left and\n"
    "                        top edges, but X and Y stay below the matrix's width and height\n"
    "  --resize W,H          edges dragged to W x H (1..800), top-left kept, resampled from the area as first\n"
    "                        selected; nothing when both are below 5\n"
    "  --transform flip-vertically|flip-horizontally|rotate-left|rotate-right|invert\n"
    "                        the Objects menu's commands; a rotation keeps the top-left corner\n"
    "  --area-height LOW,HIGH\n"
    "                        Change Height confirmed with LOW (-255..255) and HIGH (0..255), depth view only\n"
    "  --drop                the floating area dropped with the paste mode\n"
    "A floating area is also dropped by --view, by a --dab, --line or --fill step, by a new --select and at\n"
    "the end, before OUT.rdd is written. An area step with no floating area is a usage error.\n\n"
    "Exit status: 0 done, 1 wrong arguments, 2 IN.rdd or a strip picture could not be read or used (nothing is\n"
    "written), 4 OUT.rdd could not be written.\n",
    runEdit};
