// The tool panel's three pickers: their pop-ups as defined for shape, size, height and colour, a
// choice confirmed reaching the design state, and the third picker switched between heights and
// colours with the view.
#include "app/screen/screen_window.h"
#include "core/gdi.h"
#include "core/surface.h"
#include "dropix/dropix.h"
#include "panel_fixture.h"

#include <array>
#include <string>

namespace app_test {
namespace {

using namespace tool_panel;

// Where a picker's face shows the chosen item's 16 x 16 picture.
constexpr int kPictureLeft = 13;
constexpr int kPictureTop = 26;

// The number of pixels of a picker's item picture that differ from the program's picture `name`.
int pictureDifferences(const platform::Surface& face, const char* name)
{
    const HBITMAP bitmap = LoadBitmap(platform::programInstance(), name);
    const platform::Surface* picture = platform::bitmapSurface(bitmap);
    // Starts at all 256 pixels, so a picture that cannot be loaded counts as wholly different and
    // never passes as a match.
    int differences = 16 * 16;
    if (picture) {
        differences = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                differences += face.at(kPictureLeft + x, kPictureTop + y) != picture->at(x, y);
            }
        }
    }
    // Deleted only after the comparison, because the surface read above is looked up from this
    // bitmap.
    DeleteObject(bitmap);
    return differences;
}

// The picker keeps the handle of its attribute block in a window word; shownValue and
// shownPopUpName read the picker's state through it.
HGLOBAL shownBlock(HWND picker)
{
    return HGLOBAL(GetWindowWord(picker, DROPIX_WORD_ATTR));
}

// The item index the picker holds, copied out while the block is locked. It is -1 when the block
// cannot be locked, which no item index equals, since items count from 0.
std::int16_t shownValue(HWND picker)
{
    const HGLOBAL block = shownBlock(picker);
    const auto* attributes = static_cast<const DROPIXATTR*>(GlobalLock(block));
    const std::int16_t value = attributes ? attributes->nValue : -1;
    GlobalUnlock(block);
    return value;
}

// The name is copied into a string of its own before the block is unlocked, so the result does not
// depend on the block afterwards. It is empty when the lock fails.
std::string shownPopUpName(HWND picker)
{
    const HGLOBAL block = shownBlock(picker);
    const auto* attributes = static_cast<const DROPIXATTR*>(GlobalLock(block));
    const std::string name = attributes ? attributes->pzPopUpName : "";
    GlobalUnlock(block);
    return name;
}

// Item buttons have consecutive ids from 103, so the count ends at the first id without a window:
// with two shapes, 103 and 104 exist and 105 stops the loop.
int itemButtons(HWND popUp)
{
    int count = 0;
    while (IsWindow(GetDlgItem(popUp, 103 + count))) {
        ++count;
    }
    return count;
}

using PanelPickers = PanelFixture;

