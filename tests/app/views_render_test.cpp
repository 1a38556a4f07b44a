// The views as the program shows them: pixels of the screen window against the engine's own
// pictures, the menu each view command leaves, the algorithm items, the bitmap hand-over and the
// redraw of the current view.
#include "app/views/views.h"
#include "app/screen/screen_window.h"
#include "app/common/command_ids.h"
#include "app_fixture.h"
#include "views_pictures.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace render_test {
namespace {

using namespace command;

// A raised square with a slope beside it, so the stereogram has steps up, steps down and runs.
void drawRelief(DATA_MATRIX& design)
{
    // The square covers columns 150 to 299 and rows 100 to 249. On a flat design of depth 0 its
    // left edge steps up by 200 and its right edge steps down by 200.
    for (UINT x = 150; x < 300; ++x) {
        for (UINT y = 100; y < 250; ++y) {
            design.X[x].Y[y] = 200;
        }
    }
    // The depth is the distance from column 350, so it climbs from 0 to 149 at column 499 and
    // stays within a BYTE. On a flat design it drops back to 0 at column 500, a second step down.
    // The design must be at least 500 x 350 cells.
    for (UINT x = 350; x < 500; ++x) {
        for (UINT y = 50; y < 350; ++y) {
            design.X[x].Y[y] = static_cast<BYTE>(x - 350);
        }
    }
}

// Every accessor goes through drawState() when it is called, so after a command it sees the bitmap
// and window of that moment. The pictures are returned by value and can be compared after a later
// command has replaced the bitmap they came from.
class RenderViews : public app_test::AppFixture {
  protected:
    // A fatal failure while the program starts ends the set-up here, and the test body is then not
    // run against a half-started program.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startProgram()); }

    DRAW_STATE& state() { return drawState(); }
    HWND screen() { return drawState().hScreen; }
    platform::Surface shownBitmap() { return bitmapPixels(drawState().hBitmap); }
    platform::Surface screenPixels() { return driver.snapshot(screen()); }
    SCREENATTR screenAttributes()
    {
        // The block is copied while it is locked and unlocked before the return, so the caller
        // holds no pointer into movable memory and the lock count is left as it was. The handle
        // must be one that can be locked.
        const SCREENATTR copy = *static_cast<const SCREENATTR*>(GlobalLock(state().hScreenMem));
        GlobalUnlock(state().hScreenMem);
        return copy;
    }
};

TEST_F(RenderViews, FirstViewIsBlackWithRedGridEveryFiftyCells)
{
    platform::Surface expected(560, 400, kBlack);
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 560; ++x) {
            // Counting from 1 puts the lines on the last cell of each fifty: columns 49, 99 and so
            // on to 549, and rows 49 to 399, so the bottom row of the design is itself a grid
            // line.
            if ((x + 1) % 50 == 0 || (y + 1) % 50 == 0) {
                expected.at(x, y) = kRed;
            }
        }
    }
    EXPECT_EQ(state().Display, TWOD_BM);
    EXPECT_EQ(firstDifference(shownBitmap(), expected), "");
    EXPECT_EQ(showsFromCorner(screenPixels(), expected), "");
    EXPECT_FALSE(state().BitMap.bAllocated) << "the DIB is released once the device bitmap is made";
}

TEST_F(RenderViews, StereogramViewIsTheEnginesStereogramThroughThePalette)
{
    drawRelief(*state().RelivoData);
    choose(kAsThreeDimensions);
    ASSERT_EQ(state().Display, RELIVO_BM);
    // Generated after the command from the same state, so design, strip and algorithm agree and a
    // difference can only come from the way the picture reached the bitmap.
    const platform::Surface expected = engineStereogram(state());
    EXPECT_EQ(firstDifference(shownBitmap(), expected), "");
    EXPECT_EQ(showsFromCorner(screenPixels(), expected), "");
}

TEST_F(RenderViews, StereogramRepeatsTheStripAcrossTheDesignWidth)
{
    // Ten strips over 560 columns: a strip of 56 pixels, squeezed from the 80-cell strip.
    state().nNumStrips = 10;
    choose(kAsThreeDimensions);
    const platform::Surface shown = shownBitmap();
    EXPECT_EQ(firstDifference(shown, engineStereogram(state())), "");
    // The design is left flat, so no depth shifts a pixel and the repeat is exact. Steps of 13
    // share no factor with 56, so the 39 samples, from 0 to 494, each fall on a different column
    // of the strip.
    for (int x = 0; x + 56 < 560; x += 13) {
        ASSERT_EQ(shown.at(x, 7), shown.at(x + 56, 7)) << "column " << x;
    }
}

