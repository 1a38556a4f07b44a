/*
 * Runs the animate command on a small three-frame animation and decodes the GIF it writes with
 * giflib, to check size, frame order, delays, looping and pixels. Each test starts from freshly
 * written bitmaps and an animation file in a temporary folder, which is removed afterwards. A GIF
 * is opened and read in full first, and the helpers then work on the decoded images. Bad input
 * must give the right exit code and message and leave no output file.
 */
#include "../engine/bitmap_bytes.h"
#include "cli_runner.h"

#include "engine/files/animation_file.h"

#include <gif_lib.h>

#include <filesystem>
#include <memory>

namespace {

// Lets unique_ptr close the GIF on every way out of a test, including a failed ASSERT. It is not
// called for a null pointer.
struct GifCloser {
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using Gif = std::unique_ptr<GifFileType, GifCloser>;

// DGifSlurp decodes the whole file at once and fills ImageCount and SavedImages, which the helpers
// below read. The result is null when the file cannot be opened.
Gif readGif(const std::string& path)
{
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (gif == nullptr || DGifSlurp(gif) != GIF_OK) {
        return Gif(gif);
    }
    return Gif(gif);
}

// The loop block stands before the first image, so giflib files it with that image.
bool loopsForever(const GifFileType* gif)
{
    // Needs at least one image, so callers assert ImageCount first.
    const SavedImage& first = gif->SavedImages[0];
    for (int i = 0; i < first.ExtensionBlockCount; ++i) {
        const ExtensionBlock& block = first.ExtensionBlocks[i];
        // The block's bytes have no terminator, so the length is checked before 11 characters are
        // taken from them.
        if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
            std::string(reinterpret_cast<const char*>(block.Bytes), 11) == "NETSCAPE2.0") {
            return true;
        }
    }
    return false;
}

std::vector<int> delaysOf(GifFileType* gif)
{
    std::vector<int> delays;
    for (int i = 0; i < gif->ImageCount; ++i) {
        // Starts at zero, so an image without a graphics control block reports a delay of 0 and
        // fails the comparison. Delays are in hundredths of a second: 46 is 460 ms.
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(gif, i, &control);
        delays.push_back(control.DelayTime);
    }
    return delays;
}

// Pixels of image i as 0xRRGGBB, rows top-down.
std::vector<std::uint32_t> pixelsOf(const GifFileType* gif, int i)
{
    const SavedImage& image = gif->SavedImages[i];
    // An image's own colour map takes precedence over the one shared by the whole file.
    const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    std::vector<std::uint32_t> out;
    for (int p = 0; p < image.ImageDesc.Width * image.ImageDesc.Height; ++p) {
        const GifColorType c = map->Colors[image.RasterBits[p]];
        // Red goes to the top byte: 0x12, 0x34 and 0x56 give 0x123456.
        out.push_back(std::uint32_t{c.Red} << 16 | std::uint32_t{c.Green} << 8 | c.Blue);
    }
    return out;
}

class CliAnimate : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time apart, and the space in the
        // name checks that such paths work.
        dir_ = testing::TempDir() + "animate " + std::to_string(getpid()) + "/";
        std::filesystem::create_directories(dir_);
        // Three frames of different sizes and depths; the largest is 4 x 3.
        writeFrame("frame one.bmp", BitmapBytes{3, 2, 4, 0, 0, {0x000000, 0xFF0000, 0x00FF00, 0x0000FF}, {1, 2, 3, 3, 2, 1}});
        // At 24 bits there is no palette, so the twelve values are colours themselves; in the
        // other two frames they are palette indexes.
        writeFrame("frame two.bmp", BitmapBytes{4, 3, 24, 0, 0, {}, std::vector<std::uint32_t>(12, 0x123456)});
        writeFrame("frame three.bmp", BitmapBytes{2, 2, 1, 0, 0, {0x000000, 0xFFFFFF}, {1, 0, 0, 1}});
        AnimationFileContents animation;
        animation.playStyle = BACK_AND_FORTH;
        animation.playSpeed = 79;
        for (const char* name : {"frame one.bmp", "frame two.bmp", "frame three.bmp"}) {
            animation.frames.push_back({dir_ + name, 0, 0, 0});
        }
        rda_ = dir_ + "three.rda";
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the command reads it.
        std::ofstream(rda_, std::ios::binary) << AnimationFileBytes(animation);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    void writeFrame(const std::string& name, const BitmapBytes& bmp)
    {
        const std::vector<BYTE> bytes = bmp.file();
        std::ofstream(dir_ + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::string dir_;
    std::string rda_;
};

TEST_F(CliAnimate, PlaysInTheFilesStyleAndSpeed)
{
    const std::string gifPath = dir_ + "out.gif";
    const CliResult r = runCli({"animate", rda_, gifPath});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    Gif gif = readGif(gifPath);
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->SWidth, 4);
    EXPECT_EQ(gif->SHeight, 3);
    // Back and forth over three frames: 0, 1, 2, 1, then again; speed 79 is 460 ms.
    ASSERT_EQ(gif->ImageCount, 4);
    EXPECT_EQ(delaysOf(gif.get()), (std::vector<int>{46, 46, 46, 46}));
    EXPECT_TRUE(loopsForever(gif.get()));
    // The first frame at the top left on black.
    EXPECT_EQ(pixelsOf(gif.get(), 0), (std::vector<std::uint32_t>{0xFF0000, 0x00FF00, 0x0000FF, 0,  //
                                                                   0x0000FF, 0x00FF00, 0xFF0000, 0,  //
                                                                   0, 0, 0, 0}));
    EXPECT_EQ(pixelsOf(gif.get(), 1), std::vector<std::uint32_t>(12, 0x123456));
    // The fourth image is the way back, so it must show the middle frame again.
    EXPECT_EQ(pixelsOf(gif.get(), 3), pixelsOf(gif.get(), 1));
}

TEST_F(CliAnimate, StyleAndSpeedOptionsOverrideTheFile)
{
    const std::string gifPath = dir_ + "forward.gif";
    const CliResult r = runCli({"animate", rda_, gifPath, "--style", "backward", "--speed", "100"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    Gif gif = readGif(gifPath);
    ASSERT_TRUE(gif);
    ASSERT_EQ(gif->ImageCount, 3);
    EXPECT_EQ(delaysOf(gif.get()), (std::vector<int>{10, 10, 10}));
    EXPECT_FALSE(loopsForever(gif.get())) << "backward plays once";
    // Playing backward starts with the third frame. Its 2 x 2 pixels, white on the diagonal, stand
    // at the top left of the 4 x 3 picture, and the rest is black.
    EXPECT_EQ(pixelsOf(gif.get(), 0), (std::vector<std::uint32_t>{0xFFFFFF, 0, 0, 0, 0, 0xFFFFFF, 0, 0, 0, 0, 0, 0}));
}

TEST_F(CliAnimate, RefusesWhatItCannotReadAndWritesNothing)
{
    // The animation file stays valid but now names a frame that is gone. The later cases with bad
    // options use it too, so their exit code 1 shows that the arguments are refused before the
    // missing frame is reported.
    std::filesystem::remove(dir_ + "frame two.bmp");
    std::ofstream(dir_ + "broken.rda") << "     Relivographic Depth Workshop Design File (Version 0.5)\n\n";
    const std::string gifPath = dir_ + "none.gif";
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"animate", rda_, gifPath}, 2, "Can't open read file: " + dir_ + "frame two.bmp"},
        {{"animate", dir_ + "broken.rda", gifPath}, 2, dir_ + "broken.rda has an invalid format (2)"},
        {{"animate", dir_ + "missing.rda", gifPath}, 2, "Can't open read file: " + dir_ + "missing.rda"},
        {{"animate", rda_, gifPath, "--style", "sideways"}, 1, "--style takes"},
        {{"animate", rda_, gifPath, "--speed", "5"}, 1, "--speed"},
        {{"animate", rda_}, 1, "expected an animation file and an output GIF file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        // Looks for the message as a part of the error output, so other text may stand around it.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(gifPath));
    }
}

}  // namespace
