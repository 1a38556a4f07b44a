// The views as the screen window shows them: pixels against the engine's own pictures, the menu
// each view leaves, the bitmap hand-over and the redraw of the current view.
#include "render_bench.h"

#include "app/render/view_menu.h"
#include "engine/render/palette.h"
#include "engine/render/random_dots.h"
#include "engine/render/stereogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace render_test {
namespace {

// A raised square with a slope beside it, so the stereogram has steps up, steps down and runs.
void drawRelief(DATA_MATRIX& design)
{
    // Depth 200 on a flat ground gives a sharp step up at column 150 and a sharp step down after
    // column 299.
    for (UINT x = 150; x < 300; ++x) {
        for (UINT y = 100; y < 250; ++y) {
            design.X[x].Y[y] = 200;
        }
    }
    for (UINT x = 350; x < 500; ++x) {
        for (UINT y = 50; y < 350; ++y) {
            // Rises by one a column from 0 to 149, which fits a BYTE, then falls back to the
            // ground at column 500.
            design.X[x].Y[y] = static_cast<BYTE>(x - 350);
        }
    }
}

// The whole-design stereogram the engine makes for the state as it is.
platform::Surface engineStereogram(const DRAW_STATE& state)
{
    // Made directly by the engine, without the view code, from the same state: depth, strip,
    // algorithm and number of strips. A caller therefore has to set the state before asking for
    // the picture.
    BIT_MAP expected;
    const DATA_MATRIX& design = *state.RelivoData;
    expected.AllocBM(HWND{}, design.uWidth, design.uHeight, 4);
    RECT whole;
    // The rectangle's edges are inclusive, so a 560 x 400 design ends at 559 and 399.
    whole.right = static_cast<std::int16_t>(design.uWidth - 1);
    whole.bottom = static_cast<std::int16_t>(design.uHeight - 1);
    // The strip width follows the number of strips: 560 / 7 = 80, or 560 / 10 = 56. EXPECT is used
    // because gtest's ASSERT macros can't leave a function that returns a value.
    EXPECT_EQ(MakeThreeDim(HWND{}, expected, state, whole, static_cast<std::int16_t>(design.uWidth / state.nNumStrips),
                           1),
              1);
    // Copies the pixels into a Surface of its own, as `expected` ends with this function.
    return decodeDib(expected.lpBitdata, static_cast<int>(design.uWidth), static_cast<int>(design.uHeight));
}

// The first pixel where two pictures differ, or "" when they are the same.
std::string firstDifference(const platform::Surface& shown, const platform::Surface& expected)
{
    // Sizes are compared first, since the loops below index both pictures with the bounds of
    // `shown`.
    if (shown.width != expected.width || shown.height != expected.height) {
        return "size " + std::to_string(shown.width) + "x" + std::to_string(shown.height) + " instead of " +
               std::to_string(expected.width) + "x" + std::to_string(expected.height);
    }
    // Scans row by row, so the pixel named is the leftmost one in the topmost differing row.
    // Returning text lets a failed EXPECT_EQ against "" print the place.
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            if (shown.at(x, y) != expected.at(x, y)) {
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    return "";
}

// The top-left part of a picture that a client area of this size shows.
platform::Surface visiblePart(const platform::Surface& picture, int width, int height)
{
    // Takes the smaller of the two sizes each way, so the copy never reads outside the picture,
    // even when the window is larger than it.
    platform::Surface part(std::min(width, picture.width), std::min(height, picture.height));
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            part.at(x, y) = picture.at(x, y);
        }
    }
    return part;
}

// Gives each test a fresh bench. The tests draw through the view functions, then compare both the
// device bitmap and the screen window with a picture built separately.
class RenderViews : public ::testing::Test {
protected:
    RenderBench bench;
    // A reference into `bench`, which has to stay declared before it because members are
    // initialised in order of declaration.
    DRAW_STATE& state = bench.state;
    HMENU menu() const { return state.hMenu; }

    // The screen shows the bitmap from its top-left corner: the visible part must match it.
    void expectScreenShows(const platform::Surface& picture)
    {
        const platform::Surface client = bench.screenPixels();
        // An empty client area would make both cropped pictures empty and the comparison below
        // pass without checking anything.
        ASSERT_GT(client.width, 0);
        // Each picture is cut to the other's size: the design is wider than the window, while the
        // 80-column strip is narrower.
        EXPECT_EQ(firstDifference(visiblePart(client, picture.width, picture.height),
                                  visiblePart(picture, client.width, client.height)),
                  "");
    }
};

