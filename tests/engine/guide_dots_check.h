#pragma once
// Checks a picture the program made with guide dots against the same picture made without them:
// black discs in white rims where the dots are expected, every other pixel unchanged.
#include <cstdint>
#include <string>

struct ExpectedDots {
    int leftX, rightX, centreY;
    int radius, rimRadius;
};

// "" when shown(x, y) over width x height is plain(x, y) everywhere but in the two dots, which are
// black within radius and white from there to rimRadius (a pixel belongs to a radius r when
// dx^2 + dy^2 <= r^2 + r); else the first pixel that is wrong and why.
template <class Shown, class Plain>
std::string guideDotsDifference(int width, int height, Shown shown, Plain plain, const ExpectedDots& dots)
{
    constexpr std::uint32_t kBlack = 0x000000;
    constexpr std::uint32_t kWhite = 0xFFFFFF;
    const auto within = [](long long dx, long long dy, long long r) {
        return dx * dx + dy * dy <= r * r + r;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bool black = false;
            bool white = false;
            for (int centre : {dots.leftX, dots.rightX}) {
                black = black || within(x - centre, y - dots.centreY, dots.radius);
                white = white || within(x - centre, y - dots.centreY, dots.rimRadius);
            }
            const std::uint32_t want = black ? kBlack : white ? kWhite : plain(x, y);
            if (shown(x, y) != want) {
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") should be " +
                       (black   ? "black"
                        : white ? "white"
                                : "as without dots");
            }
        }
    }
    return "";
}
