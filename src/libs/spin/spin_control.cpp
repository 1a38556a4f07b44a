// The "spin" control: a labelled number stepped between limits. A press on an arrow steps once at
// once and, while the button stays down on that arrow, again after kFirstRepeatDelay and then
// every kRepeatInterval (on the tick count, so a test's virtual clock drives it). The up and down
// keys step once per key-down (the keyboard's own repeat gives more); Page Up and Page Down step
// ten times; Home and End go to the limits. Every change of the value is reported to the parent,
// and so is every value set with SPIN_SETVALUE, exactly once.
//
// What it does not do: no typing of a number into the box, no mouse wheel.
#include "spin_control.h"

#include "spin_state.h"

#include <algorithm>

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

// The owner's record with the limits in order and a step of at least 1, so stepping always moves
// toward a limit and the value always stays within them.
SPIN_ATTR normalised(SPIN_ATTR attributes)
{
    if (attributes.nMaxValue < attributes.nMinValue) {
        std::swap(attributes.nMaxValue, attributes.nMinValue);
    }
    attributes.nSpinStep = std::max<std::int16_t>(attributes.nSpinStep, 1);
    attributes.nValue = std::clamp(attributes.nValue, attributes.nMinValue, attributes.nMaxValue);
    return attributes;
}

// The value `steps` steps up (negative: down) from the current one. Without wrapping it stops at
// the limit; with wrapping a step from the limit itself goes to the other limit.
std::int16_t steppedValue(const SPIN_ATTR& attributes, int steps)
{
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
    const bool valueMoved = state.attributes.nValue != given->nValue;
    GlobalUnlock(block);
    state.configured = true;
    writeState(spin, state);
    InvalidateRect(spin, nullptr, TRUE);
    // The owner keeps the value itself; one it gave outside the limits is corrected this way.
    if (valueMoved) {
        notifyParent(spin, state.attributes.nValue);
    }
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
        return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
        onButtonDown(spin, lParam);
        return 0;
    case WM_KEYDOWN:
        onKeyDown(spin, wParam);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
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
