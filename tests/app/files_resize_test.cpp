// The dimension dialog through Edit > Resize...: larger and smaller designs, the undo copy's size,
// cancelling, and the spins' limits.
#include "app/files/resize_dialog.h"
#include "app/views/views.h"
#include "app/common/command_ids.h"
#include "files_support.h"
#include "spin/spin.h"

namespace app_test {
namespace {

using namespace dimension_dialog;

// Fixture with a 560 x 400 design of known, nonzero cells and a copy of them to compare with after
// resizing.
class ResizeTest : public FilesFixture {
  protected:
    void SetUp() override
    {
        startProgram();
        for (UINT x = 0; x < 560; ++x) {
            for (UINT y = 0; y < 400; ++y) {
                // Values run from 1 to 200 and are never 0, so a zero found later can only be a
                // cell that resizing added. Cell (123, 45) gets 1 + 168 = 169.
                program().RelivoData.X[x].Y[y] = static_cast<BYTE>(1 + (x + y) % 200);
            }
        }
        original = cellsOf(program().RelivoData);
        // Cleared after the fill, so a set flag later comes from the resize.
        drawState().bModified = 0;
    }

    // Edit > Resize... with the spins set to this size and the dialog ended by `button`.
    void resize(std::int16_t width, std::int16_t height, int button = kOk)
    {
        // Registered before the command is chosen, because the dialog opens while the command is
        // being handled.
        onDialog("GETDIMENSIONS", [this, width, height, button](HWND dialog) {
            SendDlgItemMessage(dialog, kWidthSpin, SPIN_SETVALUE, static_cast<WPARAM>(width), 0);
            SendDlgItemMessage(dialog, kHeightSpin, SPIN_SETVALUE, static_cast<WPARAM>(height), 0);
            driver.clickButton(dialog, button);
        });
        choose(command::kResize);
    }

    // The copy is stored column by column with 400 cells each: (123, 45) is at 123 * 400 + 45 =
    // 49245. The 400 is the original height and does not follow a resize.
    BYTE originalAt(UINT x, UINT y) const { return original[static_cast<std::size_t>(x) * 400 + y]; }

    std::vector<BYTE> original;
};

TEST_F(ResizeTest, LargerKeepsEveryCellAndAddsZerosRightAndBelow)
{
    resize(600, 450);
    const DATA_MATRIX& design = program().RelivoData;
    ASSERT_EQ(design.uWidth, 600u);
    ASSERT_EQ(design.uHeight, 450u);
    // The last cell of the old design; the three zero checks below take the first new column, the
    // first new row and the new far corner.
    EXPECT_EQ(design.X[559].Y[399], originalAt(559, 399));
    EXPECT_EQ(design.X[123].Y[45], originalAt(123, 45));
    EXPECT_EQ(design.X[560].Y[10], 0);
    EXPECT_EQ(design.X[10].Y[400], 0);
    EXPECT_EQ(design.X[599].Y[449], 0);
    EXPECT_EQ(program().UndoData.uWidth, 600u);
    EXPECT_EQ(program().UndoData.uHeight, 450u);
    EXPECT_EQ(cellsOf(program().UndoData), cellsOf(design)) << "backed up whole";
    EXPECT_EQ(drawState().nBMWidth, 600) << "shown at the new size";
    EXPECT_EQ(drawState().nBMHeight, 450);
    EXPECT_EQ(drawState().bModified, 1);
    // The undo copy now equals the design, so there is nothing to go back to.
    EXPECT_TRUE(menuGrey(command::kUndo));
    EXPECT_EQ(program().RandomDots.uWidth, 80u) << "the strip keeps its size";
}

TEST_F(ResizeTest, SmallerKeepsTheTopLeftAndUndoStaysAsLargeAsTheStrip)
{
    resize(300, 200);
    const DATA_MATRIX& design = program().RelivoData;
    ASSERT_EQ(design.uWidth, 300u);
    ASSERT_EQ(design.uHeight, 200u);
    EXPECT_EQ(design.X[299].Y[199], originalAt(299, 199));
    EXPECT_EQ(program().UndoData.uWidth, 300u);
    // Each side of the undo copy is the larger of design and strip: width max(300, 80) = 300,
    // height max(200, 400) = 400.
    EXPECT_EQ(program().UndoData.uHeight, 400u) << "the 80 x 400 strip still fits";
}

TEST_F(ResizeTest, CancelOrTheSameSizeResizesNothing)
{
    resize(600, 450, kCancel);
    EXPECT_EQ(program().RelivoData.uWidth, 560u);
    EXPECT_EQ(drawState().bModified, 0);

    // An unchanged address shows that confirming the same size did not even replace the cell
    // storage with an equal copy.
    const BYTE* cells = program().RelivoData.cells();
    resize(560, 400);
    EXPECT_EQ(program().RelivoData.cells(), cells) << "nothing reallocated";
    EXPECT_EQ(cellsOf(program().RelivoData), original);
    EXPECT_EQ(drawState().bModified, 0);
}

// The limits are applied to values set by message: 4 becomes 10 and 4000 becomes 3000. The undo
// copy is still at least as wide as the strip, max(10, 80) = 80.
TEST_F(ResizeTest, TheSpinsKeepEverySideBetweenTenAndThreeThousand)
{
    resize(4, 4000);
    EXPECT_EQ(program().RelivoData.uWidth, 10u);
    EXPECT_EQ(program().RelivoData.uHeight, 3000u);
    EXPECT_EQ(program().UndoData.uWidth, 80u);
    EXPECT_EQ(program().UndoData.uHeight, 3000u);
}

TEST_F(ResizeTest, ReachedWhileZoomedTheViewKeepsACellToShow)
{
    // Zooms in around (500, 350), a point that lies outside the 300 x 200 design to come.
    ASSERT_EQ(DrawZoomIn(mainWindow(), drawState(), 500, 350), 1);
    onDialog("GETDIMENSIONS", [this](HWND dialog) {
        SendDlgItemMessage(dialog, kWidthSpin, SPIN_SETVALUE, 300, 0);
        SendDlgItemMessage(dialog, kHeightSpin, SPIN_SETVALUE, 200, 0);
        driver.clickButton(dialog, kOk);
    });
    sendCommand(command::kResize);
    EXPECT_TRUE(programRunning()) << boxesShown();
    EXPECT_EQ(drawState().DisplaySize, ZOOM_IN);
    // The zoomed view has to start inside the smaller design, or it would have no cell to show.
    EXPECT_LT(drawState().nZoomStartX, 300);
    EXPECT_LT(drawState().nZoomStartY, 200);
}

TEST_F(ResizeTest, DialogLayoutAndCaption)
{
    const platform::DialogTemplate* layout =
        platform::findDialogTemplate(program().ghInstance, "GETDIMENSIONS");
    ASSERT_NE(layout, nullptr);
    EXPECT_STREQ(layout->caption, "Dimension Selection Window");
    EXPECT_EQ(layout->cx, 148);
    EXPECT_EQ(layout->cy, 58);
    std::string labels;
    // Ends one dialog by the Cancel button first; the second one below is ended by the key.
    resize(560, 400, kCancel);
    onDialog("GETDIMENSIONS", [&](HWND dialog) {
        labels = controlText(dialog, kOk) + "|" + controlText(dialog, kCancel);
        driver.key(VK_ESCAPE);
    });
    choose(command::kResize);
    EXPECT_EQ(labels, "&OK|&Cancel");
    EXPECT_EQ(program().RelivoData.uWidth, 560u) << "the cancel key cancels";
}

} // namespace
} // namespace app_test
