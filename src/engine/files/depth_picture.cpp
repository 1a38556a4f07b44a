// The grey of a picture's rows, their area-averaged reduction, and the one rounding onto heights.
#include "depth_picture.h"

#include "design_file_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The grey of row y at the picture's own precision, 0..maxSample, with the alpha channel's blend
// toward the far end already made ("whiteness": maxSample is white whichever end is near).
void greyRow(const DecodedPicture& picture, int y, NearEnd nearEnd, std::uint32_t* grey)
{
    const long max = picture.maxSample;
    const int channels = picture.channels;
    const std::uint16_t* sample =
        picture.samples.data() + static_cast<std::size_t>(y) * picture.width * channels;
    const bool colour = channels >= 3;
    const bool alpha = channels == 2 || channels == 4;
    for (int x = 0; x < picture.width; ++x, sample += channels) {
        long value = colour ? LumaOf(sample[0], sample[1], sample[2]) : sample[0];
        if (alpha) {
            const long opacity = sample[channels - 1];
            // Transparent parts are far: black when white is near, white when black is near.
            value = nearEnd == NearEnd::White ? (value * opacity + max / 2) / max
                                              : max - ((max - value) * opacity + max / 2) / max;
        }
        grey[x] = static_cast<std::uint32_t>(value);
    }
}

// How the source rows spread over the target rows when scaling down. Target
// pixels are at least one source pixel long, so a source pixel lies within one target pixel or
// across the border of two: it gives the first share of its value to target pixel target[s] and
// the second share to the next one. A share is the covered length over the target pixel's
// length; the numerators are whole numbers, so shares are exact where borders meet.
struct Spread {
    std::vector<int> target;
    std::vector<double> first;
    std::vector<double> second;
};

Spread spreadOf(int source, int target)
{
    Spread spread;
    spread.target.resize(source);
    spread.first.resize(source);
    spread.second.resize(source);
    // In units of 1 / source: source pixel s spans [s * target, (s + 1) * target), target pixel t
    // spans [t * source, (t + 1) * source).
    for (int s = 0; s < source; ++s) {
        const long long start = static_cast<long long>(s) * target;
        const long long end = start + target;
        const long long t = start / source;
        const long long border = std::min(end, (t + 1) * source);
        spread.target[s] = static_cast<int>(t);
        spread.first[s] = static_cast<double>(border - start) / source;
        spread.second[s] = static_cast<double>(end - border) / source;
    }
    return spread;
}

// The source pixels each target pixel covers along a row, as the same number of taps for every
// target pixel (the most any covers; the others' extra taps weigh 0), so the averaging loop has a
// fixed count and keeps its sum in a register. A tap's weight is its covered length over the
// target pixel's length, from whole-number numerators.
struct Taps {
    int count = 0;
    std::vector<int> first;      // per target pixel, its first source pixel
    std::vector<double> weights; // count per target pixel
};

Taps tapsOf(int source, int target)
{
    Taps taps;
    taps.first.resize(target);
    // In units of 1 / target: target pixel t spans [t * source, (t + 1) * source), source pixel s
    // spans [s * target, (s + 1) * target).
    const auto firstOf = [&](int t) { return static_cast<int>(static_cast<long long>(t) * source / target); };
    const auto lastOf = [&](int t) {
        return static_cast<int>((static_cast<long long>(t + 1) * source + target - 1) / target) - 1;
    };
    for (int t = 0; t < target; ++t) {
        taps.count = std::max(taps.count, lastOf(t) - firstOf(t) + 1);
    }
    taps.weights.assign(static_cast<std::size_t>(target) * taps.count, 0.0);
    for (int t = 0; t < target; ++t) {
        const long long start = static_cast<long long>(t) * source;
        const long long end = start + source;
        taps.first[t] = firstOf(t);
        double* weight = taps.weights.data() + static_cast<std::size_t>(t) * taps.count;
        for (int s = firstOf(t); s <= lastOf(t); ++s) {
            const long long covered = std::min(end, static_cast<long long>(s + 1) * target) -
                                      std::max(start, static_cast<long long>(s) * target);
            weight[s - firstOf(t)] = static_cast<double>(covered) / source;
        }
    }
    return taps;
}

