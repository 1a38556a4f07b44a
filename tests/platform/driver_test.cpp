// The headless driver: virtual clock, scripted input and actions seen by polling loops, message
// boxes, the message recorder and the immediate failure when the program waits for input that
// never comes.
#include "testing/driver.h"

#include "core/gdi.h"
#include "core/idle.h"
#include "core/kernel.h"

#include <gtest/gtest.h>

namespace {

using platform::testing::Delivery;
using platform::testing::Driver;
using platform::testing::DriverFailure;
using platform::testing::RecordedMessage;

HWND createPlainWindow(const char* className)
{
    WNDCLASS windowClass;
    windowClass.lpfnWndProc = DefWindowProc;
    windowClass.lpszClassName = className;
    RegisterClass(&windowClass);
    return CreateWindow(className, "Plain", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 400, 300, HWND{}, HMENU{},
                        HINSTANCE{}, nullptr);
}

TEST(DriverTest, TickCountFollowsTheVirtualClock)
{
    platform::testing::DriverOptions options;
    options.startTime = 5000;
    options.pollCostMs = 2;
    Driver driver(options);
    EXPECT_EQ(GetTickCount(), 5000u);
    driver.advance(250);
    EXPECT_EQ(GetTickCount(), 5250u);
    GetAsyncKeyState(VK_SHIFT);  // every poll costs its fixed time
    EXPECT_EQ(GetTickCount(), 5252u);
    EXPECT_EQ(GetTickCount(), 5252u);  // reading the clock does not poll
}

TEST(DriverTest, PollingLoopSeesScriptedPressMoveReleaseAtTheirTimes)
{
    Driver driver;
    const HWND window = createPlainWindow("PollTarget");
    const DWORD start = driver.now();
    driver.at(start + 100).mouseMove({110, 120}).mouseDown();
    driver.at(start + 150).mouseMove({130, 125});
    driver.at(start + 200).mouseUp();

    // The loop a stroke runs: wait for the press, then follow the pointer until the release.
    while (GetAsyncKeyState(VK_LBUTTON) >= 0) {
    }
    const DWORD pressedAt = GetTickCount();
    POINT point;
    GetCursorPos(&point);
    EXPECT_EQ(point.x, 110);
    EXPECT_EQ(point.y, 120);
    std::vector<std::pair<DWORD, int>> positions;
    while (GetAsyncKeyState(VK_LBUTTON) < 0) {
        GetCursorPos(&point);
        if (positions.empty() || positions.back().second != point.x) {
            positions.emplace_back(GetTickCount(), point.x);
        }
    }
    const DWORD releasedAt = GetTickCount();
    EXPECT_GE(pressedAt, start + 100);
    EXPECT_LE(pressedAt, start + 102);
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[1].second, 130);
    EXPECT_GE(positions[1].first, start + 150);
    EXPECT_LE(positions[1].first, start + 152);
    EXPECT_GE(releasedAt, start + 200);
    EXPECT_LE(releasedAt, start + 202);
    // The same input also reached the queue, in order.
    MSG message;
    std::vector<UINT> queued;
    while (PeekMessage(&message, window, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
        queued.push_back(message.message);
    }
    EXPECT_EQ(queued, (std::vector<UINT>{WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP}));
    UnregisterClass("PollTarget", HINSTANCE{});
}

TEST(DriverTest, AsyncKeyStateReportsAPressSinceTheLastCallOnce)
{
    Driver driver;
    createPlainWindow("KeyTarget");
    driver.after(5).key(VK_RETURN);
    driver.advance(10);
    // Pressed and released before the first look: not down, but pressed since.
    EXPECT_EQ(GetAsyncKeyState(VK_RETURN), 1);
    EXPECT_EQ(GetAsyncKeyState(VK_RETURN), 0);
    UnregisterClass("KeyTarget", HINSTANCE{});
}

TEST(DriverTest, WaitingForInputThatNeverComesFailsAtOnceNamingTheWait)
{
    Driver driver;
    MSG message;
    driver.expect("the user to press Return");
    try {
        GetMessage(&message, HWND{}, 0, 0);
        FAIL() << "GetMessage returned without input";
    } catch (const DriverFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find("GetMessage"), std::string::npos);
        EXPECT_NE(std::string(failure.what()).find("the user to press Return"), std::string::npos);
    }
    platform::testing::DriverOptions shortIdle;
    shortIdle.idleLimitMs = 50;
    Driver polling(shortIdle);
    try {
        while (GetAsyncKeyState(VK_LBUTTON) >= 0) {
        }
        FAIL() << "the polling loop ended without input";
    } catch (const DriverFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find("GetAsyncKeyState(VK_LBUTTON)"), std::string::npos);
    }
}

