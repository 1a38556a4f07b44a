// Windows, messages and painting, through the headless driver.
#include "testing/driver.h"

#include "core/gdi.h"
#include "core/user/window_backend.h"

#include <gtest/gtest.h>

namespace {

using platform::testing::Delivery;
using platform::testing::Driver;
using platform::testing::ExpectedMessage;

// A window procedure that paints its client area red where it is asked to.
LRESULT paintingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        // BeginPaint marks the invalid part as painted; without it WM_PAINT would keep coming. It
        // also sends WM_ERASEBKGND when the background is due for erasing.
        const HDC dc = BeginPaint(window, &paint);
        const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        // rcPaint covers only the invalid part, which the painting test relies on to find white
        // pixels around the red ones.
        FillRect(dc, &paint.rcPaint, red);
        // A new brush is made for each WM_PAINT, so it has to be deleted here or every repaint
        // would leak one.
        DeleteObject(red);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// Registers one self-painting class and gives each test a driver for input, time, recorded
// messages and snapshots. Tests may leave windows open, as TearDown destroys them.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASS windowClass;
        windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
        windowClass.lpfnWndProc = paintingProcedure;
        // A system colour is given as its index plus one, so that index 0 differs from having no
        // brush.
        windowClass.hbrBackground = HBRUSH(static_cast<WORD>(COLOR_WINDOW + 1));
        windowClass.lpszClassName = "TestPainter";
        ASSERT_TRUE(RegisterClass(&windowClass));
    }
    void TearDown() override
    {
        // Windows go before the class, because a class with living windows cannot be unregistered.
        // Children go with their parents.
        for (HWND window : platform::topLevelWindows()) {
            DestroyWindow(window);
        }
        EXPECT_TRUE(UnregisterClass("TestPainter", HINSTANCE{}));
    }

    // Visible by default; tests that check the messages of creation or showing pass a style
    // without WS_VISIBLE.
    HWND createMain(DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE)
    {
        return CreateWindow("TestPainter", "Main", style, 10, 10, 300, 200, HWND{}, HMENU{}, HINSTANCE{}, nullptr);
    }

    Driver driver;
};

TEST_F(WindowTest, WindowProcedureSeesTheClassicOrderFromCreationToDestruction)
{
    // Created hidden, so that the messages for showing and activating come after the recorder is
    // cleared.
    const HWND window = createMain(WS_OVERLAPPEDWINDOW);
    ASSERT_TRUE(window);
    driver.recorder().clear();
    ShowWindow(window, SW_SHOW);
    // UpdateWindow calls the procedure directly, so WM_PAINT is expected as sent, not dispatched.
    // WM_ERASEBKGND follows it because BeginPaint sends it from inside the handler.
    UpdateWindow(window);
    // One click gives a move, a press and a release, each preceded by WM_SETCURSOR; the mouse
    // messages carry client coordinates, here (20,30).
    driver.at(driver.now() + 10).click(Driver::screenPoint(window, 20, 30));
    driver.runUntil([&] { return driver.pendingInput() == 0; }, "the click");
    driver.runUntilIdle();
    DestroyWindow(window);
    const std::vector<ExpectedMessage> expected = {
        {WM_SHOWWINDOW, Delivery::Sent, 1},
        {WM_ACTIVATE, Delivery::Sent, 1},
        {WM_SETFOCUS, Delivery::Sent},
        {WM_PAINT, Delivery::Sent},
        {WM_ERASEBKGND, Delivery::Sent},
        {WM_SETCURSOR, Delivery::Sent, static_cast<WPARAM>(window), MAKELONG(HTCLIENT, WM_MOUSEMOVE)},
        {WM_MOUSEMOVE, Delivery::Dispatched, 0, MAKELONG(20, 30)},
        {WM_SETCURSOR, Delivery::Sent, static_cast<WPARAM>(window), MAKELONG(HTCLIENT, WM_LBUTTONDOWN)},
        {WM_LBUTTONDOWN, Delivery::Dispatched, MK_LBUTTON, MAKELONG(20, 30)},
        {WM_SETCURSOR, Delivery::Sent},
        {WM_LBUTTONUP, Delivery::Dispatched, 0, MAKELONG(20, 30)},
        {WM_DESTROY, Delivery::Sent},
        {WM_NCDESTROY, Delivery::Sent},
    };
    // An empty text from compare means that the recorded messages match the list.
    EXPECT_EQ(driver.recorder().compare(window, expected), "");
}

