// The display focus and grid dialogs through the View menu: what each button changes and how the
// views are redrawn.
#include "app/common/command_ids.h"
#include "app/views/focus_dialog.h"
#include "app/views/grid_dialog.h"
#include "core/surface.h"
#include "engine/render/palette.h"
#include "files_support.h"
#include "spin/spin.h"

#include <functional>

namespace app_test {
namespace {

// Opens the focus and grid dialogs through their menu commands, sets their spins, presses a button
// and checks the draw state and the pixels shown. The helpers register what to do inside the
// dialog first and then send the command that opens it. Focus tests follow a height through
// lpColorMap to an intensity and on to its dither pixels, and grid tests look for red lines.
// Whether a redraw took place is judged by the view's bitmap handle.
constexpr std::uint32_t kRed = 0x00FF0000;
constexpr std::uint32_t kBlack = 0x00000000;
constexpr std::uint32_t kWhite = 0x00FFFFFF;

std::uint32_t paletteColour(int index)
{
    // The array holds three bytes per colour with blue first, while a surface pixel has red in
    // bits 16 to 23, as in kRed. The bytes are therefore put together in reverse.
    return static_cast<std::uint32_t>(gcColorArray[3 * index + 2] << 16 | gcColorArray[3 * index + 1] << 8 |
                                      gcColorArray[3 * index]);
}

// Starts the program for each test and works the two dialogs as a user would, through the menu,
// spins and buttons.
class ViewDialogsTest : public FilesFixture {
  protected:
    void SetUp() override { startProgram(); }

