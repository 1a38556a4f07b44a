// The live stereogram renders again only the rows an edit changed, and after every update its
// picture is byte for byte the generator's stereogram of the whole design as it is then.
#include "engine/render/guide_dots.h"
#include "engine/render/live_stereogram.h"
#include "engine/render/stereogram.h"
#include "stereogram_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace stereogram_test;

// The generator's picture of the design's depth (with `depth` in its place when given), as the
// stereogram view draws it: the whole design, the strip repeated nNumStrips times, 4-bit DIB rows,
// the guide dots drawn over it when they are on.
std::vector<BYTE> generated(Design& d, DATA_MATRIX* depth = nullptr)
{
    DATA_MATRIX* own = d.state.RelivoData;
    if (depth) {
        d.state.RelivoData = depth;
    }
    const DATA_MATRIX& m = *d.state.RelivoData;
    BIT_MAP bm;
    EXPECT_EQ(bm.AllocBM(HWND{}, m.uWidth, m.uHeight, 4), 1);
    const auto S = static_cast<std::int16_t>(m.uWidth / std::max<int>(d.state.nNumStrips, 1));
    EXPECT_EQ(MakeThreeDim(HWND{}, bm, d.state, rect(0, 0, int(m.uWidth) - 1, int(m.uHeight) - 1), S, 1), 1);
    d.state.RelivoData = own;
    const std::size_t rowBytes = (std::size_t(m.uWidth + 1) / 2 + 3) / 4 * 4;
    if (d.state.bGuideDots) {
        const int width = int(m.uWidth);
        const int height = int(m.uHeight);
        DrawGuideDots(PlaceGuideDots(width, S, 1.0), PictureRows(bm.lpBitdata, 4, rowBytes, true, width, height, 0, height));
    }
    return std::vector<BYTE>(bm.lpBitdata, bm.lpBitdata + rowBytes * m.uHeight);
}

std::vector<BYTE> pictureOf(const LiveStereogram& live)
{
    return std::vector<BYTE>(live.bits(), live.bits() + live.rowBytes() * std::size_t(live.height()));
}

// A depth area of w x h cells at (x, y), floating in the depth view with the Brush paste mode.
void floatArea(Design& d, int x, int y, int w, int h)
{
    d.state.Display = TWOD_BM;
    d.state.DisplaySize = NORMAL;
    COPY_PASTE& area = d.state.CopyPaste;
    area.AreaData.AllocMatrix(HWND{}, UINT(w), UINT(h));
    fillRandom(area.AreaData, 99, 256);
    area.AreaData.X[0].Y[0] = 0;  // a transparent cell
    area.bAreaSelected = 1;
    area.nAreaX = std::int16_t(x);
    area.nAreaY = std::int16_t(y);
    area.nAreaWidth = std::int16_t(w);
    area.nAreaHeight = std::int16_t(h);
    area.bBrush = 1;
    area.bKnife = 0;
    area.bReplace = 0;
}

// The design with the floating area dropped by hand: Brush raises cells, 0 is transparent, and
// what hangs outside the design is cut off.
void dropByHand(const Design& d, DATA_MATRIX& out)
{
    const DATA_MATRIX& depth = d.depth;
    out.AllocMatrix(HWND{}, depth.uWidth, depth.uHeight);
    std::memcpy(out.cells(), depth.cells(), std::size_t(depth.uWidth) * depth.uHeight);
    const COPY_PASTE& area = d.state.CopyPaste;
    for (int i = 0; i < area.nAreaWidth; ++i) {
        for (int j = 0; j < area.nAreaHeight; ++j) {
            const int x = area.nAreaX + i;
            const int y = area.nAreaY + j;
            if (x < 0 || y < 0 || x >= int(depth.uWidth) || y >= int(depth.uHeight)) {
                continue;
            }
            const BYTE m = area.AreaData.X[i].Y[j];
            if (m != 0 && m > out.X[x].Y[y]) {
                out.X[x].Y[y] = m;
            }
        }
    }
}

struct Step {
    std::string name;
    std::function<void(Design&)> edit;
    LiveChanges told;
    int renderedTop;     // the rows the update must render again
    int renderedBottom;  // (bottom < top: none)
};

LiveChanges rowsTold(int top, int bottom)
{
    LiveChanges changes;
    changes.rows.add(top, bottom);
    return changes;
}

LiveChanges compareAll()
{
    LiveChanges changes;
    changes.compareAll = true;
    return changes;
}

