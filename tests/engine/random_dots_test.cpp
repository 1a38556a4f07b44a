/*
 * Checks the random strip generator against exact strips, against statistics where exact values
 * would say little, and on bad input. The generator draws from state shared by the whole program
 * and seeded from the calendar clock, so a test that needs repeatable draws installs a FixedClock
 * before it fills a strip. The fill tests do not call randomize themselves: their exact results
 * depend on FillRandomDots seeding from that clock on each run.
 */
#include "design_fixture.h"
#include "message_recorder.h"

#include "engine/render/random_dots.h"

#include <gtest/gtest.h>

namespace {

// Installs a fixed calendar time for randomize while it lives.
class FixedClock {
public:
    // Installing a clock hands back the one it replaces, which the destructor needs. Nested clocks
    // therefore have to end in the reverse order of their creation.
    explicit FixedClock(std::uint32_t seconds) { previous_ = setCalendarClock([seconds] { return seconds; }); }
    ~FixedClock() { setCalendarClock(previous_); }
    // A copy would put the old clock back as soon as it was destroyed, while the first object was
    // still in use.
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

private:
    CalendarClock previous_;
};

// The matrix is addressed column first, the result row first, so an expected table in a test reads
// like the strip itself.
std::vector<std::vector<int>> rowsOf(const DATA_MATRIX& m)
{
    std::vector<std::vector<int>> rows(m.uHeight, std::vector<int>(m.uWidth));
    for (int y = 0; y < m.uHeight; ++y) {
        for (int x = 0; x < m.uWidth; ++x) {
            rows[y][x] = m.X[x].Y[y];
        }
    }
    return rows;
}

}  // namespace

TEST(Random, LinearCongruentialDrawsScaledByN)
{
    // Only the low 16 bits of the time seed the state.
    FixedClock clock(0x70000);
    randomize();
    // Draws from state 0 are 0, 346, 130, 10982.
    EXPECT_EQ(random(16), 0);
    // Integer division cuts the scaled draw: 34600 / 32768 is 1, and for the last draw below 65892
    // / 32768 is 2.
    EXPECT_EQ(random(100), 346 * 100 / 32768);
    EXPECT_EQ(random(2), 0);
    EXPECT_EQ(random(6), 10982 * 6 / 32768);
}

TEST(RandomDots, HandComputedStripsWithWrappingNeighboursAndShift)
{
    FixedClock clock(1234);
    DesignFixture f(10, 10, 5, 4);
    f.state.nDotClumping = 0;
    f.state.nDotDispersion = 9;
    ASSERT_EQ(FillRandomDots(HWND{}, f.state), 1);
    EXPECT_EQ(rowsOf(f.randomDots), (std::vector<std::vector<int>>{
                                        {15, 0, 15, 0, 0}, {0, 10, 11, 0, 0}, {6, 0, 5, 4, 15}, {13, 2, 12, 6, 4}}));

    // Shift 3 with 4 colours maps every first-pass colour c to (c + 3) mod 4.
    f.state.nDotShift = 3;
    // With four colours a first-pass 0 becomes 3 and a 3 becomes 2.
    f.state.nNumColors = 4;
    ASSERT_EQ(FillRandomDots(HWND{}, f.state), 1);
    EXPECT_EQ(rowsOf(f.randomDots),
              (std::vector<std::vector<int>>{{2, 3, 2, 3, 3}, {3, 1, 2, 3, 3}, {1, 3, 0, 3, 2}, {0, 1, 3, 1, 3}}));
}

TEST(RandomDots, ClumpedStripFromTheLow16BitsOfTheTime)
{
    FixedClock clock(0x1234BEEF);
    DesignFixture f(10, 10, 3, 3);
    f.state.nDotClumping = 1;
    ASSERT_EQ(FillRandomDots(HWND{}, f.state), 1);
    EXPECT_EQ(rowsOf(f.randomDots), (std::vector<std::vector<int>>{{9, 9, 9}, {5, 8, 6}, {6, 5, 4}}));
}

TEST(RandomDots, HighClumpingMakesPatches)
{
    FixedClock clock(77);
    DesignFixture f(10, 10, 80, 400);
    // The first column has no left neighbour inside the strip, so 79 x 400 = 31600 pairs are
    // compared.
    const auto sameAsLeft = [&] {
        int same = 0;
        for (int y = 0; y < 400; ++y) {
            for (int x = 1; x < 80; ++x) {
                same += f.randomDots.X[x].Y[y] == f.randomDots.X[x - 1].Y[y];
            }
        }
        return same;
    };
    f.state.nDotClumping = 9;
    ASSERT_EQ(FillRandomDots(HWND{}, f.state), 1);
    // The lambda reads the strip as it is now, so the count must be taken before the next fill
    // overwrites it.
    const int clumped = sameAsLeft();
    f.state.nDotClumping = 0;
    ASSERT_EQ(FillRandomDots(HWND{}, f.state), 1);
    const int scattered = sameAsLeft();
    // About two in three cells repeat their left neighbour at level 9, one in seven at level 0.
    EXPECT_GT(clumped, 80 * 400 / 2);
    // One in seven of 31600 pairs is about 4500, well below the limit of 8000. Two in three is
    // about 21000, well above 16000.
    EXPECT_LT(scattered, 80 * 400 / 4);
}

TEST(RandomDots, UnallocatedStripIsReported)
{
    MessageRecorder messages;
    DesignFixture f(10, 10, 3, 3);
    f.randomDots.DeallocMatrix();
    EXPECT_EQ(FillRandomDots(HWND{}, f.state), 0);
    EXPECT_EQ(messages.lines(),
              std::vector<std::string>{"Program Error: Cant Create Random data prior to allocation"});
}

TEST(RandomDots, ColourCountOutsideOneToSixteenIsNeverUsed)
{
    FixedClock clock(5);
    DesignFixture f(10, 10, 20, 20);
    for (std::int16_t colors : {std::int16_t{0}, std::int16_t{-3}, std::int16_t{40}}) {
        f.state.nNumColors = colors;
        ASSERT_EQ(FillRandomDots(HWND{}, f.state), 1);
        // Counts below one act as a single colour, so each cell must be 0. A count of 40 is held
        // to 16.
        const int limit = colors < 1 ? 1 : 16;
        for (int i = 0; i < 400; ++i) {
            ASSERT_LT(f.randomDots.cells()[i], limit);
        }
    }
}