TEST_F(RenderViews, StripViewShowsEachCellInItsColourWithTheGrid)
{
    const DATA_MATRIX& strip = *state().RandomDots;
    // Sixteen colours at start-up; with two, 1 shows white and 0 black.
    for (std::int16_t colours : {std::int16_t{16}, std::int16_t{2}}) {
        state().nNumColors = colours;
        // Called directly, because the second pass redraws a view that is already shown, only with
        // another colour count.
        ASSERT_EQ(DrawRandom(mainWindow(), state()), 1);
        platform::Surface expected(80, 400);
        for (int y = 0; y < 400; ++y) {
            for (int x = 0; x < 80; ++x) {
                // At 80 cells wide the strip has room for one vertical line, at column 49.
                const bool grid = (x + 1) % 50 == 0 || (y + 1) % 50 == 0;
                expected.at(x, y) = grid ? kRed : paletteColour(stripPixel(strip.X[x].Y[y], colours));
            }
        }
        EXPECT_EQ(firstDifference(shownBitmap(), expected), "") << colours << " colours";
        EXPECT_EQ(showsFromCorner(screenPixels(), expected), "") << colours << " colours";
    }
    // This is the two-colour picture of the last pass. The check does not go through stripPixel,
    // which the expected pictures above rely on.
    const platform::Surface shown = shownBitmap();
    EXPECT_TRUE(std::all_of(shown.pixels.begin(), shown.pixels.end(), [](std::uint32_t pixel) {
        return pixel == kBlack || pixel == kWhite || pixel == kRed;
    }));
}

// ---- Menus ------------------------------------------------------------------------------------

struct ViewCase {
    // A view command and the menu state it must leave behind. An item in neither list is not
    // checked.
    WORD command;
    std::vector<WORD> enabled;
    std::vector<WORD> grey;
};

TEST_F(RenderViews, EachViewCommandEnablesAndGreysItsItems)
{
    // The three cases split the same twelve items between enabled and grey, so each item is
    // checked after each change. A view greys its own command, and kPaste is grey in all three
    // because nothing has been copied yet.
    const ViewCase depth{kAsTwoDimensions,
                         {kResize, kThreeDStrip, kAsThreeDimensions, kZoomIn, kFullView, kSetDisplayFocus,
                          kGrid, kPasteObject},
                         {kAsTwoDimensions, kZoomOut, kImportBitmap, kPaste}};
    const ViewCase strip{kThreeDStrip,
                         {kResize, kAsTwoDimensions, kAsThreeDimensions, kZoomIn, kFullView, kGrid,
                          kPasteObject, kImportBitmap},
                         {kThreeDStrip, kZoomOut, kSetDisplayFocus, kPaste}};
    const ViewCase stereogram{kAsThreeDimensions,
                              {kResize, kThreeDStrip, kAsTwoDimensions, kFullView},
                              {kAsThreeDimensions, kZoomIn, kZoomOut, kSetDisplayFocus, kGrid, kPaste,
                               kPasteObject, kImportBitmap}};
    // From the first (depth) view through every change from one view to another.
    const ViewCase* sequence[] = {&strip, &stereogram, &depth, &stereogram, &strip, &depth};
    // The program opens in the depth view. The six steps that follow make each ordered pair of
    // different views once, so an item that a view forgets to set shows up after at least one
    // predecessor. This pointer only names that predecessor in the failure text.
    const ViewCase* before = &depth;
    for (const ViewCase* view : sequence) {
        choose(view->command);
        for (WORD id : view->enabled) {
            EXPECT_FALSE(menuGrey(id))
                << "item " << id << " after " << before->command << " then " << view->command;
        }
        for (WORD id : view->grey) {
            EXPECT_TRUE(menuGrey(id))
                << "item " << id << " after " << before->command << " then " << view->command;
        }
        before = view;
    }
}

TEST_F(RenderViews, PasteFollowsWhatWasCopiedAndWhere)
{
    struct PasteCase {
        BOOL copied;
        BOOL fromStrip;
        bool inDepthView;
        bool inStripView;
    };
    // Depth cells paste into the depth view, strip colours only into the strip view; the strip
    // view takes either; the stereogram never.
    const PasteCase cases[] = {{0, 0, false, false}, {1, 0, true, true}, {1, 1, false, true}};
    for (const PasteCase& paste : cases) {
        // The flags are set before the view commands because the item is set when a view is
        // chosen.
        state().CopyPaste.bCopyArea = paste.copied;
        state().CopyPaste.bStripCopy = paste.fromStrip;
        choose(kThreeDStrip);
        EXPECT_EQ(!menuGrey(kPaste), paste.inStripView) << paste.copied << paste.fromStrip;
        // The stereogram comes between the other two so that Paste is grey just before the depth
        // view. For copied depth cells that view must therefore enable it again, not merely leave
        // it alone.
        choose(kAsThreeDimensions);
        EXPECT_TRUE(menuGrey(kPaste));
        choose(kAsTwoDimensions);
        EXPECT_EQ(!menuGrey(kPaste), paste.inDepthView) << paste.copied << paste.fromStrip;
    }
}

