// The layout of the Strip Generation dialog: seven spins stacked in the order colours, strips,
// width, height, clumping, variation, shift, with the three buttons beside them.
#include "spin/spin.h"
#include "strip_dialog.h"

namespace {

using platform::DialogItemTemplate;

// Dialog units: a spin is 64 x 16; one spin every 18 units leaves a small gap between them.
constexpr std::int16_t kSpinX = 8;
// Both columns start at kTop, and the dialog's height adds it once more as the bottom margin.
constexpr std::int16_t kTop = 8;
constexpr std::int16_t kSpinPitch = 18;
constexpr std::int16_t kButtonX = 82;
constexpr std::int16_t kButtonWidth = 50;
constexpr std::int16_t kButtonHeight = 14;
constexpr std::int16_t kButtonPitch = 22;

// The sum is an int, so the cast back keeps the brace initialisers below free of narrowing. Row 0
// gives 8 and row 6 gives 8 + 6 * 18 = 116.
constexpr std::int16_t spinY(int row)
{
    return static_cast<std::int16_t>(kTop + row * kSpinPitch);
}
// Buttons have their own wider pitch, so their rows (8, 30, 52) do not line up with the spins.
constexpr std::int16_t buttonY(int row)
{
    return static_cast<std::int16_t>(kTop + row * kButtonPitch);
}

constexpr DWORD kSpinStyle = WS_TABSTOP;
// Windows moves the Tab key through dialog items in creation order, so reordering these entries
// also changes the keyboard order.
const DialogItemTemplate kItems[] = {
    {SPIN_CLASS_NAME, "", genstrip::kColors, kSpinStyle, kSpinX, spinY(0), 64, 16},
    {SPIN_CLASS_NAME, "", genstrip::kStrips, kSpinStyle, kSpinX, spinY(1), 64, 16},
    {SPIN_CLASS_NAME, "", genstrip::kWidth, kSpinStyle, kSpinX, spinY(2), 64, 16},
    {SPIN_CLASS_NAME, "", genstrip::kHeight, kSpinStyle, kSpinX, spinY(3), 64, 16},
    {SPIN_CLASS_NAME, "", genstrip::kClump, kSpinStyle, kSpinX, spinY(4), 64, 16},
    {SPIN_CLASS_NAME, "", genstrip::kVary, kSpinStyle, kSpinX, spinY(5), 64, 16},
    {SPIN_CLASS_NAME, "", genstrip::kShift, kSpinStyle, kSpinX, spinY(6), 64, 16},
    {"BUTTON", "&Generate", genstrip::kGenerate, BS_DEFPUSHBUTTON | WS_TABSTOP, kButtonX, buttonY(0),
     kButtonWidth, kButtonHeight},
    {"BUTTON", "&Resize", genstrip::kResize, BS_PUSHBUTTON | WS_TABSTOP, kButtonX, buttonY(1), kButtonWidth,
     kButtonHeight},
    {"BUTTON", "&OK", genstrip::kOk, BS_PUSHBUTTON | WS_TABSTOP, kButtonX, buttonY(2), kButtonWidth,
     kButtonHeight},
};

// The height follows the last spin: 116 + 16 + 8 = 140. The width is a plain number: 82 + 50 for
// the buttons leaves a margin of 8. An eighth spin needs spinY(7) here.
const platform::DialogTemplate kTemplate{DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                         24,
                                         24,
                                         140,
                                         static_cast<std::int16_t>(spinY(6) + 16 + kTop),
                                         "Strip Generation Window",
                                         kItems};

} // namespace

// kTemplate has static storage, so it stays valid after this call returns.
void RegisterGenStripDialog(HINSTANCE hInstance)
{
    platform::registerDialogTemplate(hInstance, "GENSTRIP", kTemplate);
}
