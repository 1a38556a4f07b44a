// relivo-cli render: the pixels of the depth view, the strip view, their zoomed views, or the
// stereogram, exactly as the program builds them.
#include "cli_args.h"
#include "cli_design.h"
#include "commands.h"

#include "engine/files/picture_writer.h"
#include "engine/render/guide_dots.h"
#include "engine/render/palette.h"
#include "engine/render/stereogram.h"
#include "engine/render/strip_view.h"
#include "engine/render/two_dim_view.h"
#include "engine/render/zoom_view.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// What to show, as far as the command line alone can tell. runRender sets view before
// readViewOptions runs, because the check on --focus depends on it.
struct ViewOptions {
    std::string view = "stereo";
    // X, Y, CLIENTW and CLIENTH in that order, the first two being the cell at the top left. Empty
    // means the view is not magnified.
    std::optional<std::vector<int>> zoom;
};

// Bands of about this many bytes are rendered and written at a time, so a render's memory stays
// far below 64 MB whatever the output's size.
constexpr std::size_t kBandBytes = 8u << 20;

// The result keeps its dot: "Out.PNG" gives ".png", and a name without a dot, "-" included, gives
// an empty string.
std::string lowerExtension(const std::string& path)
{
    const std::size_t dot = path.find_last_of('.');
    std::string ext = dot == std::string::npos ? "" : path.substr(dot);
    // The character is taken as unsigned because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// The zoomed view, built a band of 8-row blocks at a time.
class ZoomedView final : public BandedPicture {
public:
    // Sets the fields the picture writer works from. The extent counts cells and each cell becomes
    // a square of kZoomFactor pixels, so with a factor of 8 an extent of 10 by 5 cells is a
    // picture of 80 by 40 pixels.
    ZoomedView(const DRAW_STATE& state, const ZoomExtent& extent) : state_(state), extent_(extent)
    {
        width = extent.across * kZoomFactor;
        height = extent.down * kZoomFactor;
        bitsPerPixel = 4;
        rowBytes = dibRowBytes(static_cast<std::uint32_t>(width), 4);
        // Asks for bands made of whole blocks. renderRows divides by kZoomFactor, and a band
        // starting or ending inside a block would be rounded down to the wrong rows.
        bandAlignment = kZoomFactor;
    }
    bool renderRows(int first, int count, BYTE* out) override
    {
        // Rows are converted into rows of blocks: with a factor of 8, first 16 and count 24 mean
        // three block rows starting at block row 2.
        BuildZoomInBlocks(state_, extent_, first / kZoomFactor, count / kZoomFactor, out);
        return true;
    }

private:
    // Held by reference, so the state must outlive the view. In runRender it belongs to the
    // design, which is declared before the picture and therefore destroyed after it.
    const DRAW_STATE& state_;
    ZoomExtent extent_;
};

// The stereogram, generated a band of rows at a time, with the part of the guide dots each band
// holds when they are asked for.
class StereogramView final : public BandedPicture {
public:
    // Begin must have succeeded on this before renderRows is called; buildStereogram sees to that
    // and then copies the row layout into the base fields.
    StereogramBands bands;
    std::optional<GuideDots> guideDots;

    bool renderRows(int first, int count, BYTE* out) override
    {
        // Render reports success as 1. Anything else is passed on as false, so that the band is
        // not taken as finished.
        if (bands.Render(first, count, out) != 1) {
            return false;
        }
        if (guideDots) {
            // The dots are drawn after the band has been rendered, or the stereogram would cover
            // them. PictureRows is given the full picture size as well as the band's own rows, so
            // a dot cut by a band border is continued in the next band.
            DrawGuideDots(*guideDots, PictureRows(out, bitsPerPixel, rowBytes, bottomUp, width, height, first, count));
        }
        return true;
    }
};

// The depth or strip view, zoomed when asked; the grid and focus are already in the state. A view
// small enough to build whole (the depth and strip views are at most 3000 x 3000 cells) is built
// into whole, which must outlive picture.
int buildView(CliDesign& design, const ViewOptions& options, BIT_MAP& whole, std::unique_ptr<BandedPicture>& picture)
{
    DRAW_STATE& state = design.state;
    // Any view other than depth is taken as the strip here; runRender has already sent stereo
    // elsewhere and refused unknown names.
    state.Display = options.view == "depth" ? TWOD_BM : STRIP_BM;
    if (options.zoom) {
        const DATA_MATRIX& source = options.view == "depth" ? design.relivoData : design.randomDots;
        const auto& z = *options.zoom;
        // The start can only be checked now, since the matrix sizes are known once the design is
        // loaded. A matrix 560 cells wide accepts X from 0 to 559; negative values were refused
        // when the list was parsed.
        if (z[0] >= source.uWidth || z[1] >= source.uHeight) {
            return usageError(kRenderCommand, "--zoom starts outside the " + options.view + " matrix (" +
                                                  std::to_string(source.uWidth) + "x" + std::to_string(source.uHeight) + ")");
        }
        ZoomExtent extent;
        if (!ZoomInExtent(HWND{}, state, z[0], z[1], z[2], z[3], extent)) {
            return exit_code::kOutputFailed;
        }
        // The zoomed view renders from the state itself, so whole stays unused on this path.
        picture = std::make_unique<ZoomedView>(state, extent);
        return exit_code::kOk;
    }
    const int built = options.view == "depth" ? BuildTwoDimView(HWND{}, state, whole)
                                              : BuildStripView(HWND{}, state, whole);
    if (!built) {
        return exit_code::kOutputFailed;
    }
    picture = std::make_unique<WholeBitmapPicture>(whole);
    return exit_code::kOk;
}

// The stereogram's options; sizes left empty default to the design's.
struct StereoOptions {
    ALGORITHM algorithm = SMOOTH_BACK;
    // Output width and height in pixels. It stays empty until the design is loaded, because the
    // default is the design's own size.
    std::optional<std::pair<int, int>> size;
    // Both corners are inclusive, so equal left and right edges still select one column.
    std::optional<RECT> rect;
    // Empty means the output width divided by the number of strips: 560 pixels and 7 strips give
    // 80.
    std::optional<int> stripWidth;
    int bits = 4;
    BOOL isDib = 1;
    bool guides = false;
};

// Checks whatever can be checked without the design and leaves every default that depends on it
// empty for buildStereogram.
std::optional<std::string> readStereoOptions(const CommandLine& line, StereoOptions& options)
{
    const std::string algorithm = line.options.count("--algorithm") ? line.options.at("--algorithm") : "smooth";
    if (algorithm != "smooth" && algorithm != "noshadow") {
        return std::string("--algorithm is smooth or noshadow");
    }
    options.algorithm = algorithm == "smooth" ? SMOOTH_BACK : NO_SHADOW;
    std::pair<int, int> size;
    if (auto error = sizeOption(line, "--size", 1, 65535, size)) {
        return error;
    }
    // The local pair holds no meaningful size when the option is missing, so it is copied only
    // when --size was really given.
    if (line.has("--size")) {
        options.size = size;
    }
    if (line.options.count("--rect")) {
        // The limits are those of a 16-bit signed number, which lets the casts below keep every
        // accepted value.
        const auto r = parseList(line.options.at("--rect"), 4, -32768, 32767);
        if (!r || (*r)[0] > (*r)[2] || (*r)[1] > (*r)[3]) {
            return std::string("--rect takes L,T,R,B with L <= R and T <= B");
        }
        options.rect = RECT{static_cast<std::int16_t>((*r)[0]), static_cast<std::int16_t>((*r)[1]),
                            static_cast<std::int16_t>((*r)[2]), static_cast<std::int16_t>((*r)[3])};
    }
    int stripWidth = 0;
    if (auto error = intOption(line, "--strip-width", 1, 32767, stripWidth)) {
        return error;
    }
    if (line.has("--strip-width")) {
        options.stripWidth = stripWidth;
    }
    // The range alone would let 2 and 3 through, so they are excluded separately. Both kinds of
    // error get the same text, and a missing option keeps the default of 4.
    if (auto error = intOption(line, "--bits", 1, 4, options.bits); error || (options.bits != 1 && options.bits != 4)) {
        return std::string("--bits is 1 or 4");
    }
    const std::string layout = line.options.count("--layout") ? line.options.at("--layout") : "dib";
    if (layout != "dib" && layout != "device") {
        return std::string("--layout is dib or device");
    }
    options.isDib = layout == "dib" ? 1 : 0;
    options.guides = line.has("--guides");
    return std::nullopt;
}

// Needs a loaded design, since the missing sizes are filled in from it. picture is assigned only
// at the very end, so a refusal by the generator leaves it empty.
int buildStereogram(CliDesign& design, const StereoOptions& options, std::unique_ptr<BandedPicture>& picture)
{
    DRAW_STATE& state = design.state;
    state.Algorithm = options.algorithm;
    const std::pair<int, int> size = options.size.value_or(std::pair<int, int>{design.relivoData.uWidth, design.relivoData.uHeight});
    // The right and bottom edges are inclusive, hence the minus 1: a design 560 cells wide ends at
    // cell 559.
    const RECT rect = options.rect.value_or(RECT{0, 0, static_cast<std::int16_t>(design.relivoData.uWidth - 1),
                                                 static_cast<std::int16_t>(design.relivoData.uHeight - 1)});
    // As the stereogram view does: the output width shared among the strips. A width below the
    // strip count would give 0, which the generator cannot divide by, so 1 is the least.
    const int stripWidth = options.stripWidth.value_or(std::max(1, size.first / std::max<int>(1, state.nNumStrips)));
    auto stereogram = std::make_unique<StereogramView>();
    // Begin passes the generator the whole job before any band is rendered. A refusal is reported
    // here, before runRender opens the output file.
    if (stereogram->bands.Begin(HWND{}, state, rect, static_cast<std::int16_t>(stripWidth), static_cast<UINT>(size.first),
                                static_cast<UINT>(size.second), static_cast<UINT>(options.bits), options.isDib) != 1) {
        return exit_code::kGenerator;
    }
    stereogram->width = size.first;
    stereogram->height = size.second;
    stereogram->bitsPerPixel = options.bits;
    // Row length and row order are asked from the bands and not worked out here, as they go with
    // the bits and layout given to Begin. They may be read only after Begin has succeeded.
    stereogram->rowBytes = stereogram->bands.RowBytes();
    stereogram->bottomUp = stereogram->bands.BottomUp();
    if (options.guides) {
        // The dots grow with the output pixels per design cell, as printed ones do: the design's
        // own size gives the screen's dots.
        const double scale = static_cast<double>(size.first) / static_cast<double>(rect.right - rect.left + 1);
        // The scale divides output pixels by the cells shown, counting both edges of the
        // rectangle: 1120 pixels for cells 0 to 559 give 2.0. The strip width is the one given to
        // Begin, so the dots stay one repeat of the pattern apart.
        stereogram->guideDots = PlaceGuideDots(size.first, stripWidth, scale);
    }
    picture = std::move(stereogram);
    return exit_code::kOk;
}

// Reads the depth and strip views' options into the state; an error text when one is wrong.
std::optional<std::string> readViewOptions(const CommandLine& line, DRAW_STATE& state, ViewOptions& options)
{
    if (line.options.count("--grid")) {
        const std::string& grid = line.options.at("--grid");
        // The word is tried before the number because parseInt would refuse it. The largest
        // distance, 30000, still fits the 16-bit field.
        if (grid == "off") {
            state.bGridOn = 0;
        } else if (const auto distance = parseInt(grid, 1, 30000)) {
            state.bGridOn = 1;
            state.nGridDistance = static_cast<std::int16_t>(*distance);
        } else {
            return std::string("--grid takes a distance from 1 to 30000, or off");
        }
    }
    if (line.options.count("--focus")) {
        // runRender has already refused --focus for the stereo view; this check is for the strip
        // view.
        if (options.view != "depth") {
            return std::string("--focus applies to the depth view only");
        }
        const auto focus = parseList(line.options.at("--focus"), 2, 0, 255);
        if (!focus) {
            return std::string("--focus takes LOW,HIGH, each from 0 to 255");
        }
        state.nLowShow = static_cast<std::int16_t>((*focus)[0]);
        state.nHighShow = static_cast<std::int16_t>((*focus)[1]);
    }
    // Comes after the focus has been stored, so that the map is filled with the chosen heights in
    // place. It runs without --focus as well.
    FillColorMap(state);
    if (line.options.count("--zoom")) {
        options.zoom = parseList(line.options.at("--zoom"), 4, 0, 32767);
        // An empty list here means the text was malformed, while later an empty zoom means no
        // magnification. Returning at once keeps a bad --zoom from being taken for a missing one.
        if (!options.zoom) {
            return std::string("--zoom takes X,Y,CLIENTW,CLIENTH, each from 0 to 32767");
        }
    }
    return std::nullopt;
}

// Arguments are checked first, then the design is loaded, the picture prepared, and only then the
// output opened and filled. Keeping this order means that a wrong option, an unreadable design or
// a refused stereogram ends the run before OUT is opened.
int runRender(const std::vector<std::string>& args)
{
    CommandLine line;
    if (auto error = parseCommandLine(args,
                                      {"--view", "--algorithm", "--grid", "--focus", "--zoom", "--size", "--rect",
                                       "--strip-width", "--bits", "--layout", "--format"},
                                      {"--raw", "--guides"}, line)) {
        return usageError(kRenderCommand, *error);
    }
    if (line.positional.size() != 2) {
        return usageError(kRenderCommand, "expected a design file and an output file");
    }
    const std::string& output = line.positional[1];
    // The format is the extension's unless --format names it.
    std::string format = lowerExtension(output);
    // Drops the leading dot, so ".png" becomes "png". An empty extension stays empty and is
    // refused below unless --raw or --format is given.
    format.erase(0, format.empty() ? 0 : 1);
    if (line.options.count("--format")) {
        // The value is taken as typed, without the lower-casing an extension gets, so only "bmp"
        // and "png" pass the check below.
        format = line.options.at("--format");
    }
    if (line.has("--raw") && line.has("--format")) {
        return usageError(kRenderCommand, "--raw and --format exclude each other");
    }
    // With --raw any output name will do, because the extension no longer decides anything. The
    // two texts differ because "-" has no extension that could be corrected.
    if (!line.has("--raw") && format != "bmp" && format != "png") {
        return usageError(kRenderCommand, output == "-" ? "standard output takes --format bmp|png or --raw"
                                                        : "the output is a .bmp or .png picture, or any file with --raw");
    }
    const PictureFormat pictureFormat = line.has("--raw") ? PictureFormat::Raw
                                        : format == "png" ? PictureFormat::Png
                                                          : PictureFormat::Bmp;
    ViewOptions options;
    if (line.options.count("--view")) {
        options.view = line.options.at("--view");
    }
    if (options.view != "depth" && options.view != "strip" && options.view != "stereo") {
        return usageError(kRenderCommand, "--view is depth, strip or stereo");
    }
    const bool stereo = options.view == "stereo";
    // An option of the other view is refused and not silently ignored. A new option for one view
    // belongs in the matching list here as well as in the parser's list above.
    for (const char* option : {"--algorithm", "--size", "--rect", "--strip-width", "--bits", "--layout", "--guides"}) {
        if (!stereo && line.has(option)) {
            return usageError(kRenderCommand, std::string(option) + " applies to the stereo view only");
        }
    }
    for (const char* option : {"--grid", "--focus", "--zoom"}) {
        if (stereo && line.has(option)) {
            return usageError(kRenderCommand, std::string(option) + " applies to the depth and strip views only");
        }
    }
    CliDesign design;
    StereoOptions stereoOptions;
    // Only the reader for the chosen view runs, so stereoOptions keeps its defaults and goes
    // unused for the depth and strip views.
    const auto error = stereo ? readStereoOptions(line, stereoOptions) : readViewOptions(line, design.state, options);
    if (error) {
        return usageError(kRenderCommand, *error);
    }
    if (!loadDesign(design, line.positional[0])) {
        return exit_code::kBadInput;
    }
    // Must come before openOutput, so that rendering onto the input's own path stops while the
    // design file is still untouched.
    if (isSameFile(line.positional[0], output)) {
        std::fprintf(stderr, "File Error: Can't open write file: %s (it is the design being rendered)\n", output.c_str());
        return exit_code::kOutputFailed;
    }
    // Declared before picture on purpose: locals are destroyed in reverse order, and picture may
    // refer to this bitmap until the end of the function.
    BIT_MAP wholeView;
    std::unique_ptr<BandedPicture> picture;
    const int built =
        stereo ? buildStereogram(design, stereoOptions, picture) : buildView(design, options, wholeView, picture);
    // The builders return an exit code themselves, so it is handed on unchanged; picture is set
    // only when that code is kOk.
    if (built != exit_code::kOk) {
        return built;
    }
    FileSaver saver;
    if (!openOutput(output, saver)) {
        std::fprintf(stderr, "File Error: %s\n", saver.failureText().c_str());
        return exit_code::kOutputFailed;
    }
    // The bands are rendered during this call, so this is where most of a stereogram's work
    // happens. On failure the saver is told to abandon the output before the error is printed.
    if (const auto failure = WritePicture(*picture, pictureFormat, saver, kBandBytes)) {
        saver.abandon();
        std::fprintf(stderr, "File Error: %s\n", failure->c_str());
        return exit_code::kOutputFailed;
    }
    // Writing every band is not yet success: the output counts as saved only once the commit has
    // gone through, and a failure here has its own message and the same exit code.
    if (!saver.commit()) {
        std::fprintf(stderr, "File Error: %s\n", saver.failureText().c_str());
        return exit_code::kOutputFailed;
    }
    return exit_code::kOk;
}

}  // namespace

