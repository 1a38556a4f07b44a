// The Strip Generation dialog driven as a user drives it: spins set, buttons pressed, the
// dialog-cancel key, through the driver's dialog hook.
#include "app/files/resize_dialog.h"
#include "app/views/strip_dialog.h"
#include "app/views/views.h"
#include "app/common/command_ids.h"
#include "app_fixture.h"
#include "engine/render/random_dots.h"
#include "views_pictures.h"
#include "spin/spin.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace render_test {
namespace {

struct StripSettings {
    std::int16_t colours, strips, width, height, clump, vary, shift;
};

// Width and height come from the matrix the state points to, the other five values from the state
// itself. The result is a copy, so one taken before the dialog opens still holds the old values
// afterwards.
StripSettings settingsOf(const DRAW_STATE& state)
{
    return {state.nNumColors,
            state.nNumStrips,
            static_cast<std::int16_t>(state.RandomDots->uWidth),
            static_cast<std::int16_t>(state.RandomDots->uHeight),
            state.nDotClumping,
            state.nDotDispersion,
            state.nDotShift};
}

// Uses EXPECT for each field, so one run reports every setting that differs instead of stopping at
// the first.
void expectSettings(const DRAW_STATE& state, const StripSettings& expected)
{
    const StripSettings actual = settingsOf(state);
    EXPECT_EQ(actual.colours, expected.colours);
    EXPECT_EQ(actual.strips, expected.strips);
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
    EXPECT_EQ(actual.clump, expected.clump);
    EXPECT_EQ(actual.vary, expected.vary);
    EXPECT_EQ(actual.shift, expected.shift);
}

// Copies the cells, so the result survives a later resize or refill of the matrix. They lie column
// after column: cell (x, y) is at x * uHeight + y, so with 400 rows X[2].Y[3] is element 803.
std::vector<BYTE> cellsOf(const DATA_MATRIX& matrix)
{
    return {matrix.cells(), matrix.cells() + static_cast<std::size_t>(matrix.uWidth) * matrix.uHeight};
}

// What a user does on a spin: the value shown changes and the spin reports it.
void setSpins(HWND dialog, const StripSettings& values)
{
    const std::pair<int, std::int16_t> spins[] = {
        {genstrip::kColors, values.colours}, {genstrip::kStrips, values.strips},
        {genstrip::kWidth, values.width},    {genstrip::kHeight, values.height},
        {genstrip::kClump, values.clump},    {genstrip::kVary, values.vary},
        {genstrip::kShift, values.shift}};
    for (const auto& [id, value] : spins) {
        SendDlgItemMessage(dialog, id, SPIN_SETVALUE, static_cast<WPARAM>(value), 0);
    }
}

// Holds references to the live draw state and strip, so a test reads what the dialog has just
// written and must copy whatever it wants to compare with later. The tests reach the dialog
// through run, which can be called again in the same test to reopen it.
class StripDialog : public app_test::AppFixture {
  protected:
    DRAW_STATE& state = drawState();
    DATA_MATRIX& strip = program().RandomDots;

    void SetUp() override
    {
        // A fixed calendar time seeds the random dots the same way in the test and the program.
        setCalendarClock([] { return 4321u; });
        // A fatal failure inside a helper only leaves that helper. This wrapper makes SetUp return
        // as well, and gtest then skips the test body.
        ASSERT_NO_FATAL_FAILURE(startProgram());
    }
    // Replaces the fixed clock with an empty function, so the time 4321 does not leak into tests
    // that run later in the same process.
    void TearDown() override { setCalendarClock({}); }