TEST_F(RenderViews, EmptyDesignShowsBlackWithRedGridEveryFiftyCells)
{
    // The view functions return 1 on success; stopping on anything else keeps the checks below
    // from reading a picture that was not made.
    ASSERT_EQ(DrawTwoDim(bench.mainWindow, state), 1);

    platform::Surface expected(560, 400, kBlack);
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 560; ++x) {
            // Lines lie on the last cell of each group of fifty, at 49, 99 and so on, not at 0 or
            // 50.
            if ((x + 1) % 50 == 0 || (y + 1) % 50 == 0) {
                expected.at(x, y) = kRed;
            }
        }
    }
    EXPECT_EQ(firstDifference(bench.shownBitmap(), expected), "");
    // The bitmap can be right while the window still shows something else, so the window is
    // checked separately.
    expectScreenShows(expected);
    EXPECT_EQ(state.Display, TWOD_BM);
    EXPECT_EQ(state.DisplaySize, NORMAL);
    EXPECT_FALSE(state.BitMap.bAllocated) << "the DIB is released once the device bitmap is made";
}

TEST_F(RenderViews, StereogramViewIsTheEnginesStereogramThroughThePalette)
{
    drawRelief(bench.relivoData);
    for (ALGORITHM algorithm : {SMOOTH_BACK, NO_SHADOW}) {
        // Set in the state directly, so only the drawing is under test; the menu command's route
        // has its own tests below.
        state.Algorithm = algorithm;
        ASSERT_EQ(DrawThreeDim(bench.mainWindow, state), 1);
        // Taken after the draw, from the state as that draw left it.
        const platform::Surface expected = engineStereogram(state);
        EXPECT_EQ(firstDifference(bench.shownBitmap(), expected), "") << "algorithm " << algorithm;
        expectScreenShows(expected);
    }
    EXPECT_EQ(state.Display, RELIVO_BM);
}

TEST_F(RenderViews, StereogramRepeatsTheStripAcrossTheDesignWidth)
{
    // Ten strips over 560 columns: a strip of 56 pixels, stretched from the 80-cell strip.
    state.nNumStrips = 10;
    // The design is empty in this test. With no relief to shift pixels, each row is a plain repeat
    // of the strip.
    ASSERT_EQ(DrawThreeDim(bench.mainWindow, state), 1);
    const platform::Surface shown = bench.shownBitmap();
    EXPECT_EQ(firstDifference(shown, engineStereogram(state)), "");
    // The bound keeps x + 56 inside the 560 columns. A step of 13 samples different places within
    // the strip instead of the same ones each time.
    for (int x = 0; x + 56 < 560; x += 13) {
        ASSERT_EQ(shown.at(x, 7), shown.at(x + 56, 7)) << "column " << x;
    }
}

TEST_F(RenderViews, StripViewShowsEachCellInItsColourWithTheGrid)
{
    // 16 comes first and 2 last on purpose: the check after the loop looks at the picture of the
    // last pass.
    for (std::int16_t colours : {std::int16_t{16}, std::int16_t{2}}) {
        state.nNumColors = colours;
        // The strip is made again once the number of colours has changed, before it is drawn.
        FillRandomDots(bench.mainWindow, state);
        ASSERT_EQ(DrawRandom(bench.mainWindow, state), 1);
        platform::Surface expected(80, 400);
        for (int y = 0; y < 400; ++y) {
            for (int x = 0; x < 80; ++x) {
                // An 80-column strip has a single vertical line, at column 49, but eight
                // horizontal ones, at rows 49 to 399.
                const bool grid = (x + 1) % 50 == 0 || (y + 1) % 50 == 0;
                // A strip cell does not hold a palette index; stripPixel turns it into one for the
                // given number of colours, and the palette then gives the pixel.
                expected.at(x, y) = grid ? kRed : paletteColour(stripPixel(bench.randomDots.X[x].Y[y], colours));
            }
        }
        EXPECT_EQ(firstDifference(bench.shownBitmap(), expected), "") << colours << " colours";
        expectScreenShows(expected);
    }
    // With two colours only black and white remain (and the red grid).
    const platform::Surface shown = bench.shownBitmap();
    EXPECT_TRUE(std::all_of(shown.pixels.begin(), shown.pixels.end(), [](std::uint32_t pixel) {
        return pixel == kBlack || pixel == 0xFFFFFF || pixel == kRed;
    }));
    EXPECT_EQ(state.Display, STRIP_BM);
}

