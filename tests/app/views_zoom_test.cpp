// Zoom In and Zoom Out as the user works them: the cyan band over the view, kept on the picture,
// a click outside the screen window cancelling, the magnified cells with their frames and the
// two-pixel grid lines, the zoomed menu, and back.
#include "app/screen/screen_window.h"
#include "app/common/command_ids.h"
#include "core/surface.h"
#include "core/user/window_backend.h"
#include "engine/render/palette.h"
#include "files_support.h"

#include <optional>

namespace app_test {
namespace {

using platform::testing::Driver;

constexpr std::uint32_t kCyan = 0x0000FFFF;
constexpr std::uint32_t kRed = 0x00FF0000;
constexpr std::uint32_t kBlack = 0x00000000;
constexpr std::uint32_t kWhite = 0x00FFFFFF;

// Takes a picture of the screen window when its first partial repaint arrives: the moment the
// band drawn first is about to be erased, so the band is still on it.
class FirstEraseWatch {
  public:
    explicit FirstEraseWatch(Driver& driver, HWND screen)
    {
        previous_ =
            platform::setMessageObserver([this, &driver, screen](const platform::MessageEvent& event) {
                if (event.hwnd == screen && event.message == kScreenRepaint && !picture) {
                    wParam = event.wParam;
                    lParam = event.lParam;
                    picture = driver.snapshot(screen);
                }
                previous_(event);
            });
    }
    ~FirstEraseWatch() { platform::setMessageObserver(previous_); }
    FirstEraseWatch(const FirstEraseWatch&) = delete;
    FirstEraseWatch& operator=(const FirstEraseWatch&) = delete;

    std::optional<platform::Surface> picture;
    WPARAM wParam = 0;
    LPARAM lParam = 0;

  private:
    platform::MessageObserver previous_;
};

class ZoomTest : public FilesFixture {
  protected:
    void SetUp() override
    {
        startProgram();
        screen = program().ghScreen;
        GetClientRect(screen, &client);
        bandWidth = client.right / 8;
        bandHeight = client.bottom / 8;
    }

    // Zoom In with the cursor moved through `moves` (client points of the screen window, or
    // screen points when given as such) and the button pressed at the last one.
    void zoomIn(const std::vector<POINT>& screenPoints)
    {
        for (const POINT& point : screenPoints) {
            driver.after(40).mouseMove(point);
        }
        driver.after(40).mouseDown();
        driver.after(40).mouseUp();
        choose(command::kZoomIn);
    }
    POINT at(int x, int y) const { return Driver::screenPoint(screen, x, y); }