    // Chooses "&Generate Strip..." with `user` acting on the dialog once it is open; the dialog
    // must have ended when the command is done.
    void run(std::function<void(HWND)> user)
    {
        HWND shown;
        // The hook must be in place before the command is chosen, because the dialog is expected
        // to open and end within choose. The user function has to end the dialog itself, by OK or
        // by Escape.
        driver.onDialog("GENSTRIP", [&](HWND dialog) {
            shown = dialog;
            user(dialog);
        });
        choose(command::kGenerateStrip);
        ASSERT_TRUE(shown) << "the dialog did not open";
        EXPECT_FALSE(IsWindow(shown));
        EXPECT_TRUE(programRunning()) << boxesShown();
    }
};

TEST_F(StripDialog, OpensOverTheStripViewWithItsCaption)
{
    std::string caption(64, '\0');
    run([&](HWND dialog) {
        // GetWindowText writes at most 63 characters and a terminator, and returns the length
        // without the terminator. Resizing to that length drops the unused zeros, which would
        // otherwise make the comparison with the 23-character caption fail.
        caption.resize(static_cast<std::size_t>(GetWindowText(dialog, caption.data(), 64)));
        // These checks belong inside the callback: they describe the program while the dialog is
        // still open, before OK ends it.
        EXPECT_EQ(state.Display, STRIP_BM) << "the strip is shown before the dialog opens";
        EXPECT_TRUE(menuGrey(command::kThreeDStrip));
        driver.clickButton(dialog, genstrip::kOk);
    });
    EXPECT_EQ(caption, "Strip Generation Window");
}

TEST_F(StripDialog, GenerateAppliesEveryValueAndMakesANewStrip)
{
    // All seven values differ from each other, so two settings mixed up on the way from spin to
    // state would show. The strip becomes taller than the 400-row design but stays narrower than
    // its 560 columns.
    const StripSettings chosen{4, 5, 100, 450, 9, 2, 3};
    run([&](HWND dialog) {
        setSpins(dialog, chosen);
        driver.clickButton(dialog, genstrip::kGenerate);
        driver.clickButton(dialog, genstrip::kOk); // the dialog stays open after Generate
    });

    expectSettings(state, chosen);
    EXPECT_EQ(state.bModified, 1);
    // The undo copy must hold either matrix: it grows to the strip's height.
    EXPECT_EQ(program().UndoData.uWidth, 560u);
    // Each dimension is the larger of the two matrices: max(560, 100) gives 560 columns and
    // max(400, 450) gives 450 rows.
    EXPECT_EQ(program().UndoData.uHeight, 450u);
    // The design itself keeps its 400 rows; only the undo copy grows.
    EXPECT_EQ(program().RelivoData.uHeight, 400u);

    // The same settings and random seed give the same strip straight from the engine.
    DATA_MATRIX expectedDots;
    DATA_MATRIX unusedDesign;
    DATA_MATRIX unusedUndo;
    DRAW_STATE expected;
    // The start values go in first, and the chosen ones are assigned over them. The strip count is
    // not carried over, so the cell comparison below relies on it having no effect on the dots.
    SetDrawStateStartValues(expected, unusedDesign, expectedDots, unusedUndo);
    expectedDots.AllocMatrix(HWND{}, 100, 450);
    expected.nNumColors = chosen.colours;
    expected.nDotClumping = chosen.clump;
    expected.nDotDispersion = chosen.vary;
    expected.nDotShift = chosen.shift;
    ASSERT_EQ(FillRandomDots(HWND{}, expected), 1);
    EXPECT_EQ(cellsOf(strip), cellsOf(expectedDots));

    // The screen shows the new strip.
    const platform::Surface shown = bitmapPixels(state.hBitmap);
    ASSERT_EQ(shown.width, 100);
    ASSERT_EQ(shown.height, 450);
    // The bitmap has one pixel for each cell, so pixel (3, 5) must have the palette colour of
    // X[3].Y[5].
    EXPECT_EQ(shown.at(3, 5), paletteColour(strip.X[3].Y[5]));
}

TEST_F(StripDialog, AStripWiderThanTheDesignWidensTheUndoCopy)
{
    // Edit > Resize makes the design 100 x 100; a 300-wide strip is then wider than it.
    driver.onDialog("GETDIMENSIONS", [this](HWND dialog) {
        SendDlgItemMessage(dialog, dimension_dialog::kWidthSpin, SPIN_SETVALUE, 100, 0);
        SendDlgItemMessage(dialog, dimension_dialog::kHeightSpin, SPIN_SETVALUE, 100, 0);
        driver.clickButton(dialog, dimension_dialog::kOk);
    });
    choose(command::kResize);
    // Stops here if the design was not resized, since a 300-wide strip would fit into 560 columns
    // and the test would prove nothing.
    ASSERT_EQ(program().RelivoData.uWidth, 100u);
    run([&](HWND dialog) {
        setSpins(dialog, {16, 7, 300, 80, 4, 4, 0});
        driver.clickButton(dialog, genstrip::kGenerate);
        driver.clickButton(dialog, genstrip::kOk);
    });
    EXPECT_EQ(strip.uWidth, 300u);
    EXPECT_EQ(program().UndoData.uWidth, 300u) << "the undo copy must hold the strip";
    // The strip has only 80 rows, so the height stays at the design's: max(100, 80) is 100.
    EXPECT_EQ(program().UndoData.uHeight, 100u);
}

TEST_F(StripDialog, GenerateWithTheSameSizeResizesNothing)
{
    // Keeps the addresses, not the contents: Generate refills the strip, but storage that was not
    // reallocated is still at the same place.
    const BYTE* stripCells = strip.cells();
    const BYTE* undoCells = program().UndoData.cells();
    run([&](HWND dialog) {
        driver.clickButton(dialog, genstrip::kGenerate);
        driver.clickButton(dialog, genstrip::kOk);
    });
    EXPECT_EQ(strip.cells(), stripCells);
    EXPECT_EQ(program().UndoData.cells(), undoCells);
    EXPECT_EQ(state.bModified, 1);
}

TEST_F(StripDialog, ResizeKeepsTheDotsAndOnlyChangesHowTheyAreShown)
{
    const std::vector<BYTE> before = cellsOf(strip);
    // Narrower but taller than the old strip, so one resize covers both cases: columns from 60 on
    // are cut off, and rows 400 to 499 are new.
    const StripSettings chosen{8, 3, 60, 500, 1, 1, 5};
    run([&](HWND dialog) {
        setSpins(dialog, chosen);
        driver.clickButton(dialog, genstrip::kResize);
        driver.clickButton(dialog, genstrip::kOk);
    });

    expectSettings(state, chosen);
    EXPECT_EQ(state.bModified, 1);
    bool overlapKept = true;
    bool newCellsEmpty = true;
    for (UINT x = 0; x < 60; ++x) {
        for (UINT y = 0; y < 500; ++y) {
            const BYTE cell = strip.X[x].Y[y];
            if (y < 400) {
                // The copy still has the old layout of 400 cells to a column, while the live
                // matrix now has 500. The index must therefore use 400, or every column after the
                // first would be compared with the wrong cells.
                overlapKept = overlapKept && cell == before[static_cast<std::size_t>(x) * 400 + y];
            } else {
                newCellsEmpty = newCellsEmpty && cell == 0;
            }
        }
    }
    EXPECT_TRUE(overlapKept) << "the dots the old strip had are kept";
    EXPECT_TRUE(newCellsEmpty) << "the new rows are 0";
    // Shown with the new colour count: cell 13 with 8 colours is colour 5.
    strip.X[2].Y[3] = 13;
    // Writing a cell directly does not change the bitmap, so the strip is drawn again before the
    // pixel is read.
    ASSERT_EQ(DrawRandom(mainWindow(), state), 1);
    EXPECT_EQ(bitmapPixels(state.hBitmap).at(2, 3), paletteColour(5));
}

TEST_F(StripDialog, ResizeWithNothingChangedKeepsTheStrip)
{
    const StripSettings before = settingsOf(state);
    const std::vector<BYTE> cells = cellsOf(strip);
    run([&](HWND dialog) {
        // The spins are left as the dialog filled them, so this also checks that the values shown
        // on opening lead back to the same settings.
        driver.clickButton(dialog, genstrip::kResize);
        driver.clickButton(dialog, genstrip::kOk);
    });
    expectSettings(state, before);
    EXPECT_EQ(cellsOf(strip), cells);
}

TEST_F(StripDialog, OkRightAfterSpinChangesLeavesTheStateUnchanged)
{
    const StripSettings before = settingsOf(state);
    const std::vector<BYTE> cells = cellsOf(strip);
    run([&](HWND dialog) {
        setSpins(dialog, StripSettings{2, 9, 33, 44, 0, 9, 15});
        // Neither Generate nor Resize was pressed, so the spin values never reach the state; OK
        // only closes the dialog.
        driver.clickButton(dialog, genstrip::kOk);
    });
    expectSettings(state, before);
    EXPECT_EQ(cellsOf(strip), cells);
    EXPECT_EQ(state.bModified, 0);
}

TEST_F(StripDialog, CancelKeyClosesTheDialogAndChangesNothing)
{
    const StripSettings before = settingsOf(state);
    run([&](HWND dialog) {
        setSpins(dialog, StripSettings{3, 50, 20, 30, 2, 2, 2});
        // No button is pressed here, so the check in run that the window is gone shows that Escape
        // alone ended the dialog.
        driver.key(VK_ESCAPE);
    });
    expectSettings(state, before);
    EXPECT_EQ(state.bModified, 0);
}

TEST_F(StripDialog, ValuesAppliedEarlierStayWhenLaterChangesAreDropped)
{
    run([&](HWND dialog) {
        SendDlgItemMessage(dialog, genstrip::kStrips, SPIN_SETVALUE, 9, 0);
        driver.clickButton(dialog, genstrip::kResize);
        driver.clickButton(dialog, genstrip::kOk);
    });
    EXPECT_EQ(state.nNumStrips, 9);
    run([&](HWND dialog) {
        SendDlgItemMessage(dialog, genstrip::kStrips, SPIN_SETVALUE, 20, 0);
        driver.clickButton(dialog, genstrip::kOk);
    });
    EXPECT_EQ(state.nNumStrips, 9) << "the dialog reopens with the applied value and drops the unapplied one";
}

// A strip wider than the WIDTH spin goes (files and relivo-cli allow up to 3000), more strips and
// fewer colours than the spins allow: changing only COLORS and pressing Generate or Resize keeps
// every other setting as it was.
TEST_F(StripDialog, SettingsBeyondTheSpinsLimitsStayWhenTheUserChangesOthers)
{
    // Sets the size and counts directly in the program's data, because the spins would not accept
    // them.
    ASSERT_TRUE(strip.ResizeMatrix(mainWindow(), 1000, 400));
    state.nNumStrips = 150;
    state.nNumColors = 1;
    struct Case {
        const char* what;
        WORD button;
    };
    for (const Case c : {Case{"Generate", genstrip::kGenerate}, Case{"Resize", genstrip::kResize}}) {
        SCOPED_TRACE(c.what);
        state.nNumColors = 1;
        run([&](HWND dialog) {
            // Only this spin is moved, so the clump value is the one setting that may change. The
            // others must not be replaced by the limited values their spins can show.
            SendDlgItemMessage(dialog, genstrip::kClump, SPIN_SETVALUE, 4, 0);
            driver.clickButton(dialog, c.button);
            driver.clickButton(dialog, genstrip::kOk);
        });
        EXPECT_EQ(strip.uWidth, 1000u);
        EXPECT_EQ(strip.uHeight, 400u);
        EXPECT_EQ(state.nNumStrips, 150);
        EXPECT_EQ(state.nNumColors, 1);
        EXPECT_EQ(state.nDotClumping, 4);
    }
}

TEST(StripDialogAttributes, LockReportsZeroAndUnknownHandles)
{
    // No program is started here, so the test needs its own driver. The default answer closes each
    // message box at once, as no user is there to do it.
    platform::testing::Driver driver;
    driver.setDefaultMessageBoxAnswer(IDOK);
    EXPECT_EQ(LockGenStripAttr(HWND{}, HGLOBAL{}), nullptr);
    // A handle that is not zero but was never allocated gets past the zero check and fails at the
    // lock itself, hence the different text and caption.
    EXPECT_EQ(LockGenStripAttr(HWND{}, HGLOBAL(0x7777)), nullptr);
    ASSERT_EQ(driver.messageBoxes().size(), 2u);
    EXPECT_EQ(driver.messageBoxes()[0].text, "Invalid gen strip attribute handle during Lock.");
    EXPECT_EQ(driver.messageBoxes()[0].caption, "Program Error");
    EXPECT_EQ(driver.messageBoxes()[1].text, "Can't lock gen strip memory.");
    EXPECT_EQ(driver.messageBoxes()[1].caption, "Memory Error");
}

} // namespace
} // namespace render_test