// ---- Menus ------------------------------------------------------------------------------------

struct ViewCase {
    const char* name;
    // The view functions share this signature, so one loop can run them all.
    int (*draw)(HWND, DRAW_STATE&);
    // Each case sorts the same twelve items into enabled and grey. Undo and the two algorithm
    // items are in neither list, so this test does not check them.
    std::vector<UINT> enabled;
    std::vector<UINT> grey;
};

TEST_F(RenderViews, EachViewEnablesAndGreysItsItems)
{
    using namespace view_menu;
    // Paste is grey in all three cases because nothing has been copied yet; the next test covers
    // the other situations.
    const ViewCase cases[] = {
        {"depth view", DrawTwoDim,
         {kResize, kThreeDStrip, kAsThreeDimensions, kZoomIn, kFullView, kDisplayFocus, kGrid, kPasteObject},
         {kAsTwoDimensions, kZoomOut, kImportBitmap, kPaste}},
        {"strip view", DrawRandom,
         {kResize, kAsTwoDimensions, kAsThreeDimensions, kZoomIn, kFullView, kGrid, kPasteObject, kImportBitmap},
         {kThreeDStrip, kZoomOut, kDisplayFocus, kPaste}},
        {"stereogram view", DrawThreeDim,
         {kResize, kThreeDStrip, kAsTwoDimensions, kFullView},
         {kAsThreeDimensions, kZoomIn, kZoomOut, kDisplayFocus, kGrid, kPaste, kPasteObject, kImportBitmap}},
    };
    // Each view in turn from every other one, so no state is left over from the view before.
    for (const ViewCase& before : cases) {
        // Nine pairs in all, which includes drawing a view again after itself.
        for (const ViewCase& view : cases) {
            ASSERT_EQ(before.draw(bench.mainWindow, state), 1);
            ASSERT_EQ(view.draw(bench.mainWindow, state), 1);
            for (UINT id : view.enabled) {
                EXPECT_FALSE(isGrey(menu(), id)) << view.name << " after " << before.name << ": item " << id;
            }
            for (UINT id : view.grey) {
                EXPECT_TRUE(isGrey(menu(), id)) << view.name << " after " << before.name << ": item " << id;
            }
        }
    }
}

TEST_F(RenderViews, PasteFollowsWhatWasCopiedAndWhere)
{
    // What is in the copy buffer, and whether Paste should then be available in the depth view and
    // in the strip view.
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
        // Set before drawing, because Paste is greyed or enabled as a view is drawn. The copy
        // state is written straight into the record, without a real copy.
        state.CopyPaste.bCopyArea = paste.copied;
        state.CopyPaste.bStripCopy = paste.fromStrip;
        ASSERT_EQ(DrawTwoDim(bench.mainWindow, state), 1);
        EXPECT_EQ(!isGrey(menu(), view_menu::kPaste), paste.inDepthView) << paste.copied << paste.fromStrip;
        ASSERT_EQ(DrawRandom(bench.mainWindow, state), 1);
        EXPECT_EQ(!isGrey(menu(), view_menu::kPaste), paste.inStripView) << paste.copied << paste.fromStrip;
        ASSERT_EQ(DrawThreeDim(bench.mainWindow, state), 1);
        EXPECT_TRUE(isGrey(menu(), view_menu::kPaste));
    }
}

// ---- The algorithm items ----------------------------------------------------------------------

TEST_F(RenderViews, ChoosingTheOtherAlgorithmRedrawsTheStereogram)
{
    drawRelief(bench.relivoData);
    ASSERT_EQ(DrawThreeDim(bench.mainWindow, state), 1);
    // Kept as a copy of the pixels, since the bitmap is replaced by the next draw.
    const platform::Surface smooth = bench.shownBitmap();
    // Undo is enabled by hand so that finding it grey afterwards proves the change of algorithm
    // greyed it.
    EnableMenuItem(menu(), view_menu::kUndo, MF_BYCOMMAND | MF_ENABLED);

    ASSERT_EQ(SetAlgorithm(bench.mainWindow, state, NO_SHADOW), 1);
    EXPECT_EQ(state.Algorithm, NO_SHADOW);
    EXPECT_TRUE(isChecked(menu(), view_menu::kNoShadowing));
    EXPECT_FALSE(isChecked(menu(), view_menu::kSmoothBackground));
    EXPECT_TRUE(isGrey(menu(), view_menu::kUndo));
    const platform::Surface noShadow = bench.shownBitmap();
    EXPECT_EQ(firstDifference(noShadow, engineStereogram(state)), "");
    // Guards against a pass by accident: without a visible difference, a redraw that ignored the
    // algorithm would go unnoticed.
    EXPECT_NE(firstDifference(noShadow, smooth), "") << "the relief steps down, where the two fills differ";

    ASSERT_EQ(SetAlgorithm(bench.mainWindow, state, SMOOTH_BACK), 1);
    EXPECT_TRUE(isChecked(menu(), view_menu::kSmoothBackground));
    EXPECT_FALSE(isChecked(menu(), view_menu::kNoShadowing));
    // Going back must give the first picture pixel for pixel, so the switch may not alter the
    // design or the strip.
    EXPECT_EQ(firstDifference(bench.shownBitmap(), smooth), "");
}

