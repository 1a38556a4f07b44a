// relivo-cli render: the pixels of the depth view, the strip view, their zoomed views, or the
// stereogram, exactly as the program builds them.
#include "cli_args.h"
#include "cli_design.h"
#include "commands.h"
#include "image_io.h"

#include "engine/render/palette.h"
#include "engine/render/stereogram.h"
#include "engine/render/strip_view.h"
#include "engine/render/two_dim_view.h"
#include "engine/render/zoom_view.h"

#include <algorithm>
#include <cstdio>

namespace {

// The pixel buffer a view or the generator filled, and how its rows lie.
struct Pixels {
    BIT_MAP bitmap;
    bool bottomUp = true;
    std::size_t rowBytes = 0;
};

std::string lowerExtension(const std::string& path)
{
    const std::size_t dot = path.find_last_of('.');
    std::string ext = dot == std::string::npos ? "" : path.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

int writeOutput(const Pixels& pixels, const std::string& path, bool raw)
{
    const BIT_MAP& bm = pixels.bitmap;
    if (raw) {
        std::FILE* out = std::fopen(path.c_str(), "wb");
        if (!out) {
            std::fprintf(stderr, "File Error: Can't open write file: %s\n", path.c_str());
            return exit_code::kOutputFailed;
        }
        const std::size_t size = pixels.rowBytes * bm.uHeight;
        const bool written = std::fwrite(bm.lpBitdata, 1, size, out) == size;
        if (std::fclose(out) != 0 || !written) {
            std::fprintf(stderr, "File Error: Failed to write %s\n", path.c_str());
            return exit_code::kOutputFailed;
        }
        return exit_code::kOk;
    }
    const IndexedImage image =
        unpackRows(bm.lpBitdata, bm.uWidth, bm.uHeight, bm.uBitsPerPix, pixels.bottomUp, pixels.rowBytes);
    const auto error = lowerExtension(path) == ".png" ? writePng(path, image) : writeBmp(path, image);
    if (error) {
        std::fprintf(stderr, "File Error: %s\n", error->c_str());
        return exit_code::kOutputFailed;
    }
    return exit_code::kOk;
}

struct ViewOptions {
    std::string view = "stereo";
    std::optional<std::vector<int>> zoom;
};

// The depth or strip view, zoomed when asked; the grid and focus are already in the state.
int buildView(CliDesign& design, const ViewOptions& options, Pixels& pixels)
{
    DRAW_STATE& state = design.state;
    state.Display = options.view == "depth" ? TWOD_BM : STRIP_BM;
    if (options.zoom) {
        const DATA_MATRIX& source = options.view == "depth" ? design.relivoData : design.randomDots;
        const auto& z = *options.zoom;
        if (z[0] >= source.uWidth || z[1] >= source.uHeight) {
            return usageError(kRenderCommand, "--zoom starts outside the " + options.view + " matrix (" +
                                                  std::to_string(source.uWidth) + "x" + std::to_string(source.uHeight) + ")");
        }
        if (!BuildZoomInView(HWND{}, state, z[0], z[1], z[2], z[3], pixels.bitmap)) {
            return exit_code::kOutputFailed;
        }
    } else {
        const int built = options.view == "depth" ? BuildTwoDimView(HWND{}, state, pixels.bitmap)
                                                  : BuildStripView(HWND{}, state, pixels.bitmap);
        if (!built) {
            return exit_code::kOutputFailed;
        }
    }
    pixels.rowBytes = dibRowBytes(pixels.bitmap.uWidth, 4);
    return exit_code::kOk;
}

// The stereogram's options; sizes left empty default to the design's.
struct StereoOptions {
    ALGORITHM algorithm = SMOOTH_BACK;
    std::optional<std::pair<int, int>> size;
    std::optional<RECT> rect;
    std::optional<int> stripWidth;
    int bits = 4;
    BOOL isDib = 1;
};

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
    if (line.has("--size")) {
        options.size = size;
    }
    if (line.options.count("--rect")) {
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
    if (auto error = intOption(line, "--bits", 1, 4, options.bits); error || (options.bits != 1 && options.bits != 4)) {
        return std::string("--bits is 1 or 4");
    }
    const std::string layout = line.options.count("--layout") ? line.options.at("--layout") : "dib";
    if (layout != "dib" && layout != "device") {
        return std::string("--layout is dib or device");
    }
    options.isDib = layout == "dib" ? 1 : 0;
    return std::nullopt;
}

int buildStereogram(CliDesign& design, const StereoOptions& options, Pixels& pixels)
{
    DRAW_STATE& state = design.state;
    state.Algorithm = options.algorithm;
    const std::pair<int, int> size = options.size.value_or(std::pair<int, int>{design.relivoData.uWidth, design.relivoData.uHeight});
    const RECT rect = options.rect.value_or(RECT{0, 0, static_cast<std::int16_t>(design.relivoData.uWidth - 1),
                                                 static_cast<std::int16_t>(design.relivoData.uHeight - 1)});
    // As the stereogram view does: the output width shared among the strips. A width below the
    // strip count would give 0, which the generator cannot divide by, so 1 is the least.
    const int stripWidth = options.stripWidth.value_or(std::max(1, size.first / std::max<int>(1, state.nNumStrips)));
    if (!pixels.bitmap.AllocBM(HWND{}, static_cast<UINT>(size.first), static_cast<UINT>(size.second),
                               static_cast<UINT>(options.bits))) {
        return exit_code::kOutputFailed;
    }
    if (MakeThreeDim(HWND{}, pixels.bitmap, state, rect, static_cast<std::int16_t>(stripWidth), options.isDib) != 1) {
        return exit_code::kGenerator;
    }
    const bool deviceRows = options.bits == 1 && !options.isDib;
    pixels.bottomUp = !deviceRows;
    pixels.rowBytes = deviceRows ? deviceRowBytes(pixels.bitmap.uWidth) : dibRowBytes(pixels.bitmap.uWidth, options.bits);
    return exit_code::kOk;
}

// Reads the depth and strip views' options into the state; an error text when one is wrong.
std::optional<std::string> readViewOptions(const CommandLine& line, DRAW_STATE& state, ViewOptions& options)
{
    if (line.options.count("--grid")) {
        const std::string& grid = line.options.at("--grid");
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
    FillColorMap(state);
    if (line.options.count("--zoom")) {
        options.zoom = parseList(line.options.at("--zoom"), 4, 0, 32767);
        if (!options.zoom) {
            return std::string("--zoom takes X,Y,CLIENTW,CLIENTH, each from 0 to 32767");
        }
    }
    return std::nullopt;
}

int runRender(const std::vector<std::string>& args)
{
    CommandLine line;
    if (auto error = parseCommandLine(args,
                                      {"--view", "--algorithm", "--grid", "--focus", "--zoom", "--size", "--rect",
                                       "--strip-width", "--bits", "--layout"},
                                      {"--raw"}, line)) {
        return usageError(kRenderCommand, *error);
    }
    if (line.positional.size() != 2) {
        return usageError(kRenderCommand, "expected a design file and an output file");
    }
    const std::string& output = line.positional[1];
    const bool raw = line.has("--raw");
    if (!raw && lowerExtension(output) != ".bmp" && lowerExtension(output) != ".png") {
        return usageError(kRenderCommand, "the output is a .bmp or .png picture, or any file with --raw");
    }
    ViewOptions options;
    if (line.options.count("--view")) {
        options.view = line.options.at("--view");
    }
    if (options.view != "depth" && options.view != "strip" && options.view != "stereo") {
        return usageError(kRenderCommand, "--view is depth, strip or stereo");
    }
    const bool stereo = options.view == "stereo";
    for (const char* option : {"--algorithm", "--size", "--rect", "--strip-width", "--bits", "--layout"}) {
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
    const auto error = stereo ? readStereoOptions(line, stereoOptions) : readViewOptions(line, design.state, options);
    if (error) {
        return usageError(kRenderCommand, *error);
    }
    if (!loadDesign(design, line.positional[0])) {
        return exit_code::kBadInput;
    }
    Pixels pixels;
    const int built = stereo ? buildStereogram(design, stereoOptions, pixels) : buildView(design, options, pixels);
    if (built != exit_code::kOk) {
        return built;
    }
    return writeOutput(pixels, output, raw);
}

}  // namespace

const Command kRenderCommand{
    "render",
    "usage: relivo-cli render IN.rdd OUT [--view depth|strip|stereo] [--raw]\n"
    "         depth, strip: [--grid N|off] [--focus LOW,HIGH] [--zoom X,Y,CLIENTW,CLIENTH]\n"
    "         stereo:       [--algorithm smooth|noshadow] [--size WxH] [--rect L,T,R,B]\n"
    "                       [--strip-width S] [--bits 1|4] [--layout dib|device]\n\n"
    "Builds exactly the pixels the program builds and writes them to OUT: a .bmp or .png picture,\n"
    "or with --raw the pixel buffer itself (rows and padding as the program lays them out).\n\n"
    "  --view        depth (the two-dimensional view), strip (the pattern strip) or stereo (default)\n"
    "  --grid        grid distance in cells (default 50), or off\n"
    "  --focus       heights shown from black to white (default 0,255; depth view)\n"
    "  --zoom        the magnified view: cell X,Y at the top left of a CLIENTW x CLIENTH window\n"
    "  --algorithm   how hidden gaps are filled: smooth (default) or noshadow\n"
    "  --size        output size (default the design's size)\n"
    "  --rect        the design cells to render, inclusive (default the whole design)\n"
    "  --strip-width strip width in output pixels (default output width / strips)\n"
    "  --bits        4 (16 colours, default) or 1 (black and white)\n"
    "  --layout      dib (bottom-up rows, default) or device (1 bit: top-down rows, even length)\n\n"
    "Exit status: 0 done, 1 wrong arguments, 2 unreadable design, 3 refused by the stereogram\n"
    "generator, 4 output not written.\n",
    runRender};
