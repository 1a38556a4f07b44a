#pragma once
// The numeric spin control "spin": a labelled number that the user steps up and down between
// limits with the arrow buttons (held down, they repeat) or the arrow keys. Every change of the
// value, by the user or set with SPIN_SETVALUE, is reported to the parent as WM_COMMAND with the
// control's id and lParam MAKELONG(value, SPIN_CHANGED); read the value with spinValue(lParam).
#include "win16.h"

#include <cstddef>

// Attribute record, allocated by the owner as a movable block, filled and handed over once with
// SPIN_SETATTR. The control copies it; the owner frees the block when the dialog goes away.
struct SPIN_ATTR {
    char pzName[10];     // label, zero-terminated
    std::int16_t nValue; // initial value
    std::int16_t nMaxValue;
    std::int16_t nMinValue;
    std::int16_t nSpinStep; // change per click or key
    std::int16_t bSpinWrap; // 0: stop at the limits; 1: step past a limit to the other one
};
static_assert(sizeof(SPIN_ATTR) == 20, "SPIN_ATTR is a 20-byte record");
static_assert(offsetof(SPIN_ATTR, nValue) == 10 && offsetof(SPIN_ATTR, bSpinWrap) == 18,
              "SPIN_ATTR keeps its fields at their fixed offsets");

// The global window class the library registers when it is loaded.
inline constexpr const char* SPIN_CLASS_NAME = "spin";

// wParam: the handle of a filled SPIN_ATTR. Takes label, value, limits and step.
inline constexpr UINT SPIN_SETATTR = WM_USER;
// wParam: the value to show (int16). The control reports it back exactly once, even when it is
// the value already shown; a value outside the limits is brought to the nearer limit first.
inline constexpr UINT SPIN_SETVALUE = WM_USER + 1;

// High word of a spin's WM_COMMAND lParam. It tells a spin's report from a command that carries
// no lParam, such as the dialog-cancel key arriving with the id of a spin.
inline constexpr WORD SPIN_CHANGED = 1;

// The value a spin reported, from the low word of the notification's lParam.
constexpr std::int16_t spinValue(LPARAM lParam)
{
    return static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(lParam)));
}
