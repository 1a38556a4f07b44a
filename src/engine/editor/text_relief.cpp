// A glyph's bits become a character matrix: flat letters at 127, or a profile from each pixel's
// distance to the letter's edge, walked in eight directions.
#include "engine/editor/text_relief.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr BYTE kInk = 127;
// Walks give up at this distance: profiles are measured only this far into a stroke.
constexpr float kFarthestEdge = 9.0f;
constexpr float kDiagonalStep = 1.414f;

struct Direction {
    int dx;
    int dy;
};
// The order decides ties: the first direction with the shortest walk wins.
constexpr Direction kDirections[8] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

bool glyphInk(const GlyphBits& glyph, UINT x, UINT y)
{
    if (glyph.bits == nullptr || x >= glyph.width || y >= glyph.height) {
        return false;
    }
    const BYTE byte = glyph.bits[static_cast<std::size_t>(y) * glyph.rowBytes + x / 8];
    return ((byte >> (7 - x % 8)) & 1) == 0;
}

bool isEdge(const DATA_MATRIX& matrix, int x, int y)
{
    return x < 0 || y < 0 || static_cast<UINT>(x) >= matrix.uWidth || static_cast<UINT>(y) >= matrix.uHeight ||
           matrix.X[x].Y[y] == 0;
}

// Walks from (x, y) in one direction until it steps on the first cell outside the letter (that
// step counted) or its distance reaches limit. Sets *reachedEdge accordingly.
float walk(const DATA_MATRIX& matrix, int x, int y, Direction direction, float limit, bool* reachedEdge)
{
    const float step = (direction.dx != 0 && direction.dy != 0) ? kDiagonalStep : 1.0f;
    float distance = 0.0f;
    while (true) {
        x += direction.dx;
        y += direction.dy;
        distance += step;
        if (isEdge(matrix, x, y)) {
            *reachedEdge = true;
            return distance;
        }
        if (distance >= limit) {
            *reachedEdge = false;
            return distance;
        }
    }
}

// The profile height of one letter cell.
int profileHeight(const DATA_MATRIX& matrix, int x, int y, TextProfile profile)
{
    float nearest = kFarthestEdge;
    int nearestDirection = 0;
    for (int k = 0; k < 8; ++k) {
        bool reachedEdge = false;
        const float distance = walk(matrix, x, y, kDirections[k], nearest, &reachedEdge);
        if (reachedEdge && distance < nearest) {
            nearest = distance;
            nearestDirection = k;
        }
    }
    if (profile == TextProfile::Angled) {
        return static_cast<int>(3.0f * nearest);
    }
    const Direction forward = kDirections[nearestDirection];
    bool reachedEdge = false;
    const float opposite = walk(matrix, x, y, Direction{-forward.dx, -forward.dy}, kFarthestEdge, &reachedEdge);
    // Half a circle across the stroke: the height at a point of a chord, 3 x sqrt(near x far).
    const float centre = (nearest + opposite) / 2.0f;
    const float offset = centre - nearest;
    return static_cast<int>(3.0 * std::sqrt(static_cast<double>(centre * centre - offset * offset)));
}

}  // namespace

TextProfile TextProfileOf(const DRAW_STATE& DrawState)
{
    if (DrawState.Display != TWOD_BM) {
        return TextProfile::Flat;
    }
    if (DrawState.TextAttr.bRounded) {
        return TextProfile::Rounded;
    }
    return DrawState.TextAttr.bAngled ? TextProfile::Angled : TextProfile::Flat;
}

int BuildCharacterMatrix(HWND hWnd, const GlyphBits& glyph, UINT w, UINT h, TextProfile profile, bool knife,
                         bool reverse, DATA_MATRIX& CharData)
{
    if (!CharData.AllocMatrix(hWnd, w, h)) {
        return 0;
    }
    for (UINT i = 0; i < w; ++i) {
        for (UINT j = 0; j < h; ++j) {
            CharData.X[i].Y[j] = glyphInk(glyph, i, j) ? kInk : 0;
        }
    }
    BYTE highest = kInk;
    if (profile != TextProfile::Flat) {
        // The heights are stored as they are found: a stored height is never 0 (every walk is at
        // least one step), so later walks still see the same letter.
        int tallest = 0;
        for (UINT i = 0; i < w; ++i) {
            for (UINT j = 0; j < h; ++j) {
                if (CharData.X[i].Y[j] != 0) {
                    const int p = profileHeight(CharData, static_cast<int>(i), static_cast<int>(j), profile);
                    CharData.X[i].Y[j] = static_cast<BYTE>(p);
                    tallest = std::max(tallest, p);
                }
            }
        }
        highest = static_cast<BYTE>(tallest);
        for (UINT i = 0; i < w; ++i) {
            for (UINT j = 0; j < h; ++j) {
                BYTE& cell = CharData.X[i].Y[j];
                if (cell != 0) {
                    cell = knife ? static_cast<BYTE>(highest + kInk - cell) : static_cast<BYTE>(cell + kInk - highest);
                }
            }
        }
    }
    if (reverse) {
        for (UINT i = 0; i < w; ++i) {
            for (UINT j = 0; j < h; ++j) {
                BYTE& cell = CharData.X[i].Y[j];
                cell = cell == 0 ? kInk : static_cast<BYTE>(2 * kInk - cell - highest);
            }
        }
    }
    return 1;
}
