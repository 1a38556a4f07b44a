// The pull-down picker: its two faces pixel for pixel, opening the pop-up, the item grid, and the
// exact messages that go between the item buttons, the pop-up, the control and its parent for
// each way of choosing, confirming and cancelling.
#include "control_harness.h"
#include "core/gdi/text_rasterizer.h"
#include "dropix/dropix.h"
#include "tapnub/tapnub.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace {

using libtest::ControlHarness;
using libtest::Delivery;
using libtest::ExpectedMessage;
using libtest::RecordedMessage;

constexpr int kPickerId = 113;
constexpr int kItems = 8;
constexpr WPARAM kOk = 101;
// The pop-up numbers its buttons in one run: OK, Cancel, then the items, 103 to 110 for the eight
// used here.
constexpr WPARAM kCancel = 102;
constexpr int kFirstItem = 103;
constexpr POINT kOnButton{20, 10};
// The middle of an item button, whose client area is 26 x 26.
constexpr POINT kOnItem{13, 13};
constexpr POINT kPopUpAt{300, 200};

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kDarkGrey = 0x808080;
constexpr std::uint32_t kLightGrey = 0xC0C0C0;

// The face as described: a raised button on rows 0..22 over the white item box on rows 23..45.
std::uint32_t raisedFace(int x, int y)
{
    // Three black lines across the full width: the top of the button, the line it shares with the
    // item box, and the bottom of the box.
    if (y == 0 || y == 22 || y == 45) {
        return kBlack;
    }
    // In rows 1 and 21 the black reaches one pixel further in at both ends, which rounds the
    // corners of the button.
    if (y == 1) {
        return x <= 1 || x >= 40 ? kBlack : kWhite;
    }
    if (y <= 20) {
        if (x == 0 || x == 41) {
            return kBlack;
        }
        // The light edge is one pixel wide on the left, with one more pixel at (2, 2) to fill the
        // inner corner.
        if (x == 1 || (x == 2 && y == 2)) {
            return kWhite;
        }
        return x == 40 ? kDarkGrey : kLightGrey;
    }
    if (y == 21) {
        return x <= 1 || x >= 40 ? kBlack : kDarkGrey;
    }
    // Rows 23 to 44 are left here, the white box with a black line on either side.
    return x == 0 || x == 41 ? kBlack : kWhite;
}

// The held button, 40 x 21, in its own coordinates.
std::uint32_t sunkenButton(int x, int y)
{
    // The held button covers face columns 1 to 40 and rows 1 to 21, so its (0, 0) is (1, 1) on the
    // face. The shade is now at the top and left, two pixels wide, and the light edge is gone.
    if (y == 0) {
        return x == 0 || x == 39 ? kBlack : kDarkGrey;
    }
    if (y == 1) {
        return x == 39 ? kBlack : kDarkGrey;
    }
    if (y <= 19) {
        return x <= 1 ? kDarkGrey : kLightGrey;
    }
    // The last row has black corners, and the shade on the left narrows to the one pixel beside
    // the corner.
    if (x == 0 || x == 39) {
        return kBlack;
    }
    return x == 1 ? kDarkGrey : kLightGrey;
}

using Pixels = std::vector<std::uint32_t>;

// Reads the face row by row, so pixel (x, y) is at y * DROPIX_FACE_WIDTH + x; the checks below use
// the same index. Taking a copy allows the held look to be compared after the button is up again.
Pixels snapshot(HWND window)
{
    Pixels pixels;
    for (int y = 0; y < DROPIX_FACE_HEIGHT; ++y) {
        for (int x = 0; x < DROPIX_FACE_WIDTH; ++x) {
            pixels.push_back(ControlHarness::pixel(window, x, y));
        }
    }
    return pixels;
}

