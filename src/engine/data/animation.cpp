#include "animation.h"

#include <algorithm>
#include <cmath>

void OpenFrameGap(ANIMATION& animation, int count, int index)
{
    for (int i = count; i > index; --i) {
        animation.Frames[i] = animation.Frames[i - 1];
    }
}

void CloseFrameGap(ANIMATION& animation, int count, int index)
{
    for (int i = index; i + 1 < count; ++i) {
        animation.Frames[i] = animation.Frames[i + 1];
    }
}

std::uint32_t FrameInterval(int speed)
{
    speed = std::clamp(speed, 1, 100);
    const int base = 2040 - 20 * speed;
    if (speed >= 80) {
        return static_cast<std::uint32_t>(base);
    }
    return static_cast<std::uint32_t>(std::trunc(base * std::sqrt(static_cast<double>(80 - speed))));
}
