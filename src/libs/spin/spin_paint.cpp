// How a spin control looks: its label in the control's face colour, the value right-aligned in a
// white box (framed twice while the control has the focus), and two arrow buttons at the right
// edge, shaded while held. A disabled control shows its texts and arrows grey. A number being
// typed is shown in place of the value.
#include "spin_state.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace spin {
namespace {

constexpr int kArrowWidth = 16;
constexpr int kValueBoxWidth = 44;
constexpr int kGap = 2;
constexpr int kTextPadding = 3;
constexpr int kTriangleRows = 4;

RECT rect(int left, int top, int right, int bottom)
{
    return RECT{static_cast<std::int16_t>(left), static_cast<std::int16_t>(top),
                static_cast<std::int16_t>(right), static_cast<std::int16_t>(bottom)};
}

void fill(HDC dc, const RECT& area, COLORREF colour)
{
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &area, brush);
    DeleteObject(brush);
}

void frame(HDC dc, const RECT& area)
{
    FrameRect(dc, &area, fromGdiObject<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

void drawText(HDC dc, const char* text, RECT area, UINT alignment, COLORREF colour)
{
    SetTextColor(dc, colour);
    DrawText(dc, text, -1, &area, DT_SINGLELINE | DT_VCENTER | alignment);
}

// A solid triangle pointing up or down, centred in the button.
void drawTriangle(HDC dc, const RECT& button, bool up, COLORREF colour)
{
    const HBRUSH brush = CreateSolidBrush(colour);
    const HBRUSH previous = SelectObject(dc, brush);
    const int centreX = (button.left + button.right) / 2;
    const int top = (button.top + button.bottom - kTriangleRows) / 2;
    for (int row = 0; row < kTriangleRows; ++row) {
        const int halfWidth = up ? row : kTriangleRows - 1 - row;
        PatBlt(dc, centreX - halfWidth, top + row, 2 * halfWidth + 1, 1, PATCOPY);
    }
    SelectObject(dc, previous);
    DeleteObject(brush);
}

void drawArrowButton(HDC dc, const RECT& button, bool up, bool held, COLORREF arrowColour)
{
    fill(dc, button, GetSysColor(held ? COLOR_BTNSHADOW : COLOR_BTNFACE));
    frame(dc, button);
    drawTriangle(dc, button, up, arrowColour);
}

} // namespace

SpinState readState(HWND spin)
{
    WORD words[sizeof(SPIN_ATTR) / 2];
    for (int i = 0; i < static_cast<int>(std::size(words)); ++i) {
        words[i] = GetWindowWord(spin, 2 * i);
    }
    SpinState state;
    std::memcpy(&state.attributes, words, sizeof words);
    state.held = static_cast<Arrow>(GetWindowWord(spin, kWordHeld));
    state.configured = GetWindowWord(spin, kWordConfigured) != 0;
    for (int i = 0; i < kTypedSize; i += 2) {
        const WORD pair = GetWindowWord(spin, kTypedOffset + i);
        state.typed[i] = static_cast<char>(LOBYTE(pair));
        state.typed[i + 1] = static_cast<char>(HIBYTE(pair));
    }
    state.typed[kTypedSize - 1] = '\0';
    return state;
}

void writeState(HWND spin, const SpinState& state)
{
    WORD words[sizeof(SPIN_ATTR) / 2];
    std::memcpy(words, &state.attributes, sizeof words);
    for (int i = 0; i < static_cast<int>(std::size(words)); ++i) {
        SetWindowWord(spin, 2 * i, words[i]);
    }
    SetWindowWord(spin, kWordHeld, static_cast<WORD>(state.held));
    SetWindowWord(spin, kWordConfigured, state.configured ? 1 : 0);
    for (int i = 0; i < kTypedSize; i += 2) {
        SetWindowWord(spin, kTypedOffset + i,
                      static_cast<WORD>(static_cast<BYTE>(state.typed[i]) | (static_cast<BYTE>(state.typed[i + 1]) << 8)));
    }
}

SpinLayout spinLayout(int width, int height)
{
    const int arrowsLeft = std::max(width - kArrowWidth, 0);
    const int valueLeft = std::max(arrowsLeft - kValueBoxWidth, 0);
    const int middle = height / 2;
    SpinLayout layout;
    layout.label = rect(0, 0, std::max(valueLeft - kGap, 0), height);
    layout.value = rect(valueLeft, 0, arrowsLeft, height);
    // The buttons share their middle line, and the value box shares its right edge with them.
    layout.up = rect(std::max(arrowsLeft - 1, 0), 0, width, middle + 1);
    layout.down = rect(std::max(arrowsLeft - 1, 0), middle, width, height);
    return layout;
}

void paintSpin(HWND spin, HDC dc)
{
    RECT client;
    GetClientRect(spin, &client);
    const SpinLayout layout = spinLayout(client.right, client.bottom);
    const SpinState state = readState(spin);
    const COLORREF textColour = GetSysColor(IsWindowEnabled(spin) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);

    fill(dc, client, GetSysColor(COLOR_BTNFACE));
    SetBkMode(dc, TRANSPARENT);
    const HFONT previousFont = SelectObject(dc, fromGdiObject<HFONT>(GetStockObject(SYSTEM_FONT)));
    fill(dc, layout.value, GetSysColor(COLOR_WINDOW));
    frame(dc, layout.value);
    if (GetFocus() == spin) {
        RECT inner = layout.value;
        ++inner.left;
        ++inner.top;
        --inner.right;
        --inner.bottom;
        frame(dc, inner);
    }
    if (state.configured) {
        // The label is at most 9 letters; one without its terminating zero is cut at its field's end.
        char label[sizeof state.attributes.pzName + 1] = {};
        std::memcpy(label, state.attributes.pzName, sizeof state.attributes.pzName);
        drawText(dc, label, layout.label, DT_LEFT, textColour);
        // While a number is typed the box shows it, with a bar for the caret after it.
        char value[kTypedSize + 1];
        if (state.typed[0] != '\0') {
            std::snprintf(value, sizeof value, "%s|", state.typed);
        } else {
            std::snprintf(value, sizeof value, "%d", state.attributes.nValue);
        }
        RECT valueText = layout.value;
        valueText.right = static_cast<std::int16_t>(valueText.right - kTextPadding);
        drawText(dc, value, valueText, DT_RIGHT, textColour);
    }
    if (previousFont) {
        SelectObject(dc, previousFont);
    }
    drawArrowButton(dc, layout.up, true, state.held == Arrow::Up, textColour);
    drawArrowButton(dc, layout.down, false, state.held == Arrow::Down, textColour);
}

void redrawSpin(HWND spin)
{
    const HDC dc = GetDC(spin);
    if (dc) {
        paintSpin(spin, dc);
        ReleaseDC(spin, dc);
    }
}

} // namespace spin
