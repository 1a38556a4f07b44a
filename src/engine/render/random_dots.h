#pragma once
// Random dots: the program's random source and the clumped random-dot pattern strip.
#include "engine/data/draw_state.h"

#include <cstdint>
#include <functional>

// Seeds the random source with the low 16 bits of the calendar time in seconds.
void randomize();
// A number from 0 to n - 1: the next draw (0..32767) scaled by n.
std::int16_t random(std::int16_t n);

// The calendar time randomize reads, in seconds. relivo-cli and tests replace it to get a
// reproducible strip; returns the previous clock (an empty function means the system clock).
using CalendarClock = std::function<std::uint32_t()>;
CalendarClock setCalendarClock(CalendarClock clock);

// Clumping percentage by clumping level 0..9.
extern const std::int8_t cMapping[10];

// Regenerates every cell of RandomDots from the dot settings of DrawState. 1 on success; 0 after
// "Cant Create Random data prior to allocation" when the strip is not allocated.
int FillRandomDots(HWND hWnd, DRAW_STATE& DrawState);