// Every character is a solid 4 x 4 block in a 6 x 8 cell, so a caption's place can be read off.
class BlockFont final : public platform::RasterFont {
  public:
    platform::FontMetrics metrics() const override
    {
        platform::FontMetrics metrics;
        metrics.height = 8;
        metrics.ascent = 7;
        metrics.descent = 1;
        metrics.aveCharWidth = 6;
        metrics.maxCharWidth = 6;
        metrics.fixedPitch = true;
        return metrics;
    }
    // The width depends only on the number of characters, 12 for "AB", so the place of a centred
    // caption does not vary with its letters.
    int advance(std::string_view text) const override { return 6 * static_cast<int>(text.size()); }
    platform::TextMask render(std::string_view text, bool) const override
    {
        platform::TextMask mask;
        mask.width = advance(text);
        mask.height = 8;
        // The mask starts empty and the loops fill columns 1 to 4 and rows 2 to 5 of each cell, 16
        // pixels for a character. An empty text gives a mask of width 0 and the loops do nothing.
        mask.coverage.assign(static_cast<std::size_t>(mask.width * mask.height), 0);
        for (int c = 0; c < static_cast<int>(text.size()); ++c) {
            for (int y = 2; y < 6; ++y) {
                for (int x = 1; x < 5; ++x) {
                    mask.coverage[static_cast<std::size_t>(y * mask.width + 6 * c + x)] = 255;
                }
            }
        }
        return mask;
    }
};

class BlockRasterizer final : public platform::TextRasterizer {
  public:
    // The request is ignored: whatever face or size a control asks for, it gets the same blocks,
    // which keeps the expected pixels independent of installed fonts.
    std::unique_ptr<platform::RasterFont> createFont(const platform::FontRequest&) override
    {
        return std::make_unique<BlockFont>();
    }
    std::vector<std::string> faceNames() override { return {"Block"}; }
};

// Public, so that the table of ways through the pop-up can drive it.
class DropixTest : public ::testing::Test {
  public:
    // The harness has loaded the libraries and the parent exists before this body runs, because
    // both are set up as members.
    DropixTest()
    {
        for (int i = 0; i < kItems; ++i) {
            // Item i gets seed 10 + i; expectFace computes the expected picture from the same
            // seed.
            pictures[i] = libtest::makePicture(16, 16, 10 + i);
        }
        // The rasterizer in force is kept so that the destructor can put it back. The exchange
        // comes before a control is created, as the caption is drawn with the block font.
        previousRasterizer = platform::textRasterizer();
        platform::setTextRasterizer(&rasterizer);
        harness.recorder().watch(parent, {WM_COMMAND});
        // Messages recorded while the fixture was set up are dropped, so a test starts with an
        // empty list for the parent.
        harness.recorder().clear();
    }

    ~DropixTest() override
    {
        // The owner frees its block and pictures after the control is gone.
        DestroyWindow(parent);
        // Tests that have already freed their block set the handle to null, so that the same block
        // is not freed a second time here.
        GlobalFree(block);
        for (HBITMAP picture : pictures) {
            DeleteObject(picture);
        }
        // The pointer must be put back before the members go, or the platform would keep the
        // address of a rasterizer that no longer exists.
        platform::setTextRasterizer(previousRasterizer);
    }

    // Creates the control and hands it a block with the caption, the starting item, the pop-up's
    // places and the eight pictures. The block stays with the test: value() reads the choice from
    // it later, and a test that creates several pickers has to destroy each one and free its block
    // itself.
    HWND createPicker(int itemsWidth = 150, std::int16_t value = 0, const char* caption = "")
    {
        DROPIXATTR attributes{};
        // The record is zeroed first and one byte is left out of the copy, so a caption that is
        // too long is cut and still ends in a zero.
        std::strncpy(attributes.pzName, caption, sizeof attributes.pzName - 1);
        attributes.nValue = value;
        attributes.nNumItems = kItems;
        std::strcpy(attributes.pzPopUpName, "Brush Size");
        attributes.rPopUpLoc = RECT{kPopUpAt.x, kPopUpAt.y, 520, 420};
        attributes.pPopUpOKLoc = POINT{10, 150};
        attributes.pPopUpCancelLoc = POINT{100, 150};
        attributes.rPopUpItemsLoc = RECT{10, 10, static_cast<std::int16_t>(10 + itemsWidth), 140};
        for (int i = 0; i < kItems; ++i) {
            attributes.hBitmaps[i] = pictures[i];
        }
        block = libtest::attributeBlock(attributes);
        picker = CreateWindow(DROPIX_CLASS_NAME, "", WS_CHILD | WS_VISIBLE, 10, 10, DROPIX_FACE_WIDTH,
                              DROPIX_FACE_HEIGHT, parent, HMENU(static_cast<WORD>(kPickerId)),
                              platform::programInstance(), nullptr);
        // The block has to arrive before run() lets the control paint: a control that paints
        // without attributes reports an error and destroys itself, as a test below shows.
        SendMessage(picker, WM_USER, static_cast<WPARAM>(block), 0);
        harness.recorder().watch(picker, {WM_COMMAND});
        harness.run();
        return picker;
    }