TEST_F(WindowTest, CreationSendsCreateThenSizeAndMove)
{
    // The window stays hidden, so no show, activation or paint messages follow the four expected
    // ones. The recorder is not cleared, as creation itself is the subject.
    const HWND window = createMain(WS_OVERLAPPEDWINDOW);
    ASSERT_TRUE(window);
    RECT client;
    GetClientRect(window, &client);
    const std::vector<ExpectedMessage> expected = {
        {WM_NCCREATE, Delivery::Sent},
        {WM_CREATE, Delivery::Sent},
        {WM_SIZE, Delivery::Sent, SIZE_RESTORED, MAKELONG(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom))},
        {WM_MOVE, Delivery::Sent},
    };
    EXPECT_EQ(driver.recorder().compare(window, expected), "");
}

TEST_F(WindowTest, PaintingDrawsIntoTheBackingSurfaceOfTheInvalidPartOnly)
{
    const HWND window = createMain();
    UpdateWindow(window);
    platform::Surface surface = driver.snapshot(window);
    ASSERT_GT(surface.width, 50);
    // Surface pixels hold red in the high colour byte, 0x00FF0000, unlike RGB(255, 0, 0), which
    // keeps red in the lowest byte.
    EXPECT_EQ(surface.at(0, 0), 0x00FF0000u);
    // Over the red, white where only a part is invalidated and painted by default processing.
    const HDC dc = GetDC(window);
    // Drawing white through GetDC invalidates nothing, so any red seen afterwards comes from the
    // next WM_PAINT alone.
    PatBlt(dc, 0, 0, surface.width, surface.height, WHITENESS);
    ReleaseDC(window, dc);
    // Right and bottom are exclusive: (8,7) is the last red pixel, while (9,7) and (4,6) just
    // outside must stay white.
    const RECT part{5, 6, 9, 8};
    InvalidateRect(window, &part, TRUE);
    UpdateWindow(window);
    surface = driver.snapshot(window);
    EXPECT_EQ(surface.at(5, 6), 0x00FF0000u);
    EXPECT_EQ(surface.at(8, 7), 0x00FF0000u);
    EXPECT_EQ(surface.at(9, 7), 0x00FFFFFFu);
    EXPECT_EQ(surface.at(4, 6), 0x00FFFFFFu);
}