// One row averaged across: grey holds the row and, after it, taps.count zeros for the last
// target pixels' extra taps.
template <int kCount> void averageAcross(const double* grey, const Taps& taps, int width, double* reduced)
{
    const int count = kCount > 0 ? kCount : taps.count;
    const double* weight = taps.weights.data();
    for (int x = 0; x < width; ++x, weight += count) {
        const double* covered = grey + taps.first[x];
        double mean = 0.0;
        for (int i = 0; i < count; ++i) {
            mean += weight[i] * covered[i];
        }
        reduced[x] = mean;
    }
}

void averageRowAcross(const double* grey, const Taps& taps, int width, double* reduced)
{
    // A downscale by less than 2 has at most 3 taps, by less than 3 at most 4: fixed counts the
    // compiler unrolls. Larger ones take the general loop.
    switch (taps.count) {
    case 1:
        return averageAcross<1>(grey, taps, width, reduced);
    case 2:
        return averageAcross<2>(grey, taps, width, reduced);
    case 3:
        return averageAcross<3>(grey, taps, width, reduced);
    case 4:
        return averageAcross<4>(grey, taps, width, reduced);
    default:
        return averageAcross<0>(grey, taps, width, reduced);
    }
}

// A row of mean grey values (0..max, at any precision) mapped onto heights, each rounded once,
// half up; scale is the height range over max. Black near is the white-near height mirrored
// within the range, as relivo-cli's --invert has always computed it.
void heightsOfMeans(const double* means, int width, double scale, const DepthMapping& mapping, BYTE* row)
{
    // A mean that should fall exactly half-way may land a hair below it; it is rounded up as the
    // whole-number path rounds it. The value is never negative, so the conversion is the floor.
    constexpr double kHair = 1e-9;
    const int range = mapping.high - mapping.low;
    const int base = mapping.nearEnd == NearEnd::White ? mapping.low : mapping.high;
    const int direction = mapping.nearEnd == NearEnd::White ? 1 : -1;
    for (int x = 0; x < width; ++x) {
        const int step = std::min(static_cast<int>(means[x] * scale + 0.5 + kHair), range);
        row[x] = static_cast<BYTE>(base + direction * step);
    }
}

// The same for whole-number grey values, in integers, so unscaled pictures come out exactly.
BYTE heightOfSample(std::uint32_t grey, long max, const DepthMapping& mapping)
{
    const long long range = mapping.high - mapping.low;
    const int step = static_cast<int>((2 * range * grey + max) / (2 * max));
    return static_cast<BYTE>(mapping.nearEnd == NearEnd::White ? mapping.low + step : mapping.high - step);
}

void mapUnscaled(const DecodedPicture& picture, const DepthMapping& mapping, DepthPicture& depth)
{
    std::vector<std::uint32_t> grey(picture.width);
    for (int y = 0; y < picture.height; ++y) {
        greyRow(picture, y, mapping.nearEnd, grey.data());
        BYTE* row = depth.heights.data() + static_cast<std::size_t>(y) * depth.width;
        for (int x = 0; x < picture.width; ++x) {
            row[x] = heightOfSample(grey[x], picture.maxSample, mapping);
        }
    }
}

