// Importing a depth picture: a 3840 x 2160 16-bit grey PNG (a smooth scene with fine grain, as
// depth pictures from 3D software and depth-estimation models are) fitted into 3000 x 3000. The
// goal is the whole relivo-cli import process in at most half a second; the decode and the fit are
// also timed alone, in the process, to show where that time goes.
#include "bench_designs.h"
#include "engine/files/depth_picture.h"
#include "engine/files/picture_file.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <png.h>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;

// Callers add the slash and the file name themselves.
std::string folder()
{
    return std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
}

// The picture, written once per run with libpng's default compression.
const std::string& depthPicturePath()
{
    // The lambda runs on the first call only, and later calls return the stored path.
    // cliImportFitted makes its call while building the command, before its loop starts.
    static const std::string path = [] {
        const std::string name = folder() + "/relivo_bench_depth_3840x2160_16.png";
        std::FILE* file = std::fopen(name.c_str(), "wb");
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_init_io(png, file);
        png_set_IHDR(png, info, kWidth, kHeight, 16, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        // One grey sample takes two bytes, so a row is 7680 bytes.
        std::vector<png_byte> row(kWidth * 2);
        std::uint32_t grain = 12345;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // The dome is an ellipse centred at (2112, 1080), reaching 1152 pixels sideways
                // and 864 up and down. Outside it the square root would be of a negative number,
                // hence the test.
                const double u = (x - kWidth * 0.55) / (kWidth * 0.3);
                const double v = (y - kHeight * 0.5) / (kHeight * 0.4);
                const double dome = u * u + v * v < 1 ? std::sqrt(1 - u * u - v * v) : 0;
                // Waves between 0.05 and 0.25, so the ground around the dome is never flat zero.
                const double floor = 0.15 + 0.1 * std::sin(x * 0.01) * std::cos(y * 0.013);
                // Unsigned arithmetic wraps, and the start value is fixed, so every run gets the
                // same grain. The top byte adds 0 to 255.
                grain = grain * 1664525u + 1013904223u;
                // The dome's top gives 0.8 * 60000 + 255 = 48255 at most, well inside 16 bits.
                const double value = std::max(dome * 0.8, floor) * 60000 + (grain >> 24);
                const auto sample = static_cast<unsigned>(std::min(65535.0, value));
                // PNG stores the high byte first: 48255 is 0xBC7F, written as 0xBC, then 0x7F.
                row[2 * x] = static_cast<png_byte>(sample >> 8);
                row[2 * x + 1] = static_cast<png_byte>(sample & 0xFF);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        // Closing flushes the file, which the separate relivo-cli process has to find complete.
        std::fclose(file);
        return name;
    }();
    return path;
}

void cliImportFitted(benchmark::State& state)
{
    const std::string out = folder() + "/relivo_bench_depth_out.rdd";
    const std::string command =
        std::string(RELIVO_CLI) + " import " + depthPicturePath() + " " + out + " --fit 3000x3000 --seed 1";
    for (auto _ : state) {
        // The call waits for the child process, whose work shows in the wall-clock time and not in
        // this process's CPU time.
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("relivo-cli import failed");
            // Leaving by break rather than return still removes the output file below.
            break;
        }
    }
    std::remove(out.c_str());
}

void decode(benchmark::State& state)
{
    for (auto _ : state) {
        DecodedPicture picture;
        // A true result means failure here.
        if (ReadPictureFile(depthPicturePath(), kLargestFittedPictureSide, picture)) {
            state.SkipWithError("the picture was not read");
            break;
        }
        benchmark::DoNotOptimize(picture.samples.data());
    }
    bench::reportTimePerPixel(state, double(kWidth) * kHeight);
}

void fitAndMap(benchmark::State& state)
{
    // Decoded once outside the loop, so only the fit and the mapping are timed.
    DecodedPicture picture;
    if (ReadPictureFile(depthPicturePath(), kLargestFittedPictureSide, picture)) {
        state.SkipWithError("the picture was not read");
        return;
    }
    // The width limits the fit: 3000 / 3840 = 0.78125, and 2160 * 0.78125 = 1687.5, hence the 1688
    // in the benchmark's name.
    DepthImport import;
    import.fitInto = PictureSize{3000, 3000};
    for (auto _ : state) {
        const DepthPicture depth = ImportDepthPicture(picture, import);
        benchmark::DoNotOptimize(depth.heights.data());
    }
    // Counted per source pixel, as in decode, so the two figures can be added.
    bench::reportTimePerPixel(state, double(kWidth) * kHeight);
}

} // namespace

BENCHMARK(cliImportFitted)
    ->Name("relivo_cli_import_3840x2160_16bit_png_fit_3000x3000")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(decode)->Name("decode_3840x2160_16bit_png")->Unit(benchmark::kMillisecond);
BENCHMARK(fitAndMap)->Name("fit_and_map_3840x2160_into_3000x1688")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
