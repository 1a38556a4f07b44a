// Device contexts: state stack, origins, clipping, window DCs, objects and wrong handles.
#include "gdi_test_support.h"

using gdi_test::MemoryCanvas;

// Two saved levels are undone one after the other, first by a relative and then by an absolute
// number, and each step must bring back only what changed since its save.
TEST(GdiDc, SaveAndRestoreBringBackObjectsColoursOriginAndClip)
{
    MemoryCanvas canvas(8, 8);
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    // SaveDC returns the new depth of the stack, which RestoreDC later takes as an absolute level.
    const int depth = SaveDC(canvas.dc);
    EXPECT_EQ(depth, 1);
    SelectObject(canvas.dc, red);
    SetTextColor(canvas.dc, RGB(1, 2, 3));
    SetViewportOrg(canvas.dc, 2, 3);
    // The clip is given in logical coordinates, so after the origin moved it covers only the
    // device pixel (2, 3).
    IntersectClipRect(canvas.dc, 0, 0, 1, 1);
    EXPECT_EQ(SaveDC(canvas.dc), 2);
    SetBkMode(canvas.dc, TRANSPARENT);
    // A negative number counts back from the top, so -1 undoes the latest save. Only the
    // background mode changed since then; the origin set before it must stay.
    ASSERT_TRUE(RestoreDC(canvas.dc, -1));
    EXPECT_EQ(GetBkMode(canvas.dc), OPAQUE);
    // The origin comes packed in one value, x in the low word and y in the high word.
    EXPECT_EQ(GetViewportOrg(canvas.dc), static_cast<DWORD>(MAKELONG(2, 3)));
    ASSERT_TRUE(RestoreDC(canvas.dc, depth));
    EXPECT_EQ(GetTextColor(canvas.dc), RGB(0, 0, 0));
    EXPECT_EQ(GetViewportOrg(canvas.dc), 0u);
    RECT box{};
    EXPECT_EQ(GetClipBox(canvas.dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.right, 8);
    // SelectObject returns the object it replaces. Getting the black pen back shows that RestoreDC
    // had taken the red one out, which also leaves it free to be deleted below.
    EXPECT_EQ(fromGdiObject<HPEN>(SelectObject(canvas.dc, GetStockObject(BLACK_PEN))),
              fromGdiObject<HPEN>(GetStockObject(BLACK_PEN)));
    EXPECT_FALSE(RestoreDC(canvas.dc, 1));   // nothing saved any more
    DeleteObject(red);
}

// Device position is logical position minus window origin plus viewport origin: x + 2 - 1 and y +
// 1 - 0.
TEST(GdiDc, OriginsShiftAndClipLimitDrawing)
{
    MemoryCanvas canvas(6, 6);
    SetViewportOrg(canvas.dc, 2, 1);
    SetWindowOrg(canvas.dc, 1, 0);   // logical (x, y) lands on device (x + 1, y + 1)
    EXPECT_EQ(IntersectClipRect(canvas.dc, 0, 0, 3, 3), SIMPLEREGION);   // device 1..4 x 1..4
    // The rectangle reaches past the canvas on all sides, so the clip alone decides which pixels
    // turn black.
    ASSERT_TRUE(PatBlt(canvas.dc, -5, -5, 20, 20, BLACKNESS));
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool inside = x >= 1 && x < 4 && y >= 1 && y < 4;
            EXPECT_EQ(canvas.at(x, y), inside ? 0u : 0xFFFFFFu) << x << "," << y;
        }
    }
    // GetPixel takes logical coordinates too: (0, 0) is device pixel (1, 1), the first one inside
    // the clip.
    EXPECT_EQ(GetPixel(canvas.dc, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(canvas.dc, 5, 5), CLR_INVALID);   // outside the clip
    // A clip can only shrink: this rectangle shares nothing with the current one, so nothing is
    // left.
    EXPECT_EQ(IntersectClipRect(canvas.dc, 10, 10, 12, 12), NULLREGION);
}

