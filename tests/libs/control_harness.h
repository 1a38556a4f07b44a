#pragma once
// What the control library tests drive the controls with: the three libraries loaded by name as
// the program loads them, a virtual clock, scripted mouse and key input that the controls' polling
// loops consume, a recorder of the messages a window receives, recorded message boxes and the
// pixels of a window's backing image.
//
// FIXME: this stands in for the headless driver (platform/testing) until it exists; these tests
// move onto its clock, script and recorder then.
#include "core/user/window_backend.h"
#include "win16.h"

#include <deque>
#include <ostream>
#include <functional>
#include <string>
#include <vector>

namespace libtest {

// One message as a window procedure received it.
struct Received {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    bool posted = false;  // taken from the queue rather than sent
    friend bool operator==(const Received&, const Received&) = default;
};
std::string describe(const std::vector<Received>& messages);
void PrintTo(const Received& received, std::ostream* out);

// A colour picture whose every pixel differs from its neighbours and from other seeds' pictures,
// so that a misplaced copy shows. The caller deletes it.
HBITMAP makePicture(int width, int height, int seed);
std::uint32_t pictureColour(int seed, int x, int y);  // 0x00RRGGBB

// A movable block holding `record`, as a control's owner hands it over.
template <class Record>
HGLOBAL attributeBlock(const Record& record)
{
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(Record));
    *static_cast<Record*>(GlobalLock(block)) = record;
    GlobalUnlock(block);
    return block;
}

class ControlHarness {
public:
    static constexpr DWORD kPollCost = 1;  // virtual milliseconds each poll takes

    ControlHarness();
    ~ControlHarness();
    ControlHarness(const ControlHarness&) = delete;
    ControlHarness& operator=(const ControlHarness&) = delete;

    // A visible top-level window without frame at `screen`, the parent the tests watch.
    HWND createParent(POINT screen, int width, int height);

    // ---- Scripted input, consumed by polls in order; `after` is counted from the previous step.
    ControlHarness& move(HWND window, POINT client, DWORD after = 0);
    ControlHarness& press(HWND window, POINT client, DWORD after = 0);
    ControlHarness& release(HWND window, POINT client, DWORD after = 0);
    // press, then release `hold` ms later at `releaseAt` (the same point when not given)
    ControlHarness& click(HWND window, POINT client, DWORD hold = 30);
    ControlHarness& clickAndRelease(HWND window, POINT pressAt, POINT releaseAt, DWORD hold = 30);
    ControlHarness& key(int virtualKey, DWORD after = 0);
    // Nothing for `ms`: presses further apart than the double-click time stay single clicks.
    ControlHarness& pause(DWORD ms);
    // Any action at its point of the script, e.g. looking at pixels while a button is held.
    ControlHarness& then(std::function<void()> action, DWORD after = 0);
    // Runs the message loop until the script is used up and no message is left.
    void run();

    DWORD now() const { return clock_.now; }

    // ---- Recording
    // Every message `window` receives from now on, limited to `messages` when not empty.
    void watch(HWND window, std::vector<UINT> messages = {});
    std::vector<Received> received(HWND window) const;
    void clearReceived();
    // Tick count at each message recorded for `window`.
    std::vector<DWORD> receivedAt(HWND window) const;
    // Called as each recorded message arrives, before its window procedure runs.
    std::function<void(HWND, const Received&)> onReceive;
    // "caption: text" of each message box shown, in order.
    std::vector<std::string> boxes;

    // The window's client pixels (0x00RRGGBB).
    static std::uint32_t pixel(HWND window, int x, int y);

private:
    struct VirtualClock final : platform::Clock {
        DWORD now = 1000;
        DWORD milliseconds() override { return now; }
    } clock_;
    struct Step {
        DWORD after;
        std::function<void()> action;
    };
    struct Record {
        HWND window;
        Received message;
        DWORD at;
    };
    void onPoll();
    ControlHarness& mouseButton(HWND window, POINT client, bool down, DWORD after);

    platform::Clock* previousClock_ = nullptr;
    platform::PollHook previousPoll_;
    platform::MessageObserver previousObserver_;
    platform::MessageBoxSink previousSink_;
    platform::WindowBackend* previousBackend_ = nullptr;
    std::deque<Step> script_;
    DWORD lastStepAt_ = 0;
    int idlePolls_ = 0;
    std::vector<std::pair<HWND, std::vector<UINT>>> watched_;
    std::vector<Record> records_;
    std::vector<HWND> parents_;
    std::vector<HINSTANCE> libraries_;
};

}  // namespace libtest
