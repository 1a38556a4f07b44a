// Painting the design as a user does: brush and knife strokes with their redraw, the line tools
// with the rubber band, the fill in both views with Escape, and undo after each tool.
#include "editor_paint_fixture.h"

#include "app/common/command_ids.h"
#include "app/common/screen_protocol.h"
#include "app/editor/view_redraw.h"
#include "app/views/views.h"
#include "engine/editor/fill.h"
#include "engine/editor/undo.h"

#include <algorithm>

namespace app_test {

using namespace tool_panel;

platform::Surface PaintFixture::screenRedrawn()
{
    // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that has
    // a result.
    EXPECT_EQ(DrawUpdate(mainWindow(), drawState()), 1);
    driver.runUntilIdle();
    return driver.snapshot(screen());
}

namespace {

// The colour of the rubber band, which the line test looks for on the screen.
constexpr std::uint32_t kCyan = 0x0000FFFF;

int cyanPixels(const platform::Surface& surface)
{
    return static_cast<int>(std::count(surface.pixels.begin(), surface.pixels.end(), kCyan));
}

// Copies the cells, so later edits do not change the result. They lie in one block, column after
// column: cell (x, y) is at x * uHeight + y.
std::vector<BYTE> cellsOf(const DATA_MATRIX& m)
{
    return std::vector<BYTE>(m.cells(), m.cells() + static_cast<std::size_t>(m.uWidth) * m.uHeight);
}

// The screen repaints the editor asked for: wParam and lParam of each kScreenRepaint.
struct Repaint {
    WPARAM size;
    LPARAM origin;
    // Lets the assertions compare single repaints and whole vectors of them.
    friend bool operator==(const Repaint&, const Repaint&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Repaint. Hex shows the two packed halves of each parameter.
void PrintTo(const Repaint& r, std::ostream* out)
{
    *out << "size 0x" << std::hex << r.size << " origin 0x" << r.origin;
}

class PaintTest : public PaintFixture {
  protected:
    // Keeps the order in which the messages were recorded, so back() is the latest repaint.
    std::vector<Repaint> repaints()
    {
        std::vector<Repaint> result;
        for (const auto& entry : driver.recorder().messages()) {
            if (entry.hwnd == screen() && entry.message == kScreenRepaint) {
                result.push_back({entry.wParam, entry.lParam});
            }
        }
        return result;
    }
    void watchRepaints()
    {
        driver.recorder().watch(screen(), {kScreenRepaint});
        // Forgets what was recorded earlier, so a test counts only the repaints it causes from
        // here on.
        driver.recorder().clear();
    }
};

}  // namespace

TEST_F(PaintTest, ABrushStrokeDabsAtTheSampledPointsAndTheScreenFollows)
{
    EXPECT_TRUE(menuGrey(command::kUndo));
    clickControl(kBrushButton);  // round, smallest, flat: one cell at the pointer
    drag({{20, 30}, {30, 30}, {40, 32}, {60, 30}});
    for (auto [x, y] : {std::pair{20, 30}, {30, 30}, {40, 32}, {60, 30}}) {
        EXPECT_EQ(depth(x, y), 50) << x << "," << y;
    }
    EXPECT_EQ(depth(25, 30), 0) << "nothing is drawn between two samples";
    EXPECT_EQ(drawState().Tool, BRUSH) << "the brush stays chosen";
    EXPECT_FALSE(menuGrey(command::kUndo));
    EXPECT_EQ(drawState().bModified, 1);
    // Taken in a statement of its own before screenRedrawn, which paints over the same screen.
    const platform::Surface drawn = screenNow();
    EXPECT_TRUE(drawn.pixels == screenRedrawn().pixels) << "the stroke's redraws show what a full redraw shows";

    choose(command::kUndo);
    EXPECT_EQ(depth(30, 30), 0);
    EXPECT_EQ(drawState().Tool, ARROW);
    EXPECT_FALSE(menuGrey(command::kUndo)) << "a second Undo brings the stroke back";
    choose(command::kUndo);
    EXPECT_EQ(depth(30, 30), 50);
}

TEST_F(PaintTest, TheKnifeOnlyLowersAndTheBrushOnlyRaises)
{
    DATA_MATRIX& depthMap = *drawState().RelivoData;
    // Row 40 is 20 left of column 50 and 90 from there on, so each stroke has one sample below the
    // tool's height and one above it. The knife at 50 leaves 20 and cuts 90 to 50; the brush at 60
    // raises 20 to 60 and leaves 90.
    for (int x = 0; x < 100; ++x) {
        depthMap.X[x].Y[40] = static_cast<BYTE>(x < 50 ? 20 : 90);
    }
    BACKUPDATA(mainWindow(), drawState(), 1);
    clickControl(kKnifeButton);  // at height 50
    drag({{10, 40}, {70, 40}});
    EXPECT_EQ(depth(10, 40), 20);
    EXPECT_EQ(depth(70, 40), 50);
    clickControl(kBrushButton);
    panelCommand(kCmdHeight, 60);
    // One column to the right of the knife's samples, where the cells still have their first
    // heights.
    drag({{11, 40}, {71, 40}});
    EXPECT_EQ(depth(11, 40), 60);
    EXPECT_EQ(depth(71, 40), 90);
}

TEST_F(PaintTest, RedrawsComeEverySixDabsAndAtTheFlushWithAOnePixelMargin)
{
    DRAW_STATE& state = drawState();
    panelCommand(kCmdBrush, 0);
    panelCommand(kCmdSize, 1);  // a 6 x 6 footprint
    watchRepaints();
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(DRAWTOSCREEN(mainWindow(), state, 20 + i, 30, 0, 0, 6), 1);
    }
    EXPECT_TRUE(repaints().empty());
    // The sixth dab brings the repaint. The margin adds one pixel on each side, so 12 by 9 becomes
    // 14 by 11 and the corner (16, 25) becomes (15, 24).
    ASSERT_EQ(DRAWTOSCREEN(mainWindow(), state, 25, 30, 0, 0, 6), 1);
    // Dabs at 20..25 cover columns 17..27 and rows 27..32; widened to whole blocks: columns 16..27
    // (12) and, counting blocks of three from row 399 up, rows 25..33 (9).
    ASSERT_EQ(repaints(), (std::vector<Repaint>{{screenRepaintSize(14, 11), MAKELPARAM(15, 24)}}));
    // Two more dabs and the flush; a dab right of the design is not counted.
    DRAWTOSCREEN(mainWindow(), state, 600, 30, 0, 0, 6);
    DRAWTOSCREEN(mainWindow(), state, 0, 0, 0, 0, 6);  // half outside: cells 0..2 x 0..2
    // A last argument of 0 flushes without a dab. The 10 and 5 are taken off the origin: corner
    // (0, 0) less the margin gives -11 and -6. Cells 0..2 widen to 4 each way, 6 with the margin.
    DRAWTOSCREEN(mainWindow(), state, 0, 0, 10, 5, 0);
    EXPECT_EQ(repaints().back(), (Repaint{screenRepaintSize(6, 6), MAKELPARAM(static_cast<WORD>(-11), static_cast<WORD>(-6))}));
    // A dab reaches 3 cells left and up of its point and 2 right and down, so entry [3][3] of the
    // brush falls on the point itself. An entry of 127 would give exactly the current height, 50.
    EXPECT_EQ(depth(0, 0), 50 - 127 + state.cDepthArray[3][3]);
    // Two dabs 300 columns apart: wider than 253, so the whole window is repainted.
    DRAWTOSCREEN(mainWindow(), state, 50, 100, 0, 0, 6);
    DRAWTOSCREEN(mainWindow(), state, 350, 100, 0, 0, 6);
    DRAWTOSCREEN(mainWindow(), state, 0, 0, 0, 0, 0);
    // The box runs from column 50 - 3 = 47 to 350 + 2 = 352, which is 306 columns. Zero in both
    // parameters asks for the whole window.
    EXPECT_EQ(repaints().back(), (Repaint{0, 0}));
}

TEST_F(PaintTest, TheStripViewPaintsColours)
{
    choose(command::kThreeDStrip);
    clickControl(kBrushButton);
    // In the strip the brush writes this value as the colour, where the depth view takes the value
    // of kCmdHeight; the knife writes 0.
    panelCommand(kCmdBrushHeight, 5);
    drag({{10, 10}, {12, 10}});
    EXPECT_EQ(strip(10, 10), 5);
    EXPECT_EQ(strip(12, 10), 5);
    clickControl(kKnifeButton);
    drag({{10, 10}});
    EXPECT_EQ(strip(10, 10), 0);
    EXPECT_TRUE(screenNow().pixels == screenRedrawn().pixels);
}

TEST_F(PaintTest, ZoomedDabsPaintBlocksAndStopAtTheLastColumn)
{
    DRAW_STATE& state = drawState();
    panelCommand(kCmdBrush, 0);
    panelCommand(kCmdSize, 2);
    ASSERT_EQ(DrawZoomIn(mainWindow(), state, 550, 390), 1);
    driver.runUntilIdle();
    // The block grows right and down from the given cell. From (559, 399) only that cell lies in
    // the 560 x 400 design; from (552, 391) it covers columns 552..553 and rows 391..392.
    ASSERT_EQ(DRAWZOOMTOSCREEN(mainWindow(), state, 559, 399), 1);
    EXPECT_EQ(depth(559, 399), 50);
    EXPECT_EQ(depth(558, 399), 0);
    ASSERT_EQ(DRAWZOOMTOSCREEN(mainWindow(), state, 552, 391), 1);
    EXPECT_EQ(depth(553, 392), 50);
    EXPECT_EQ(depth(554, 391), 0);
    driver.runUntilIdle();
    EXPECT_TRUE(screenNow().pixels == screenRedrawn().pixels);
}

TEST_F(PaintTest, TheLineToolStampsSegmentsBetweenClickedVerticesWithARubberBand)
{
    clickControl(kLineButton);  // the line brush, round, smallest, flat
    platform::Surface band;
    clickScreen(50, 50);
    driver.after(50).mouseMove(at(150, 50));
    // The clicks and moves are only scripted here and happen in finishInput, so the snapshot is
    // scripted between them too. The lambda fills band by reference at that time.
    driver.after(50).action([&] { band = driver.snapshot(screen()); });
    clickScreen(150, 50);
    // Up held for 500 ms before the next vertex: the height steps up while the line is drawn.
    driver.after(50).keyDown(VK_UP);
    driver.after(500).keyUp(VK_UP);
    clickScreen(150, 150);
    clickScreen(153, 146);  // within 5 both ways: the end
    finishInput();

    // The band from column 50 to 150 is about 100 pixels long; the limit of 90 leaves some room.
    EXPECT_GT(cyanPixels(band), 90) << "the rubber band follows the pointer";
    EXPECT_EQ(band.at(100, 50), kCyan);
    EXPECT_EQ(cyanPixels(screenNow()), 0) << "the band is erased";
    // Read back rather than fixed, as it depends on how many steps the held key made.
    const int top = drawState().nHeight;
    EXPECT_GE(top, 52);
    for (int x = 50; x <= 150; ++x) {
        ASSERT_EQ(depth(x, 50), 50) << x;
    }
    // The conversion to int below drops the fraction: with top at 53, halfway gives 50 + 3 * 0.5 =
    // 51.5, so 51 is expected.
    EXPECT_EQ(depth(150, 150), top);
    // Heights run linearly from 50 at (150, 50) to the stepped height at (150, 150).
    EXPECT_EQ(depth(150, 100), static_cast<int>(50.0 + (top - 50) * static_cast<double>(static_cast<float>(50.0 / 100.0))));
    // The last click, 3 columns and 4 rows from the vertex before it, ends the line without adding
    // a vertex, so its cell stays empty.
    EXPECT_EQ(depth(153, 146), 0);
    EXPECT_EQ(drawState().Tool, ARROW) << "the panel is back at the arrow";
    EXPECT_FALSE(menuGrey(command::kUndo));
    choose(command::kUndo);
    EXPECT_EQ(depth(100, 50), 0);
}

TEST_F(PaintTest, TheRightButtonClosesTheOutlineAndTheFillSpansIt)
{
    clickControl(kLineButton);
    clickScreen(40, 40);
    clickScreen(140, 40);
    clickScreen(140, 120);
    clickScreen(40, 120);
    // The closing segment runs from the last vertex (40, 120) to the first (40, 40). The position
    // of this click is no vertex, or column 40 would not be filled between the two corners.
    clickScreen(60, 100, VK_RBUTTON);
    finishInput();
    for (int y = 40; y <= 120; ++y) {
        ASSERT_EQ(depth(40, y), 50) << "closing segment, row " << y;
    }
    // Taken after the outline and before the fill, so the comparison after Undo shows that the
    // fill alone is taken back.
    const std::vector<BYTE> outline = cellsOf(*drawState().RelivoData);

    clickControl(kFillButton);
    clickScreen(90, 80);
    finishInput();
    EXPECT_EQ(depth(90, 80), 50);
    EXPECT_EQ(depth(41, 41), 50);
    EXPECT_EQ(depth(139, 119), 50);
    EXPECT_EQ(depth(39, 80), 0) << "outside the outline";
    EXPECT_EQ(drawState().Tool, ARROW);
    EXPECT_TRUE(screenNow().pixels == screenRedrawn().pixels);
    choose(command::kUndo);
    EXPECT_EQ(cellsOf(*drawState().RelivoData), outline);
}

TEST_F(PaintTest, EscapeCancelsAFillOfTheWholeDesignAndRestoresEveryByte)
{
    DATA_MATRIX& depthMap = *drawState().RelivoData;
    // One cell in every seventh column gets a value from 1 to 200, for example 22 at x = 21, row
    // 63. Single cells do not cut the background, so it stays one region, and a restore that
    // misses or shifts cells shows up.
    for (int x = 0; x < 560; x += 7) {
        depthMap.X[x].Y[(x * 3) % 400] = static_cast<BYTE>(1 + x % 200);
    }
    // The pattern was written past the editor, so a backup is made before the fill, which has to
    // come back to these cells on Escape.
    BACKUPDATA(mainWindow(), drawState(), 1);
    const std::vector<BYTE> before = cellsOf(depthMap);
    clickControl(kFillButton);
    // Goes down before the click and comes up after its release, so the key is held when the fill
    // starts.
    driver.after(300).keyDown(VK_ESCAPE);
    clickScreen(5, 5);
    driver.after(50).keyUp(VK_ESCAPE);
    finishInput();
    EXPECT_EQ(cellsOf(depthMap), before);

    // Without Escape the one region, touching every edge and far beyond 199 pending points, fills
    // whole.
    clickControl(kFillButton);
    clickScreen(5, 5);
    finishInput();
    // The scattered cells were above 0 from the start, so no zero left means that the whole
    // background was filled.
    EXPECT_EQ(std::count(depthMap.cells(), depthMap.cells() + 560 * 400, 0), 0);
    EXPECT_EQ(boxesShown().find("Fill Error"), std::string::npos) << boxesShown();
}

TEST_F(PaintTest, TheStripViewFillIsAPaintBucket)
{
    choose(command::kThreeDStrip);
    panelCommand(kCmdBrushHeight, 15);
    DATA_MATRIX& strip = *drawState().RandomDots;
    // The expected result: the same fill on a copy of the strip.
    DATA_MATRIX copy;
    DATA_MATRIX copyUndo;
    copy.AllocMatrix(HWND{}, strip.uWidth, strip.uHeight);
    copyUndo.AllocMatrix(HWND{}, strip.uWidth, strip.uHeight);
    // Copied before the click, so both fills start from the same cells.
    std::copy(strip.cells(), strip.cells() + strip.uWidth * strip.uHeight, copy.cells());
    std::vector<BYTE> sections(kUndoSectsBytes, 0);
    DRAW_STATE expected;
    expected.Display = STRIP_BM;
    expected.RandomDots = &copy;
    // The reference fill gets undo memory of its own, so it leaves the program's undo data alone.
    expected.UndoData = &copyUndo;
    expected.lpUndoSects = sections.data();
    expected.nBrushHeight = 15;
    FillNeighbourMemory memory;
    // Runs without a window from the cell that is clicked below. The strips match only if the tool
    // passes on the same cell, colour and fill method.
    DoFill(HWND{}, expected, 20, 30, memory, FillMethod::NearestTables);

    clickControl(kFillButton);
    clickScreen(20, 30);
    finishInput();
    EXPECT_EQ(strip.X[20].Y[30], 15);
    EXPECT_EQ(cellsOf(strip), cellsOf(copy));
}

TEST_F(PaintTest, UndoIsGreyUntilAnEditAndAgainAfterAViewChange)
{
    EXPECT_TRUE(menuGrey(command::kUndo));
    clickControl(kBrushButton);
    drag({{5, 5}});
    EXPECT_FALSE(menuGrey(command::kUndo));
    choose(command::kThreeDStrip);
    EXPECT_TRUE(menuGrey(command::kUndo));
    choose(command::kAsThreeDimensions);
    clickControl(kBrushButton);
    // The design still holds the dab from the start of the test, so the stroke is checked against
    // this copy rather than against empty cells.
    const std::vector<BYTE> before = cellsOf(*drawState().RelivoData);
    drag({{5, 5}, {9, 9}});
    EXPECT_EQ(cellsOf(*drawState().RelivoData), before) << "nothing is edited in the stereogram";
    EXPECT_TRUE(menuGrey(command::kUndo));
}

}  // namespace app_test