// A window DC draws straight into the surface that the host keeps for the window, and the host is
// told which rectangle changed. The host must be set before the DC is opened.
TEST(GdiDc, WindowDcDrawsIntoTheHostSurfaceAndReportsTheChange)
{
    gdi_test::SurfaceHost host;
    const HWND window(0x0042);
    host.surfaces.emplace(window.value, platform::Surface(10, 8, 0x00FFFFFF));
    platform::setWindowSurfaceHost(&host);
    // Right and bottom are exclusive: columns 2 to 5 and rows 2 to 4 may be painted.
    const RECT paint{2, 2, 6, 5};
    HDC dc = platform::openWindowDC(window, &paint);
    ASSERT_TRUE(dc);
    ASSERT_TRUE(PatBlt(dc, 0, 0, 10, 8, BLACKNESS));
    // The fill asks for the whole 10 x 8 surface, but the change reported is only the part within
    // the paint rectangle.
    ASSERT_EQ(host.changes.size(), 1u);
    EXPECT_EQ(host.changes[0].window, window.value);
    EXPECT_EQ(host.changes[0].rect.left, 2);
    EXPECT_EQ(host.changes[0].rect.top, 2);
    EXPECT_EQ(host.changes[0].rect.right, 6);
    EXPECT_EQ(host.changes[0].rect.bottom, 5);
    const platform::Surface& surface = host.surfaces.at(window.value);
    EXPECT_EQ(surface.at(2, 2), 0u);
    EXPECT_EQ(surface.at(6, 2), 0xFFFFFFu);
    EXPECT_EQ(surface.at(1, 4), 0xFFFFFFu);
    // A paint clip survives RestoreDC.
    SaveDC(dc);
    RestoreDC(dc, -1);
    PatBlt(dc, 0, 0, 10, 8, WHITENESS);
    EXPECT_EQ(surface.at(0, 0), 0xFFFFFFu);
    EXPECT_EQ(surface.at(3, 3), 0xFFFFFFu);
    EXPECT_EQ(DeleteDC(dc), FALSE);   // window DCs are released, not deleted
    platform::closeWindowDC(dc);
    // Closing ends the handle, so drawing through it must fail.
    EXPECT_FALSE(PatBlt(dc, 0, 0, 1, 1, BLACKNESS));
    EXPECT_FALSE(platform::openWindowDC(HWND(0x0043), nullptr));   // no surface for that window
    // The host is a local object; the global pointer to it has to be cleared before the test
    // returns.
    platform::setWindowSurfaceHost(nullptr);
}

// The handles are made and deleted at once, so they were valid before. Each call must answer with
// its own failure value: FALSE, 0, CLR_INVALID or a null pointer.
TEST(GdiDc, WrongAndStaleHandlesFailCleanly)
{
    HDC stale = CreateCompatibleDC(HDC());
    ASSERT_TRUE(DeleteDC(stale));
    HBITMAP gone = CreateBitmap(2, 2, 1, 1, nullptr);
    ASSERT_TRUE(DeleteObject(gone));
    HPEN pen = CreatePen(PS_SOLID, 1, 0);

    // WHITENESS needs no source, so the null source DC is not what makes this fail.
    EXPECT_FALSE(BitBlt(stale, 0, 0, 1, 1, HDC(), 0, 0, WHITENESS));
    EXPECT_FALSE(SelectObject(stale, pen));
    EXPECT_FALSE(DeleteDC(stale));
    EXPECT_EQ(SaveDC(stale), 0);
    EXPECT_EQ(GetDeviceCaps(stale, HORZRES), 0);
    EXPECT_EQ(GetPixel(stale, 0, 0), CLR_INVALID);
    EXPECT_EQ(GetBitmapBits(gone, 4, nullptr), 0);
    // In Win32, GetObject without a buffer returns the size needed for a live object, so 0 means
    // that the bitmap is gone.
    EXPECT_EQ(GetObject(gone, 0, nullptr), 0);
    EXPECT_FALSE(DeleteObject(gone));
    EXPECT_EQ(platform::bitmapSurface(gone), nullptr);

    MemoryCanvas canvas(2, 2);
    // A pen's handle where a bitmap is wanted, and a bitmap into a window-less DC kind mix-up.
    EXPECT_FALSE(SelectObject(canvas.dc, HBITMAP(pen.value)));
    EXPECT_FALSE(SelectObject(canvas.dc, gone));
    // Here the target is valid and SRCCOPY reads the source, so the stale source must be what
    // fails.
    EXPECT_FALSE(BitBlt(canvas.dc, 0, 0, 1, 1, stale, 0, 0, SRCCOPY));
    EXPECT_EQ(GetNearestPaletteIndex(HPALETTE(pen.value), 0), GDI_ERROR_INDEX);
    DeleteObject(pen);
}

TEST(GdiDc, DeletingASelectedBitmapLeavesTheDcUsable)
{
    HDC dc = CreateCompatibleDC(HDC());
    HBITMAP bitmap = CreateCompatibleBitmap(HDC(), 3, 3);
    HBITMAP old = SelectObject(dc, bitmap);
    ASSERT_TRUE(DeleteObject(bitmap));
    // The deleted bitmap is still the drawing target. Pixel (1, 1), read next, would lie outside
    // the 1 x 1 bitmap that a new memory DC starts with.
    EXPECT_TRUE(PatBlt(dc, 0, 0, 3, 3, WHITENESS));
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(255, 255, 255));
    // The deletion reports success but does nothing: the brush can still be queried below and is
    // still black.
    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_BRUSH)));   // stock objects ignore deletion
    LOGBRUSH brush{};
    EXPECT_GT(GetObject(GetStockObject(BLACK_BRUSH), sizeof brush, &brush), 0);
    EXPECT_EQ(brush.lbColor, RGB(0, 0, 0));
    SelectObject(dc, old);
    DeleteDC(dc);
}