TEST_F(RenderViews, AlgorithmOutsideTheStereogramOrUnchangedRedrawsNothing)
{
    ASSERT_EQ(DrawTwoDim(bench.mainWindow, state), 1);
    // The handle serves as evidence: a redraw replaces the bitmap, so the same handle later means
    // nothing was drawn.
    const HBITMAP depthView = state.hBitmap;
    EnableMenuItem(menu(), view_menu::kUndo, MF_BYCOMMAND | MF_ENABLED);

    // In the depth view the choice is stored and the check mark moves, but the picture does not
    // depend on it, so bitmap and Undo are left alone.
    ASSERT_EQ(SetAlgorithm(bench.mainWindow, state, NO_SHADOW), 1);
    EXPECT_EQ(state.Algorithm, NO_SHADOW);
    EXPECT_TRUE(isChecked(menu(), view_menu::kNoShadowing));
    EXPECT_EQ(state.hBitmap, depthView);
    EXPECT_FALSE(isGrey(menu(), view_menu::kUndo));

    ASSERT_EQ(DrawThreeDim(bench.mainWindow, state), 1);
    const HBITMAP stereogram = state.hBitmap;
    EnableMenuItem(menu(), view_menu::kUndo, MF_BYCOMMAND | MF_ENABLED);
    // NO_SHADOW is already in force, so choosing it again must change nothing, even with the
    // stereogram showing.
    ASSERT_EQ(SetAlgorithm(bench.mainWindow, state, NO_SHADOW), 1);
    EXPECT_EQ(state.hBitmap, stereogram);
    EXPECT_FALSE(isGrey(menu(), view_menu::kUndo));
}

// ---- Hand-over and redraw ---------------------------------------------------------------------

TEST_F(RenderViews, EachNewPictureReplacesTheLastAndTellsTheScreen)
{
    ASSERT_EQ(DrawTwoDim(bench.mainWindow, state), 1);
    const HBITMAP depthView = state.hBitmap;
    // Remembered to show that the next view uses the same block again instead of allocating
    // another.
    const HGLOBAL infoBlock = state.hInfoMem;
    ASSERT_TRUE(infoBlock);

    ASSERT_EQ(DrawRandom(bench.mainWindow, state), 1);
    EXPECT_NE(state.hBitmap, depthView);
    BITMAP gone;
    // GetObject returns 0 for a handle that no longer names an object.
    EXPECT_EQ(GetObject(depthView, sizeof gone, &gone), 0) << "the previous bitmap is deleted";
    EXPECT_EQ(state.hInfoMem, infoBlock) << "one bitmap-info block for the program's life";
    // A lock count of 0 shows that each lock taken while drawing was released.
    EXPECT_EQ(GlobalFlags(infoBlock) & GMEM_LOCKCOUNT, 0u);
    EXPECT_EQ(GlobalFlags(state.hScreenMem) & GMEM_LOCKCOUNT, 0u);

    // The screen window works from its own record, so bitmap and size have to agree there and in
    // the state.
    const SCREENATTR attributes = bench.screenAttributes();
    EXPECT_EQ(attributes.hBitmap, state.hBitmap);
    EXPECT_EQ(attributes.nBMWidth, 80);
    EXPECT_EQ(attributes.nBMHeight, 400);
    EXPECT_EQ(state.nBMWidth, 80);
    EXPECT_EQ(state.nBMHeight, 400);
}

