// Start-up as the user sees it: the title screen, the "Start Program" box, the first view, and a
// start-up that stops part-way.
#include "app/common/screen_attr.h"
#include "app/shell/lifecycle.h"
#include "app/common/command_ids.h"
#include "app/shell/title_screen.h"
#include "app_fixture.h"
#include "core/gdi.h"
#include "core/surface.h"

#include <cstring>
#include <functional>
#include <optional>

namespace app_test {
namespace {

constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kBlack = 0x00000000;
constexpr std::uint32_t kGridRed = 0x00FF0000;

// The pixels of one of the program's pictures.
platform::Surface picture(const char* name)
{
    const HBITMAP bitmap = LoadBitmap(platform::programInstance(), name);
    const platform::Surface* surface = platform::bitmapSurface(bitmap);
    platform::Surface copy = surface ? *surface : platform::Surface{};
    DeleteObject(bitmap);
    return copy;
}

// Calls `look` with the title window's pixels when the "Start Program" box comes up, then lets the
// driver answer the box.
class StartBoxWatch {
  public:
    explicit StartBoxWatch(platform::testing::Driver& driver)
    {
        previous_ = platform::setMessageBoxSink(nullptr);
        platform::setMessageBoxSink([this, &driver](const platform::MessageBoxRequest& request) {
            if (request.text == "Start Program" && !titleAtStartBox) {
                titleAtStartBox = driver.snapshot(programState().hTitle);
            }
            return previous_(request);
        });
    }
    ~StartBoxWatch() { platform::setMessageBoxSink(previous_); }
    StartBoxWatch(const StartBoxWatch&) = delete;
    StartBoxWatch& operator=(const StartBoxWatch&) = delete;

    std::optional<platform::Surface> titleAtStartBox;

