#include "random_dots.h"

#include "core/message_box.h"
#include "engine/render/palette.h"

#include <ctime>
#include <utility>
#include <vector>

namespace {

// A 32-bit linear congruential generator; each draw is bits 16..30 of the new state.
std::uint32_t gRandomState = 1;

CalendarClock& calendarClock()
{
    static CalendarClock clock;
    return clock;
}

std::uint32_t calendarSeconds()
{
    const CalendarClock& clock = calendarClock();
    return clock ? clock() : static_cast<std::uint32_t>(std::time(nullptr));
}

inline std::int32_t nextDraw()
{
    gRandomState = gRandomState * 22695477u + 1u;
    return static_cast<std::int32_t>((gRandomState >> 16) & 0x7FFFu);
}

// The average of a cell's already generated neighbours, pulled apart when it mixes very high and
// very low colours so that such a mix does not settle on a middle colour.
inline int neighbourAverage(int sum, int count, bool high, bool low)
{
    int average = static_cast<int>(static_cast<double>(sum) / count + 0.5);
    if (high && low) {
        average -= 8;
        if (average < 0) {
            average = 16 - average;
        }
    }
    return average;
}

inline void addNeighbour(int v, int& sum, int& count, bool& high, bool& low)
{
    sum += v;
    ++count;
    if (v > 13) {
        high = true;
    } else if (v < 2) {
        low = true;
    }
}

}  // namespace

const std::int8_t cMapping[10] = {25, 50, 75, 80, 85, 90, 92, 94, 96, 98};

CalendarClock setCalendarClock(CalendarClock clock)
{
    return std::exchange(calendarClock(), std::move(clock));
}

void randomize()
{
    gRandomState = calendarSeconds() & 0xFFFFu;
}

std::int16_t random(std::int16_t n)
{
    return static_cast<std::int16_t>(nextDraw() * n / 32768);
}

int FillRandomDots(HWND hWnd, DRAW_STATE& DrawState)
{
    DATA_MATRIX& strip = *DrawState.RandomDots;
    if (!strip.bAllocated) {
        MessageBox(hWnd, "Cant Create Random data prior to allocation", "Program Error", MB_OK | MB_ICONSTOP);
        return 0;
    }
    const int clumping = DrawState.nDotClumping < 0 ? 0 : (DrawState.nDotClumping > 9 ? 9 : DrawState.nDotClumping);
    const int percent = cMapping[clumping];
    const auto spread = static_cast<std::int16_t>(DrawState.nDotDispersion + 2);
    randomize();

    const int width = strip.uWidth;
    const int height = strip.uHeight;
    BYTE* cells = strip.cells();
    // The pass runs row by row over a column-major matrix, so the row above and the current row are
    // kept in two small row buffers; each finished cell is also stored in its column.
    std::vector<std::int8_t> above(static_cast<std::size_t>(width));
    std::vector<std::int8_t> current(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int average;
            if (x == 0 && y == 0) {
                average = random(16);
            } else {
                int sum = 0;
                int count = 0;
                bool high = false;
                bool low = false;
                if (y > 0) {
                    addNeighbour(above[x == 0 ? width - 1 : x - 1], sum, count, high, low);
                    addNeighbour(above[x], sum, count, high, low);
                    addNeighbour(above[x == width - 1 ? 0 : x + 1], sum, count, high, low);
                }
                if (x > 0) {
                    addNeighbour(current[x - 1], sum, count, high, low);
                }
                average = neighbourAverage(sum, count, high, low);
            }
            auto colour = static_cast<std::int8_t>(average);
            if (!(percent > random(100))) {
                if (random(2) == 1) {
                    colour = static_cast<std::int8_t>(colour - random(spread));
                } else {
                    colour = static_cast<std::int8_t>(colour + random(spread));
                }
            }
            if (colour < 0) {
                colour = 15;
            } else if (colour >= 16) {
                colour = 0;
            }
            current[x] = colour;
            cells[static_cast<std::size_t>(x) * height + y] = static_cast<BYTE>(colour);
        }
        std::swap(above, current);
    }

    // Rotate by the shift and fold onto the configured colours. A negative shift (no dialog sets
    // one) still lands in 0..colours - 1.
    const int colors = usableColorCount(DrawState.nNumColors);
    const int shift = ((DrawState.nDotShift % colors) + colors) % colors;
    const std::size_t count = static_cast<std::size_t>(width) * height;
    for (std::size_t i = 0; i < count; ++i) {
        cells[i] = static_cast<BYTE>((cells[i] + shift) % colors);
    }
    return 1;
}