// The title screen's wait: poll the key, read the clock, and between polls tell the clock what the
// loop waits for. The loop's turns are counted; its ticks must be those of a loop without the jump.
struct IdleWait {
    DWORD endedAt;
    bool keyPressed;
    int turns;
};

IdleWait waitForKeyOrDeadline(DWORD deadline, bool idle)
{
    IdleWait wait{0, false, 0};
    for (;;) {
        ++wait.turns;
        if (GetAsyncKeyState(VK_RETURN) & 0x8001) {
            wait.keyPressed = true;
            break;
        }
        if (static_cast<LONG>(GetTickCount() - deadline) >= 0) {
            break;
        }
        if (idle) {
            platform::idleUntil(deadline);
        }
    }
    wait.endedAt = GetTickCount();
    return wait;
}

TEST(DriverTest, IdleLoopJumpsToItsDeadlineOrTheNextInputAtTheTickPollingWouldReach)
{
    const struct {
        DWORD pollCost;
        DWORD keyAfter;  // 0: no key scripted
        DWORD deadlineAfter;
    } cases[] = {
        {1, 0, 5000}, {1, 3000, 5000}, {1, 7000, 5000}, {3, 0, 5000}, {3, 2999, 5000}, {7, 4000, 4001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("poll cost " + std::to_string(c.pollCost) + ", key after " + std::to_string(c.keyAfter));
        IdleWait results[2];
        for (const bool idle : {false, true}) {
            platform::testing::DriverOptions options;
            options.pollCostMs = c.pollCost;
            Driver driver(options);
            const DWORD start = driver.now();
            if (c.keyAfter) {
                driver.at(start + c.keyAfter).key(VK_RETURN);
            }
            results[idle] = waitForKeyOrDeadline(start + c.deadlineAfter, idle);
            results[idle].endedAt -= start;
        }
        EXPECT_EQ(results[true].endedAt, results[false].endedAt);
        EXPECT_EQ(results[true].keyPressed, results[false].keyPressed);
        EXPECT_EQ(results[true].keyPressed, c.keyAfter != 0 && c.keyAfter < c.deadlineAfter);
        EXPECT_LE(results[true].turns, 3);
        EXPECT_GT(results[false].turns, 500);
    }
    // With nothing scripted, a wait past the idle limit still fails where polling would.
    platform::testing::DriverOptions shortIdle;
    shortIdle.idleLimitMs = 50;
    Driver driver(shortIdle);
    const DWORD start = driver.now();
    try {
        waitForKeyOrDeadline(start + 10000, true);
        FAIL() << "the wait ended without input";
    } catch (const DriverFailure& failure) {
        EXPECT_EQ(driver.now() - start, 51u);
        EXPECT_NE(std::string(failure.what()).find("GetAsyncKeyState(VK_RETURN)"), std::string::npos);
    }
}

// WM_TIMER comes when nothing else waits; a GetMessage with nothing to do waits for the first
// timer due (or for scripted input that comes before it), and the timer runs on from when it was
// taken until it is killed or its window destroyed.
TEST(DriverTest, WindowTimersComeAfterQueuedMessagesAndGetMessageWaitsForThem)
{
    Driver driver;
    const HWND window = createPlainWindow("TimerTarget");
    driver.runUntilIdle();
    const DWORD start = driver.now();
    EXPECT_EQ(SetTimer(window, 7, 30), 7u);
    EXPECT_EQ(SetTimer(HWND{}, 1, 10), 0u) << "no window, no timer";
    PostMessage(window, WM_USER, 0, 0);
    MSG message;
    // The range takes the timer, the posted message and the mouse, and leaves out paints.
    const auto next = [&] {
        EXPECT_TRUE(GetMessage(&message, HWND{}, WM_TIMER, WM_USER));
        return message.message;
    };
    EXPECT_EQ(next(), static_cast<UINT>(WM_USER)) << "the posted message first, though the timer was set before";
    EXPECT_EQ(next(), static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(message.hwnd, window);
    EXPECT_EQ(message.wParam, 7u);
    EXPECT_EQ(driver.now(), start + 30) << "the wait ended when the timer fell due";

    driver.at(start + 45).mouseMove(Driver::screenPoint(window, 10, 10));
    EXPECT_EQ(next(), static_cast<UINT>(WM_MOUSEMOVE)) << "input scripted before the timer is due comes first";
    EXPECT_EQ(driver.now(), start + 45);
    EXPECT_EQ(next(), static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(driver.now(), start + 60) << "every 30 ms from when it was last taken";

    EXPECT_TRUE(KillTimer(window, 7));
    EXPECT_FALSE(KillTimer(window, 7));
    SetTimer(window, 8, 5);
    DestroyWindow(window);
    driver.advance(10);
    EXPECT_FALSE(PeekMessage(&message, HWND{}, WM_TIMER, WM_TIMER, PM_REMOVE)) << "gone with its window";
}

TEST(DriverTest, MessageBoxesAreRecordedAndAnsweredFromTheScript)
{
    Driver driver;
    driver.answerMessageBox(IDNO);
    EXPECT_EQ(MessageBox(HWND{}, "\nExit the RDW program?", "Exit Window", MB_YESNO | MB_ICONQUESTION), IDNO);
    ASSERT_EQ(driver.messageBoxes().size(), 1u);
    EXPECT_EQ(driver.messageBoxes()[0].caption, "Exit Window");
    EXPECT_EQ(driver.messageBoxes()[0].style, MB_YESNO | MB_ICONQUESTION);
    EXPECT_THROW(MessageBox(HWND{}, "Start Program", "Start Window", MB_OK), DriverFailure);
    driver.setDefaultMessageBoxAnswer(IDOK);
    EXPECT_EQ(MessageBox(HWND{}, "Start Program", "Start Window", MB_OK), IDOK);
}

TEST(DriverTest, DoubleClicksOnlyForClassesThatAskForThem)
{
    Driver driver;
    WNDCLASS plain;
    plain.lpfnWndProc = DefWindowProc;
    plain.lpszClassName = "NoDouble";
    ASSERT_TRUE(RegisterClass(&plain));
    WNDCLASS doubles = plain;
    doubles.style = CS_DBLCLKS;
    doubles.lpszClassName = "Double";
    ASSERT_TRUE(RegisterClass(&doubles));
    for (const char* name : {"NoDouble", "Double"}) {
        const HWND window =
            CreateWindow(name, "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, HWND{}, HMENU{}, HINSTANCE{}, nullptr);
        const POINT point = Driver::screenPoint(window, 10, 10);
        driver.after(10).click(point).after(100).click(point).after(1000).click(point);
        driver.advance(2000);
        std::vector<UINT> downs;
        MSG message;
        while (PeekMessage(&message, window, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, PM_REMOVE)) {
            if (message.message != WM_LBUTTONUP) {
                downs.push_back(message.message);
            }
        }
        const UINT second = std::string(name) == "Double" ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
        EXPECT_EQ(downs, (std::vector<UINT>{WM_LBUTTONDOWN, second, WM_LBUTTONDOWN})) << name;
        DestroyWindow(window);
    }
    UnregisterClass("NoDouble", HINSTANCE{});
    UnregisterClass("Double", HINSTANCE{});
}

TEST(DriverTest, SnapshotAndScreenshotShowWhatWasDrawn)
{
    Driver driver;
    const HWND window = createPlainWindow("Drawn");
    const HDC dc = GetDC(window);
    PatBlt(dc, 0, 0, 20, 10, BLACKNESS);
    ReleaseDC(window, dc);
    const platform::Surface snapshot = driver.snapshot(window);
    EXPECT_EQ(snapshot.at(19, 9), 0u);
    const platform::Surface shown = driver.screenshot(window);
    ASSERT_EQ(shown.width, snapshot.width);
    EXPECT_EQ(shown.at(19, 9), 0u);
    EXPECT_EQ(shown.at(20, 9), snapshot.at(20, 9));
    UnregisterClass("Drawn", HINSTANCE{});
}

// An action runs at its place in the script: after the events before it, before the events after
// it even at the same time (also when it polls itself), from a polling loop or from GetMessage.
TEST(DriverTest, ScriptedActionsRunAtTheirPointOfTheScript)
{
    Driver driver;
    createPlainWindow("ActionTarget");  // the input needs a window under the pointer
    const DWORD start = driver.now();
    struct Seen {
        DWORD time;
        bool buttonDown;
        POINT cursor;
    };
    std::vector<Seen> seen;
    const auto look = [&] {
        Seen now{GetTickCount(), false, {}};
        now.buttonDown = GetAsyncKeyState(VK_LBUTTON) < 0;
        GetCursorPos(&now.cursor);
        seen.push_back(now);
    };
    driver.at(start + 100).mouseMove({110, 120}).mouseDown();
    driver.at(start + 150).action(look).mouseMove({300, 310});
    driver.at(start + 200).mouseUp();
    EXPECT_EQ(driver.pendingInput(), 5u) << "actions count as scripted steps";

    // A loop that follows the press to its release, as a control's capture loop does.
    while (GetAsyncKeyState(VK_LBUTTON) >= 0) {
    }
    while (GetAsyncKeyState(VK_LBUTTON) < 0) {
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_GE(seen[0].time, start + 150);
    EXPECT_LE(seen[0].time, start + 152);
    EXPECT_TRUE(seen[0].buttonDown);
    EXPECT_EQ(seen[0].cursor.x, 110) << "the move scripted after the action comes after it";
    EXPECT_EQ(seen[0].cursor.y, 120);

    // With nothing polling, GetMessage reaches the action at its exact time; the action's own
    // polls do not bring on the move scripted after it.
    driver.runUntilIdle();
    driver.at(start + 500).action(look).mouseMove({400, 410}).after(10).key(VK_RETURN);
    driver.runUntil([&] { return driver.pendingInput() == 0; }, "the script to be used up");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_GE(seen[1].time, start + 500);
    EXPECT_LE(seen[1].time, start + 502);
    EXPECT_FALSE(seen[1].buttonDown);
    EXPECT_EQ(seen[1].cursor.x, 300);
    EXPECT_EQ(seen[1].cursor.y, 310);
    UnregisterClass("ActionTarget", HINSTANCE{});
}

std::vector<UINT> handledByProcedure;

LRESULT countingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= WM_USER) {
        handledByProcedure.push_back(message);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// Watching some messages of a window records only those, sent and posted; the callback comes with
// each as it arrives, before the window procedure has run.
TEST(DriverTest, RecorderKeepsTheWatchedMessagesAndCallsBackBeforeTheProcedure)
{
    Driver driver;
    handledByProcedure.clear();
    WNDCLASS windowClass;
    windowClass.lpfnWndProc = countingProcedure;
    windowClass.lpszClassName = "Counting";
    ASSERT_TRUE(RegisterClass(&windowClass));
    const HWND watched =
        CreateWindow("Counting", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, HWND{}, HMENU{}, HINSTANCE{}, nullptr);
    const HWND other =
        CreateWindow("Counting", "", WS_POPUP | WS_VISIBLE, 60, 0, 50, 50, HWND{}, HMENU{}, HINSTANCE{}, nullptr);
    driver.recorder().watch(watched, {WM_USER + 1});
    driver.recorder().clear();
    std::vector<std::size_t> handledWhenRecorded;
    driver.recorder().onRecord([&](const RecordedMessage& message) {
        EXPECT_EQ(message.hwnd, watched);
        handledWhenRecorded.push_back(handledByProcedure.size());
    });

    SendMessage(watched, WM_USER + 1, 5, 6);
    SendMessage(watched, WM_USER + 2, 0, 0);  // not watched
    SendMessage(other, WM_USER + 1, 0, 0);    // nor is this window
    PostMessage(watched, WM_USER + 1, 7, 8);
    driver.runUntilIdle();
    EXPECT_EQ(driver.recorder().compare(watched, {{WM_USER + 1, Delivery::Sent, 5, 6},
                                                  {WM_USER + 1, Delivery::Dispatched, 7, 8}}),
              "");
    EXPECT_EQ(handledWhenRecorded, (std::vector<std::size_t>{0, 3}));

    // Watching again adds messages; an empty list takes them all.
    driver.recorder().watch(watched, {WM_USER + 2});
    SendMessage(watched, WM_USER + 2, 1, 2);
    driver.recorder().watch(watched);
    SendMessage(watched, WM_USER + 3, 3, 4);
    const std::vector<RecordedMessage> records = driver.recorder().recordsOf(watched);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[2].message, static_cast<UINT>(WM_USER + 2));
    EXPECT_EQ(records[3].message, static_cast<UINT>(WM_USER + 3));
    EXPECT_EQ(records[3].lParam, 4);
    EXPECT_TRUE(driver.recorder().recordsOf(other).empty());

    driver.recorder().onRecord(nullptr);
    SendMessage(watched, WM_USER + 1, 0, 0);
    EXPECT_EQ(handledWhenRecorded.size(), 4u) << "no callback once removed";
    DestroyWindow(watched);
    DestroyWindow(other);
    UnregisterClass("Counting", HINSTANCE{});
}

}  // namespace
