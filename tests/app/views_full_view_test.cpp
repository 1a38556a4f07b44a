// Full View: where the window goes and how large it is, the picture stretched into it, the grid
// lines at their scaled places (never over the stereogram), and a click closing it.
#include "app/common/full_view_class.h"
#include "app/common/command_ids.h"
#include "app/views/full_view.h"
#include "core/surface.h"
#include "files_support.h"

#include <algorithm>
#include <optional>

namespace app_test {
namespace {

constexpr std::uint32_t kRed = 0x00FF0000;

TEST(FullViewPlacement, OwnSizeWhenItFitsElseScaledWithItsProportions)
{
    struct Case {
        int pictureWidth, pictureHeight, areaWidth, areaHeight;
        FullViewPlacement expected;
    };
    const Case cases[] = {
        // Smaller than the screen: its own size, centred.
        {560, 400, 1000, 700, {220, 150, 560, 400}},
        // Wider: the screen's width, the height in proportion.
        {2000, 400, 1000, 700, {0, 250, 1000, 200}},
        // Higher: the screen's height, the width in proportion.
        {300, 1400, 1000, 700, {425, 0, 150, 700}},
        // Larger both ways, wider in proportion than the screen.
        {3000, 1500, 1000, 700, {0, 100, 1000, 500}},
        // Never below the smallest client size.
        {10, 10, 1000, 700, {470, 325, 60, 50}},
    };
    for (const Case& c : cases) {
        const FullViewPlacement placement =
            FitToScreen(c.pictureWidth, c.pictureHeight, c.areaWidth, c.areaHeight, 60, 50);
        SCOPED_TRACE(std::to_string(c.pictureWidth) + " x " + std::to_string(c.pictureHeight));
        EXPECT_EQ(placement.x, c.expected.x);
        EXPECT_EQ(placement.y, c.expected.y);
        EXPECT_EQ(placement.width, c.expected.width);
        EXPECT_EQ(placement.height, c.expected.height);
    }
}

// Takes a picture of the full view window as it goes (its contents are still there then).
class FullViewWatch {
  public:
    explicit FullViewWatch(platform::testing::Driver& driver)
    {
        previous_ = platform::setMessageObserver([this, &driver](const platform::MessageEvent& event) {
            char className[32] = {};
            if (event.message == WM_DESTROY && GetClassName(event.hwnd, className, sizeof className) &&
                std::string(className) == kFullViewClass) {
                picture = driver.snapshot(event.hwnd);
                GetWindowRect(event.hwnd, &outer);
                GetClientRect(event.hwnd, &client);
                owner = GetParent(event.hwnd);
                GetWindowText(event.hwnd, caption, sizeof caption);
            }
            previous_(event);
        });
    }
    ~FullViewWatch() { platform::setMessageObserver(previous_); }
    FullViewWatch(const FullViewWatch&) = delete;
    FullViewWatch& operator=(const FullViewWatch&) = delete;

    std::optional<platform::Surface> picture;
    RECT outer;
    RECT client;
    HWND owner;
    char caption[32] = {};

  private:
    platform::MessageObserver previous_;
};

class FullViewTest : public FilesFixture {
  protected:
    void SetUp() override { startProgram(); }

    void fullView()
    {
        driver.after(100).mouseMove(POINT{}).mouseDown();
        driver.after(30).mouseUp();
        choose(command::kFullView);
    }