// ---- The algorithm items ----------------------------------------------------------------------

TEST_F(RenderViews, ChoosingTheOtherAlgorithmRedrawsTheStereogram)
{
    drawRelief(*state().RelivoData);
    choose(kAsThreeDimensions);
    const platform::Surface smooth = shownBitmap();
    // Undo is enabled by hand as a marker: a redraw greys it, and a command that redraws nothing
    // leaves it enabled.
    EnableMenuItem(GetMenu(mainWindow()), kUndo, MF_BYCOMMAND | MF_ENABLED);

    choose(kNoShadowing);
    EXPECT_EQ(state().Algorithm, NO_SHADOW);
    EXPECT_TRUE(menuChecked(kNoShadowing));
    EXPECT_FALSE(menuChecked(kSmoothBackground));
    EXPECT_TRUE(menuGrey(kUndo));
    const platform::Surface noShadow = shownBitmap();
    EXPECT_EQ(firstDifference(noShadow, engineStereogram(state())), "");
    EXPECT_NE(firstDifference(noShadow, smooth), "") << "the relief steps down, where the two fills differ";
    EXPECT_EQ(showsFromCorner(screenPixels(), noShadow), "");

    choose(kSmoothBackground);
    EXPECT_EQ(state().Algorithm, SMOOTH_BACK);
    EXPECT_TRUE(menuChecked(kSmoothBackground));
    EXPECT_FALSE(menuChecked(kNoShadowing));
    // Going back gives the first picture pixel for pixel, so switching algorithms changes neither
    // the design nor the strip.
    EXPECT_EQ(firstDifference(shownBitmap(), smooth), "");
}

TEST_F(RenderViews, AlgorithmOutsideTheStereogramOrUnchangedRedrawsNothing)
{
    // A redraw makes a new device bitmap, so an unchanged handle shows that none took place.
    const HBITMAP depthView = state().hBitmap;
    EnableMenuItem(GetMenu(mainWindow()), kUndo, MF_BYCOMMAND | MF_ENABLED);
    choose(kNoShadowing);
    EXPECT_EQ(state().Algorithm, NO_SHADOW);
    EXPECT_TRUE(menuChecked(kNoShadowing));
    EXPECT_FALSE(menuChecked(kSmoothBackground));
    EXPECT_EQ(state().hBitmap, depthView) << "the depth view is not redrawn";
    EXPECT_FALSE(menuGrey(kUndo));

    choose(kAsThreeDimensions);
    const HBITMAP stereogram = state().hBitmap;
    // Marked again, since the view command in between may have changed the item.
    EnableMenuItem(GetMenu(mainWindow()), kUndo, MF_BYCOMMAND | MF_ENABLED);
    choose(kNoShadowing);
    EXPECT_EQ(state().hBitmap, stereogram) << "the algorithm in use, chosen again, changes nothing";
    EXPECT_TRUE(menuChecked(kNoShadowing));
    EXPECT_FALSE(menuGrey(kUndo));
}

// ---- Hand-over and redraw ---------------------------------------------------------------------

TEST_F(RenderViews, EachNewPictureReplacesTheLastAndTellsTheScreen)
{
    const HBITMAP depthView = state().hBitmap;
    const HGLOBAL infoBlock = state().hInfoMem;
    // Without this, two null handles would pass the comparison further down.
    ASSERT_TRUE(infoBlock);

    choose(kThreeDStrip);
    EXPECT_NE(state().hBitmap, depthView);
    BITMAP gone;
    // GetObject returns 0 for a handle that no longer names an object.
    EXPECT_EQ(GetObject(depthView, sizeof gone, &gone), 0) << "the previous bitmap is deleted";
    EXPECT_EQ(state().hInfoMem, infoBlock) << "one bitmap-info block for the program's life";
    // The low bits of the flags hold the lock count, so zero means that each lock taken during the
    // drawing was released.
    EXPECT_EQ(GlobalFlags(infoBlock) & GMEM_LOCKCOUNT, 0u);
    EXPECT_EQ(GlobalFlags(state().hScreenMem) & GMEM_LOCKCOUNT, 0u);

    const SCREENATTR attributes = screenAttributes();
    EXPECT_EQ(attributes.hBitmap, state().hBitmap);
    EXPECT_EQ(attributes.nBMWidth, 80);
    EXPECT_EQ(attributes.nBMHeight, 400);
    EXPECT_EQ(state().nBMWidth, 80);
    EXPECT_EQ(state().nBMHeight, 400);
}