    void focus(std::int16_t low, std::int16_t high, int button)
    {
        // The action must be registered before the menu command below, because it runs while that
        // command has the dialog open. Values are captured by copy, and the button press comes
        // last because it ends the dialog.
        onDialog("FOCUS", [this, low, high, button](HWND dialog) {
            SendDlgItemMessage(dialog, focus_dialog::kLowSpin, SPIN_SETVALUE, static_cast<WPARAM>(low), 0);
            SendDlgItemMessage(dialog, focus_dialog::kHighSpin, SPIN_SETVALUE, static_cast<WPARAM>(high), 0);
            driver.clickButton(dialog, button);
        });
        choose(command::kSetDisplayFocus);
    }
    void grid(std::int16_t distance, int button)
    {
        // Same order as in focus(): register, then choose. The spin is set even when the button is
        // Cancel, so a test can show that the value is dropped.
        onDialog("SHOWGRID", [this, distance, button](HWND dialog) {
            SendDlgItemMessage(dialog, grid_dialog::kDistanceSpin, SPIN_SETVALUE,
                               static_cast<WPARAM>(distance), 0);
            driver.clickButton(dialog, button);
        });
        choose(command::kGrid);
    }
    // Three flat 6 x 6 squares of heights 100, 150 and 200, away from the grid lines.
    void paintSquares()
    {
        const BYTE heights[] = {100, 150, 200};
        for (int i = 0; i < 3; ++i) {
            for (int x = 0; x < 6; ++x) {
                for (int y = 0; y < 6; ++y) {
                    // The squares start at columns 6, 18 and 30 and each covers rows 6 to 11.
                    program().RelivoData.X[6 + 12 * i + x].Y[6 + y] = heights[i];
                }
            }
        }
    }
};

TEST_F(ViewDialogsTest, FocusOneHundredToTwoHundredRedrawsTheDepthView)
{
    paintSquares();
    focus(100, 200, focus_dialog::kOk);
    EXPECT_EQ(drawState().nLowShow, 100);
    EXPECT_EQ(drawState().nHighShow, 200);
    EXPECT_EQ(drawState().lpColorMap[100], 0);
    // The focus range is spread over intensities 0 to 18: height 150 is halfway from 100 to 200,
    // so (150 - 100) * 18 / 100 = 9.
    EXPECT_EQ(drawState().lpColorMap[150], 9);
    EXPECT_EQ(drawState().lpColorMap[200], 18);
    const platform::Surface shown = driver.snapshot(program().ghScreen);
    EXPECT_EQ(shown.at(8, 8), kBlack);
    // Column 32 is inside the third square, columns 30 to 35, whose height of 200 is the top of
    // the range.
    EXPECT_EQ(shown.at(8 + 24, 8), kWhite);
    // Height 150 is the dither of intensity 9 (rows from the top of each 2 x 3 cell: 4,5 then 2,3 then 0,1).
    const std::int8_t* dither = gcPixels[9];
    // The cell of rows 7..9 lies inside the square.
    EXPECT_EQ(shown.at(18, 7), paletteColour(dither[4]));
    // Column 18 is the left half of a two-pixel dither cell and 19 the right half. Going down a
    // row steps back by two entries: 4 and 5, then 2 and 3, then 0 and 1.
    EXPECT_EQ(shown.at(19, 7), paletteColour(dither[5]));
    EXPECT_EQ(shown.at(18, 8), paletteColour(dither[2]));
    EXPECT_EQ(shown.at(19, 8), paletteColour(dither[3]));
    EXPECT_EQ(shown.at(18, 9), paletteColour(dither[0]));
    EXPECT_EQ(shown.at(19, 9), paletteColour(dither[1]));
}

TEST_F(ViewDialogsTest, FocusCancelledOrUnchangedRedrawsNothing)
{
    // The handle is kept so that it can be compared later: the same bitmap afterwards means the
    // view was not drawn anew.
    const HBITMAP shown = drawState().hBitmap;
    focus(100, 200, focus_dialog::kCancel);
    EXPECT_EQ(drawState().nLowShow, 0);
    EXPECT_EQ(drawState().nHighShow, 255);
    // OK with the range already in force counts as no change, so the view keeps its bitmap.
    focus(0, 255, focus_dialog::kOk);
    EXPECT_EQ(drawState().hBitmap, shown);

    // The cancel key changes nothing either; LOW above HIGH is allowed.
    onDialog("FOCUS", [this](HWND) { driver.key(VK_ESCAPE); });
    choose(command::kSetDisplayFocus);
    EXPECT_EQ(drawState().nHighShow, 255);
    focus(220, 20, focus_dialog::kOk);
    EXPECT_EQ(drawState().nLowShow, 220);
    EXPECT_EQ(drawState().nHighShow, 20);
    EXPECT_EQ(drawState().lpColorMap[220], 0);
    // With LOW above HIGH there is no ramp: 220 is still black and 221 is already white.
    EXPECT_EQ(drawState().lpColorMap[221], 18);
}

TEST_F(ViewDialogsTest, GridShowHideAndCancel)
{
    grid(20, grid_dialog::kShow);
    EXPECT_EQ(drawState().bGridOn, 1);
    EXPECT_EQ(drawState().nGridDistance, 20);
    platform::Surface shown = driver.snapshot(program().ghScreen);
    // Lines fall on the last cell of each step, so a distance of 20 puts them at columns 19 and
    // 39. Row 3 is clear of horizontal lines, so the red comes from the vertical ones.
    EXPECT_EQ(shown.at(19, 3), kRed);
    EXPECT_EQ(shown.at(39, 3), kRed);
    // Column 49 would carry a line at a distance of 50, but not at 20.
    EXPECT_EQ(shown.at(49, 3), kBlack);

    grid(35, grid_dialog::kHide);
    EXPECT_EQ(drawState().bGridOn, 0);
    EXPECT_EQ(drawState().nGridDistance, 35) << "Hide keeps the distance chosen";
    shown = driver.snapshot(program().ghScreen);
    EXPECT_EQ(shown.at(19, 3), kBlack);
    // Column 34 is where the newly chosen distance of 35 would draw its first line if the grid
    // were on.
    EXPECT_EQ(shown.at(34, 3), kBlack);

    const HBITMAP before = drawState().hBitmap;
    grid(80, grid_dialog::kCancel);
    EXPECT_EQ(drawState().bGridOn, 0);
    EXPECT_EQ(drawState().nGridDistance, 35);
    EXPECT_EQ(drawState().hBitmap, before) << "nothing changed, nothing redrawn";

    // The spin keeps the distance at 5 or more.
    grid(1, grid_dialog::kShow);
    EXPECT_EQ(drawState().nGridDistance, 5);
}

// Escape and the close box cancel, as in the other dialogs: the grid stays as it was.
TEST_F(ViewDialogsTest, EscapeAndTheCloseBoxCancelTheGridDialog)
{
    // Leaves a known state, grid off at distance 30, which both ways of cancelling must keep.
    grid(30, grid_dialog::kHide);
    ASSERT_EQ(drawState().bGridOn, 0);
    const std::function<void(HWND)> ways[] = {
        [this](HWND) { driver.key(VK_ESCAPE); },
        [](HWND dialog) { platform::nativeCloseRequested(dialog); },
    };
    for (const auto& way : ways) {
        onDialog("SHOWGRID", [&](HWND dialog) {
            // A changed spin value makes the check meaningful: if closing counted as a choice, the
            // distance would become 60.
            SendDlgItemMessage(dialog, grid_dialog::kDistanceSpin, SPIN_SETVALUE, 60, 0);
            way(dialog);
        });
        choose(command::kGrid);
        EXPECT_EQ(drawState().bGridOn, 0);
        EXPECT_EQ(drawState().nGridDistance, 30);
    }
}

TEST_F(ViewDialogsTest, DialogCaptionsAndTexts)
{
    // The templates are looked up directly, so no dialog is opened here.
    const platform::DialogTemplate* focusLayout = platform::findDialogTemplate(program().ghInstance, "FOCUS");
    const platform::DialogTemplate* gridLayout =
        platform::findDialogTemplate(program().ghInstance, "SHOWGRID");
    ASSERT_NE(focusLayout, nullptr);
    ASSERT_NE(gridLayout, nullptr);
    EXPECT_STREQ(focusLayout->caption, "Focus Selection Window");
    EXPECT_STREQ(gridLayout->caption, "Grid Display Window");
    std::string texts;
    for (const platform::DialogItemTemplate& item : gridLayout->items) {
        texts += std::string(item.text) + "|";
    }
    // The bars separate the items in template order, so a moved or added item fails as well as a
    // changed word. An ampersand marks the letter that works as the button's keyboard shortcut.
    EXPECT_EQ(texts, "Distance between grid|lines (in pixels):||&Show|&Hide|&Cancel|");
}

} // namespace
} // namespace app_test
