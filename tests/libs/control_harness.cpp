#include "control_harness.h"

#include "core/user/window_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace libtest {
namespace {

// Polls with nothing left to play before a loop is taken to wait for input that never comes.
constexpr int kIdlePollLimit = 100000;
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
    RegisterClass(&windowClass);  // already there after the first test: that is fine
}

POINT onScreen(HWND window, POINT client)
{
    ClientToScreen(window, &client);
    return client;
}

std::string messageName(UINT message)
{
    switch (message) {
    case WM_COMMAND: return "WM_COMMAND";
    case WM_LBUTTONDBLCLK: return "WM_LBUTTONDBLCLK";
    case WM_ENABLE: return "WM_ENABLE";
    case WM_USER: return "WM_USER";
    case WM_USER + 1: return "WM_USER+1";
    case WM_KEYDOWN: return "WM_KEYDOWN";
    default: return std::to_string(message);
    }
}

}  // namespace

std::string describe(const std::vector<Received>& messages)
{
    std::ostringstream out;
    for (const Received& received : messages) {
        char lParam[16];
        std::snprintf(lParam, sizeof lParam, "0x%08X", static_cast<unsigned>(received.lParam));
        out << "  " << (received.posted ? "posted " : "sent   ") << messageName(received.message) << " wParam "
            << received.wParam << " lParam " << lParam << "\n";
    }
    return out.str();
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

void PrintTo(const Received& received, std::ostream* out) { *out << describe({received}); }

ControlHarness::ControlHarness()
{
    previousClock_ = platform::setClock(&clock_);
    previousPoll_ = platform::setPollHook([this] { onPoll(); });
    previousObserver_ = platform::setMessageObserver([this](const platform::MessageEvent& event) {
        for (const auto& [window, messages] : watched_) {
            if (window != event.hwnd) {
                continue;
            }
            if (messages.empty() || std::find(messages.begin(), messages.end(), event.message) != messages.end()) {
                const Received received{event.message, event.wParam, event.lParam,
                                        event.delivery == platform::MessageDelivery::Dispatched};
                records_.push_back(Record{window, received, clock_.now});
                if (onReceive) {
                    onReceive(window, received);
                }
            }
        }
    });
    previousSink_ = platform::setMessageBoxSink([this](const platform::MessageBoxRequest& request) {
        boxes.push_back(request.caption + ": " + request.text);
        return IDOK;
    });
    // Without a backend the window manager still draws into windows' backing images once it has
    // been set up this way; the controls are watched there.
    previousBackend_ = platform::setWindowBackend(nullptr);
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
    for (HWND parent : parents_) {
        DestroyWindow(parent);
    }
    if (GetAsyncKeyState(VK_LBUTTON) < 0) {
        platform::inputMouseButton(VK_LBUTTON, false, POINT{});
    }
    MSG message;
    while (PeekMessage(&message, HWND{}, 0, 0, PM_REMOVE)) {
    }
    for (HINSTANCE library : libraries_) {
        FreeLibrary(library);
    }
    platform::setWindowBackend(previousBackend_);
    platform::setMessageBoxSink(previousSink_);
    platform::setMessageObserver(previousObserver_);
    platform::setPollHook(previousPoll_);
    platform::setClock(previousClock_);
}

HWND ControlHarness::createParent(POINT screen, int width, int height)
{
    const HWND parent = CreateWindow(kParentClass, "parent", WS_POPUP | WS_VISIBLE, screen.x, screen.y, width, height,
                                     HWND{}, HMENU{}, platform::programInstance(), nullptr);
    parents_.push_back(parent);
    return parent;
}

ControlHarness& ControlHarness::move(HWND window, POINT client, DWORD after)
{
    script_.push_back(Step{after, [window, client] { platform::inputMouseMove(onScreen(window, client)); }});
    return *this;
}

ControlHarness& ControlHarness::mouseButton(HWND window, POINT client, bool down, DWORD after)
{
    script_.push_back(Step{after, [window, client, down] {
                               platform::inputMouseButton(VK_LBUTTON, down, onScreen(window, client));
                           }});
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
    script_.push_back(Step{after, [virtualKey] {
                               platform::inputKey(virtualKey, 0, true);
                               platform::inputKey(virtualKey, 0, false);
                           }});
    return *this;
}

ControlHarness& ControlHarness::pause(DWORD ms)
{
    return then([] {}, ms);
}

ControlHarness& ControlHarness::then(std::function<void()> action, DWORD after)
{
    script_.push_back(Step{after, std::move(action)});
    return *this;
}

void ControlHarness::onPoll()
{
    clock_.now += kPollCost;
    if (script_.empty()) {
        if (++idlePolls_ > kIdlePollLimit) {
            ADD_FAILURE() << "waited for input that never came: " << platform::lastPollSite();
            idlePolls_ = 0;
            // Let the waiting loop end so that the test can report.
            platform::inputMouseButton(VK_LBUTTON, false, POINT{});
        }
        return;
    }
    idlePolls_ = 0;
    while (!script_.empty() && clock_.now - lastStepAt_ >= script_.front().after) {
        const Step step = script_.front();
        script_.pop_front();
        lastStepAt_ = clock_.now;
        step.action();
    }
}

void ControlHarness::run()
{
    lastStepAt_ = clock_.now;
    MSG message;
    for (;;) {
        while (PeekMessage(&message, HWND{}, 0, 0, PM_REMOVE)) {
            DispatchMessage(&message);
        }
        if (script_.empty()) {
            return;
        }
    }
}

void ControlHarness::watch(HWND window, std::vector<UINT> messages)
{
    watched_.emplace_back(window, std::move(messages));
}

std::vector<Received> ControlHarness::received(HWND window) const
{
    std::vector<Received> result;
    for (const Record& record : records_) {
        if (record.window == window) {
            result.push_back(record.message);
        }
    }
    return result;
}

std::vector<DWORD> ControlHarness::receivedAt(HWND window) const
{
    std::vector<DWORD> result;
    for (const Record& record : records_) {
        if (record.window == window) {
            result.push_back(record.at);
        }
    }
    return result;
}

void ControlHarness::clearReceived() { records_.clear(); }

std::uint32_t ControlHarness::pixel(HWND window, int x, int y)
{
    const platform::Surface* surface = platform::windowSurface(window);
    if (!surface || !surface->contains(x, y)) {
        ADD_FAILURE() << "no pixel (" << x << ", " << y << ") in the window";
        return 0xFFFFFFFF;
    }
    return surface->at(x, y);
}

}  // namespace libtest
