/*
 * Drives a control with scripted mouse and key input and reads back its pixels and message boxes.
 * The input methods hand timed steps to the driver and return the harness, so calls can be
 * chained; run() then plays the steps and dispatches what they cause. The constructor loads the
 * control libraries that the tests' windows need, and the destructor takes windows and libraries
 * down in the reverse sense.
 */
#include "control_harness.h"

#include <gtest/gtest.h>

namespace libtest {
namespace {

constexpr const char* kParentClass = "LibTestParent";

LRESULT parentProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(window, message, wParam, lParam);
}

void registerParentClass()
{
    WNDCLASS windowClass;
    windowClass.lpfnWndProc = parentProcedure;
    windowClass.hInstance = platform::programInstance();
    // Windows takes a system colour index plus one as a class brush, so that index 0 is not
    // mistaken for no brush.
    windowClass.hbrBackground = HBRUSH(static_cast<WORD>(COLOR_WINDOW + 1));
    windowClass.lpszClassName = kParentClass;
    RegisterClass(&windowClass); // already there after the first test: that is fine
}

} // namespace

// Red steps by 13 with x and green by 11 with y, each wrapped to a byte, so pixels side by side or
// one above the other differ. Seed 10 at (0, 0) gives red 70, green 30 and blue 291 & 0xFF = 35,
// so 0x461E23.
std::uint32_t pictureColour(int seed, int x, int y)
{
    return static_cast<std::uint32_t>(((x * 13 + seed * 7) & 0xFF) << 16 | ((y * 11 + seed * 3) & 0xFF) << 8 |
                                      ((x * y + seed * 29 + 1) & 0xFF));
}

HBITMAP makePicture(int width, int height, int seed)
{
    // Colour bitmap bits: blue, green, red, 0 per pixel, rows top-down.
    std::vector<BYTE> bits;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t colour = pictureColour(seed, x, y);
            bits.push_back(static_cast<BYTE>(colour & 0xFF));
            bits.push_back(static_cast<BYTE>((colour >> 8) & 0xFF));
            bits.push_back(static_cast<BYTE>((colour >> 16) & 0xFF));
            bits.push_back(0);
        }
    }
    return CreateBitmap(width, height, 1, 32, bits.data());
}

ControlHarness::ControlHarness()
{
    driver_.setDefaultMessageBoxAnswer(IDOK);
    registerParentClass();
    // In the program's order: the pull-down pop-up creates push buttons.
    for (const char* name : {"spin.dll", "tapnub.dll", "dropix.dll"}) {
        const HINSTANCE library = LoadLibrary(name);
        // Win16 returns an error code below 32 instead of a handle when a library fails to load.
        EXPECT_GE(static_cast<WORD>(library), 32) << name << " did not load";
        libraries_.push_back(library);
    }
}

ControlHarness::~ControlHarness()
{
    // The recorder's callback may refer to a finished test; the controls go before their libraries.
    driver_.recorder().onRecord(nullptr);
    for (HWND window : platform::topLevelWindows()) {
        DestroyWindow(window);
    }
    for (HINSTANCE library : libraries_) {
        FreeLibrary(library);
    }
}

HWND ControlHarness::createParent(POINT screen, int width, int height)
{
    // A pop-up style without a frame makes the client area the whole window, so client point (0,
    // 0) lies at `screen`.
    return CreateWindow(kParentClass, "parent", WS_POPUP | WS_VISIBLE, screen.x, screen.y, width, height,
                        HWND{}, HMENU{}, platform::programInstance(), nullptr);
}

ControlHarness& ControlHarness::move(HWND window, POINT client, DWORD after)
{
    // The client point is turned into a screen point when the step is scripted, not when it is
    // played, so the window must already exist and stay where it is until run().
    driver_.after(after).mouseMove(platform::testing::Driver::screenPoint(window, client.x, client.y));
    return *this;
}

ControlHarness& ControlHarness::mouseButton(HWND window, POINT client, bool down, DWORD after)
{
    // The pointer is moved first because the button steps carry no position; the wait is spent
    // before the move.
    move(window, client, after);
    if (down) {
        driver_.mouseDown();
    } else {
        driver_.mouseUp();
    }
    return *this;
}

ControlHarness& ControlHarness::press(HWND window, POINT client, DWORD after)
{
    return mouseButton(window, client, true, after);
}

ControlHarness& ControlHarness::release(HWND window, POINT client, DWORD after)
{
    return mouseButton(window, client, false, after);
}

ControlHarness& ControlHarness::click(HWND window, POINT client, DWORD hold)
{
    return clickAndRelease(window, client, client, hold);
}

ControlHarness& ControlHarness::clickAndRelease(HWND window, POINT pressAt, POINT releaseAt, DWORD hold)
{
    press(window, pressAt);
    if (releaseAt.x != pressAt.x || releaseAt.y != pressAt.y) {
        // The two parts add up to `hold` for odd values too: 31 ms becomes 15 before the move and
        // 16 before the release.
        move(window, releaseAt, hold / 2);
        return release(window, releaseAt, hold - hold / 2);
    }
    return release(window, releaseAt, hold);
}

ControlHarness& ControlHarness::key(int virtualKey, DWORD after)
{
    driver_.after(after).key(virtualKey);
    return *this;
}

ControlHarness& ControlHarness::pause(DWORD ms)
{
    driver_.after(ms);
    return *this;
}

ControlHarness& ControlHarness::action(std::function<void()> run, DWORD after)
{
    // The function is called during run(), so whatever it captures by reference has to live until
    // then.
    driver_.after(after).action(std::move(run));
    return *this;
}

void ControlHarness::run()
{
    driver_.runUntil([this] { return driver_.pendingInput() == 0; },
                     "the scripted input to be used up");
    // The last input may have posted messages that are still queued when the script is empty;
    // without this step a test could check too early.
    driver_.runUntilIdle();
}

std::vector<std::string> ControlHarness::boxes() const
{
    std::vector<std::string> result;
    for (const platform::MessageBoxRequest& box : driver_.messageBoxes()) {
        result.push_back(box.caption + ": " + box.text);
    }
    return result;
}

std::uint32_t ControlHarness::pixel(HWND window, int x, int y)
{
    const platform::Surface* surface = platform::windowSurface(window);
    if (!surface || !surface->contains(x, y)) {
        ADD_FAILURE() << "no pixel (" << x << ", " << y << ") in the window";
        // No colour of the form 0x00RRGGBB equals this value, so a comparison with an expected
        // colour fails as well.
        return 0xFFFFFFFF;
    }
    return surface->at(x, y);
}

} // namespace libtest