TEST_F(PanelPickers, EachPopUpAsDefined)
{
    startWithPanel();
    struct Case {
        int picker;
        const char* caption;
        RECT where;
        int items;
    };
    // The rectangles are left, top, right and bottom in screen coordinates, as GetWindowRect gives
    // them; the shape pop-up is thus 300 wide and 150 high.
    const Case cases[] = {
        {kShapePicker, "Shape Selection Window", {150, 150, 450, 300}, 2},
        {kSizePicker, "Size Selection Window", {150, 150, 450, 300}, 8},
        {kHeightPicker, "Height Selection Window", {150, 150, 475, 335}, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(pictureDifferences(driver.snapshot(control(c.picker)), c.picker == kShapePicker ? "pdshp1"
                                                                         : c.picker == kSizePicker
                                                                             ? "pdsz1"
                                                                             : "pdhgt1"),
                  0)
            << "every picker starts at its first item";
        const HWND popUp = openPicker(c.picker);
        ASSERT_TRUE(IsWindow(popUp));
        char caption[64] = {};
        GetWindowText(popUp, caption, sizeof caption);
        EXPECT_STREQ(caption, c.caption);
        RECT where;
        GetWindowRect(popUp, &where);
        EXPECT_EQ(where.left, c.where.left);
        EXPECT_EQ(where.top, c.where.top);
        EXPECT_EQ(where.right, c.where.right);
        EXPECT_EQ(where.bottom, c.where.bottom);
        EXPECT_EQ(itemButtons(popUp), c.items);
        // A system modal pop-up keeps input from the other windows, so it has to be closed before
        // the loop clicks the next picker.
        clickPopUpCancel(popUp);
        EXPECT_FALSE(IsWindow(popUp));
    }
    // Nothing empties the recorder inside the loop, so this one check covers all three cancelled
    // pop-ups.
    EXPECT_TRUE(takeCommands().empty()) << "nothing is chosen when cancelled";
}

TEST_F(PanelPickers, ChosenSizeReachesTheBrushAndTheCursor)
{
    startWithPanel();
    clickControl(kBrushButton);
    // Discards the brush button's own command, so that the comparison below sees the size command
    // alone.
    takeCommands();
    const HWND popUp = openPicker(kSizePicker);
    ASSERT_TRUE(IsWindow(popUp));
    clickPopUpItem(popUp, 3);
    clickPopUpOk(popUp);
    EXPECT_FALSE(IsWindow(popUp));
    // The low word carries the item index, here 3. The high word is 1 for a choice confirmed in a
    // pop-up.
    EXPECT_EQ(takeCommands(), (std::vector<PanelCommand>{{113, 0x00010003}}));
    EXPECT_EQ(drawState().nBrushSize, 3);
    // The footprint is 4 * index + 2 cells wide for the sizes tested: 2 for index 0, 6 for index
    // 1, 14 for index 3 and 26 for index 6.
    EXPECT_EQ(drawState().nDepthSize, 14);
    EXPECT_EQ(screenCursor(), kCursorRoundBrush + 3);
    EXPECT_EQ(pictureDifferences(driver.snapshot(control(kSizePicker)), "pdsz4"), 0);

    // The square shape: its cursor family, and every cell of the footprint written.
    const HWND shapes = openPicker(kShapePicker);
    ASSERT_TRUE(IsWindow(shapes));
    clickPopUpItem(shapes, 1);
    clickPopUpOk(shapes);
    EXPECT_EQ(takeCommands(), (std::vector<PanelCommand>{{112, 0x00010001}}));
    EXPECT_EQ(drawState().nBrushShape, 1);
    EXPECT_EQ(screenCursor(), kCursorSquareBrush + 3);
    // The corner tells the shapes apart, as it lies outside a round footprint. The height is still
    // at index 0, which is flat, so the corner has the same 127 as the centre.
    EXPECT_EQ(drawState().cDepthArray[0][0], 127) << "a flat square brush";
    EXPECT_EQ(pictureDifferences(driver.snapshot(control(kShapePicker)), "pdshp2"), 0);
}

TEST_F(PanelPickers, ChosenHeightShapesTheFootprint)
{
    startWithPanel();
    clickControl(kKnifeButton);
    const HWND sizes = openPicker(kSizePicker);
    ASSERT_TRUE(IsWindow(sizes));
    clickPopUpItem(sizes, 1);
    clickPopUpOk(sizes);
    const HWND heights = openPicker(kHeightPicker);
    ASSERT_TRUE(IsWindow(heights));
    clickPopUpItem(heights, 8);
    clickPopUpOk(heights);
    // The recorder was not emptied on the way, so the knife button, the size and the height all
    // appear, in the order they were chosen.
    EXPECT_EQ(takeCommands(), (std::vector<PanelCommand>{{104, 0}, {113, 0x00010001}, {114, 0x00010008}}));
    EXPECT_EQ(drawState().nBrushHeight, 8);
    // Row 3 of the 6 x 6 footprint runs through the centre, which is at column 3 with 127. The
    // knife's values grow towards the rim, 128 and then 129, where the brush's fall to 126 and
    // 125. Column 0 lies outside the circle and stays 0.
    const std::array<int, 6> knifeDome = {0, 129, 128, 127, 128, 129};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(drawState().cDepthArray[3][k], knifeDome[static_cast<std::size_t>(k)]) << "column " << k;
    }
    EXPECT_EQ(screenCursor(), kCursorRoundBrush + 1) << "the height leaves the cursor";
}

// WM_USER + 2 with 1 makes the third picker the colour picker at its first colour, with 0 the
// height picker at its first height; each time the main window is told item 0.
TEST_F(PanelPickers, ThirdPickerSwapsBetweenHeightsAndColours)
{
    startWithPanel();
    const HWND heights = openPicker(kHeightPicker);
    ASSERT_TRUE(IsWindow(heights));
    // An item other than the first is chosen, so that the return to item 0 after each swap can be
    // seen.
    clickPopUpItem(heights, 5);
    clickPopUpOk(heights);
    ASSERT_EQ(drawState().nBrushHeight, 5);
    takeCommands();

    SendMessage(panel(), kPanelPickerItems, kPickerColors, 0);
    driver.runUntilIdle();
    // The swap reports item 0 with a high word of 0, unlike a choice confirmed in the pop-up,
    // which would be 0x00010000.
    EXPECT_EQ(takeCommands(), (std::vector<PanelCommand>{{114, 0}}));
    EXPECT_EQ(drawState().nBrushHeight, 0);
    EXPECT_EQ(shownPopUpName(control(kHeightPicker)), "Color Selection Window");
    EXPECT_EQ(shownValue(control(kHeightPicker)), 0);
    EXPECT_EQ(pictureDifferences(driver.snapshot(control(kHeightPicker)), "pdclr1"), 0);

    // The control keeps its id when its items change, so the colour pop-up is opened through
    // kHeightPicker too.
    const HWND colours = openPicker(kHeightPicker);
    ASSERT_TRUE(IsWindow(colours));
    EXPECT_EQ(itemButtons(colours), 16);
    clickPopUpItem(colours, 12);
    clickPopUpOk(colours);
    EXPECT_EQ(takeCommands(), (std::vector<PanelCommand>{{114, 0x0001000C}}));
    // A colour travels by the same command as a height and lands in the same field, so
    // nBrushHeight holds the colour index while the picker shows colours.
    EXPECT_EQ(drawState().nBrushHeight, 12);

    // Swapping back must also replace colour 12, so the command, the stored index, the pop-up name
    // and the picture are all checked again.
    SendMessage(panel(), kPanelPickerItems, kPickerHeights, 0);
    driver.runUntilIdle();
    EXPECT_EQ(takeCommands(), (std::vector<PanelCommand>{{114, 0}}));
    EXPECT_EQ(drawState().nBrushHeight, 0);
    EXPECT_EQ(shownPopUpName(control(kHeightPicker)), "Height Selection Window");
    EXPECT_EQ(shownValue(control(kHeightPicker)), 0) << "the height picker was at item 5 before";
    EXPECT_EQ(pictureDifferences(driver.snapshot(control(kHeightPicker)), "pdhgt1"), 0);
}

} // namespace
} // namespace app_test
