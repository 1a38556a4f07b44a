// The "spin" control: a labelled number stepped between limits. A press on an arrow steps once at
// once and, while the button stays down on that arrow, again after kFirstRepeatDelay and then
// every kRepeatInterval (on the tick count, so a test's virtual clock drives it). The up and down
// keys step once per key-down (the keyboard's own repeat gives more); Page Up and Page Down step
// ten times; Home and End go to the limits; each notch of the mouse wheel steps once. A number
// typed into the box (digits, a minus sign when the lower limit is negative, Backspace) is taken
// on Return or when the control loses the focus, brought within the limits and onto the step;
// Escape drops it. Every change of the value is reported to the parent, and so is every value set
// with SPIN_SETVALUE, exactly once.
//
// A value the owner gives outside the limits (a design made elsewhere may hold one) is shown as it
// is and not reported, so that it stays what it is until the user changes it.
#include "spin_control.h"

#include "spin_state.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace spin {
namespace {

constexpr UINT kClassStyle = CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS;
constexpr DWORD kFirstRepeatDelay = 400; // ms from the press to the first repeated step
constexpr DWORD kRepeatInterval = 100;   // ms between repeated steps after that
constexpr int kPageSteps = 10;

void reportFailure(HWND spin, LPCSTR text, LPCSTR caption)
{
    MessageBox(spin, text, caption, MB_OK | MB_ICONSTOP);
}

constexpr int kMaxTypedLength = kTypedSize - 2; // a sign and five digits

// The owner's record with the limits in order and a step of at least 1, so stepping always moves
// toward a limit.
SPIN_ATTR normalised(SPIN_ATTR attributes)
{
    if (attributes.nMaxValue < attributes.nMinValue) {
        std::swap(attributes.nMaxValue, attributes.nMinValue);
    }
    attributes.nSpinStep = std::max<std::int16_t>(attributes.nSpinStep, 1);
    return attributes;
}

// The value `steps` steps up (negative: down) from the current one. Without wrapping it stops at
// the limit; with wrapping a step from the limit itself goes to the other limit. A value outside
// the limits steps to the nearer limit, and not further away.
std::int16_t steppedValue(const SPIN_ATTR& attributes, int steps)
{
    if ((attributes.nValue > attributes.nMaxValue && steps > 0) ||
        (attributes.nValue < attributes.nMinValue && steps < 0)) {
        return attributes.nValue;
    }
    const int target = attributes.nValue + steps * attributes.nSpinStep;
    if (target > attributes.nMaxValue) {
        const bool wrap = attributes.bSpinWrap != 0 && attributes.nValue == attributes.nMaxValue;
        return wrap ? attributes.nMinValue : attributes.nMaxValue;
    }
    if (target < attributes.nMinValue) {
        const bool wrap = attributes.bSpinWrap != 0 && attributes.nValue == attributes.nMinValue;
        return wrap ? attributes.nMaxValue : attributes.nMinValue;
    }
    return static_cast<std::int16_t>(target);
}

void notifyParent(HWND spin, std::int16_t value)
{
    SendMessage(GetParent(spin), WM_COMMAND, GetWindowWord(spin, GWW_ID),
                MAKELONG(static_cast<WORD>(value), SPIN_CHANGED));
}

// Shows the value and reports it when it changed (or always, for a value set by the owner).
void takeValue(HWND spin, std::int16_t value, bool reportUnchanged)
{
    SpinState state = readState(spin);
    if (!state.configured || (value == state.attributes.nValue && !reportUnchanged)) {
        return;
    }
    state.attributes.nValue = value;
    writeState(spin, state);
    redrawSpin(spin);
    notifyParent(spin, value);
}

void step(HWND spin, int steps)
{
    const SpinState state = readState(spin);
    if (state.configured) {
        takeValue(spin, steppedValue(state.attributes, steps), false);
    }
}

void onSetAttributes(HWND spin, HGLOBAL block)
{
    // A block too small for the record is no attribute block: reading it would run past its end.
    if (!block || GlobalSize(block) < sizeof(SPIN_ATTR)) {
        reportFailure(spin, "Invalid spin attribute handle.", "Program Error");
        return;
    }
    const auto* given = static_cast<const SPIN_ATTR*>(GlobalLock(block));
    if (!given) {
        reportFailure(spin, "Can't lock spin attribute memory.", "Memory Error");
        return;
    }
    SpinState state;
    state.attributes = normalised(*given);
    GlobalUnlock(block);
    state.configured = true;
    writeState(spin, state);
    InvalidateRect(spin, nullptr, TRUE);
}

// A typed number within the limits and on the step from the lower limit (the nearer step, or the
// one below when the nearer one would pass the upper limit).
std::int16_t typedValue(const SPIN_ATTR& attributes, long typed)
{
    const long low = attributes.nMinValue;
    const long high = attributes.nMaxValue;
    const long step = attributes.nSpinStep;
    const long clamped = std::clamp(typed, low, high);
    long onStep = low + (clamped - low + step / 2) / step * step;
    if (onStep > high) {
        onStep -= step;
    }
    return static_cast<std::int16_t>(onStep);
}

bool typing(HWND spin) { return readState(spin).typed[0] != '\0'; }

void setTyped(HWND spin, const std::string& text)
{
    SpinState state = readState(spin);
    std::fill(std::begin(state.typed), std::end(state.typed), '\0');
    text.copy(state.typed, kMaxTypedLength);
    writeState(spin, state);
    redrawSpin(spin);
}

// Takes the typed number, if any: one report when it changes the value.
void commitTyped(HWND spin)
{
    const SpinState state = readState(spin);
    const std::string text = state.typed;
    if (text.empty()) {
        return;
    }
    setTyped(spin, "");
    if (text == "-" || !state.configured) {
        return;
    }
    takeValue(spin, typedValue(state.attributes, std::stol(text)), false);
}

void onChar(HWND spin, WPARAM character)
{
    const SpinState state = readState(spin);
    if (!state.configured) {
        return;
    }
    std::string text = state.typed;
    if (character == '\b') {
        if (!text.empty()) {
            text.pop_back();
        }
    } else if (character >= '0' && character <= '9') {
        if (static_cast<int>(text.size()) < kMaxTypedLength) {
            text.push_back(static_cast<char>(character));
        }
    } else if (character == '-' && text.empty() && state.attributes.nMinValue < 0) {
        text.push_back('-');
    } else {
        return;
    }
    setTyped(spin, text);
}

void onWheel(HWND spin, WPARAM wParam)
{
    const int delta = static_cast<SHORT>(wParam);
    int steps = delta / WHEEL_DELTA;
    if (steps == 0) {
        steps = delta > 0 ? 1 : -1;
    }
    commitTyped(spin);
    step(spin, steps);
}

void onSetValue(HWND spin, WPARAM wParam)
{
    const SpinState state = readState(spin);
    if (!state.configured) {
        return;
    }
    const auto given = static_cast<std::int16_t>(wParam);
    takeValue(spin, std::clamp(given, state.attributes.nMinValue, state.attributes.nMaxValue), true);
}

Arrow arrowAt(HWND spin, POINT point)
{
    RECT client;
    GetClientRect(spin, &client);
    const SpinLayout layout = spinLayout(client.right, client.bottom);
    auto inside = [point](const RECT& area) {
        return point.x >= area.left && point.x < area.right && point.y >= area.top && point.y < area.bottom;
    };
    // The buttons share their middle line; it belongs to the upper one.
    if (inside(layout.up)) {
        return Arrow::Up;
    }
    return inside(layout.down) ? Arrow::Down : Arrow::None;
}

Arrow arrowUnderCursor(HWND spin)
{
    POINT point;
    GetCursorPos(&point);
    ScreenToClient(spin, &point);
    return arrowAt(spin, point);
}

void showHeld(HWND spin, Arrow held)
{
    SpinState state = readState(spin);
    if (state.held != held) {
        state.held = held;
        writeState(spin, state);
        redrawSpin(spin);
    }
}

// Steps while the left button stays down, polling the button and the tick count without handling
// messages. The arrow repeats only while the pointer is over it, and looks pressed only then.
void trackArrow(HWND spin, Arrow arrow)
{
    const int direction = arrow == Arrow::Up ? 1 : -1;
    SetCapture(spin);
    showHeld(spin, arrow);
    step(spin, direction);
    DWORD nextStep = GetTickCount() + kFirstRepeatDelay;
    while (IsWindow(spin) && GetAsyncKeyState(VK_LBUTTON) < 0) {
        const bool over = arrowUnderCursor(spin) == arrow;
        showHeld(spin, over ? arrow : Arrow::None);
        // Compared as a signed difference, so the wrap of the tick count does not matter.
        if (static_cast<LONG>(GetTickCount() - nextStep) >= 0) {
            if (over) {
                step(spin, direction);
            }
            nextStep += kRepeatInterval;
        }
    }
    ReleaseCapture();
    if (IsWindow(spin)) {
        showHeld(spin, Arrow::None);
    }
}

void onButtonDown(HWND spin, LPARAM lParam)
{
    commitTyped(spin);
    if (GetFocus() != spin) {
        SetFocus(spin);
    }
    POINT point;
    point.x = static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(lParam)));
    point.y = static_cast<std::int16_t>(HIWORD(static_cast<DWORD>(lParam)));
    const Arrow arrow = arrowAt(spin, point);
    if (arrow != Arrow::None && readState(spin).configured) {
        trackArrow(spin, arrow);
    }
}

