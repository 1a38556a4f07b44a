// Animated GIF output through giflib: per frame a local colour table of the colours it uses (up to
// 256; more are reduced by giflib's quantizer), a graphics control block with the delay, and the
// NETSCAPE2.0 loop block for the styles that repeat.
#include "animated_gif.h"

#include "engine/files/bitmap_file_reader.h"

#include <gif_lib.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

// giflib calls this with each piece of the encoded file.
int appendToString(GifFileType* gif, const GifByteType* bytes, int length)
{
    // UserData is the string given to EGifOpen. Returning the full length tells giflib that
    // everything was written.
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes),
                                                     static_cast<std::size_t>(length));
    return length;
}

// Each pixel is an index into colors, row by row over the whole picture, and there are at most 256
// colours.
struct IndexedFrame {
    std::vector<GifColorType> colors;
    std::vector<GifByteType> pixels;
};

// The frame at the top left of a width x height picture on black, as palette indices.
std::optional<IndexedFrame> indexFrame(const BitmapImage& image, int width, int height)
{
    // Starting from zeros makes the area a smaller frame does not cover black. width and height
    // must be at least the image's own, because the copy below does not check its bounds.
    std::vector<std::uint32_t> rgb(static_cast<std::size_t>(width) * height, 0);
    for (int y = 0; y < image.header.biHeight; ++y) {
        for (int x = 0; x < image.header.biWidth; ++x) {
            const RGBQUAD c = image.colorAt(x, y);
            rgb[static_cast<std::size_t>(y) * width + x] =
                std::uint32_t{c.rgbRed} << 16 | std::uint32_t{c.rgbGreen} << 8 | c.rgbBlue;
        }
    }
    IndexedFrame frame;
    frame.pixels.resize(rgb.size());
    std::unordered_map<std::uint32_t, GifByteType> index;
    for (std::size_t i = 0; i < rgb.size(); ++i) {
        // Colours are numbered in order of first appearance. One row of red, red, black gives
        // indices 0, 0, 1. The 257th colour would wrap to index 0, but the size test then ends the
        // loop and this numbering is dropped.
        auto [at, added] = index.try_emplace(rgb[i], static_cast<GifByteType>(index.size()));
        if (added && index.size() > 256) {
            break;
        }
        frame.pixels[i] = at->second;
    }
    if (index.size() <= 256) {
        frame.colors.resize(index.size());
        // The map's iteration order does not matter, since each colour is written to the slot its
        // index names.
        for (const auto& [color, i] : index) {
            frame.colors[i] = GifColorType{static_cast<GifByteType>(color >> 16), static_cast<GifByteType>(color >> 8),
                                           static_cast<GifByteType>(color)};
        }
        return frame;
    }
    // The quantizer takes the three channels as separate arrays. It fills frame.pixels anew, so
    // the indices left by the interrupted loop do no harm.
    std::vector<GifByteType> red(rgb.size()), green(rgb.size()), blue(rgb.size());
    for (std::size_t i = 0; i < rgb.size(); ++i) {
        red[i] = static_cast<GifByteType>(rgb[i] >> 16);
        green[i] = static_cast<GifByteType>(rgb[i] >> 8);
        blue[i] = static_cast<GifByteType>(rgb[i]);
    }
    // On entry this is the number of colours wanted, on return the number produced, which the
    // resize below uses.
    int mapSize = 256;
    frame.colors.resize(256);
    if (GifQuantizeBuffer(static_cast<unsigned>(width), static_cast<unsigned>(height), &mapSize, red.data(),
                          green.data(), blue.data(), frame.pixels.data(), frame.colors.data()) != GIF_OK) {
        return std::nullopt;
    }
    frame.colors.resize(static_cast<std::size_t>(mapSize));
    return frame;
}

// GIF colour tables hold a power of two entries, at least 2. So 1 colour gives 2, 5 give 8 and 256
// stay 256.
int tableSizeFor(std::size_t colors)
{
    int size = 2;
    while (static_cast<std::size_t>(size) < colors) {
        size *= 2;
    }
    return size;
}

// Owns the giflib handle and appends the encoded file to the caller's string, which must outlive
// it. Call start, then frame for each picture, then finish; frame and finish do not test the
// handle, so start must have succeeded. Copying is disabled because two owners would close the
// same handle.
class GifEncoder {
public:
    explicit GifEncoder(std::string& out)
    {
        int error = 0;
        gif_ = EGifOpen(&out, appendToString, &error);
    }
    // Reached with an open handle only when encoding stopped early; the result of closing is
    // ignored then.
    ~GifEncoder()
    {
        if (gif_ != nullptr) {
            int error = 0;
            EGifCloseFile(gif_, &error);
        }
    }
    GifEncoder(const GifEncoder&) = delete;
    GifEncoder& operator=(const GifEncoder&) = delete;

