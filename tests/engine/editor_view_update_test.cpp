// The incremental rendering of a rectangle gives exactly the pixels of the full view, in both
// editable views, with and without the grid, on awkward sizes.
#include "editor_fixture.h"

#include "engine/render/palette.h"
#include "engine/render/strip_view.h"
#include "engine/render/two_dim_view.h"
#include "engine/render/view_update.h"
#include "engine/render/zoom_view.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Two pixels share a byte, the left one in the high half: x = 4 is the high half of byte 2, x = 5
// its low half.
int nibble(const BYTE* row, int x) { return x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F; }

}  // namespace

TEST(ViewUpdate, AlignsToWholeDepthBlocksCountedFromTheBottom)
{
    // Both sizes are awkward: 11 columns leave half a byte over, and 10 rows leave one row at the
    // top that fills no block of three.
    EditorFixture f(11, 10);
    struct Case {
        ViewUpdateRect in;
        bool inside;
        ViewUpdateRect out;
    };
    // 10 rows: blocks are rows 7..9, 4..6, 1..3 and row 0 alone.
    const Case cases[] = {
        {{3, 5, 1, 1}, true, {2, 4, 2, 3}},
        {{0, 0, 1, 1}, true, {0, 0, 2, 1}},
        {{9, 8, 5, 5}, true, {8, 7, 3, 3}},  // widened to 6, clipped at column 11
        {{11, 0, 2, 2}, false, {}},
        {{-3, -3, 4, 4}, true, {0, 0, 2, 1}},
    };
    for (const Case& c : cases) {
        ViewUpdateRect rect = c.in;
        ASSERT_EQ(AlignViewUpdate(f.state, rect), c.inside);
        if (c.inside) {
            EXPECT_EQ(std::tie(rect.x, rect.y, rect.width, rect.height), std::tie(c.out.x, c.out.y, c.out.width, c.out.height));
        }
    }
    // The size is capped as well as aligned. From row 0 the 280 rows end at row 279, which is the
    // first of block 279..281, so the height becomes 282. The width is even already and stays 280.
    ViewUpdateRect huge{0, 0, 900, 900};
    EditorFixture big(600, 600);
    ASSERT_TRUE(AlignViewUpdate(big.state, huge));
    EXPECT_EQ(huge.width, 280);
    EXPECT_EQ(huge.height, 282);  // 280 rows grow to whole blocks
}