TEST(GdiDc, CompatibleBitmapsFollowTheDcAndCapsDescribeTheDevice)
{
    HDC memory = CreateCompatibleDC(HDC());
    HBITMAP mono = CreateCompatibleBitmap(memory, 4, 4);   // a fresh memory DC holds a 1 x 1 mono bitmap
    EXPECT_TRUE(platform::isMonochromeBitmap(mono));
    // The null DC stands for the display, so this bitmap is in colour, unlike the one made from
    // the memory DC.
    HBITMAP colour = CreateCompatibleBitmap(HDC(), 4, 4);
    EXPECT_FALSE(platform::isMonochromeBitmap(colour));
    EXPECT_FALSE(CreateCompatibleBitmap(HDC(), 0, 4));
    EXPECT_FALSE(CreateBitmap(4, 4, 1, 4, nullptr));   // only 1-bit and display-depth bitmaps

    platform::DeviceDescription display;
    display.horzRes = 800;
    display.vertRes = 600;
    // The description is shared by later tests as well, so the default is put back near the end.
    platform::setDisplayDescription(display);
    HDC screenCompatible = CreateCompatibleDC(HDC());
    EXPECT_EQ(GetDeviceCaps(screenCompatible, HORZRES), 800);
    EXPECT_EQ(GetDeviceCaps(screenCompatible, VERTRES), 600);
    EXPECT_EQ(GetDeviceCaps(screenCompatible, LOGPIXELSY), 96);
    // In GetDeviceCaps, -1 means more colours than a palette device of 8 bits could have.
    EXPECT_EQ(GetDeviceCaps(screenCompatible, NUMCOLORS), -1);
    EXPECT_TRUE(GetDeviceCaps(screenCompatible, RASTERCAPS) & RC_STRETCHBLT);

    platform::Surface page(20, 10, 0x00FFFFFF);
    platform::DeviceDescription printer;
    printer.technology = DT_RASPRINTER;
    printer.horzRes = 20;
    printer.vertRes = 10;
    printer.bitsPixel = 1;
    std::vector<RECT> changed;
    // This DC draws into page and calls the function with each changed rectangle, so both page and
    // changed must last until closeSurfaceDC.
    HDC printerDc = platform::openSurfaceDC(page, printer, [&](const RECT& r) { changed.push_back(r); });
    EXPECT_EQ(GetDeviceCaps(printerDc, NUMCOLORS), 2);
    EXPECT_TRUE(GetDeviceCaps(printerDc, RASTERCAPS) & RC_BANDING);
    HDC band = CreateCompatibleDC(printerDc);
    // A compatible DC takes its capabilities from the DC it was made from: 20 as for the page, not
    // 800 as for the display.
    EXPECT_EQ(GetDeviceCaps(band, HORZRES), 20);
    PatBlt(printerDc, 1, 1, 2, 2, BLACKNESS);
    EXPECT_EQ(page.at(1, 1), 0u);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].right, 3);
    DeleteDC(band);
    platform::closeSurfaceDC(printerDc);
    platform::setDisplayDescription(platform::DeviceDescription{});
    DeleteDC(screenCompatible);
    DeleteObject(mono);
    DeleteObject(colour);
    DeleteDC(memory);
}

TEST(GdiDc, PalettesFindTheNearestEntryAndExactMatchesFirst)
{
    // LOGPALETTE already contains one entry, so room for three more makes four.
    std::vector<BYTE> block(sizeof(LOGPALETTE) + 3 * sizeof(PALETTEENTRY));
    LOGPALETTE header{};
    header.palVersion = 0x300;
    header.palNumEntries = 4;
    // Only the version and the entry count, two bytes each, are copied; the entries follow from
    // offset 4.
    std::memcpy(block.data(), &header, 4);
    const PALETTEENTRY entries[4] = {{0, 0, 0, 0}, {255, 0, 0, 0}, {255, 255, 255, 0}, {255, 0, 0, 0}};
    std::memcpy(block.data() + 4, entries, sizeof entries);
    HPALETTE palette = CreatePalette(reinterpret_cast<const LOGPALETTE*>(block.data()));
    ASSERT_TRUE(palette);
    EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(255, 0, 0)), 1);   // the first of two equal entries
    // No entry matches exactly. Red differs by 55, 30 and 10 in its channels, black by 200, 30 and
    // 10, so red is nearer.
    EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(200, 30, 10)), 1);
    EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(250, 250, 240)), 2);
    EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(10, 0, 20)), 0);
    MemoryCanvas canvas(1, 1);
    EXPECT_TRUE(SelectPalette(canvas.dc, palette, FALSE));
    EXPECT_EQ(RealizePalette(canvas.dc), 0);
    // Selecting the default palette takes ours out of the DC before it is deleted.
    SelectPalette(canvas.dc, fromGdiObject<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
    EXPECT_TRUE(DeleteObject(palette));
    // Only the version changes in a block that was accepted before, so it alone causes the
    // refusal.
    header.palVersion = 0x200;
    std::memcpy(block.data(), &header, 4);
    EXPECT_FALSE(CreatePalette(reinterpret_cast<const LOGPALETTE*>(block.data())));
}
