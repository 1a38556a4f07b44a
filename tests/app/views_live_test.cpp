// View > Live Stereogram: off at start, opened beside the main window, closed by its close box or
// the menu, and showing the generator's stereogram of the design while a stroke is painted, after
// an algorithm switch and after New.
#include "editor_paint_fixture.h"

#include "app/common/command_ids.h"
#include "app/files/resize_dialog.h"
#include "app/views/views.h"
#include "app/views/live_view.h"
#include "core/user/window_backend.h"
#include "engine/render/palette.h"
#include "engine/render/stereogram.h"
#include "spin/spin.h"

#include <cstdint>
#include <vector>

namespace app_test {
namespace {

using namespace tool_panel;

class LiveStereogramTest : public PaintFixture {
  protected:
    // A screen with room for the window at full size beside the main window.
    void SetUp() override
    {
        PaintFixture::SetUp();
        platform::setScreenSize(1400, 900);
    }

    static HWND live() { return LiveStereogramWindow(); }

    // The stereogram of the design as it is now, made by the generator on its own, as colours
    // with the top row first.
    std::vector<std::uint32_t> generated()
    {
        const DATA_MATRIX& design = *drawState().RelivoData;
        const int width = static_cast<int>(design.uWidth);
        const int height = static_cast<int>(design.uHeight);
        BIT_MAP bitmap;
        EXPECT_EQ(bitmap.AllocBM(mainWindow(), design.uWidth, design.uHeight, 4), 1);
        const RECT whole{0, 0, static_cast<std::int16_t>(width - 1), static_cast<std::int16_t>(height - 1)};
        const auto stripWidth = static_cast<std::int16_t>(width / drawState().nNumStrips);
        EXPECT_EQ(MakeThreeDim(mainWindow(), bitmap, drawState(), whole, stripWidth, 1), 1);
        const std::uint32_t rowBytes = dibRowBytes(design.uWidth, 4);
        std::vector<std::uint32_t> colours;
        for (int y = 0; y < height; ++y) {
            const BYTE* row = bitmap.lpBitdata + std::size_t(height - 1 - y) * rowBytes;
            for (int x = 0; x < width; ++x) {
                const int index = (row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xF;
                const BYTE* bgr = &gcColorArray[index * 3];
                colours.push_back(std::uint32_t(bgr[2]) << 16 | std::uint32_t(bgr[1]) << 8 | bgr[0]);
            }
        }
        return colours;
    }

    // The live window's picture at full size in the top-left corner of its client area.
    std::vector<std::uint32_t> shown()
    {
        const platform::Surface surface = driver.snapshot(live());
        const int width = static_cast<int>(drawState().RelivoData->uWidth);
        const int height = static_cast<int>(drawState().RelivoData->uHeight);
        EXPECT_GE(surface.width, width);
        EXPECT_GE(surface.height, height);
        std::vector<std::uint32_t> colours;
        for (int y = 0; y < std::min(height, surface.height); ++y) {
            for (int x = 0; x < std::min(width, surface.width); ++x) {
                colours.push_back(surface.at(x, y));
            }
        }
        return colours;
    }

    // A frame of the display passes: a refresh held back by the rate limit is done by then.
    void oneFrameLater()
    {
        driver.advance(kLiveFrameMs);
        driver.runUntilIdle();
    }
};

TEST_F(LiveStereogramTest, OffAtStartOpenedBesideTheMainWindowAndClosedByItsCloseBox)
{
    EXPECT_FALSE(menuChecked(command::kLiveStereogram));
    EXPECT_FALSE(live());
    choose(command::kLiveStereogram);
    const HWND window = live();
    ASSERT_TRUE(window);
    EXPECT_TRUE(menuChecked(command::kLiveStereogram));
    EXPECT_TRUE(IsWindowVisible(window));
    RECT main;
    RECT beside;
    GetWindowRect(mainWindow(), &main);
    GetWindowRect(window, &beside);
    EXPECT_EQ(beside.left, main.right) << "right of the main window";
    EXPECT_EQ(beside.top, main.top);
    EXPECT_EQ(shown(), generated()) << "it opens on the design as it is";

    platform::nativeCloseRequested(window);
    driver.runUntilIdle();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(live());
    EXPECT_FALSE(menuChecked(command::kLiveStereogram)) << "the close box unchecks the item";

    // While it is closed a stroke opens nothing; the menu opens it again and closes it too.
    clickControl(kBrushButton);
    drag({{20, 30}, {60, 30}});
    EXPECT_FALSE(live());
    choose(command::kLiveStereogram);
    ASSERT_TRUE(live());
    EXPECT_EQ(shown(), generated()) << "the stroke painted while it was closed is there";
    choose(command::kLiveStereogram);
    EXPECT_FALSE(live());
    EXPECT_FALSE(menuChecked(command::kLiveStereogram));
}

TEST_F(LiveStereogramTest, ShowsTheStrokeWhilePaintingAndAllOfItOneFrameAfterTheLastRedraw)
{
    choose(command::kLiveStereogram);
    ASSERT_TRUE(live());
    const std::vector<std::uint32_t> before = shown();
    clickControl(kBrushButton);
    std::vector<std::uint32_t> whilePainting;
    driver.after(300).mouseMove(at(100, 100)).mouseDown();
    for (int i = 1; i <= 20; ++i) {
        driver.after(20).mouseMove(at(100 + 10 * i, 100 + 5 * i));
        if (i == 10) {
            driver.after(5).action([&] { whilePainting = shown(); });
        }
    }
    driver.after(20).mouseUp();
    finishInput();
    EXPECT_EQ(depth(200, 150), 50) << "the stroke painted the design";

    EXPECT_NE(whilePainting, before) << "the relief appears while the button is held";
    oneFrameLater();
    EXPECT_EQ(shown(), generated()) << "the stroke's last redraw step is shown a frame later at the latest";
}

// Two dabs 8 ms apart: the second comes within a frame of the refresh the first made, so it is
// held back (looked at 5 ms after its release), and the timer shows it when the frame is over.
TEST_F(LiveStereogramTest, RefreshesAtMostOnceAFrameAndTheTimerShowsWhatWasHeldBack)
{
    choose(command::kLiveStereogram);
    ASSERT_TRUE(live());
    clickControl(kBrushButton);
    const std::vector<std::uint32_t> before = shown();
    driver.after(300).mouseMove(at(100, 100)).mouseDown();
    driver.after(1).mouseUp();
    driver.after(7).mouseMove(at(300, 200)).mouseDown();
    driver.after(1).mouseUp();
    std::vector<std::uint32_t> held;
    driver.after(5).action([&] { held = shown(); });
    finishInput();
    ASSERT_EQ(depth(100, 100), 50);
    ASSERT_EQ(depth(300, 200), 50);
    EXPECT_NE(held, before) << "the first dab is shown at once";
    EXPECT_NE(held, generated()) << "the second dab waits for the frame to end";
    oneFrameLater();
    EXPECT_EQ(shown(), generated());
}

// A lifted area dragged to a new place is shown there while it floats, exactly as dropping it
// there puts it into the design.
TEST_F(LiveStereogramTest, ShowsAMovedAreaWhereDroppingItPutsIt)
{
    DATA_MATRIX& design = *drawState().RelivoData;
    for (int x = 100; x < 150; ++x) {
        for (int y = 100; y < 140; ++y) {
            design.X[x].Y[y] = static_cast<BYTE>(90 + (x + y) % 60);
        }
    }
    ASSERT_EQ(DrawUpdate(mainWindow(), drawState()), 1);
    choose(command::kLiveStereogram);
    ASSERT_TRUE(live());
    clickControl(kArrowButton);
    drag({{100, 100}, {125, 120}, {150, 140}});
    ASSERT_EQ(drawState().CopyPaste.bAreaSelected, 1);
    drag({{120, 120}, {200, 150}, {260, 200}});
    ASSERT_EQ(drawState().CopyPaste.nAreaX, 240);
    ASSERT_EQ(drawState().CopyPaste.nAreaY, 180);
    oneFrameLater();
    const std::vector<std::uint32_t> floating = shown();
    EXPECT_NE(floating, generated()) << "the design alone has only the hole the area left";

    clickControl(kBrushButton);  // another tool drops the area
    ASSERT_EQ(drawState().CopyPaste.bAreaSelected, 0);
    ASSERT_EQ(design.X[250].Y[190], 90 + (110 + 110) % 60);
    oneFrameLater();
    EXPECT_EQ(shown(), generated());
    EXPECT_EQ(floating, shown());
}

TEST_F(LiveStereogramTest, FollowsTheAlgorithmAndANewDesign)
{
    DATA_MATRIX& design = *drawState().RelivoData;
    for (int x = 150; x < 350; ++x) {
        for (int y = 100; y < 220; ++y) {
            design.X[x].Y[y] = static_cast<BYTE>(60 + x % 90);
        }
    }
    choose(command::kLiveStereogram);
    ASSERT_TRUE(live());
    const std::vector<std::uint32_t> smooth = shown();
    EXPECT_EQ(smooth, generated());

    choose(command::kNoShadowing);
    oneFrameLater();
    EXPECT_EQ(shown(), generated());
    EXPECT_NE(shown(), smooth) << "the relief gives the two algorithms different pictures";

    drawState().bModified = 0;
    driver.onDialog("GETDIMENSIONS", [this](HWND dialog) {
        SendDlgItemMessage(dialog, dimension_dialog::kWidthSpin, SPIN_SETVALUE, 300, 0);
        SendDlgItemMessage(dialog, dimension_dialog::kHeightSpin, SPIN_SETVALUE, 200, 0);
        driver.clickButton(dialog, dimension_dialog::kOk);
    });
    choose(command::kNewFile);
    ASSERT_EQ(drawState().RelivoData->uWidth, 300u);
    oneFrameLater();
    EXPECT_EQ(shown(), generated()) << "the new design at its own size";
}

} // namespace
} // namespace app_test