TEST(ViewUpdate, RectanglesMatchTheFullView)
{
    // The fixed seed and plain remainders, instead of a library distribution, give the same data
    // and rectangles in each run, so a failing cell can be reproduced.
    std::mt19937 random(11);
    for (DISPLAYED_BM display : {TWOD_BM, STRIP_BM}) {
        // The heights leave 2, 1 and 2 rows over after blocks of three, and the widths 13 and 1
        // end in half a byte.
        for (auto [width, height] : {std::pair{13, 17}, std::pair{40, 31}, std::pair{1, 5}}) {
            for (BOOL grid : {0, 1}) {
                // The strip is made as large as the design, so one width and height serve the row
                // arithmetic of both views below.
                EditorFixture f(static_cast<UINT>(width), static_cast<UINT>(height), static_cast<UINT>(width),
                                static_cast<UINT>(height));
                f.state.Display = display;
                f.state.bGridOn = grid;
                f.state.nGridDistance = 5;
                f.state.nNumColors = 5;
                f.state.nLowShow = 0;
                f.state.nHighShow = 255;
                // The colour map is made from the state alone, so the colour count and the shown
                // range have to be set before this call.
                FillColorMap(f.state);
                DATA_MATRIX& data = display == TWOD_BM ? f.relivoData : f.randomDots;
                for (UINT x = 0; x < data.uWidth; ++x) {
                    for (UINT y = 0; y < data.uHeight; ++y) {
                        // Smooth areas and sharp edges both, so both kinds of depth block appear.
                        data.X[x].Y[y] = static_cast<BYTE>(random() % 4 == 0 ? random() % 256 : (x * 7 + y * 3) % 256);
                    }
                }
                BIT_MAP full;
                ASSERT_EQ(display == TWOD_BM ? BuildTwoDimView(HWND{}, f.state, full) : BuildStripView(HWND{}, f.state, full), 1);
                const std::size_t fullRow = dibRowBytes(static_cast<std::uint32_t>(width), 4);
                for (int trial = 0; trial < 25; ++trial) {
                    // The corner lies inside the picture, so the alignment must succeed, but the
                    // size may run past the right or bottom edge and leaves the clipping to it.
                    ViewUpdateRect rect{static_cast<int>(random() % width), static_cast<int>(random() % height),
                                        1 + static_cast<int>(random() % width), 1 + static_cast<int>(random() % height)};
                    ASSERT_TRUE(AlignViewUpdate(f.state, rect));
                    // The buffer starts as 0xAA, not zero, so padding that the renderer fails to
                    // clear is caught by the check for 0 below.
                    std::vector<BYTE> bits(ViewUpdateBytes(rect), 0xAA);
                    RenderViewUpdate(f.state, rect, bits.data());
                    const std::size_t row = dibRowBytes(static_cast<std::uint32_t>(rect.width), 4);
                    for (int j = 0; j < rect.height; ++j) {
                        // Rows are stored bottom-up in both bitmaps, each counted from its own
                        // bottom. With rect.y = 4 and height 3, j = 0 is row 6, which in a full
                        // view of 17 rows is stored row 10.
                        const int y = rect.y + rect.height - 1 - j;
                        const BYTE* fullBits = full.lpBitdata + static_cast<std::size_t>(height - 1 - y) * fullRow;
                        for (int i = 0; i < rect.width; ++i) {
                            ASSERT_EQ(nibble(bits.data() + j * row, i), nibble(fullBits, rect.x + i))
                                << "cell " << rect.x + i << "," << y << " display " << display << " grid " << grid;
                        }
                        // Padding begins after the last byte that holds a pixel: a width of 3 uses
                        // bytes 0 and 1, so bytes 2 and 3 of the row must be 0.
                        for (std::size_t pad = static_cast<std::size_t>(rect.width / 2 + rect.width % 2); pad < row; ++pad) {
                            ASSERT_EQ(bits[j * row + pad], 0);
                        }
                    }
                }
            }
        }
    }
}

TEST(ViewUpdate, AZoomedCellInteriorIsTheZoomedViewsCell)
{
    for (DISPLAYED_BM display : {TWOD_BM, STRIP_BM}) {
        EditorFixture f(3, 2, 3, 2);
        f.state.Display = display;
        f.state.nNumColors = 2;
        f.state.nLowShow = 0;
        f.state.nHighShow = 255;
        FillColorMap(f.state);
        DATA_MATRIX& data = display == TWOD_BM ? f.relivoData : f.randomDots;
        DesignFixture::setRows(data, {{0, 1, 77}, {130, 201, 255}});
        BIT_MAP zoomed;
        ASSERT_EQ(BuildZoomInView(HWND{}, f.state, 0, 0, 24, 16, zoomed), 1);
        // The row arithmetic below relies on this width: 24 pixels at 4 bits are 12 bytes, with no
        // padding.
        ASSERT_EQ(zoomed.uWidth, 24U);
        for (int x = 0; x < 3; ++x) {
            for (int y = 0; y < 2; ++y) {
                BYTE bits[kZoomInteriorSide][4];
                // The interior depends on the cell's value and the state, not on the cell's place,
                // so each cell can be compared with its own square of the zoomed view.
                ZoomCellInterior(f.state, data.X[x].Y[y], bits);
                for (int r = 0; r < kZoomInteriorSide; ++r) {
                    // Zoomed bitmap rows are bottom-up, 12 bytes each; the interior starts one pixel in.
                    const BYTE* row = zoomed.lpBitdata + static_cast<std::size_t>((1 - y) * 8 + 1 + r) * 12;
                    for (int i = 0; i < kZoomInteriorSide; ++i) {
                        // Cells are 8 pixels wide, so cell 2 has its interior from pixel 17 on.
                        // Row r = 0 of the interior is its lowest one: for y = 0 it matches stored
                        // row 9, for y = 1 stored row 1.
                        EXPECT_EQ(nibble(bits[r], i), nibble(row, x * 8 + 1 + i)) << x << "," << y << " row " << r;
                    }
                }
            }
        }
    }
}