    // Presses and releases the caption button; the open pop-up, and its messages watched.
    HWND openPopUp()
    {
        // The second of waiting keeps this press from pairing with an earlier click as a double
        // click.
        harness.pause(1000).click(picker, kOnButton);
        harness.run();
        // The open pop-up is system modal, and that is how its handle is found; it is null when
        // none has opened. Watching begins only now, so the messages of its creation are not in
        // the record.
        popup = GetSysModalWindow();
        EXPECT_TRUE(IsWindow(popup)) << "no pop-up opened";
        harness.recorder().watch(popup, {WM_COMMAND, WM_LBUTTONDBLCLK});
        return popup;
    }

    // The window is looked up at the moment of the call, so the pop-up must be open when clicks on
    // its items are scripted, not only when they are played.
    HWND item(int index) const { return GetDlgItem(popup, kFirstItem + index); }
    // Single clicks, also on the same item twice: they are further apart than a double click.
    void clickItem(int index) { harness.pause(1000).click(item(index), kOnItem); }
    void clickOk() { harness.pause(1000).click(GetDlgItem(popup, kOk), POINT{30, 14}); }
    void clickCancel() { harness.pause(1000).click(GetDlgItem(popup, kCancel), POINT{30, 14}); }

    // Reads the item index that the control keeps in the owner's block, which tells whether a
    // choice was really stored and not just drawn.
    std::int16_t value() const
    {
        const auto* attributes = static_cast<const DROPIXATTR*>(GlobalLock(block));
        const std::int16_t result = attributes->nValue;
        GlobalUnlock(block);
        return result;
    }

