#include "brush.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kReferenceLevel = 127;
constexpr int kLargestSizeIndex = 7;
constexpr int kLargestHeightIndex = 12;

enum class Profile { Cone, Dome, Cusp };

// Peak height H for a height index: flat, then a quarter, half, one and two brush sides.
int peakHeight(int heightIndex, int depthSize)
{
    if (heightIndex <= 0 || heightIndex > kLargestHeightIndex) {
        return 0;
    }
    if (heightIndex <= 3) {
        return depthSize / 4;
    }
    if (heightIndex <= 6) {
        return depthSize / 2;
    }
    if (heightIndex <= 9) {
        return depthSize;
    }
    return depthSize * 2;
}

Profile profileOf(int heightIndex)
{
    switch (heightIndex % 3) {
    case 1:
        return Profile::Cone;
    case 2:
        return Profile::Dome;
    default:
        return Profile::Cusp;
    }
}

int truncated(double value) { return static_cast<int>(value); }

// Relief of a square-brush cell at ring o (0 at the centre, R at the rim): 0 at the rim, H at the centre.
int squareRelief(Profile profile, int H, int R, int o)
{
    const double slope = static_cast<double>(H) / R;
    switch (profile) {
    case Profile::Dome:
        return truncated(slope * std::sqrt(static_cast<double>(R * R - o * o)));
    case Profile::Cone:
        return truncated(static_cast<double>(std::abs(R - o)) / R * H);
    case Profile::Cusp:
        return H - truncated(slope * std::sqrt(static_cast<double>(R * R - (R - o) * (R - o))));
    }
    return 0;
}

// Relief of a round-brush cell at distance d (single precision, below R) from the centre.
int roundRelief(Profile profile, int H, int R, float d)
{
    const double slope = static_cast<double>(H) / R;
    switch (profile) {
    case Profile::Dome:
        return truncated(slope * std::sqrt(static_cast<double>(R * R) - static_cast<double>(d) * d));
    case Profile::Cone:
        return truncated((R - static_cast<double>(d)) / R * H);
    case Profile::Cusp: {
        const auto c = static_cast<float>(R - d);
        return H - truncated(slope * std::sqrt(static_cast<double>(R * R) - static_cast<double>(c) * c));
    }
    }
    return 0;
}

}  // namespace

void TranslateBrush(DRAW_STATE& DrawState)
{
    const DRAW_TOOL tool = DrawState.Tool;
    if (tool != BRUSH && tool != KNIFE && tool != LINEBRUSH && tool != LINEKNIFE) {
        return;
    }
    std::memset(DrawState.cDepthArray, 0, sizeof DrawState.cDepthArray);
    // The panel offers size indices 0..7; anything else is held to that range so the footprint
    // always fits the 40 x 40 table.
    const int sizeIndex = DrawState.nBrushSize < 0 ? 0 : (DrawState.nBrushSize > kLargestSizeIndex ? kLargestSizeIndex : DrawState.nBrushSize);
    const int depthSize = sizeIndex * 4 + 2;
    DrawState.nDepthSize = static_cast<std::int16_t>(depthSize);
    const int R = depthSize / 2;
    // Indices above 12 (the colour picker shares nBrushHeight) give a flat brush.
    const int H = peakHeight(DrawState.nBrushHeight, depthSize);
    const Profile profile = profileOf(DrawState.nBrushHeight);
    const bool raising = tool == BRUSH || tool == LINEBRUSH;
    const bool square = DrawState.nBrushShape == 1;

    for (int j = 0; j < depthSize; ++j) {
        for (int k = 0; k < depthSize; ++k) {
            const int dy = j - R;
            const int dx = k - R;
            int relief;
            if (square) {
                relief = squareRelief(profile, H, R, std::max(std::abs(dx), std::abs(dy)));
            } else {
                const auto d = static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
                if (!(d < static_cast<float>(R))) {
                    continue;
                }
                relief = roundRelief(profile, H, R, d);
            }
            int value = raising ? relief + kReferenceLevel - H : kReferenceLevel - relief + H;
            value = value < 0 ? 0 : (value > 255 ? 255 : value);
            DrawState.cDepthArray[j][k] = static_cast<BYTE>(value);
        }
    }
}