void onKeyDown(HWND spin, WPARAM key)
{
    if (key == VK_ESCAPE) {
        setTyped(spin, "");
        return;
    }
    if (key == VK_RETURN) {
        commitTyped(spin);
        return;
    }
    const bool stepKey = key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT || key == VK_HOME ||
                         key == VK_END;
    if (!stepKey) {
        return;
    }
    // A number being typed is taken before the key steps on from it.
    commitTyped(spin);
    const SpinState state = readState(spin);
    if (!state.configured) {
        return;
    }
    switch (key) {
    case VK_UP:
        step(spin, 1);
        break;
    case VK_DOWN:
        step(spin, -1);
        break;
    case VK_PRIOR:
        step(spin, kPageSteps);
        break;
    case VK_NEXT:
        step(spin, -kPageSteps);
        break;
    case VK_HOME:
        takeValue(spin, state.attributes.nMinValue, false);
        break;
    case VK_END:
        takeValue(spin, state.attributes.nMaxValue, false);
        break;
    default:
        break;
    }
}

LRESULT onPaint(HWND spin)
{
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(spin, &paint);
    if (dc) {
        paintSpin(spin, dc);
    }
    EndPaint(spin, &paint);
    return 0;
}

} // namespace

LRESULT SPINWNDFN(HWND spin, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        writeState(spin, SpinState{});
        return 0;
    case SPIN_SETATTR:
        onSetAttributes(spin, HGLOBAL(wParam));
        return 0;
    case SPIN_SETVALUE:
        onSetValue(spin, wParam);
        return 0;
    case WM_PAINT:
        return onPaint(spin);
    case WM_GETDLGCODE:
        // Return and Escape end a number being typed rather than the dialog.
        if (typing(spin) && (wParam == VK_RETURN || wParam == VK_ESCAPE)) {
            return DLGC_WANTALLKEYS;
        }
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_CHAR:
        onChar(spin, wParam);
        return 0;
    case WM_MOUSEWHEEL:
        onWheel(spin, wParam);
        return 0;
    case WM_LBUTTONDOWN:
        onButtonDown(spin, lParam);
        return 0;
    case WM_KEYDOWN:
        onKeyDown(spin, wParam);
        return 0;
    case WM_KILLFOCUS:
        commitTyped(spin);
        InvalidateRect(spin, nullptr, FALSE);
        return 0;
    case WM_SETFOCUS:
    case WM_ENABLE:
        InvalidateRect(spin, nullptr, FALSE);
        return 0;
    default:
        return DefWindowProc(spin, message, wParam, lParam);
    }
}

BOOL registerSpinClass(HINSTANCE instance)
{
    WNDCLASS windowClass;
    windowClass.style = kClassStyle;
    windowClass.lpfnWndProc = SPINWNDFN;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = kExtraBytes;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(HINSTANCE{}, IDC_ARROW);
    windowClass.hbrBackground = HBRUSH(static_cast<WORD>(COLOR_BTNFACE + 1));
    windowClass.lpszClassName = SPIN_CLASS_NAME;
    return RegisterClass(&windowClass);
}

BOOL unregisterSpinClass(HINSTANCE instance)
{
    return UnregisterClass(SPIN_CLASS_NAME, instance);
}

} // namespace spin