    // The control as it should look: the given button part over the box with the item's picture.
    void expectFace(const Pixels& pixels, int item, bool held) const
    {
        // The expected face is put together in layers for each pixel: the raised face, the held
        // button over columns 1 to 40 and rows 1 to 21, and last the 16 x 16 picture. The picture
        // sits in the middle of the white box: 13 pixels from either side and 3 below its top row
        // 23, so at (13, 26).
        int wrong = 0;
        for (int y = 0; y < DROPIX_FACE_HEIGHT; ++y) {
            for (int x = 0; x < DROPIX_FACE_WIDTH; ++x) {
                std::uint32_t expected = raisedFace(x, y);
                if (held && x >= 1 && x <= 40 && y >= 1 && y <= 21) {
                    expected = sunkenButton(x - 1, y - 1);
                }
                if (x >= 13 && x < 29 && y >= 26 && y < 42) {
                    expected = libtest::pictureColour(10 + item, x - 13, y - 26);
                }
                const std::uint32_t actual = pixels[static_cast<std::size_t>(y * DROPIX_FACE_WIDTH + x)];
                // The count goes up for each wrong pixel but only the first five are described, so
                // a face that is wrong throughout does not flood the output.
                if (actual != expected && ++wrong <= 5) {
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << actual
                                  << ", expected " << expected;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }

    // "" when the parent heard exactly `expected`, else both sides.
    std::string compareParent(const std::vector<ExpectedMessage>& expected)
    {
        return harness.recorder().compare(parent, expected);
    }

    // The order of these members matters. The harness is declared after the rasterizer and so is
    // destroyed before it, and the parent's initialiser calls the harness, which must exist by
    // then.
    BlockRasterizer rasterizer;
    platform::TextRasterizer* previousRasterizer = nullptr;
    ControlHarness harness;
    HWND parent = harness.createParent(POINT{100, 100}, 200, 200);
    HBITMAP pictures[kItems];
    HGLOBAL block;
    HWND picker;
    HWND popup;
};

// A command as the controls send it. Here the high word of lParam is 1; in what the picker passes
// on, the low word is the item index, so 0x00010007 means item 7. A posted message is recorded
// when it is dispatched, a sent one when it is delivered.
ExpectedMessage command(WPARAM id, LPARAM lParam, bool posted)
{
    return ExpectedMessage{WM_COMMAND, posted ? Delivery::Dispatched : Delivery::Sent, id, lParam};
}

// A standard button puts its window in the low word; only the id matters here.
ExpectedMessage buttonCommand(WPARAM id, bool posted)
{
    return ExpectedMessage{WM_COMMAND, posted ? Delivery::Dispatched : Delivery::Sent, id, std::nullopt};
}

// Entry i is what the pop-up hears when item i is clicked: id 103 + i with a low word of 0, since
// the id alone names the item.
const ExpectedMessage kItemClicked[kItems] = {command(103, 0x00010000, false), command(104, 0x00010000, false),
                                       command(105, 0x00010000, false), command(106, 0x00010000, false),
                                       command(107, 0x00010000, false), command(108, 0x00010000, false),
                                       command(109, 0x00010000, false), command(110, 0x00010000, false)};

TEST_F(DropixTest, FacesRaisedAndHeldArePixelExact)
{
    createPicker(150, 2);
    expectFace(snapshot(picker), 2, false);

    Pixels whileHeld;
    // The picture is taken 20 ms into the press. The release at x = 60 is outside the control, so
    // no pop-up opens to change the state before the final check.
    harness.press(picker, kOnButton)
        .action([&] { whileHeld = snapshot(picker); }, 20)
        .release(picker, POINT{60, 10}, 20);
    harness.run();
    expectFace(whileHeld, 2, true);
    expectFace(snapshot(picker), 2, false);
}

TEST_F(DropixTest, CaptionMovesOnePixelRightAndDownWhileHeld)
{
    createPicker(150, 0, "AB");
    // Pixels of the caption: where the button part differs from the bare face.
    auto captionPixels = [](const Pixels& pixels, bool held) {
        std::vector<std::pair<int, int>> caption;
        for (int y = 1; y <= 21; ++y) {
            for (int x = 1; x <= 40; ++x) {
                // The caption is found as the difference from the bare face. The held pixels are
                // counted from the held button's own corner, one to the right and one down, so
                // equal lists mean that the caption moved by exactly that much.
                const std::uint32_t face = held ? sunkenButton(x - 1, y - 1) : raisedFace(x, y);
                if (pixels[static_cast<std::size_t>(y * DROPIX_FACE_WIDTH + x)] != face) {
                    EXPECT_EQ(pixels[static_cast<std::size_t>(y * DROPIX_FACE_WIDTH + x)], kBlack);
                    caption.emplace_back(held ? x - 1 : x, held ? y - 1 : y);
                }
            }
        }
        return caption;
    };
    const auto up = captionPixels(snapshot(picker), false);
    Pixels whileHeld;
    harness.press(picker, kOnButton)
        .action([&] { whileHeld = snapshot(picker); }, 20)
        .release(picker, POINT{60, 10}, 20);
    harness.run();
    // Without this count two empty lists would be equal, and a caption that was never drawn would
    // pass.
    EXPECT_EQ(up.size(), 2u * 16u) << "two 4 x 4 letters";
    EXPECT_EQ(captionPixels(whileHeld, true), up);
}

TEST_F(DropixTest, ReleasingOutsideTheButtonOpensNothing)
{
    createPicker();
    const std::size_t windowsBefore = platform::topLevelWindows().size();
    // Point (20, 30) is still inside the control but in the item box below the button, so being
    // within the window is not enough to open the pop-up.
    harness.pause(1000).clickAndRelease(picker, kOnButton, POINT{20, 30});
    harness.run();
    EXPECT_EQ(platform::topLevelWindows().size(), windowsBefore);
    EXPECT_FALSE(GetSysModalWindow());
    expectFace(snapshot(picker), 0, false);
    EXPECT_EQ(compareParent({}), "");
}

TEST_F(DropixTest, PopUpHasItsCaptionButtonsAndOneUnselectedButtonPerItem)
{
    // The picker starts with item 3, yet the loop below expects no item to be marked: the pop-up
    // opens without showing the current choice.
    createPicker(150, 3);
    openPopUp();
    char caption[32] = {};
    GetWindowText(popup, caption, sizeof caption);
    EXPECT_STREQ(caption, "Brush Size");
    RECT where;
    GetWindowRect(popup, &where);
    EXPECT_EQ(where.left, kPopUpAt.x);
    EXPECT_EQ(where.top, kPopUpAt.y);
    EXPECT_EQ(where.right, 520);
    EXPECT_EQ(where.bottom, 420);
    EXPECT_EQ(GetFocus(), popup);
    for (int i = 0; i < kItems; ++i) {
        ASSERT_TRUE(IsWindow(item(i)));
        EXPECT_EQ(GetWindowWord(item(i), TAPNUB_WORD_STATE), TAPNUB_NOT_SELECTED) << "item " << i;
        RECT client;
        GetClientRect(item(i), &client);
        // The client area is 26 pixels wide and the whole button 28, which leaves one pixel of
        // border on each side.
        EXPECT_EQ(client.right, 26);
        EXPECT_EQ(client.bottom, 26);
    }
    EXPECT_FALSE(IsWindow(item(kItems)));
    EXPECT_TRUE(IsWindow(GetDlgItem(popup, kOk)));
    EXPECT_TRUE(IsWindow(GetDlgItem(popup, kCancel)));
}

// Item n sits at (left + (n mod c) * 36, top + (n div c) * 36), c = (width - 16) / 36 + 1.
TEST_F(DropixTest, ItemsFillAGridWithA36PixelPitch)
{
    // Width 150 gives 134 / 36 + 1 = 4 columns and width 175 gives 159 / 36 + 1 = 5, both with
    // whole-number division.
    for (const auto& [width, columns] : {std::pair{150, 4}, std::pair{175, 5}}) {
        SCOPED_TRACE(std::to_string(width) + " pixels wide");
        createPicker(width);
        openPopUp();
        POINT origin{0, 0};
        // Window rectangles are in screen coordinates but the items are laid out in the pop-up's
        // client area, so its origin is subtracted below.
        ClientToScreen(popup, &origin);
        for (int n = 0; n < kItems; ++n) {
            RECT where;
            GetWindowRect(item(n), &where);
            EXPECT_EQ(where.left - origin.x, 10 + (n % columns) * 36) << "item " << n;
            EXPECT_EQ(where.top - origin.y, 10 + (n / columns) * 36) << "item " << n;
            EXPECT_EQ(where.right - where.left, 28);
        }
        // Enter closes the pop-up before the picker is destroyed and the next round creates
        // another one.
        harness.key(VK_RETURN);
        harness.run();
        DestroyWindow(picker);
        GlobalFree(block);
    }
    // The last round has freed the block, so the destructor must find a null handle.
    block = HGLOBAL{};
}

TEST_F(DropixTest, ConfirmingAnItemStoresItThenNotifiesTheParent)
{
    createPicker();
    openPopUp();
    // No item has index -1, so this value remains only if the parent was never notified.
    std::int16_t valueWhenNotified = -1;
    std::uint32_t pictureWhenNotified = 0;
    // The callback runs while the message is being delivered, so it sees the state at that moment.
    // That is how the test proves the order: the value is stored and the new picture painted
    // first, then the parent is told.
    harness.recorder().onRecord([&](const RecordedMessage& received) {
        if (received.hwnd == parent && received.message == WM_COMMAND) {
            valueWhenNotified = value();
            pictureWhenNotified = ControlHarness::pixel(picker, 13, 26);
        }
    });
    clickItem(7);
    clickOk();
    harness.run();
    // The choice takes two steps. The pop-up posts command 100 with the item to the picker, and
    // the picker then sends the parent a command under its own id, 113, with the same lParam.
    EXPECT_EQ(compareParent({command(kPickerId, 0x00010007, false)}), "");
    EXPECT_EQ(valueWhenNotified, 7);
    EXPECT_EQ(pictureWhenNotified, libtest::pictureColour(10 + 7, 0, 0)) << "the new picture shows by then";
    EXPECT_EQ(harness.recorder().compare(picker, {command(100, 0x00010007, true)}), "");
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_FALSE(GetSysModalWindow());
    expectFace(snapshot(picker), 7, false);
}

// Each way through the pop-up, with what the pop-up hears from its buttons and what reaches the
// parent in the end.
TEST_F(DropixTest, WaysThroughThePopUp)
{
    // One way through the pop-up: the item set before, the scripted input, the messages expected
    // at the pop-up and at the parent, and the item stored at the end. An empty parent list means
    // that the parent must hear nothing.
    struct Case {
        const char* name;
        std::int16_t valueBefore;
        std::function<void(DropixTest&)> actions;
        std::vector<ExpectedMessage> toPopUp;
        std::vector<ExpectedMessage> toParent;
        std::int16_t valueAfter;
    };
    const ExpectedMessage okClicked = buttonCommand(kOk, false);
    const std::vector<Case> cases = {
        {"OK without a choice", 0, [](DropixTest& t) { t.clickOk(); }, {okClicked}, {}, 0},
        {"item 3 twice, then OK",
         0,
         [](DropixTest& t) {
             t.clickItem(3);
             // A second click on the same item does not take the choice back: the pop-up hears it
             // again and OK still confirms item 3.
             t.clickItem(3);
             t.clickOk();
         },
         {kItemClicked[3], kItemClicked[3], okClicked},
         {command(kPickerId, 0x00010003, false)},
         3},
        {"item 3, then item 5, then OK",
         0,
         [](DropixTest& t) {
             t.clickItem(3);
             t.clickItem(5);
             t.clickOk();
         },
         {kItemClicked[3], kItemClicked[5], okClicked},
         {command(kPickerId, 0x00010005, false)},
         5},
        {"the current item, then OK",
         4,
         [](DropixTest& t) {
             // Confirming the item that is already set is no change, so the pop-up closes and the
             // parent is not notified.
             t.clickItem(4);
             t.clickOk();
         },
         {kItemClicked[4], okClicked},
         {},
         4},
        {"item 6, then Enter",
         0,
         [](DropixTest& t) {
             t.clickItem(6);
             // Enter reaches the pop-up as a posted OK command, while a click on the button sends
             // it; the expected delivery differs for that reason.
             t.harness.key(VK_RETURN, 100);
         },
         {kItemClicked[6], buttonCommand(kOk, true)},
         {command(kPickerId, 0x00010006, false)},
         6},
        {"item 2, then Cancel",
         0,
         [](DropixTest& t) {
             t.clickItem(2);
             // Cancel drops the choice: the stored value stays 0 and the parent hears nothing.
             t.clickCancel();
         },
         {kItemClicked[2], buttonCommand(kCancel, false)},
         {},
         0},
        {"double click on item 5",
         0,
         [](DropixTest& t) {
             // The presses are 20 ms apart, close enough for a double click. The item reports both
             // clicks, then the pop-up gets the double click itself, and an OK command follows
             // through the queue.
             t.harness.pause(1000).click(t.item(5), kOnItem, 20).click(t.item(5), kOnItem, 20);
         },
         {kItemClicked[5], kItemClicked[5], {WM_LBUTTONDBLCLK, Delivery::Dispatched, 0, 0}, buttonCommand(kOk, true)},
         {command(kPickerId, 0x00010005, false)},
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        createPicker(150, c.valueBefore);
        openPopUp();
        // Drops the records of the previous case and of opening this pop-up, so the comparisons
        // cover the case's own actions alone.
        harness.recorder().clear();
        c.actions(*this);
        harness.run();
        EXPECT_EQ(harness.recorder().compare(popup, c.toPopUp), "");
        EXPECT_EQ(compareParent(c.toParent), "");
        EXPECT_EQ(value(), c.valueAfter);
        EXPECT_FALSE(IsWindow(popup)) << "the pop-up closes";
        expectFace(snapshot(picker), c.valueAfter, false);
        // The control goes before its block, and the handle is set to null after each case so that
        // the destructor has nothing left to free.
        DestroyWindow(picker);
        GlobalFree(block);
        block = HGLOBAL{};
    }
}

TEST_F(DropixTest, AChoiceReplacedByAnotherDeselectsTheFirstButton)
{
    createPicker();
    openPopUp();
    // The pop-up deselects a button by sending it WM_ENABLE with 0, so watching that message shows
    // when item 3 loses the choice.
    harness.recorder().watch(item(3), {WM_ENABLE});
    clickItem(3);
    harness.run();
    EXPECT_EQ(GetWindowWord(item(3), TAPNUB_WORD_STATE), TAPNUB_SELECTED);
    // The second click on item 3 must not deselect it; the single expected WM_ENABLE comes from
    // choosing item 5.
    clickItem(3);
    clickItem(5);
    harness.run();
    EXPECT_EQ(harness.recorder().compare(item(3), {{WM_ENABLE, Delivery::Sent, 0, 0}}), "") << "deselected";
    EXPECT_EQ(GetWindowWord(item(3), TAPNUB_WORD_STATE), TAPNUB_NOT_SELECTED);
    EXPECT_EQ(GetWindowWord(item(5), TAPNUB_WORD_STATE), TAPNUB_SELECTED);
}

TEST_F(DropixTest, EscapeDoesNothing)
{
    createPicker();
    openPopUp();
    clickItem(1);
    harness.key(VK_ESCAPE, 100);
    harness.run();
    EXPECT_TRUE(IsWindow(popup));
    EXPECT_EQ(GetSysModalWindow(), popup);
    // Besides leaving the pop-up open, Escape must keep the choice made before it: the Enter below
    // still confirms item 1.
    EXPECT_EQ(compareParent({}), "");
    harness.key(VK_RETURN);
    harness.run();
    EXPECT_EQ(compareParent({command(kPickerId, 0x00010001, false)}), "");
}

TEST_F(DropixTest, PaintingWithoutAttributesReportsAndDestroysTheControl)
{
    // The window is created by hand because createPicker would send the attribute block that has
    // to be absent here.
    picker = CreateWindow(DROPIX_CLASS_NAME, "", WS_CHILD | WS_VISIBLE, 10, 10, DROPIX_FACE_WIDTH,
                          DROPIX_FACE_HEIGHT, parent, HMENU(static_cast<WORD>(kPickerId)),
                          platform::programInstance(), nullptr);
    block = HGLOBAL{};
    harness.run();
    EXPECT_FALSE(IsWindow(picker));
    // One failure is reported at three levels, from the lock of the block, through the painting of
    // the item, to the control as a whole, in that order.
    const std::vector<std::string> expected{"Program Error: Invalid pull down attribute handle during Lock.",
                                            "Program Error: Problem painting Item",
                                            "Program Error: Problem Painting Pull Down Control"};
    EXPECT_EQ(harness.boxes(), expected);
}

TEST_F(DropixTest, ItemBlocksThatCannotBeAllocatedCloseThePopUpAndChangeNothing)
{
    createPicker(150, 2);
    // Counted after the picker exists, so its own block is included and only blocks made for the
    // pop-up could change the number.
    const std::size_t blocksBefore = platform::globalBlockCount();
    int allocations = 0;
    const auto previous = platform::setMemoryFaultHook([&](platform::MemoryOperation operation, DWORD bytes) {
        // The fourth item's block fails.
        return operation == platform::MemoryOperation::Allocate && bytes == sizeof(TAPNUBATTR) &&
               ++allocations == 4;
    });
    // Clicks directly instead of calling openPopUp, which would fail the test when no pop-up
    // opens.
    harness.pause(1000).click(picker, kOnButton);
    harness.run();
    // The hook refers to a local counter and must be gone before the pop-up is opened again below.
    platform::setMemoryFaultHook(previous);
    EXPECT_EQ(harness.boxes(),
              std::vector<std::string>{"Memory Error: Can't allocate memory for TAPNUBATTR"});
    EXPECT_FALSE(GetSysModalWindow());
    EXPECT_TRUE(IsWindow(picker));
    EXPECT_EQ(platform::globalBlockCount(), blocksBefore) << "the blocks already made are freed";
    EXPECT_EQ(value(), 2);
    EXPECT_EQ(compareParent({}), "");

    // The control still works.
    openPopUp();
    clickItem(6);
    clickOk();
    harness.run();
    // The parent's record was not cleared after the failed attempt, so this one message also shows
    // that the attempt sent none.
    EXPECT_EQ(compareParent({command(kPickerId, 0x00010006, false)}), "");
}

} // namespace
