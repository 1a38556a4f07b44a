// Line segments: the dab positions and heights along them, the doubled step and the end click.
#include "engine/editor/line.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using Dab = std::tuple<int, int, int>;

std::vector<Dab> dabsOf(LineVertex start, LineVertex end, bool doubled)
{
    std::vector<Dab> dabs;
    StampLineSegment(start, end, doubled, [&dabs](int x, int y, int height) {
        dabs.emplace_back(x, y, height);
        return 1;
    });
    return dabs;
}

}  // namespace

TEST(StampLineSegment, PositionsAndHeightsWorkedByHand)
{
    struct Case {
        const char* name;
        LineVertex start, end;
        bool doubled;
        std::vector<Dab> dabs;
    };
    // Worked with t as a 32-bit float: k / -6 is a hair beyond k/6 or short of it, so a product
    // that is a whole number in exact arithmetic can truncate one lower (5/6 of 60 gives 49.99999).
    const Case cases[] = {
        // x-major, y = 0 + (0 - 3) t, height = 10 + (10 - 70) t with t = k / -6.
        {"x-major rightward", {0, 0, 10}, {6, 3, 70}, false,
         {{0, 0, 10}, {1, 0, 20}, {2, 1, 30}, {3, 1, 40}, {4, 2, 50}, {5, 2, 59}, {6, 3, 70}}},
        // Leftward: k and the extent are negative and positive, t is still <= 0; 3 + 3 t at
        // k = -2 is 3 - 1.00000003.
        {"x-major leftward", {6, 3, 0}, {0, 0, 6}, false,
         {{6, 3, 0}, {5, 2, 1}, {4, 1, 2}, {3, 1, 3}, {2, 0, 4}, {1, 0, 4}, {0, 0, 6}}},
        // Equal extents count as y-major; x = -6 t gives 4.9999999 at k = 5.
        {"diagonal is y-major", {0, 0, 0}, {6, 6, 0}, false,
         {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0}, {4, 5, 0}, {6, 6, 0}}},
        // Every second position; the last dab passes the end (7 -> 8) and extrapolates the height.
        {"doubled step passes the end", {0, 0, 0}, {0, 7, 70}, true,
         {{0, 0, 0}, {0, 2, 20}, {0, 4, 40}, {0, 6, 60}, {0, 8, 80}}},
        // Truncation is toward zero on negative columns too: 3 + 6 t at k = 5 is -1.9999999 -> -1.
        {"into negative columns", {3, 0, 0}, {-3, 6, 0}, false,
         {{3, 0, 0}, {1, 1, 0}, {0, 2, 0}, {0, 3, 0}, {-1, 4, 0}, {-1, 5, 0}, {-3, 6, 0}}},
        {"end click: within 5 both ways", {10, 10, 50}, {15, 5, 90}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dabsOf(c.start, c.end, c.doubled), c.dabs);
    }
}

TEST(StampLineSegment, HeightsUseSinglePrecisionT)
{
    // k = 3 of 10: 0.3f is 0.30000001192..., so 100 + (100 - 0) * -0.3f truncates to 69, where an
    // exact 0.3 would give 70.
    const auto dabs = dabsOf({0, 0, 100}, {10, 0, 0}, false);
    ASSERT_EQ(dabs.size(), 11U);
    EXPECT_EQ(std::get<2>(dabs[3]), 69);
    EXPECT_EQ(std::get<2>(dabs[10]), 0);
}

TEST(StampLineSegment, StopsAtAFailingDab)
{
    int calls = 0;
    EXPECT_EQ(StampLineSegment({0, 0, 0}, {20, 0, 0}, false, [&calls](int, int, int) { return ++calls < 3 ? 1 : 0; }), 0);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(IsLineEndClick({0, 0, 0}, {-5, 5, 0}));
    EXPECT_FALSE(IsLineEndClick({0, 0, 0}, {-6, 0, 0}));
}