TEST_F(RenderViews, ScreenAttributesThatCannotBeLockedAreAMemoryError)
{
    // The error box needs an answer, or the drawing call would wait in it.
    driver.setDefaultMessageBoxAnswer(IDOK);
    const std::size_t boxesBefore = driver.messageBoxes().size();
    const HGLOBAL attributes = state().hScreenMem;
    state().hScreenMem = HGLOBAL{};
    EXPECT_EQ(DrawTwoDim(mainWindow(), state()), 0);
    // Put back before the assertions, so that a failing one does not leave the program without its
    // screen block when it closes.
    state().hScreenMem = attributes;
    ASSERT_EQ(driver.messageBoxes().size(), boxesBefore + 1) << boxesShown();
    EXPECT_EQ(driver.messageBoxes().back().text, "Can't lock memory for screen attributes");
    EXPECT_EQ(driver.messageBoxes().back().caption, "Memory Error");
}

TEST_F(RenderViews, UpdateRedrawsTheCurrentViewUnderTheHourglass)
{
    choose(kAsThreeDimensions);
    state().RelivoData->X[10].Y[10] = 255; // a change the redraw must pick up
    // A cursor code is chosen before the redraw so there is a known value to return to. It must
    // come before the recorder is cleared, or its own message could be counted below.
    SetScreenCursorCode(screen(), kCursorFill);
    driver.recorder().watch(screen());
    driver.recorder().clear();

    ASSERT_EQ(DrawUpdate(mainWindow(), state()), 1);
    EXPECT_EQ(state().Display, RELIVO_BM);
    EXPECT_EQ(firstDifference(shownBitmap(), engineStereogram(state())), "");
    EXPECT_EQ(GetWindowWord(screen(), kScreenWordCursor), kCursorFill) << "the cursor is put back";
    // Other messages to the screen window are ignored; only the order matters: hourglass on, new
    // picture attached, earlier cursor back.
    std::vector<UINT> cursorAndPicture;
    for (UINT message : driver.recorder().messagesOf(screen())) {
        if (message == kScreenApplyCursor || message == kScreenAttach) {
            cursorAndPicture.push_back(message);
        }
    }
    EXPECT_EQ(cursorAndPicture, (std::vector<UINT>{kScreenApplyCursor, kScreenAttach, kScreenApplyCursor}));
}

TEST_F(RenderViews, UpdateWithNothingShownDrawsNothing)
{
    const HBITMAP shown = state().hBitmap;
    state().Display = NONE;
    // Having nothing to draw counts as success, so the result is 1 and not the 0 of a failed
    // drawing.
    EXPECT_EQ(DrawUpdate(mainWindow(), state()), 1);
    EXPECT_EQ(state().hBitmap, shown);
    state().Display = TWOD_BM;
}

TEST_F(RenderViews, ZoomedUpdateShowsEightfoldCellsFromTheStoredOrigin)
{
    // Two cells right of and one below the origin (50, 30) set below, so at eight pixels a cell it
    // covers pixels 16 to 23 across and 8 to 15 down.
    state().RelivoData->X[52].Y[31] = 255;
    state().DisplaySize = ZOOM_IN;
    state().nZoomStartX = 50;
    state().nZoomStartY = 30;
    ASSERT_EQ(DrawUpdate(mainWindow(), state()), 1);

    const platform::Surface shown = shownBitmap();
    RECT client;
    GetClientRect(screen(), &client);
    // One cell more than fits whole, so a partly visible cell at the edge is drawn too. A client
    // 300 pixels wide gives 300 / 8 = 37, plus 1, times 8 = 304.
    EXPECT_EQ(shown.width, (client.right / 8 + 1) * 8);
    EXPECT_EQ(shown.height, (client.bottom / 8 + 1) * 8);
    // Cell (52, 31) is white inside its black frame; its neighbour is black.
    EXPECT_EQ(shown.at(2 * 8 + 3, 1 * 8 + 3), kWhite);
    EXPECT_EQ(shown.at(2 * 8, 1 * 8 + 3), kBlack);
    EXPECT_EQ(shown.at(3 * 8 + 3, 1 * 8 + 3), kBlack);
    EXPECT_EQ(showsFromCorner(screenPixels(), shown), "");
    const SCREENATTR attributes = screenAttributes();
    // The zoom origin is already in the bitmap, whose first cell is (50, 30), so the window shows
    // it from its own corner.
    EXPECT_EQ(attributes.nStartX, 0);
    EXPECT_EQ(attributes.nStartY, 0);
    EXPECT_EQ(state().DisplaySize, ZOOM_IN);
}

} // namespace
} // namespace render_test