    bool start(int width, int height, bool loops)
    {
        if (gif_ == nullptr) {
            return false;
        }
        // The extension blocks need the GIF89a version, which must be chosen before the screen
        // descriptor writes the file header. The null map means there is no global colour table,
        // so each frame brings its own.
        EGifSetGifVersion(gif_, true);
        if (EGifPutScreenDesc(gif_, width, height, 8, 0, nullptr) != GIF_OK) {
            return false;
        }
        if (!loops) {
            return true;
        }
        // Repeat for ever: the application extension every viewer knows.
        static const GifByteType kNetscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
        static const GifByteType kForever[] = {1, 0, 0};
        // The four calls must stay in this order, and the chain stops at the first that fails.
        return EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
               EGifPutExtensionBlock(gif_, sizeof kNetscape, kNetscape) == GIF_OK &&
               EGifPutExtensionBlock(gif_, sizeof kForever, kForever) == GIF_OK &&
               EGifPutExtensionTrailer(gif_) == GIF_OK;
    }

    bool frame(const IndexedFrame& frame, int width, int height, int delayCentiseconds)
    {
        GraphicsControlBlock control{};
        // Each frame covers the full picture without transparency, so the previous one can stay in
        // place and be painted over.
        control.DisposalMode = DISPOSE_DO_NOT;
        control.UserInputFlag = false;
        control.DelayTime = delayCentiseconds;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension) != GIF_OK) {
            return false;
        }
        std::vector<GifColorType> table(frame.colors);
        // Unused entries are padded with black, because GifMakeMapObject accepts only a power of
        // two. No pixel refers to them.
        table.resize(static_cast<std::size_t>(tableSizeFor(frame.colors.size())), GifColorType{0, 0, 0});
        ColorMapObject* map = GifMakeMapObject(static_cast<int>(table.size()), table.data());
        if (map == nullptr) {
            return false;
        }
        const bool described = EGifPutImageDesc(gif_, 0, 0, width, height, false, map) == GIF_OK;
        // Freed before the result is tested, so both outcomes release the map.
        GifFreeMapObject(map);
        if (!described) {
            return false;
        }
        for (int y = 0; y < height; ++y) {
            // EGifPutLine takes a non-const pointer, hence the cast. Rows go out from top to
            // bottom.
            if (EGifPutLine(gif_, const_cast<GifByteType*>(frame.pixels.data()) + static_cast<std::size_t>(y) * width,
                            width) != GIF_OK) {
                return false;
            }
        }
        return true;
    }

    bool finish()
    {
        int error = 0;
        // Closing writes the end of the file, so its result decides whether the GIF is complete.
        // The handle is cleared even on failure, which keeps the destructor from closing it twice.
        const bool closed = EGifCloseFile(gif_, &error) == GIF_OK;
        gif_ = nullptr;
        return closed;
    }

private:
    GifFileType* gif_ = nullptr;
};

std::string bitmapError(BitmapError error, const std::string& name)
{
    return DescribeBitmapError(error, name, kLargestBitmapSide).text;
}

}  // namespace

// Returns nothing on success and the error text otherwise. gifBytes is assigned only at the end,
// so a failure leaves it unchanged.
std::optional<std::string> encodeAnimatedGif(const AnimationFileContents& animation, const GifExport& options,
                                             std::string& gifBytes)
{
    const int count = static_cast<int>(animation.frames.size());
    if (count == 0) {
        return std::string("the animation has zero frames");
    }
    // The picture is as large as the largest frame, as the playback window is.
    int width = 0;
    int height = 0;
    // This first pass reads the listed frames just for their sizes, so an unreadable file is
    // reported before encoding begins.
    for (const AnimationFileFrame& frame : animation.frames) {
        BitmapImage image;
        if (const BitmapError error = ReadBitmapFile(frame.fileName, kLargestBitmapSide, image);
            error != BitmapError::None) {
            return bitmapError(error, frame.fileName);
        }
        width = std::max(width, static_cast<int>(image.header.biWidth));
        height = std::max(height, static_cast<int>(image.header.biHeight));
    }
    // GIF stores width and height in 16 bits.
    if (width > 65535 || height > 65535) {
        return std::string("the frames are too large for a GIF picture");
    }
    const PlaySequence sequence = PlaySequenceOf(options.style, count);
    // GIF delays count hundredths of a second in 16 bits, so milliseconds are rounded to the
    // nearest: 124 gives 12, 125 gives 13, and anything under 5 gives 0.
    const int delay = static_cast<int>(std::min<std::uint32_t>((options.frameMilliseconds + 5) / 10, 65535));
    std::string bytes;
    {
        // The inner block ends the encoder's life before bytes, which it writes to, is moved out.
        GifEncoder encoder(bytes);
        if (!encoder.start(width, height, sequence.loops)) {
            return std::string("the GIF encoder could not start");
        }
        // Frames are read again where the order shows them again, so only one is held at a time.
        for (const int index : sequence.frames) {
            const std::string& name = animation.frames[static_cast<std::size_t>(index)].fileName;
            BitmapImage image;
            if (const BitmapError error = ReadBitmapFile(name, kLargestBitmapSide, image); error != BitmapError::None) {
                return bitmapError(error, name);
            }
            // Passing the common size gives the frames equal pixel counts, as the encoder's row
            // loop expects.
            const std::optional<IndexedFrame> frame = indexFrame(image, width, height);
            if (!frame || !encoder.frame(*frame, width, height, delay)) {
                return "the frame " + name + " could not be encoded";
            }
        }
        if (!encoder.finish()) {
            return std::string("the GIF encoder could not finish the file");
        }
    }
    gifBytes = std::move(bytes);
    return std::nullopt;
}
