// Lines and shapes drawn with pens and brushes.
#include "gdi_test_support.h"

using gdi_test::MemoryCanvas;

namespace {

// The picture as rows of characters: '#' for the given colour, '.' for anything else.
std::vector<std::string> picture(const MemoryCanvas& canvas, std::uint32_t ink)
{
    std::vector<std::string> rows;
    // A reference is enough, as the bitmap does not change while the rows are built.
    const platform::Surface& pixels = canvas.pixels();
    for (int y = 0; y < pixels.height; ++y) {
        std::string row;
        for (int x = 0; x < pixels.width; ++x) {
            // The match is exact, so a pixel even one shade off the ink colour becomes '.'.
            row.push_back(pixels.at(x, y) == ink ? '#' : '.');
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

TEST(GdiShapes, RubberBandRectangleIsAOnePixelFrameWithTheHollowBrush)
{
    MemoryCanvas canvas(7, 6);
    HPEN cyan = CreatePen(PS_SOLID, 1, RGB(0, 255, 255));
    HPEN oldPen = SelectObject(canvas.dc, cyan);
    HGDIOBJ oldBrush = SelectObject(canvas.dc, GetStockObject(NULL_BRUSH));
    // Right and bottom are exclusive: the frame spans columns 1 to 5 and rows 1 to 4. The hollow
    // brush leaves the interior white.
    ASSERT_TRUE(Rectangle(canvas.dc, 1, 1, 6, 5));
    EXPECT_EQ(picture(canvas, 0x00FFFF), (std::vector<std::string>{
                                             ".......",
                                             ".#####.",
                                             ".#...#.",
                                             ".#...#.",
                                             ".#####.",
                                             ".......",
                                         }));
    // The pen goes out of the DC before it is deleted below.
    SelectObject(canvas.dc, oldPen);
    SelectObject(canvas.dc, oldBrush);
    DeleteObject(cyan);
}

TEST(GdiShapes, RectangleFillsInsideThePenAndOneSmallerWithoutOne)
{
    MemoryCanvas canvas(6, 5);
    // A fill colour unlike the default black pen lets the two pictures below separate the outline
    // from the interior.
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    HBRUSH old = SelectObject(canvas.dc, blue);
    ASSERT_TRUE(Rectangle(canvas.dc, 0, 0, 5, 4));
    EXPECT_EQ(picture(canvas, 0), (std::vector<std::string>{"#####.", "#...#.", "#...#.", "#####.", "......"}));
    EXPECT_EQ(picture(canvas, 0x0000FF), (std::vector<std::string>{"......", ".###..", ".###..", "......", "......"}));
    // Without a pen the next rectangle loses its last column and row: (1, 1, 6, 5) fills columns 1
    // to 4 and rows 1 to 3, painting over part of the old black frame.
    SelectObject(canvas.dc, fromGdiObject<HPEN>(GetStockObject(NULL_PEN)));
    ASSERT_TRUE(Rectangle(canvas.dc, 1, 1, 6, 5));
    EXPECT_EQ(picture(canvas, 0x0000FF), (std::vector<std::string>{"......", ".####.", ".####.", ".####.", "......"}));
    SelectObject(canvas.dc, old);
    DeleteObject(blue);
}

TEST(GdiShapes, LineToLeavesOutTheEndPointAndMovesThePosition)
{
    MemoryCanvas canvas(5, 5);
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    SelectObject(canvas.dc, red);
    MoveTo(canvas.dc, 0, 0);
    // Draws (0, 0) to (3, 3) and leaves the current position at (4, 4).
    ASSERT_TRUE(LineTo(canvas.dc, 4, 4));
    // Starts at (4, 4), so that pixel is painted now, and stops at (4, 1). The end point (4, 0)
    // stays white.
    ASSERT_TRUE(LineTo(canvas.dc, 4, 0));
    // MoveTo returns the previous position with x in the low word and y in the high word, which
    // reveals where the last line ended.
    EXPECT_EQ(MoveTo(canvas.dc, 0, 0), static_cast<DWORD>(MAKELONG(4, 0)));
    EXPECT_EQ(picture(canvas, 0xFF0000), (std::vector<std::string>{"#....", ".#..#", "..#.#", "...##", "....#"}));
    // Selecting a stock pen frees the red one for deletion.
    SelectObject(canvas.dc, fromGdiObject<HPEN>(GetStockObject(BLACK_PEN)));
    DeleteObject(red);
}

TEST(GdiShapes, FillFrameAndInvertRectCoverExactlyTheRectangle)
{
    MemoryCanvas canvas(5, 4);
    // Right and bottom are exclusive, so the area is columns 1 to 3 and rows 1 to 2.
    const RECT area{1, 1, 4, 3};
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    ASSERT_EQ(FillRect(canvas.dc, &area, green), 1);
    EXPECT_EQ(picture(canvas, 0x00FF00), (std::vector<std::string>{".....", ".###.", ".###.", "....."}));
    // Green 0x00FF00 inverts to 0xFF00FF, so the same picture must appear in the new colour.
    InvertRect(canvas.dc, &area);
    EXPECT_EQ(picture(canvas, 0xFF00FF), (std::vector<std::string>{".....", ".###.", ".###.", "....."}));
    const RECT all{0, 0, 5, 4};
    // The frame is one pixel wide and drawn with the brush. The interior of this 5 x 4 rectangle
    // is exactly the inverted area, which keeps its colour and shows as '.'.
    ASSERT_EQ(FrameRect(canvas.dc, &all, green), 1);
    EXPECT_EQ(picture(canvas, 0x00FF00), (std::vector<std::string>{"#####", "#...#", "#...#", "#####"}));
    // An empty brush handle makes the fill report failure with 0.
    EXPECT_EQ(FillRect(canvas.dc, &area, HBRUSH()), 0);
    DeleteObject(green);
}

TEST(GdiShapes, ShapesOnMonochromeBitmapsUseBlackOrWhite)
{
    MemoryCanvas mono(4, 1, true);
    SelectObject(mono.dc, CreatePen(PS_SOLID, 1, RGB(0, 255, 255)));   // light: white
    // The canvas starts white, so a black pixel shows that the dark colour was mapped and written.
    SetPixel(mono.dc, 0, 0, RGB(100, 0, 0));                           // dark: black
    EXPECT_EQ(mono.at(0, 0), 0u);
    const RECT right{2, 0, 4, 1};
    HBRUSH light = CreateSolidBrush(RGB(200, 200, 200));
    // Clears the row to black, so that only columns 2 and 3, filled with the light brush, can turn
    // white.
    PatBlt(mono.dc, 0, 0, 4, 1, BLACKNESS);
    FillRect(mono.dc, &right, light);
    EXPECT_EQ(mono.pixels().pixels, (std::vector<std::uint32_t>{0, 0, 0xFFFFFF, 0xFFFFFF}));
    // SelectObject hands back the pen created inline above. No variable holds that handle, so this
    // is how it gets deleted.
    HGDIOBJ pen = SelectObject(mono.dc, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
    DeleteObject(light);
}

TEST(GdiShapes, EllipseStaysInsideItsBoxAndIsSymmetric)
{
    MemoryCanvas canvas(9, 7);
    // The brush matches the default black pen, so outline and interior both read as '#'.
    HGDIOBJ oldBrush = SelectObject(canvas.dc, GetStockObject(BLACK_BRUSH));
    // The box covers columns 1 to 7 and rows 1 to 5, which puts its centre at (4, 3), the centre
    // of the 9 x 7 canvas.
    ASSERT_TRUE(Ellipse(canvas.dc, 1, 1, 8, 6));
    const std::vector<std::string> rows = picture(canvas, 0);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 9; ++x) {
            const bool inBox = x >= 1 && x < 8 && y >= 1 && y < 6;
            if (!inBox) {
                EXPECT_EQ(rows[y][x], '.') << x << "," << y;
            }
            // Mirrored columns add up to 8, as 1 and 7 do; mirrored rows add up to 6.
            EXPECT_EQ(rows[y][x], rows[y][8 - x]) << x << "," << y;   // mirror around x = 4
            EXPECT_EQ(rows[y][x], rows[6 - y][x]) << x << "," << y;   // mirror around y = 3
        }
    }
    // An empty picture would pass the box and symmetry checks, so the centre must be painted.
    EXPECT_EQ(rows[3][4], '#');
    EXPECT_EQ(rows[1][1], '.');   // corners of the box stay out
    SelectObject(canvas.dc, oldBrush);
}