void writeRows(Design& d, int x0, int x1, int y0, int y1, BYTE value)
{
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            d.depth.X[x].Y[y] = value;
        }
    }
}

TEST(LiveStereogramTest, EachUpdateRendersOnlyTheChangedRowsAndEqualsTheGenerator)
{
    Design design(120, 90, 24, 45);
    paintRelief(design.depth, 200, 3);
    design.state.nNumStrips = 5;
    design.state.Algorithm = SMOOTH_BACK;
    // Strip row r repeats on picture rows 2r and 2r + 1 (45 strip rows over 90 design rows).
    const std::vector<Step> steps = {
        {"the first update renders everything", [](Design&) {}, {}, 0, 89},
        {"a dab's rows as told", [](Design& d) { writeRows(d, 10, 14, 20, 26, 180); }, rowsTold(20, 26), 20, 26},
        {"rows found by comparing", [](Design& d) { writeRows(d, 50, 52, 61, 63, 77); }, compareAll(), 61, 63},
        {"a strip row found by comparing",
         [](Design& d) { d.strip.X[3].Y[10] = static_cast<BYTE>((d.strip.X[3].Y[10] + 1) % 16); }, compareAll(), 20,
         21},
        {"nothing changed", [](Design&) {}, compareAll(), 0, -1},
        {"the other algorithm renders everything", [](Design& d) { d.state.Algorithm = NO_SHADOW; }, {}, 0, 89},
        {"another strip count renders everything", [](Design& d) { d.state.nNumStrips = 7; }, {}, 0, 89},
        {"an area floating over rows 30 to 44", [](Design& d) { floatArea(d, 100, 30, 30, 15); }, {}, 30, 44},
        {"the area moved down to rows 60 to 74",
         [](Design& d) {
             d.state.CopyPaste.nAreaX = 40;
             d.state.CopyPaste.nAreaY = 60;
         },
         {}, 30, 74},
        {"the area dropped into the design",
         [](Design& d) {
             DATA_MATRIX dropped;
             dropByHand(d, dropped);
             std::memcpy(d.depth.cells(), dropped.cells(), std::size_t(d.depth.uWidth) * d.depth.uHeight);
             d.state.CopyPaste.AreaData.DeallocMatrix();
             d.state.CopyPaste.bAreaSelected = 0;
         },
         compareAll(), 60, 74},
        {"a design of another size renders everything",
         [](Design& d) {
             d.depth.ResizeMatrix(HWND{}, 80, 60);
             paintRelief(d.depth, 255, 8);
         },
         compareAll(), 0, 59},
        {"guide dots on renders everything", [](Design& d) { d.state.bGuideDots = 1; }, {}, 0, 59},
        // The dots' rim covers rows 6 to 18: a dab over rows 4 to 14 renders part of them again.
        {"a dab across the guide dots keeps them", [](Design& d) { writeRows(d, 25, 50, 4, 14, 150); },
         rowsTold(4, 14), 4, 14},
        {"guide dots off renders everything", [](Design& d) { d.state.bGuideDots = 0; }, {}, 0, 59},
    };
    LiveStereogram live;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.edit(design);
        LiveRows rendered;
        ASSERT_EQ(live.update(HWND{}, design.state, step.told, rendered), 1);
        EXPECT_EQ(rendered.top, step.renderedTop);
        EXPECT_EQ(rendered.bottom, step.renderedBottom);
        ASSERT_EQ(live.width(), int(design.depth.uWidth));
        ASSERT_EQ(live.height(), int(design.depth.uHeight));
        DATA_MATRIX shown;
        if (design.state.CopyPaste.AreaData.bAllocated) {
            dropByHand(design, shown);
        }
        EXPECT_TRUE(pictureOf(live) == generated(design, shown.bAllocated ? &shown : nullptr));
    }
}

TEST(LiveStereogramTest, NoDesignOrStripMeansNoPicture)
{
    Design d(40, 30, 10, 30);
    LiveStereogram live;
    LiveRows rendered;
    ASSERT_EQ(live.update(HWND{}, d.state, {}, rendered), 1);
    EXPECT_TRUE(live.hasPicture());
    d.strip.DeallocMatrix();
    ASSERT_EQ(live.update(HWND{}, d.state, compareAll(), rendered), 1);
    EXPECT_FALSE(live.hasPicture());
    EXPECT_TRUE(rendered.empty());
}

} // namespace
