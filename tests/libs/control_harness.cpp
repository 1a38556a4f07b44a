#include "control_harness.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <sstream>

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
    windowClass.hbrBackground = HBRUSH(static_cast<WORD>(COLOR_WINDOW + 1));
    windowClass.lpszClassName = kParentClass;
    RegisterClass(&windowClass); // already there after the first test: that is fine
}

} // namespace

std::string describe(const std::vector<Received>& messages)
{
    std::ostringstream out;
    for (const Received& received : messages) {
        char lParam[16];
        std::snprintf(lParam, sizeof lParam, "0x%08X", static_cast<unsigned>(received.lParam));
        out << "  " << (received.posted ? "posted " : "sent   ")
            << platform::testing::MessageRecorder::messageName(received.message) << " wParam "
            << received.wParam << " lParam " << lParam << "\n";
    }
    return out.str();
}

void PrintTo(const Received& received, std::ostream* out)
{
    *out << describe({received});
}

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
    scriptTime_ = driver_.now();
    // Timed actions ride on the driver's polls; the observer passes watched messages to onReceive.
    driverPoll_ = platform::setPollHook([this] {
        driverPoll_();
        while (!actions_.empty() && actions_.front().at <= driver_.now()) {
            const TimedAction due = actions_.front();
            actions_.erase(actions_.begin());
            due.action();
        }
    });
    driverObserver_ = platform::setMessageObserver([this](const platform::MessageEvent& event) {
        driverObserver_(event);
        if (onReceive && watches(event.hwnd, event.message)) {
            onReceive(event.hwnd, Received{event.message, event.wParam, event.lParam,
                                           event.delivery == platform::MessageDelivery::Dispatched});
        }
    });
    registerParentClass();
    // In the program's order: the pull-down pop-up creates push buttons.
    for (const char* name : {"spin.dll", "tapnub.dll", "dropix.dll"}) {
        const HINSTANCE library = LoadLibrary(name);
        EXPECT_GE(static_cast<WORD>(library), 32) << name << " did not load";
        libraries_.push_back(library);
    }
}

ControlHarness::~ControlHarness()
{
    for (HWND window : platform::topLevelWindows()) {
        DestroyWindow(window);
    }
    for (HINSTANCE library : libraries_) {
        FreeLibrary(library);
    }
    platform::setMessageObserver(driverObserver_);
    platform::setPollHook(driverPoll_);
}

HWND ControlHarness::createParent(POINT screen, int width, int height)
{
    return CreateWindow(kParentClass, "parent", WS_POPUP | WS_VISIBLE, screen.x, screen.y, width, height,
                        HWND{}, HMENU{}, platform::programInstance(), nullptr);
}

DWORD ControlHarness::nextStepTime(DWORD after)
{
    scriptTime_ = std::max(scriptTime_, driver_.now()) + after;
    driver_.at(scriptTime_);
    return scriptTime_;
}

ControlHarness& ControlHarness::move(HWND window, POINT client, DWORD after)
{
    nextStepTime(after);
    driver_.mouseMove(platform::testing::Driver::screenPoint(window, client.x, client.y));
    return *this;
}

ControlHarness& ControlHarness::mouseButton(HWND window, POINT client, bool down, DWORD after)
{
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
        move(window, releaseAt, hold / 2);
        return release(window, releaseAt, hold - hold / 2);
    }
    return release(window, releaseAt, hold);
}

ControlHarness& ControlHarness::key(int virtualKey, DWORD after)
{
    nextStepTime(after);
    driver_.key(virtualKey);
    return *this;
}

ControlHarness& ControlHarness::pause(DWORD ms)
{
    nextStepTime(ms);
    return *this;
}

ControlHarness& ControlHarness::then(std::function<void()> action, DWORD after)
{
    actions_.push_back(TimedAction{nextStepTime(after), std::move(action)});
    return *this;
}

void ControlHarness::run()
{
    driver_.runUntil([this] { return driver_.pendingInput() == 0 && actions_.empty(); },
                     "the scripted input to be used up");
    driver_.runUntilIdle();
}

void ControlHarness::watch(HWND window, std::vector<UINT> messages)
{
    driver_.recorder().watch(window);
    watched_.emplace_back(window, std::move(messages));
}

bool ControlHarness::watches(HWND window, UINT message) const
{
    return std::any_of(watched_.begin(), watched_.end(), [&](const auto& entry) {
        return entry.first == window &&
               (entry.second.empty() ||
                std::find(entry.second.begin(), entry.second.end(), message) != entry.second.end());
    });
}

std::vector<Received> ControlHarness::received(HWND window) const
{
    std::vector<Received> result;
    for (const platform::testing::RecordedMessage& entry : driver_.recorder().messages()) {
        if (entry.marker.empty() && watches(window, entry.message) && entry.hwnd == window) {
            result.push_back(Received{entry.message, entry.wParam, entry.lParam,
                                      entry.delivery == platform::MessageDelivery::Dispatched});
        }
    }
    return result;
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
        return 0xFFFFFFFF;
    }
    return surface->at(x, y);
}

} // namespace libtest
