#pragma once
// The program with the user's hand on the design: tools chosen on the panel, drags and clicks on
// the screen window on the virtual clock, and what the editor changed in the matrices and on the
// screen.
#include "panel_fixture.h"

#include "platform/testing/driver.h"

#include <vector>

namespace app_test {

class PaintFixture : public PanelFixture {
  protected:
    void SetUp() override { startWithPanel(); }

    HWND screen() const { return programState().ghScreen; }
    POINT at(int x, int y) const { return platform::testing::Driver::screenPoint(screen(), x, y); }
    int depth(int x, int y) { return drawState().RelivoData->X[x].Y[y]; }
    int strip(int x, int y) { return drawState().RandomDots->X[x].Y[y]; }

    // A press at the first client point, moves through the others 20 ms apart, and the release;
    // the program runs until it has taken all of it.
    void drag(const std::vector<POINT>& points)
    {
        driver.after(300).mouseMove(at(points.front().x, points.front().y)).mouseDown();
        for (std::size_t i = 1; i < points.size(); ++i) {
            driver.after(20).mouseMove(at(points[i].x, points[i].y));
        }
        driver.after(20).mouseUp();
        finishInput();
    }

    // A click of a button at a client point of the screen window.
    void clickScreen(int x, int y, int button = VK_LBUTTON)
    {
        driver.after(300).mouseMove(at(x, y)).mouseDown(button);
        driver.after(20).mouseUp(button);
    }
    void finishInput()
    {
        driver.runUntil([this] { return driver.pendingInput() == 0; }, "the input to be taken");
        driver.runUntilIdle();
    }

    // The panel command the user gives by clicking a tool button, picking a value.
    void panelCommand(WPARAM command, int value)
    {
        SendMessage(mainWindow(), WM_USER, command, static_cast<LPARAM>(value));
    }

    // The screen as drawn now, and as a full redraw of the view draws it.
    platform::Surface screenNow() { return driver.snapshot(screen()); }
    platform::Surface screenRedrawn();
};

} // namespace app_test