TEST_F(WindowTest, PeekMessageFiltersByRangeAndRemovesOnlyWithPmRemove)
{
    const HWND window = createMain();
    PostMessage(window, WM_USER + 5, 1, 2);
    PostMessage(window, WM_COMMAND, 7, 0);
    MSG message;
    // The WM_USER message was posted first, yet the filter must skip it. PM_NOREMOVE leaves
    // WM_COMMAND queued, so the next call finds it again and the third finds none.
    ASSERT_TRUE(PeekMessage(&message, window, WM_COMMAND, WM_COMMAND, PM_NOREMOVE));
    EXPECT_EQ(message.message, WM_COMMAND);
    ASSERT_TRUE(PeekMessage(&message, window, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(message.wParam, 7);
    EXPECT_FALSE(PeekMessage(&message, window, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    // The message skipped earlier must still be waiting, with its lParam intact.
    ASSERT_TRUE(PeekMessage(&message, window, WM_USER, WM_USER + 10, PM_REMOVE));
    EXPECT_EQ(message.message, WM_USER + 5);
    EXPECT_EQ(message.lParam, 2);
    EXPECT_FALSE(PeekMessage(&message, window, WM_USER, WM_USER + 10, PM_REMOVE));
}

// Deepest wParam seen by the procedure below; it lives outside the window because the procedure
// has no other link to the test.
int nestingSeen = 0;
// Each level adds 1 to the answer of the level below: wParam 3 returns 1, 2 returns 2, 1 returns 3
// and 0 returns 4. This works only if SendMessage runs the nested call to its end before
// returning.
LRESULT reentrantProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER) {
        nestingSeen = std::max(nestingSeen, static_cast<int>(wParam));
        // Sends to itself from inside its own handling, three levels deep.
        return wParam < 3 ? 1 + SendMessage(window, WM_USER, static_cast<WPARAM>(wParam + 1), 0) : 1;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

TEST_F(WindowTest, SendMessageIsADirectReentrantCall)
{
    WNDCLASS windowClass;
    windowClass.lpfnWndProc = reentrantProcedure;
    windowClass.lpszClassName = "Reentrant";
    ASSERT_TRUE(RegisterClass(&windowClass));
    const HWND window = CreateWindow("Reentrant", "", WS_POPUP, 0, 0, 10, 10, HWND{}, HMENU{}, HINSTANCE{}, nullptr);
    EXPECT_EQ(SendMessage(window, WM_USER, 0, 0), 4);
    EXPECT_EQ(nestingSeen, 3);
    // Destroyed here and not left to TearDown, since the class is unregistered on the next line.
    DestroyWindow(window);
    EXPECT_TRUE(UnregisterClass("Reentrant", HINSTANCE{}));
}

TEST_F(WindowTest, EmptyScrollRangeHidesTheBarAndGivesItsRoomToTheClientArea)
{
    const HWND window = createMain(WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL);
    RECT withBars;
    GetClientRect(window, &withBars);
    // Drops the messages of creation, so that the single WM_SIZE caused by the hidden bar can be
    // compared exactly.
    driver.recorder().clear();
    SetScrollRange(window, SB_VERT, 0, 0, TRUE);
    RECT withoutVertical;
    GetClientRect(window, &withoutVertical);
    // The client area grows by exactly the width of the bar; the horizontal bar stays, so the
    // height does not change.
    EXPECT_EQ(withoutVertical.right, withBars.right + GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(withoutVertical.bottom, withBars.bottom);
    EXPECT_EQ(driver.recorder().compare(window, {{WM_SIZE, Delivery::Sent, SIZE_RESTORED,
                                                  MAKELONG(static_cast<WORD>(withoutVertical.right),
                                                           static_cast<WORD>(withoutVertical.bottom))}}),
              "");
    EXPECT_EQ(driver.snapshot(window).width, withoutVertical.right);
    // A real range shows it again; the position stays inside the range.
    SetScrollRange(window, SB_VERT, 0, 40, TRUE);
    // SetScrollPos returns the previous position, 0, while the requested 55 is cut to the range's
    // end, 40.
    EXPECT_EQ(SetScrollPos(window, SB_VERT, 55, TRUE), 0);
    EXPECT_EQ(GetScrollPos(window, SB_VERT), 40);
    RECT again;
    GetClientRect(window, &again);
    EXPECT_EQ(again.right, withBars.right);
}

TEST_F(WindowTest, WindowWordsHoldExtraBytesAndTheControlId)
{
    WNDCLASS windowClass;
    windowClass.lpfnWndProc = DefWindowProc;
    // 14 extra bytes hold seven words, at the even offsets 0 to 12; they must start as zero.
    windowClass.cbWndExtra = 14;
    windowClass.lpszClassName = "Words";
    ASSERT_TRUE(RegisterClass(&windowClass));
    const HWND parent = createMain();
    // For a child window the menu argument carries the control id, which GWW_ID reads back as 42.
    const HWND child = CreateWindow("Words", "", WS_CHILD, 0, 0, 10, 10, parent, HMENU(static_cast<WORD>(42)),
                                    HINSTANCE{}, nullptr);
    for (int index = 0; index <= 12; index += 2) {
        EXPECT_EQ(GetWindowWord(child, index), 0) << index;
    }
    EXPECT_EQ(SetWindowWord(child, 12, 0xBEEF), 0);
    EXPECT_EQ(GetWindowWord(child, 12), 0xBEEF);
    EXPECT_EQ(GetWindowWord(child, GWW_ID), 42);
    // Out of the extra bytes: nothing is read or written.
    EXPECT_EQ(SetWindowWord(child, 13, 1), 0);
    EXPECT_EQ(GetWindowWord(child, 14), 0);
    // The child must go along with its parent, or the class could not be unregistered below.
    DestroyWindow(parent);
    EXPECT_FALSE(IsWindow(child));
    EXPECT_TRUE(UnregisterClass("Words", HINSTANCE{}));
}

TEST_F(WindowTest, WrongOrStaleHandlesFailCleanly)
{
    const HWND window = createMain();
    DestroyWindow(window);
    // Three kinds of wrong handle: one that was valid until just now, one that names no window,
    // and null.
    for (HWND bad : {window, HWND(static_cast<WORD>(0xFFF0)), HWND{}}) {
        EXPECT_FALSE(IsWindow(bad));
        EXPECT_EQ(SendMessage(bad, WM_USER, 0, 0), 0);
        // A null window is allowed for PostMessage, which then posts to the thread's own queue, so
        // another bad handle takes its place.
        EXPECT_FALSE(PostMessage(bad == HWND{} ? HWND(static_cast<WORD>(0xFFF0)) : bad, WM_USER, 0, 0));
        EXPECT_FALSE(DestroyWindow(bad));
        EXPECT_EQ(SetWindowWord(bad, 0, 1), 0);
        // GetDC with a null window means the whole screen, so it is left out of the check.
        if (bad) {
            EXPECT_FALSE(GetDC(bad));
        }
        // Filled with non-zero values, so that a zero afterwards shows that GetClientRect wrote to
        // it.
        RECT rect{1, 2, 3, 4};
        GetClientRect(bad, &rect);
        EXPECT_EQ(rect.right, 0);
    }
    EXPECT_EQ(EnableMenuItem(HMENU(static_cast<WORD>(0x7777)), 1, MF_GRAYED), -1);
    EXPECT_FALSE(CreateWindow("NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, HWND{}, HMENU{}, HINSTANCE{}, nullptr));
    // The parent is the window destroyed above; a child cannot be created under a stale handle.
    EXPECT_FALSE(CreateWindow("TestPainter", "", WS_CHILD, 0, 0, 1, 1, window, HMENU{}, HINSTANCE{}, nullptr));
}

TEST_F(WindowTest, ClassBackgroundIsAStockBrushOrASystemColour)
{
    WNDCLASS windowClass;
    windowClass.lpfnWndProc = DefWindowProc;
    windowClass.hbrBackground = fromGdiObject<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = "BlackBackground";
    ASSERT_TRUE(RegisterClass(&windowClass));
    // The same structure is changed and registered again; the first class must still paint black
    // afterwards.
    windowClass.hbrBackground = HBRUSH(static_cast<WORD>(COLOR_BTNFACE + 1));
    windowClass.lpszClassName = "FaceBackground";
    ASSERT_TRUE(RegisterClass(&windowClass));
    for (const auto& [name, colour] : {std::pair{"BlackBackground", 0x000000u}, std::pair{"FaceBackground", 0xC0C0C0u}}) {
        const HWND window = CreateWindow(name, "", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, HWND{}, HMENU{}, HINSTANCE{}, nullptr);
        UpdateWindow(window);
        // A popup without border or caption has its client area at its corner, and DefWindowProc
        // only erases, so this pixel is the class background.
        EXPECT_EQ(driver.snapshot(window).at(3, 3), colour) << name;
        DestroyWindow(window);
        EXPECT_TRUE(UnregisterClass(name, HINSTANCE{}));
    }
}

TEST_F(WindowTest, AChildDestroyedOnItsOwnTellsItsParentButNotWhenTheParentGoes)
{
    const HWND main = createMain();
    const HWND first = CreateWindow("TestPainter", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, main,
                                    HMENU(static_cast<WORD>(7)), HINSTANCE{}, nullptr);
    // This second child stays alive until the parent goes, so that the last check covers a child
    // destroyed along with its parent.
    CreateWindow("TestPainter", "", WS_CHILD | WS_VISIBLE, 60, 0, 50, 50, main, HMENU{}, HINSTANCE{}, nullptr);
    driver.recorder().watch(main, {WM_PARENTNOTIFY});
    driver.recorder().clear();
    DestroyWindow(first);
    // wParam names the event, and lParam holds the child's handle in the low word and its id, 7,
    // in the high word.
    EXPECT_EQ(driver.recorder().compare(main, {{WM_PARENTNOTIFY, Delivery::Sent, WM_DESTROY,
                                                MAKELONG(static_cast<WORD>(first), 7)}}),
              "");
    driver.recorder().clear();
    DestroyWindow(main);
    // Only WM_PARENTNOTIFY to the parent is watched, so an empty list means that the second
    // child's end was not reported.
    EXPECT_TRUE(driver.recorder().messages().empty());
}

TEST_F(WindowTest, ClosingFromTheSystemMenuDestroysTheWindow)
{
    const HWND window = createMain();
    platform::nativeCloseRequested(window);
    // The request may be handled through the message loop, so the test runs it until the window is
    // gone. The class procedure leaves closing to DefWindowProc, which destroys the window.
    driver.runUntil([&] { return !IsWindow(window); }, "the window to close");
    EXPECT_FALSE(IsWindow(window));
}

}  // namespace
