#pragma once
// The dialog of two height spins, LOW and HIGH, with OK and Cancel, which the display focus and a
// floating area's Change Height both run, each over its own template and limits. LOW is not
// required to stay below HIGH.
#include "modal_dialog.h"

#include <cstdint>

// Control ids, the same in every template the dialog runs over.
namespace height_range_dialog {
constexpr WORD kLowSpin = 1;
constexpr WORD kHighSpin = 2;
constexpr WORD kCancel = 3;
constexpr WORD kOk = 4;
} // namespace height_range_dialog

struct HeightRange {
    std::int16_t nLow;
    std::int16_t nHigh;
};

// What each spin goes from and to.
struct HeightRangeLimits {
    std::int16_t lowestLow;
    std::int16_t highestLow;
    std::int16_t lowestHigh;
    std::int16_t highestHigh;
};

// The block that carries the range and its limits into the dialog and the range out of it.
struct HEIGHTRANGEATTR {
    HeightRange range;
    HeightRangeLimits limits;
};

// Runs templateName over range. When OK ends the dialog, range holds what the spins showed; else
// it stays as it was. The outcome says whether the block could be made and read (failures
// reported with texts).
ModalDialogOutcome RunHeightRangeDialog(HWND hWnd, HINSTANCE hInstance, LPCSTR templateName, HeightRange& range,
                                        const HeightRangeLimits& limits, const ModalDialogTexts& texts);

// The dialog procedure of every template.
BOOL HEIGHTRANGEDLGFN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// The locked HEIGHTRANGEATTR of hMem, or null after a message on hWnd.
HEIGHTRANGEATTR* LockHeightRangeAttr(HWND hWnd, HGLOBAL hMem);
