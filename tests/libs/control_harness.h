#pragma once
// The control library tests drive the controls through the headless driver, as the program would
// be driven: the three libraries loaded by name, a parent window, scripted mouse and key input in
// the parent's client coordinates on the virtual clock, the driver's message recorder and
// message boxes, and the pixels of a window's backing image.
#include "testing/driver.h"
#include "win16.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace libtest {

// One message as a window procedure received it.
struct Received {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    bool posted = false; // taken from the queue rather than sent
    friend bool operator==(const Received&, const Received&) = default;
};
std::string describe(const std::vector<Received>& messages);
void PrintTo(const Received& received, std::ostream* out);

// A colour picture whose every pixel differs from its neighbours and from other seeds' pictures,
// so that a misplaced copy shows. The caller deletes it.
HBITMAP makePicture(int width, int height, int seed);
std::uint32_t pictureColour(int seed, int x, int y); // 0x00RRGGBB

// A movable block holding `record`, as a control's owner hands it over.
template <class Record> HGLOBAL attributeBlock(const Record& record)
{
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(Record));
    *static_cast<Record*>(GlobalLock(block)) = record;
    GlobalUnlock(block);
    return block;
}

class ControlHarness {
  public:
    ControlHarness();
    ~ControlHarness();
    ControlHarness(const ControlHarness&) = delete;
    ControlHarness& operator=(const ControlHarness&) = delete;

    // A visible top-level window without frame at `screen`, the parent the tests watch.
    HWND createParent(POINT screen, int width, int height);

    // ---- Scripted input in a window's client coordinates; `after` counts from the previous step.
    ControlHarness& move(HWND window, POINT client, DWORD after = 0);
    ControlHarness& press(HWND window, POINT client, DWORD after = 0);
    ControlHarness& release(HWND window, POINT client, DWORD after = 0);
    // press, then release `hold` ms later at `releaseAt` (the same point when not given)
    ControlHarness& click(HWND window, POINT client, DWORD hold = 30);
    ControlHarness& clickAndRelease(HWND window, POINT pressAt, POINT releaseAt, DWORD hold = 30);
    ControlHarness& key(int virtualKey, DWORD after = 0);
    // Nothing for `ms`: presses further apart than the double-click time stay single clicks.
    ControlHarness& pause(DWORD ms);
    // An action at its point of the script, run from the polls of a control's loop (e.g. looking
    // at pixels while a button is held); input must follow it.
    ControlHarness& then(std::function<void()> action, DWORD after = 0);
    // Runs the message loop until the script is used up and nothing is left to dispatch.
    void run();

    DWORD now() const { return driver_.now(); }

    // ---- Recording, through the driver's recorder
    // Every message `window` receives from now on, limited to `messages` when not empty.
    void watch(HWND window, std::vector<UINT> messages = {});
    std::vector<Received> received(HWND window) const;
    void clearReceived() { driver_.recorder().clear(); }
    // Called as each watched message arrives, before its window procedure runs.
    std::function<void(HWND, const Received&)> onReceive;
    // "caption: text" of each message box shown, in order (each answered with OK).
    std::vector<std::string> boxes() const;

    // The window's client pixels (0x00RRGGBB).
    static std::uint32_t pixel(HWND window, int x, int y);

  private:
    struct TimedAction {
        DWORD at;
        std::function<void()> action;
    };
    DWORD nextStepTime(DWORD after);
    ControlHarness& mouseButton(HWND window, POINT client, bool down, DWORD after);
    bool watches(HWND window, UINT message) const;

    mutable platform::testing::Driver driver_; // its recorder is read from const calls
    platform::PollHook driverPoll_;
    platform::MessageObserver driverObserver_;
    DWORD scriptTime_ = 0;
    std::vector<TimedAction> actions_;
    std::vector<std::pair<HWND, std::vector<UINT>>> watched_;
    std::vector<HINSTANCE> libraries_;
};

} // namespace libtest