TEST_F(RenderViews, ScreenWithoutAttributesIsAMemoryError)
{
    bench.driver.setDefaultMessageBoxAnswer(IDOK);
    GlobalFree(state.hScreenMem);
    // Cleared so that the draw meets a missing block, and so that the bench's destructor does not
    // free the same handle a second time.
    state.hScreenMem = HGLOBAL{};
    // The failure is both returned as 0 and shown to the user in one box.
    EXPECT_EQ(DrawTwoDim(bench.mainWindow, state), 0);
    ASSERT_EQ(bench.driver.messageBoxes().size(), 1u);
    EXPECT_EQ(bench.driver.messageBoxes()[0].text, "Can't lock memory for screen attributes");
    EXPECT_EQ(bench.driver.messageBoxes()[0].caption, "Memory Error");
}

TEST_F(RenderViews, UpdateRedrawsTheCurrentViewUnderTheHourglass)
{
    ASSERT_EQ(DrawThreeDim(bench.mainWindow, state), 1);
    // Written behind the view's back: the bitmap on show is now out of date, and only a real
    // redraw can match the engine's new picture.
    bench.relivoData.X[10].Y[10] = 255;  // a change the redraw must pick up
    // Gives the screen a known cursor to compare with after the redraw.
    SetScreenCursorCode(bench.screen, kCursorFill);
    bench.driver.recorder().watch(bench.screen);
    // Drops what was recorded so far, leaving only the messages of DrawUpdate.
    bench.driver.recorder().clear();

    ASSERT_EQ(DrawUpdate(bench.mainWindow, state), 1);
    EXPECT_EQ(state.Display, RELIVO_BM);
    EXPECT_EQ(firstDifference(bench.shownBitmap(), engineStereogram(state)), "");
    EXPECT_EQ(GetWindowWord(bench.screen, kScreenWordCursor), kCursorFill) << "the cursor is put back";
    std::vector<UINT> cursorAndPicture;
    // Keeps the two kinds of message whose order matters; painting and other traffic is ignored.
    for (UINT message : bench.driver.recorder().messagesOf(bench.screen)) {
        if (message == kScreenApplyCursor || message == kScreenAttach) {
            cursorAndPicture.push_back(message);
        }
    }
    // The first cursor message comes before the new picture and the second after it, so the
    // hourglass covers the whole redraw.
    EXPECT_EQ(cursorAndPicture, (std::vector<UINT>{kScreenApplyCursor, kScreenAttach, kScreenApplyCursor}));
}

TEST_F(RenderViews, UpdateWithNothingShownDrawsNothing)
{
    // The bench has drawn nothing yet, so there is no current view. Updating then counts as
    // success and makes no bitmap.
    ASSERT_EQ(state.Display, NONE);
    EXPECT_EQ(DrawUpdate(bench.mainWindow, state), 1);
    EXPECT_FALSE(state.hBitmap);
}

TEST_F(RenderViews, ZoomedUpdateShowsEightfoldCellsFromTheStoredOrigin)
{
    // With the origin at (50, 30) this cell is third from the left and second from the top, so its
    // 8 x 8 block starts at pixel (16, 8).
    bench.relivoData.X[52].Y[31] = 255;
    ASSERT_EQ(DrawTwoDim(bench.mainWindow, state), 1);
    // Set after DrawTwoDim, which puts the size back to NORMAL.
    state.DisplaySize = ZOOM_IN;
    state.nZoomStartX = 50;
    state.nZoomStartY = 30;
    ASSERT_EQ(DrawUpdate(bench.mainWindow, state), 1);

    const platform::Surface shown = bench.shownBitmap();
    RECT client;
    GetClientRect(bench.screen, &client);
    // One cell more than fits whole, so a part cell at the edge is covered: a client 390 pixels
    // wide would need (48 + 1) * 8 = 392.
    EXPECT_EQ(shown.width, (client.right / 8 + 1) * 8);
    EXPECT_EQ(shown.height, (client.bottom / 8 + 1) * 8);
    // Cell (52, 31) is white inside its black frame; its neighbour is black.
    EXPECT_EQ(shown.at(2 * 8 + 3, 1 * 8 + 3), 0xFFFFFFu);
    EXPECT_EQ(shown.at(2 * 8, 1 * 8 + 3), kBlack);
    EXPECT_EQ(shown.at(3 * 8 + 3, 1 * 8 + 3), kBlack);
    const SCREENATTR attributes = bench.screenAttributes();
    // The bitmap itself already begins at the zoom origin, so the screen shows it from its own
    // corner; an offset as well would shift the picture twice.
    EXPECT_EQ(attributes.nStartX, 0);
    EXPECT_EQ(attributes.nStartY, 0);
    EXPECT_EQ(state.DisplaySize, ZOOM_IN);
}

}  // namespace
}  // namespace render_test