    // The whole picture the screen window shows, taken from the view bitmap itself.
    platform::Surface viewPicture() { return *platform::bitmapSurface(drawState().hBitmap); }
};

TEST_F(FullViewTest, ASmallPictureOpensAtItsOwnSizeCentredWithItsGridAndAClickCloses)
{
    FullViewWatch watch(driver);
    fullView();
    ASSERT_TRUE(watch.picture) << "no full view was shown";
    EXPECT_STREQ(watch.caption, "Full View");
    EXPECT_EQ(watch.owner, mainWindow());
    EXPECT_EQ(watch.client.right, 560);
    EXPECT_EQ(watch.client.bottom, 400);
    // Centred: as much screen left of the window as right of it.
    const int outerWidth = watch.outer.right - watch.outer.left;
    const int outerHeight = watch.outer.bottom - watch.outer.top;
    EXPECT_EQ(watch.outer.left, (GetSystemMetrics(SM_CXSCREEN) - outerWidth) / 2);
    EXPECT_EQ(watch.outer.top, (GetSystemMetrics(SM_CYSCREEN) - outerHeight) / 2);

    // The empty depth view: black with its grid every 50 cells, one pixel each at full size.
    const platform::Surface picture = viewPicture();
    for (int x = 0; x < 560; x += 3) {
        ASSERT_EQ(watch.picture->at(x, 10), picture.at(x, 10)) << x;
    }
    EXPECT_EQ(watch.picture->at(49, 10), kRed);
    EXPECT_EQ(watch.picture->at(99, 398), kRed);
    EXPECT_EQ(watch.picture->at(10, 49), kRed);

    EXPECT_TRUE(programRunning());
    WNDCLASS unused;
    EXPECT_FALSE(GetClassInfo(program().ghInstance, kFullViewClass, &unused))
        << "the class goes with the window";
    MSG pending;
    EXPECT_FALSE(PeekMessage(&pending, mainWindow(), WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE));
}

TEST_F(FullViewTest, ALargePictureIsScaledAndItsGridLinesFallAtTheScaledCells)
{
    ASSERT_EQ(program().RelivoData.ResizeMatrix(mainWindow(), 1600, 1000), 1);
    ASSERT_EQ(program().UndoData.ResizeMatrix(mainWindow(), 1600, 1000), 1);
    choose(command::kThreeDStrip);
    choose(command::kAsTwoDimensions);
    ASSERT_EQ(drawState().nBMWidth, 1600);

    FullViewWatch watch(driver);
    fullView();
    ASSERT_TRUE(watch.picture);
    const int width = watch.client.right;
    const int height = watch.client.bottom;
    // Fitted to the screen, in the picture's proportions.
    EXPECT_TRUE(watch.outer.left == 0 && watch.outer.right == GetSystemMetrics(SM_CXSCREEN))
        << watch.outer.left << ".." << watch.outer.right;
    EXPECT_LE(watch.outer.bottom, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_NEAR(static_cast<double>(width) / height, 1.6, 0.01);
    for (int column = 49; column < 1600; column += 50) {
        const int x = static_cast<int>(static_cast<float>(width) / 1600.0f * static_cast<float>(column));
        EXPECT_EQ(watch.picture->at(x, 0), kRed) << column;
        EXPECT_EQ(watch.picture->at(x, height - 2), kRed) << column;
    }
    for (int row = 49; row < 1000; row += 50) {
        const int y = static_cast<int>(static_cast<float>(height) / 1000.0f * static_cast<float>(row));
        EXPECT_EQ(watch.picture->at(width / 2 + 1, y), kRed) << row;
    }
}

TEST_F(FullViewTest, TheStereogramHasNoGridAndZoomedDisplaysOnlyDropClicks)
{
    choose(command::kAsThreeDimensions);
    FullViewWatch watch(driver);
    fullView();
    ASSERT_TRUE(watch.picture);
    const platform::Surface picture = viewPicture();
    for (int y = 0; y < 400; y += 7) {
        ASSERT_EQ(watch.picture->at(49, y), picture.at(49, y)) << y;
        ASSERT_EQ(watch.picture->at(y, 49), picture.at(y, 49)) << y;
    }

    // Zoomed, the command shows nothing and only drops pending clicks on the main window.
    drawState().DisplaySize = ZOOM_IN;
    watch.picture.reset();
    driver.recorder().clear();
    PostMessage(mainWindow(), WM_COMMAND, command::kFullView, 0);
    PostMessage(mainWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELONG(5, 5));
    driver.runUntilIdle();
    EXPECT_FALSE(watch.picture);
    const std::vector<UINT> received = driver.recorder().messagesOf(mainWindow());
    EXPECT_EQ(std::count(received.begin(), received.end(), WM_COMMAND), 1);
    EXPECT_EQ(std::count(received.begin(), received.end(), WM_LBUTTONDOWN), 0);
    drawState().DisplaySize = NORMAL;
}

} // namespace
} // namespace app_test