// The limits, defaults and exit statuses in this text restate what the readers and builders above
// do. They have to be kept in step by hand, as do the option names in runRender's parser list.
const Command kRenderCommand{
    "render",
    "usage: relivo-cli render IN.rdd OUT [--view depth|strip|stereo] [--raw | --format bmp|png]\n"
    "         depth, strip: [--grid N|off] [--focus LOW,HIGH] [--zoom X,Y,CLIENTW,CLIENTH]\n"
    "         stereo:       [--algorithm smooth|noshadow] [--size WxH] [--rect L,T,R,B]\n"
    "                       [--strip-width S] [--bits 1|4] [--layout dib|device] [--guides]\n\n"
    "Builds exactly the pixels the program builds and writes them to OUT: a .bmp or .png picture,\n"
    "or with --raw the pixel buffer itself (rows and padding as the program lays them out). The\n"
    "output is rendered and written in bands, so any size needs little memory; it replaces OUT\n"
    "only when complete (never the design itself). IN or OUT \"-\" is standard input or output.\n\n"
    "  --format      bmp or png, whatever OUT's extension (needed for OUT \"-\" without --raw)\n"
    "  --view        depth (the two-dimensional view), strip (the pattern strip) or stereo (default)\n"
    "  --grid        grid distance in cells (default 50), or off\n"
    "  --focus       heights shown from black to white (default 0,255; depth view)\n"
    "  --zoom        the magnified view: cell X,Y at the top left of a CLIENTW x CLIENTH window\n"
    "  --algorithm   how hidden gaps are filled: smooth (default) or noshadow\n"
    "  --size        output size (default the design's size)\n"
    "  --rect        the design cells to render, inclusive (default the whole design)\n"
    "  --strip-width strip width in output pixels (default output width / strips)\n"
    "  --bits        4 (16 colours, default) or 1 (black and white)\n"
    "  --layout      dib (bottom-up rows, default) or device (1 bit: top-down rows, even length)\n"
    "  --guides      two black dots with a white rim near the top, one strip width apart, centred\n"
    "                (radius 4 pixels, larger in proportion when the output has more pixels per cell)\n\n"
    "Exit status: 0 done, 1 wrong arguments, 2 unreadable design, 3 refused by the stereogram\n"
    "generator, 4 output not written.\n",
    runRender};
