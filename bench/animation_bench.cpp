// Loading an animation of 200 frames of 640 x 480 4-bit BMPs the way Load Animation does it (the
// .rda file read and checked, then each frame read by the BMP reader and made into a device
// bitmap), and drawing one 1280 x 1024 frame into a playback-sized surface, which at the
// fastest speed has to fit 40 ms many times over.
#include "../tests/engine/bitmap_bytes.h"
#include "bench_designs.h"
#include "engine/files/animation_file.h"
#include "engine/files/bitmap_file_reader.h"
#include "core/gdi.h"
#include "core/kernel.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A 4-bit BMP over 16 greys with a pattern in it, width x height.
std::vector<BYTE> fourBitPicture(int width, int height, int seed)
{
    // The BMP is described field by field here, and file() turns the description into the bytes of
    // a file, so no picture has to be kept on disk beside the benchmark.
    BitmapBytes picture;
    picture.width = width;
    picture.height = height;
    picture.bits = 4;
    picture.colorsUsed = 16;
    // Each colour repeats one byte three times, which makes it a grey. The last entry is 15 * 15 =
    // 225 in each byte, so no product carries into the next byte.
    for (std::uint32_t i = 0; i < 16; ++i) {
        picture.colors.push_back(i * 0x0F0F0Fu);
    }
    picture.pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The mask keeps the index inside the 16 colours: x = 2, y = 1, seed = 3 gives 14 + 3
            // + 3 = 20, stored as 4. The seed is the frame number, so neighbouring frames differ.
            picture.pixels.push_back(static_cast<std::uint32_t>(x * 7 + y * 3 + seed) & 15u);
        }
    }
    return picture.file();
}

// Keeps the frames and their .rda file on disk for as long as the object lives, so it must outlast
// the loop that reads them.
struct TwoHundredFrames {
    fs::path folder;
    std::string rda;

    TwoHundredFrames()
    {
        // The process id keeps the folders of two runs at the same time apart.
        folder = fs::temp_directory_path() / ("relivo_bench_animation_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        AnimationFileContents contents;
        for (int i = 0; i < kMaxFrames; ++i) {
            const fs::path frame = folder / ("frame " + std::to_string(i) + ".bmp");
            const std::vector<BYTE> bytes = fourBitPicture(640, 480, i);
            // The stream is a temporary, closed at the end of the statement, so the frame is
            // complete before anything reads it.
            std::ofstream(frame, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            contents.frames.push_back({frame.string(), 0, 0, 0});
        }
        rda = (folder / "two hundred.rda").string();
        std::ofstream(rda, std::ios::binary) << AnimationFileBytes(contents);
    }
    ~TwoHundredFrames() { fs::remove_all(folder); }
};

void loadTwoHundredFrames(benchmark::State& state)
{
    // Built ahead of the loop, so writing the files is not timed.
    const TwoHundredFrames frames;
    for (auto _ : state) {
        AnimationFileContents contents;
        int error = 0;
        if (ReadAnimationFile(frames.rda, contents, &error) != AnimationReadResult::Read) {
            state.SkipWithError("the animation file was not read");
            return;
        }
        std::vector<HBITMAP> bitmaps;
        for (const AnimationFileFrame& frame : contents.frames) {
            BITMAPINFO* info = nullptr;
            BITMAPFILEHEADER* header = nullptr;
            HGLOBAL block;
            if (READBITMAP(HWND{}, &info, &header, &block, frame.fileName.c_str()) != 1) {
                state.SkipWithError("a frame was not read");
                return;
            }
            // The pixels are found by the file header's own offset, counted from the start of that
            // header. The bitmap is made from them before the block is unlocked and freed.
            const BYTE* bits = reinterpret_cast<const BYTE*>(header) + header->bfOffBits;
            bitmaps.push_back(CreateDIBitmap(HDC{}, &info->bmiHeader, CBM_INIT, bits, info, DIB_RGB_COLORS));
            GlobalUnlock(block);
            GlobalFree(block);
        }
        // Deleting is kept out of the time, but has to happen in each pass, or the bitmaps of
        // every pass would pile up.
        state.PauseTiming();
        for (HBITMAP bitmap : bitmaps) {
            DeleteObject(bitmap);
        }
        state.ResumeTiming();
    }
    state.counters["frames"] = kMaxFrames;
}

void drawFrame1280x1024(benchmark::State& state)
{
    const HDC screen = CreateCompatibleDC(HDC{});
    const HBITMAP window = CreateCompatibleBitmap(screen, 1280, 1024);
    const HBITMAP frame = CreateCompatibleBitmap(screen, 1280, 1024);
    const HDC source = CreateCompatibleDC(HDC{});
    // The bitmaps selected before are kept, because both must be put back before the new ones can
    // be deleted.
    const HBITMAP oldWindow = SelectObject(screen, window);
    const HBITMAP oldFrame = SelectObject(source, frame);
    for (auto _ : state) {
        BitBlt(screen, 0, 0, 1280, 1024, source, 0, 0, SRCCOPY);
        benchmark::ClobberMemory();
    }
    SelectObject(screen, oldWindow);
    SelectObject(source, oldFrame);
    DeleteDC(screen);
    DeleteDC(source);
    DeleteObject(window);
    DeleteObject(frame);
    // One frame per iteration, divided by the time: 1000 iterations in 0.5 s show as 2000 frames a
    // second. Fitting 40 ms takes at least 25.
    state.counters["frames_per_s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
    bench::reportTimePerPixel(state, 1280.0 * 1024.0);
}

}  // namespace

BENCHMARK(loadTwoHundredFrames)->Name("load_animation_200x640x480x4bit")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(drawFrame1280x1024)->Name("playback_draw_1280x1024_frame")->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
