// The grey of a picture's rows, their area-averaged reduction, and the one rounding onto heights.
#include "depth_picture.h"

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
    const std::uint16_t* sample = picture.samples.data() + static_cast<std::size_t>(y) * picture.width * channels;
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

// The source pixels one target pixel covers along one axis, and the share of each in its mean.
struct Coverage {
    std::vector<int> first;       // per target pixel, its first source pixel
    std::vector<int> offset;      // per target pixel, where its shares start in shares (one more at the end)
    std::vector<double> shares;   // per covered source pixel, covered length / target pixel length
};

Coverage coverageOf(int source, int target)
{
    Coverage coverage;
    coverage.first.resize(target);
    coverage.offset.resize(target + 1);
    const double length = static_cast<double>(source) / target;
    for (int t = 0; t < target; ++t) {
        // Target pixel t covers source [t * source / target, (t + 1) * source / target).
        const long long from = static_cast<long long>(t) * source;
        const long long to = static_cast<long long>(t + 1) * source;
        const int first = static_cast<int>(from / target);
        const int last = static_cast<int>((to + target - 1) / target) - 1;
        coverage.first[t] = first;
        coverage.offset[t] = static_cast<int>(coverage.shares.size());
        const double start = static_cast<double>(from) / target;
        const double end = static_cast<double>(to) / target;
        for (int s = first; s <= last; ++s) {
            const double covered = std::min(end, s + 1.0) - std::max(start, static_cast<double>(s));
            coverage.shares.push_back(covered / length);
        }
    }
    coverage.offset[target] = static_cast<int>(coverage.shares.size());
    return coverage;
}

// The height of a grey value (0..max, at any precision) under the mapping, rounded once, half up.
// Black near is the white-near height mirrored within the range, as relivo-cli's --invert has
// always computed it.
BYTE heightOfMean(double grey, double max, const DepthMapping& mapping)
{
    const int range = mapping.high - mapping.low;
    // A mean that should fall exactly half-way may land a hair below it; it is rounded up as the
    // whole-number path rounds it.
    constexpr double kHair = 1e-9;
    const int step = std::clamp(static_cast<int>(std::floor(range * grey / max + 0.5 + kHair)), 0, range);
    return static_cast<BYTE>(mapping.nearEnd == NearEnd::White ? mapping.low + step : mapping.high - step);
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

void mapScaled(const DecodedPicture& picture, const DepthMapping& mapping, DepthPicture& depth)
{
    const Coverage across = coverageOf(picture.width, depth.width);
    const Coverage down = coverageOf(picture.height, depth.height);
    std::vector<std::uint32_t> grey(picture.width);
    std::vector<double> reduced(depth.width);  // one source row, averaged across
    std::vector<double> sum(depth.width);      // one target row, summed down
    int reducedRow = -1;
    for (int y = 0; y < depth.height; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0);
        for (int k = down.offset[y]; k < down.offset[y + 1]; ++k) {
            const int sourceRow = down.first[y] + (k - down.offset[y]);
            // A source row shared by two target rows is reduced once.
            if (sourceRow != reducedRow) {
                greyRow(picture, sourceRow, mapping.nearEnd, grey.data());
                for (int x = 0; x < depth.width; ++x) {
                    const std::uint32_t* covered = grey.data() + across.first[x];
                    const double* share = across.shares.data() + across.offset[x];
                    const int count = across.offset[x + 1] - across.offset[x];
                    double mean = 0.0;
                    for (int i = 0; i < count; ++i) {
                        mean += share[i] * covered[i];
                    }
                    reduced[x] = mean;
                }
                reducedRow = sourceRow;
            }
            const double share = down.shares[k];
            for (int x = 0; x < depth.width; ++x) {
                sum[x] += share * reduced[x];
            }
        }
        BYTE* row = depth.heights.data() + static_cast<std::size_t>(y) * depth.width;
        for (int x = 0; x < depth.width; ++x) {
            row[x] = heightOfMean(sum[x], static_cast<double>(picture.maxSample), mapping);
        }
    }
}

}  // namespace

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
