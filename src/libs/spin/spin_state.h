#pragma once
// A spin control's state, kept in its window's extra bytes: a copy of the attribute record it
// was given, whether it was given one, and which arrow is held. And its layout and drawing.
#include "spin.h"

namespace spin {

enum class Arrow : WORD { None = 0, Up = 1, Down = 2 };

// Room for a typed number: a sign, five digits and the terminating zero.
constexpr int kTypedSize = 8;

struct SpinState {
    SPIN_ATTR attributes{};
    bool configured = false; // SPIN_SETATTR has arrived
    Arrow held = Arrow::None;
    char typed[kTypedSize] = {}; // the number being typed into the box; empty while none is
};

// Extra bytes: the record, then the held arrow and the configured flag as words, then the typed
// text.
constexpr int kWordHeld = sizeof(SPIN_ATTR);
constexpr int kWordConfigured = kWordHeld + 2;
constexpr int kTypedOffset = kWordConfigured + 2;
constexpr int kExtraBytes = kTypedOffset + kTypedSize;

SpinState readState(HWND spin);
void writeState(HWND spin, const SpinState& state);

// Where the parts are in a client area of the given size: the label on the left, the value box,
// and the two arrow buttons stacked at the right edge.
struct SpinLayout {
    RECT label;
    RECT value;
    RECT up;
    RECT down;
};
SpinLayout spinLayout(int width, int height);

// Draws the whole control into dc.
void paintSpin(HWND spin, HDC dc);
// Draws the whole control now, without waiting for a paint message (used while an arrow is held
// and no messages are handled).
void redrawSpin(HWND spin);

} // namespace spin