  private:
    platform::MessageBoxSink previous_;
};

bool sameColumn(const platform::Surface& shown, const platform::Surface& expected, int x)
{
    for (int y = 0; y < kTitleHeight; ++y) {
        if (shown.at(x, y) != expected.at(x, y)) {
            return false;
        }
    }
    return true;
}

bool whiteColumn(const platform::Surface& shown, int x)
{
    for (int y = 0; y < kTitleHeight; ++y) {
        if (shown.at(x, y) != kWhite) {
            return false;
        }
    }
    return true;
}

bool insideWaitMessage(int x, int y)
{
    const int left = (kTitleWidth - kWaitMessageWidth) / 2;
    const int top = (kTitleHeight - kWaitMessageHeight) / 2;
    return x >= left && x < left + kWaitMessageWidth && y >= top && y < top + kWaitMessageHeight;
}

// Every pixel outside the wait message is the picture's, and the wait message is in the middle.
void expectTitleShowing(const platform::Surface& shown, const char* pictureName)
{
    const platform::Surface expected = picture(pictureName);
    const platform::Surface waitMessage = picture("waitmsg");
    const int left = (kTitleWidth - kWaitMessageWidth) / 2;
    const int top = (kTitleHeight - kWaitMessageHeight) / 2;
    int wrong = 0;
    for (int y = 0; y < kTitleHeight; ++y) {
        for (int x = 0; x < kTitleWidth; ++x) {
            const std::uint32_t want =
                insideWaitMessage(x, y) ? waitMessage.at(x - left, y - top) : expected.at(x, y);
            wrong += shown.at(x, y) != want ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels of the title window differing from " << pictureName;
}

using StartUpTest = AppFixture;

TEST_F(StartUpTest, ReturnDuringTheFirstWipeEndsTheTitleAfterThatStep)
{
    StartBoxWatch watch(driver);
    startProgram({.returnAfterMs = 10});

    ASSERT_TRUE(watch.titleAtStartBox.has_value());
    const platform::Surface& shown = *watch.titleAtStartBox;
    ASSERT_EQ(shown.width, kTitleWidth);
    ASSERT_EQ(shown.height, kTitleHeight);
    // The wipe copies 2-pixel columns at offsets 0, 2, 4, ... in every 50-pixel band; the offsets
    // reached before Return are the title's, the rest stay white (left of the wait message).
    const platform::Surface title = picture("title");
    int offsetsShown = 0;
    while (offsetsShown < 50 && sameColumn(shown, title, offsetsShown) &&
           sameColumn(shown, title, offsetsShown + 1)) {
        offsetsShown += 2;
    }
    EXPECT_GT(offsetsShown, 0);
    EXPECT_LT(offsetsShown, 50) << "the wipe went on after Return";
    for (int band = 0; band < kTitleWidth; band += 50) {
        for (int x = band; x < band + 50 && x < kTitleWidth; ++x) {
            const bool inWaitMessageColumns =
                x >= (kTitleWidth - kWaitMessageWidth) / 2 && x < (kTitleWidth + kWaitMessageWidth) / 2;
            if (inWaitMessageColumns) {
                continue;
            }
            if (x - band < offsetsShown) {
                EXPECT_TRUE(sameColumn(shown, title, x)) << "column " << x;
            } else {
                EXPECT_TRUE(whiteColumn(shown, x)) << "column " << x;
            }
        }
    }

    // Then the "Start Program" box, and the title is gone once start-up has finished.
    ASSERT_FALSE(driver.messageBoxes().empty());
    const platform::MessageBoxRequest& box = driver.messageBoxes().front();
    EXPECT_EQ(box.text, "Start Program");
    EXPECT_EQ(box.caption, "Start Window");
    EXPECT_EQ(box.style, static_cast<UINT>(MB_OK));
    EXPECT_EQ(driver.messageBoxes().size(), 1u) << boxesShown();
    EXPECT_FALSE(program().hTitle);
    WNDCLASS fullView;
    EXPECT_FALSE(GetClassInfo(platform::programInstance(), "FullView", &fullView));
}

struct TitleTurn {
    DWORD returnAfterMs;
    const char* showing;
};

class TitleTurnTest : public AppFixture, public ::testing::WithParamInterface<TitleTurn> {};

// Without Return the title shows "title" for 4 s and "title3d" for 15 s, again and again.
TEST_P(TitleTurnTest, ShowsThePictureOfItsTurn)
{
    StartBoxWatch watch(driver);
    startProgram({.returnAfterMs = GetParam().returnAfterMs});
    ASSERT_TRUE(watch.titleAtStartBox.has_value());
    expectTitleShowing(*watch.titleAtStartBox, GetParam().showing);
}

INSTANTIATE_TEST_SUITE_P(Turns, TitleTurnTest,
                         ::testing::Values(TitleTurn{3900, "title"}, TitleTurn{4500, "title3d"},
                                           TitleTurn{18900, "title3d"}, TitleTurn{19500, "title"}));

TEST(TitleGeometryTest, FullSizeWhenItFitsElseScaledWithItsProportions)
{
    const struct {
        int screenWidth, screenHeight, frame;
        TitleGeometry expected;
    } cases[] = {
        // Fits: full size, centred inside the frame.
        {1024, 768, 4, {233, 175, 550, 410}},
        // 550 + 2 frames is the whole width: the width is the screen's, the height follows it.
        {558, 768, 4, {0, 175, 550, 410}},
        // Each proportion is truncated, so the scaled width ends a pixel short of the screen's.
        {400, 768, 4, {0, 234, 391, 292}},
        // Too low: the height is the screen's and the width follows it.
        {1024, 300, 4, {312, 0, 391, 292}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenWidth) + " x " + std::to_string(c.screenHeight));
        const TitleGeometry g = TitleGeometryFor(c.screenWidth, c.screenHeight, c.frame, c.frame);
        EXPECT_EQ(g.x, c.expected.x);
        EXPECT_EQ(g.y, c.expected.y);
        EXPECT_EQ(g.width, c.expected.width);
        EXPECT_EQ(g.height, c.expected.height);
    }
}

TEST_F(StartUpTest, AnUnreadableTitlePictureIsReportedAndStartUpGoesOn)
{
    static const std::uint8_t notABitmap[] = {'n', 'o', 't', ' ', 'a', ' ', 'b', 'm', 'p'};
    platform::registerResource(platform::programInstance(), platform::ResourceKind::Bitmap, "title3d",
                               notABitmap);
    driver.answerMessageBox(IDOK); // the report comes before the "Start Program" box
    startProgram();

    ASSERT_GE(driver.messageBoxes().size(), 2u) << boxesShown();
    const platform::MessageBoxRequest& report = driver.messageBoxes()[0];
    EXPECT_NE(report.text.find("title3d"), std::string::npos);
    EXPECT_EQ(report.caption, "Program Error");
    EXPECT_EQ(report.style, static_cast<UINT>(MB_OK | MB_ICONSTOP));
    EXPECT_EQ(driver.messageBoxes()[1].text, "Start Program");
    EXPECT_TRUE(programRunning());
    EXPECT_EQ(drawState().Display, TWOD_BM);
}

// The two-dimensional view of the empty 560 x 400 design: all black, with red grid lines on every
// 50th column and row, in the screen window captioned with the design's name.
TEST_F(StartUpTest, TheFirstViewIsTheEmptyDesignWithItsGrid)
{
    startProgram();
    const HWND screen = program().ghScreen;
    ASSERT_TRUE(IsWindow(screen));
    char caption[64] = {};
    GetWindowText(screen, caption, sizeof caption);
    EXPECT_STREQ(caption, "noname.rdd");
    EXPECT_EQ(drawState().Display, TWOD_BM);
    EXPECT_EQ(drawState().nBMWidth, 560);
    EXPECT_EQ(drawState().nBMHeight, 400);

    const platform::Surface shown = driver.snapshot(screen);
    ASSERT_GT(shown.width, 0);
    int wrong = 0;
    for (int y = 0; y < shown.height && y < 400; ++y) {
        for (int x = 0; x < shown.width && x < 560; ++x) {
            const bool grid = x % 50 == 49 || y % 50 == 49;
            wrong += shown.at(x, y) != (grid ? kGridRed : kBlack) ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0);
    // The client area is smaller than the design, so the view fills it.
    EXPECT_LT(shown.width, 560);
    EXPECT_LT(shown.height, 400);
}

TEST_F(StartUpTest, TheWorkingStateHasItsStartValues)
{
    startProgram();
    const ProgramState& p = program();
    EXPECT_EQ(p.RandomDots.uWidth, 80u);
    EXPECT_EQ(p.RandomDots.uHeight, 400u);
    EXPECT_EQ(p.RelivoData.uWidth, 560u);
    EXPECT_EQ(p.UndoData.uHeight, 400u);
    EXPECT_TRUE(IsWindow(p.ghPanel));
    EXPECT_EQ(drawState().hPanel, p.ghPanel);
    EXPECT_TRUE(IsWindow(p.ghObjects));
    EXPECT_EQ(drawState().hObjects, p.ghObjects);
    EXPECT_EQ(drawState().CopyPaste.nLastObject, -1);
    EXPECT_EQ(drawState().hScreen, p.ghScreen);
    EXPECT_EQ(drawState().hMenu, GetMenu(mainWindow()));
    EXPECT_EQ(drawState().Algorithm, SMOOTH_BACK);
    EXPECT_EQ(drawState().nHeight, 50);
    EXPECT_TRUE(drawState().hAnimateMem);
    EXPECT_EQ(drawState().PlayStyle, BACK_AND_FORTH);
    EXPECT_EQ(GetFocus(), mainWindow());
    // The first view took a full backup of the depth matrix, and the normal cursor is back.
    EXPECT_EQ(std::memcmp(p.UndoData.cells(), p.RelivoData.cells(), 560u * 400u), 0);
    EXPECT_EQ(GetWindowWord(p.ghScreen, 12), 0);
}

// Each start-up step that fails reports itself once; the main window then destroys itself, which
// releases everything made so far and ends the program.
struct StartUpFault {
    platform::MemoryOperation operation;
    DWORD bytes;
    const char* message;
};

class StartUpFaultTest : public AppFixture, public ::testing::WithParamInterface<StartUpFault> {};

TEST_P(StartUpFaultTest, EndsTheProgramCleanly)
{
    const std::size_t blocksBefore = platform::globalBlockCount();
    const StartUpFault fault = GetParam();
    bool failed = false;
    const auto previous = platform::setMemoryFaultHook([&](platform::MemoryOperation operation, DWORD bytes) {
        if (!failed && operation == fault.operation && bytes == fault.bytes &&
            IsWindow(programState().ghMain)) {
            failed = true;
        } else {
            return false;
        }
        return true;
    });
    driver.setDefaultMessageBoxAnswer(IDOK);
    startProgram({.runToFirstView = false});
    platform::setMemoryFaultHook(previous);

    EXPECT_TRUE(failed);
    EXPECT_FALSE(mainWindow());
    EXPECT_FALSE(IsWindow(programState().ghMain));
    EXPECT_TRUE(quitPosted());
    ASSERT_EQ(driver.messageBoxes().size(), 2u) << boxesShown();
    EXPECT_EQ(driver.messageBoxes()[1].text, fault.message);
    EXPECT_EQ(driver.messageBoxes()[1].caption, "Memory Error");
    EXPECT_FALSE(programState().hTitle);
    EXPECT_FALSE(programState().ghScreen);
    EXPECT_FALSE(programState().RelivoData.bAllocated);
    EXPECT_EQ(platform::globalBlockCount(), blocksBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StartUpFaultTest,
    ::testing::Values(
        StartUpFault{platform::MemoryOperation::Allocate, 8836, "Can't allocate memory for undo data"},
        StartUpFault{platform::MemoryOperation::Lock, 8836, "Can't lock memory for undo data"},
        StartUpFault{platform::MemoryOperation::Allocate, sizeof(SCREENATTR),
                     "Can't allocate memory for Screen attributes"},
        StartUpFault{platform::MemoryOperation::Lock, sizeof(SCREENATTR),
                     "Can't lock memory for screen attributes"},
        StartUpFault{platform::MemoryOperation::Allocate, 42400, "Can't allocate memory for animation"}));

// The whole entry point: a start-up that stops ends the loop at once and frees the libraries.
TEST_F(StartUpTest, WinMainEndsAfterAFailedStartUpAndFreesTheLibraries)
{
    const auto previous = platform::setMemoryFaultHook([](platform::MemoryOperation operation, DWORD bytes) {
        return operation == platform::MemoryOperation::Allocate && bytes == 42400;
    });
    driver.after(100).key(VK_RETURN);
    driver.setDefaultMessageBoxAnswer(IDOK);
    const int exitCode = WINMAIN(platform::programInstance(), HINSTANCE{}, "", SW_SHOWNORMAL);
    platform::setMemoryFaultHook(previous);

    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(driver.messageBoxes().back().text, "Can't allocate memory for animation");
    WNDCLASS spin;
    EXPECT_FALSE(GetClassInfo(HINSTANCE{}, "spin", &spin)) << "the spin library is still loaded";
}

} // namespace
} // namespace app_test