    HWND screen;
    RECT client;
    int bandWidth = 0;
    int bandHeight = 0;
};

TEST_F(ZoomTest, TheBandIsAnEighthOfTheWindowInCyanAndFollowsTheCursor)
{
    FirstEraseWatch watch(driver, screen);
    zoomIn({at(5, 6), at(30, 20)});
    ASSERT_TRUE(watch.picture) << "the first band was never erased";
    EXPECT_EQ(watch.wParam, static_cast<WPARAM>(bandHeight * 256 + bandWidth));
    EXPECT_EQ(watch.lParam, MAKELONG(5, 6));
    const platform::Surface& band = *watch.picture;
    EXPECT_EQ(band.at(5, 6), kCyan);
    EXPECT_EQ(band.at(5 + bandWidth - 1, 6), kCyan);
    EXPECT_EQ(band.at(5, 6 + bandHeight - 1), kCyan);
    EXPECT_EQ(band.at(5 + bandWidth / 2, 6 + bandHeight - 1), kCyan);
    EXPECT_NE(band.at(5 + bandWidth, 6), kCyan);
    EXPECT_NE(band.at(6, 7), kCyan) << "hollow";

    EXPECT_EQ(drawState().DisplaySize, ZOOM_IN);
    EXPECT_EQ(drawState().nZoomStartX, 30);
    EXPECT_EQ(drawState().nZoomStartY, 20);
    // As many cells as fill the window, and one more.
    EXPECT_EQ(drawState().nBMWidth, (client.right / 8 + 1) * 8);
    EXPECT_EQ(drawState().nBMHeight, (client.bottom / 8 + 1) * 8);
}

TEST_F(ZoomTest, TheBandStaysInsideTheWindowAndOnThePicture)
{
    // Over the depth view the window is the limit.
    zoomIn({at(client.right, client.bottom)});
    EXPECT_EQ(drawState().nZoomStartX, std::min(client.right - bandWidth, 560 - bandWidth));
    EXPECT_EQ(drawState().nZoomStartY, std::min(client.bottom - bandHeight, 400 - bandHeight));
    choose(command::kZoomOut);

    // Over the 80-column strip the picture's right edge is.
    choose(command::kThreeDStrip);
    ASSERT_GT(client.right, 80);
    zoomIn({at(client.right - 2, 3)});
    EXPECT_EQ(drawState().DisplaySize, ZOOM_IN);
    EXPECT_EQ(drawState().nZoomStartX, std::max(80 - bandWidth, 0));
    EXPECT_EQ(drawState().nZoomStartY, 3);
}

TEST_F(ZoomTest, AClickOutsideTheScreenWindowCancels)
{
    RECT main;
    GetWindowRect(mainWindow(), &main);
    POINT outside;
    outside.x = static_cast<std::int16_t>(main.right + 20);
    outside.y = static_cast<std::int16_t>(main.bottom + 20);
    driver.recorder().clear();
    zoomIn({at(40, 40), outside});
    EXPECT_EQ(drawState().DisplaySize, NORMAL);
    EXPECT_EQ(drawState().nBMWidth, 560);
    EXPECT_FALSE(menuGrey(command::kZoomIn));
    EXPECT_TRUE(menuGrey(command::kZoomOut));
    const std::vector<UINT> mainMessages = driver.recorder().messagesOf(mainWindow());
    EXPECT_EQ(std::count(mainMessages.begin(), mainMessages.end(), kScreenPress), 0);

    // The click that places the band is not a press on the design either.
    driver.recorder().clear();
    zoomIn({at(40, 40)});
    driver.runUntilIdle();
    EXPECT_EQ(drawState().DisplaySize, ZOOM_IN);
    const std::vector<UINT> afterZoom = driver.recorder().messagesOf(mainWindow());
    EXPECT_EQ(std::count(afterZoom.begin(), afterZoom.end(), kScreenPress), 0);
}

TEST_F(ZoomTest, CellsAreFramedAndGridLinesAreTwoPixelsWide)
{
    program().RelivoData.X[45].Y[12] = 255;
    zoomIn({at(40, 10)});
    ASSERT_EQ(drawState().nZoomStartX, 40);
    ASSERT_EQ(drawState().nZoomStartY, 10);
    const platform::Surface shown = driver.snapshot(screen);
    // Cell (45, 12): white interior, black frame.
    const int left = (45 - 40) * 8;
    const int top = (12 - 10) * 8;
    EXPECT_EQ(shown.at(left + 3, top + 3), kWhite);
    EXPECT_EQ(shown.at(left + 1, top + 6), kWhite);
    EXPECT_EQ(shown.at(left, top + 3), kBlack);
    EXPECT_EQ(shown.at(left + 7, top + 3), kBlack);
    EXPECT_EQ(shown.at(left + 3, top + 7), kBlack);
    // Height 0: black inside and out.
    EXPECT_EQ(shown.at(left + 8 + 3, top + 3), kBlack);
    // The grid line after column 49 (distance 50): the right column of cell 49, the left of 50.
    const int column49 = (49 - 40) * 8;
    EXPECT_EQ(shown.at(column49 + 7, top + 3), kRed);
    EXPECT_EQ(shown.at(column49 + 8, top + 3), kRed);
    EXPECT_EQ(shown.at(column49 + 6, top + 3), kBlack);
    EXPECT_EQ(shown.at(column49 + 9, top + 3), kBlack);
    // The grid line after row 49: the bottom row of cell row 49, the top row of 50.
    const int row49 = (49 - 10) * 8;
    if (row49 + 9 < client.bottom) {
        EXPECT_EQ(shown.at(3, row49 + 7), kRed);
        EXPECT_EQ(shown.at(3, row49 + 8), kRed);
        EXPECT_EQ(shown.at(3, row49 + 9), kBlack);
    }
}

TEST_F(ZoomTest, FromAScrolledViewTheBandMagnifiesTheCellsUnderIt)
{
    // The 560 x 400 design is larger than the window: scroll right and down first.
    platform::nativeScroll(screen, SB_HORZ, SB_THUMBPOSITION, 100);
    platform::nativeScroll(screen, SB_VERT, SB_THUMBPOSITION, 60);
    driver.runUntilIdle();
    program().RelivoData.X[145].Y[72] = 255;
    zoomIn({at(40, 10)});
    ASSERT_EQ(drawState().DisplaySize, ZOOM_IN);
    EXPECT_EQ(drawState().nZoomStartX, 140);
    EXPECT_EQ(drawState().nZoomStartY, 70);
    const platform::Surface shown = driver.snapshot(screen);
    EXPECT_EQ(shown.at((145 - 140) * 8 + 3, (72 - 70) * 8 + 3), kWhite);
    EXPECT_EQ(shown.at((144 - 140) * 8 + 3, (72 - 70) * 8 + 3), kBlack);
}

TEST_F(ZoomTest, ZoomedMenuAndZoomOut)
{
    zoomIn({at(10, 10)});
    ASSERT_EQ(drawState().DisplaySize, ZOOM_IN);
    for (WORD grey : {command::kResize, command::kZoomIn, command::kFullView}) {
        EXPECT_TRUE(menuGrey(grey)) << grey;
    }
    for (WORD enabled : {command::kThreeDStrip, command::kAsTwoDimensions, command::kAsThreeDimensions,
                         command::kZoomOut, command::kSetDisplayFocus, command::kGrid}) {
        EXPECT_FALSE(menuGrey(enabled)) << enabled;
    }
    // Zoom In again is not reached while zoomed, even by its id.
    sendCommand(command::kZoomIn);
    EXPECT_EQ(drawState().nZoomStartX, 10);

    choose(command::kZoomOut);
    EXPECT_EQ(drawState().DisplaySize, NORMAL);
    EXPECT_EQ(drawState().nBMWidth, 560);
    EXPECT_EQ(drawState().nBMHeight, 400);
    EXPECT_FALSE(menuGrey(command::kZoomIn));
    EXPECT_TRUE(menuGrey(command::kZoomOut));
    EXPECT_FALSE(menuGrey(command::kResize));

    // Zoom Out when not zoomed does nothing.
    const HBITMAP shown = drawState().hBitmap;
    sendCommand(command::kZoomOut);
    EXPECT_EQ(drawState().hBitmap, shown);
}

TEST_F(ZoomTest, FocusIsOnlyOfferedWhenZoomedFromTheDepthViewAndStereogramsAreNotZoomed)
{
    choose(command::kThreeDStrip);
    zoomIn({at(3, 3)});
    EXPECT_TRUE(menuGrey(command::kSetDisplayFocus));
    choose(command::kAsThreeDimensions);
    sendCommand(command::kZoomIn);
    EXPECT_EQ(drawState().DisplaySize, NORMAL);
    EXPECT_EQ(drawState().Display, RELIVO_BM);
}

TEST_F(ZoomTest, OpeningASmallerDesignWhileZoomedShowsItFromACellItHas)
{
    zoomIn({at(client.right, client.bottom)});
    ASSERT_GT(drawState().nZoomStartX, 20);
    const SideDesign small(20, 15, 8, 15);
    writeFile(folder() / "small.rdd", small.bytes());
    onDialog("OPENFILENAME", [this](HWND dialog) { chooseName(dialog, "small.rdd"); });
    choose(command::kOpenFile);
    EXPECT_TRUE(programRunning()) << boxesShown();
    EXPECT_EQ(driver.messageBoxes().size(), 1u) << boxesShown();
    EXPECT_EQ(drawState().DisplaySize, ZOOM_IN);
    EXPECT_LT(drawState().nZoomStartX, 20);
    EXPECT_LT(drawState().nZoomStartY, 15);
}

} // namespace
} // namespace app_test
