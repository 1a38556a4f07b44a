#pragma once
// The control library tests drive the controls through the headless driver, as the program would
// be driven: the three libraries loaded by name, a parent window, and scripted mouse and key input
// in a window's client coordinates. Messages, message boxes and timed actions are the driver's.
#include "testing/driver.h"
#include "win16.h"

#include <functional>
#include <string>
#include <vector>

namespace libtest {

using platform::testing::Delivery;
using platform::testing::ExpectedMessage;
using platform::testing::RecordedMessage;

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
    // The driver's scripted action, `after` ms after the previous step.
    ControlHarness& action(std::function<void()> run, DWORD after = 0);
    // Runs the message loop until the script is used up and nothing is left to dispatch.
    void run();

    DWORD now() const { return driver_.now(); }
    platform::testing::Driver& driver() { return driver_; }
    platform::testing::MessageRecorder& recorder() { return driver_.recorder(); }
    // "caption: text" of each message box shown, in order (each answered with OK).
    std::vector<std::string> boxes() const;

    // The window's client pixels (0x00RRGGBB).
    static std::uint32_t pixel(HWND window, int x, int y);

  private:
    ControlHarness& mouseButton(HWND window, POINT client, bool down, DWORD after);

    platform::testing::Driver driver_;
    std::vector<HINSTANCE> libraries_;
};

} // namespace libtest