// Rows are read once each, top-down: each is averaged across into one target-wide row, which is
// added into the target row it lies in and, with the rest of its share, the next. A target row is complete,
// and mapped, when the first source row of the one after it comes.
void mapScaled(const DecodedPicture& picture, const DepthMapping& mapping, DepthPicture& depth)
{
    const Taps across = tapsOf(picture.width, depth.width);
    const Spread down = spreadOf(picture.height, depth.height);
    const double scale = static_cast<double>(mapping.high - mapping.low) / picture.maxSample;
    std::vector<std::uint32_t> grey(picture.width);
    std::vector<double> greyValues(picture.width + across.count, 0.0);
    std::vector<double> reduced(depth.width);
    std::vector<double> current(depth.width);
    std::vector<double> next(depth.width);
    const auto emit = [&](int y) {
        heightsOfMeans(current.data(), depth.width, scale, mapping,
                       depth.heights.data() + static_cast<std::size_t>(y) * depth.width);
    };
    int currentRow = 0;
    for (int sourceRow = 0; sourceRow < picture.height; ++sourceRow) {
        greyRow(picture, sourceRow, mapping.nearEnd, grey.data());
        std::copy(grey.begin(), grey.end(), greyValues.begin());
        averageRowAcross(greyValues.data(), across, depth.width, reduced.data());
        if (down.target[sourceRow] != currentRow) {
            emit(currentRow);
            currentRow = down.target[sourceRow];
            current.swap(next);
            std::fill(next.begin(), next.end(), 0.0);
        }
        const double first = down.first[sourceRow];
        const double second = down.second[sourceRow];
        for (int x = 0; x < depth.width; ++x) {
            current[x] += first * reduced[x];
        }
        if (second != 0.0) {
            for (int x = 0; x < depth.width; ++x) {
                next[x] += second * reduced[x];
            }
        }
    }
    emit(currentRow);
}

} // namespace

std::optional<std::string> CheckDepthMapping(const DepthMapping& mapping)
{
    if (mapping.low < 0 || mapping.high > 255 || mapping.low > mapping.high) {
        return std::string("the heights must be two numbers LOW <= HIGH within 0..255");
    }
    return std::nullopt;
}

PictureSize FittedPictureSize(int width, int height, PictureSize limit)
{
    if (width <= limit.width && height <= limit.height) {
        return PictureSize{width, height};
    }
    const long long w = width;
    const long long h = height;
    // The side that meets its limit first takes it; the other is scaled alike and rounded.
    if (w * limit.height >= h * limit.width) {
        return PictureSize{limit.width, static_cast<int>(std::max(1LL, (2 * h * limit.width + w) / (2 * w)))};
    }
    return PictureSize{static_cast<int>(std::max(1LL, (2 * w * limit.height + h) / (2 * h))), limit.height};
}

DepthPicture MapDepthPicture(const DecodedPicture& picture, const DepthMapping& mapping, PictureSize size)
{
    DepthPicture depth;
    depth.width = std::clamp(size.width, 1, picture.width);
    depth.height = std::clamp(size.height, 1, picture.height);
    depth.heights.resize(static_cast<std::size_t>(depth.width) * depth.height);
    if (depth.width == picture.width && depth.height == picture.height) {
        mapUnscaled(picture, mapping, depth);
    } else {
        mapScaled(picture, mapping, depth);
    }
    return depth;
}

int LargestPictureSideFor(const DepthImport& import)
{
    return import.fitInto ? kLargestFittedPictureSide : design_file::kLargestSide;
}

DepthPicture ImportDepthPicture(const DecodedPicture& picture, const DepthImport& import)
{
    const PictureSize size = import.fitInto
                                 ? FittedPictureSize(picture.width, picture.height, *import.fitInto)
                                 : PictureSize{picture.width, picture.height};
    return MapDepthPicture(picture, import.mapping, size);
}

void CopyDepthIntoMatrix(const DepthPicture& depth, DATA_MATRIX& matrix)
{
    // In bands of rows, so both the rows read and the columns written stay in the cache.
    constexpr int kBand = 64;
    const std::size_t height = matrix.uHeight;
    for (int top = 0; top < depth.height; top += kBand) {
        const int bottom = std::min(depth.height, top + kBand);
        for (int x = 0; x < depth.width; ++x) {
            BYTE* column = matrix.cells() + static_cast<std::size_t>(x) * height;
            for (int y = top; y < bottom; ++y) {
                column[y] = depth.heights[static_cast<std::size_t>(y) * depth.width + x];
            }
        }
    }
}
