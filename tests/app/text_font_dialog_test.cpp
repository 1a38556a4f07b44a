// The Text menu's font dialog: the machine's typefaces in the list, the SIZE spin's limits and
// steps, the example drawn in the working face and size, OK and Cancel, and an open caret taking
// the new size.
#include "text_fixture.h"

#include "app/editor/font_dialog.h"
#include "app/common/command_ids.h"
#include "core/gdi.h"
#include "core/user/window_backend.h"
#include "spin/spin.h"

#include <algorithm>
#include <functional>

namespace app_test {
namespace {

using namespace font_dialog;

class FontDialog : public TextFixture {
  protected:
    // Opens the dialog; `act` runs inside it once it has initialised.
    void openFontDialog(std::function<void(HWND)> act)
    {
        driver.onDialog("GETFONT", std::move(act));
        choose(command::kFont);
    }
    static std::vector<std::string> listed(HWND dialog) { return platform::listBoxItems(GetDlgItem(dialog, kFaceList)); }
    static int indexOf(const std::vector<std::string>& names, const std::string& name)
    {
        const auto found = std::find(names.begin(), names.end(), name);
        return found == names.end() ? -1 : static_cast<int>(found - names.begin());
    }
    // The example window: a child of the dialog that is no control of the template.
    static HWND example(HWND dialog)
    {
        for (HWND child : platform::childWindows(dialog)) {
            char name[32];
            if (GetClassName(child, name, sizeof name) > 0 && std::string(name) == "TextExample") {
                return child;
            }
        }
        return HWND{};
    }
    static int inkIn(const platform::Surface& surface, std::uint32_t background)
    {
        return static_cast<int>(std::count_if(surface.pixels.begin(), surface.pixels.end(),
                                              [&](std::uint32_t p) { return p != background; }));
    }
};

}  // namespace

TEST_F(FontDialog, ListsTheMachinesTypefacesAndKeepsTheChoiceOnOk)
{
    startWithTextTool();
    std::vector<std::string> names;
    HWND shownExample{};
    openFontDialog([&](HWND dialog) {
        names = listed(dialog);
        char face[40] = {};
        GetDlgItemText(dialog, kFaceName, face, sizeof face);
        EXPECT_STREQ(face, "Arial");
        shownExample = example(dialog);
        const int serif = indexOf(names, "Liberation Serif");
        ASSERT_GE(serif, 0);
        driver.selectListItem(dialog, kFaceList, serif);
        SendDlgItemMessage(dialog, kSizeSpin, SPIN_SETVALUE, 64, 0);
        driver.clickButton(dialog, kOk);
    });
    EXPECT_NE(indexOf(names, "Liberation Sans"), -1);
    EXPECT_NE(indexOf(names, "DejaVu Sans"), -1);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(static_cast<int>(names.size()), text().nNumFonts);
    EXPECT_TRUE(shownExample);
    EXPECT_STREQ(text().cFontName, "Liberation Serif");
    EXPECT_EQ(text().nFontSize, 64);
    EXPECT_EQ(driver.messageBoxes().size(), 1u) << "only the start box: " << boxesShown();
}

TEST_F(FontDialog, CancelKeepsTheFaceAndSizeAndOkWithoutAChoiceKeepsTheFace)
{
    startWithTextTool();
    openFontDialog([&](HWND dialog) {
        driver.selectListItem(dialog, kFaceList, 0);
        SendDlgItemMessage(dialog, kSizeSpin, SPIN_SETVALUE, 40, 0);
        driver.clickButton(dialog, kCancel);
    });
    EXPECT_STREQ(text().cFontName, "Arial");
    EXPECT_EQ(text().nFontSize, 32);
    openFontDialog([&](HWND dialog) {
        SendDlgItemMessage(dialog, kSizeSpin, SPIN_SETVALUE, 100, 0);
        driver.clickButton(dialog, kOk);
    });
    EXPECT_STREQ(text().cFontName, "Arial");
    EXPECT_EQ(text().nFontSize, 100);
}

TEST_F(FontDialog, TheSizeSpinRunsFrom32To128InStepsOf4)
{
    startWithTextTool();
    const struct {
        int asked;
        int kept;
    } cases[] = {{200, 128}, {10, 32}, {-5, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        openFontDialog([&](HWND dialog) {
            SendDlgItemMessage(dialog, kSizeSpin, SPIN_SETVALUE, static_cast<WPARAM>(c.asked), 0);
            driver.clickButton(dialog, kOk);
        });
        EXPECT_EQ(text().nFontSize, c.kept);
    }
    // One press of the up arrow key on the focused spin: one step of 4.
    openFontDialog([this](HWND dialog) {
        SetFocus(GetDlgItem(dialog, kSizeSpin));
        driver.after(20).key(VK_UP);
        driver.after(20).action([this, dialog] { driver.clickButton(dialog, kOk); });
    });
    EXPECT_EQ(text().nFontSize, 36);
}

TEST_F(FontDialog, TheExampleShowsTheSampleInTheWorkingSizeAndReverseVideo)
{
    startWithTextTool();
    int smallInk = 0;
    int largeInk = 0;
    platform::Surface reversed;
    // The example is drawn when the dialog is painted, so it is looked at once the dialog runs.
    openFontDialog([&](HWND dialog) {
        driver.after(20).action([&, dialog] {
            const HWND window = example(dialog);
            ASSERT_TRUE(window);
            RECT client;
            GetClientRect(window, &client);
            EXPECT_EQ(client.right - client.left + 2, 308);  // 308 x 130 with its border
            smallInk = inkIn(driver.snapshot(window), 0x00FFFFFFu);
            SendDlgItemMessage(dialog, kSizeSpin, SPIN_SETVALUE, 96, 0);
            largeInk = inkIn(driver.snapshot(window), 0x00FFFFFFu);
            driver.clickButton(dialog, kCancel);
        });
    });
    EXPECT_GT(smallInk, 200);
    EXPECT_GT(largeInk, 2 * smallInk);
    choose(command::kReverseVideo);
    openFontDialog([&](HWND dialog) {
        driver.after(20).action([&, dialog] {
            reversed = driver.snapshot(example(dialog));
            driver.clickButton(dialog, kCancel);
        });
    });
    // White letters on a black band across the middle of the example.
    ASSERT_GT(reversed.height, 100);
    EXPECT_EQ(reversed.at(2, reversed.height / 2), 0u);
    EXPECT_EQ(reversed.at(2, 3), 0x00FFFFFFu);
    EXPECT_GT(inkIn(reversed, 0x00FFFFFFu), 2000);
}

TEST_F(FontDialog, AnOpenCaretTakesTheNewSize)
{
    startWithTextTool(false, 32);
    clickCell(100, 100);
    EXPECT_EQ(text().nCaretSize, 32);
    openFontDialog([&](HWND dialog) {
        SendDlgItemMessage(dialog, kSizeSpin, SPIN_SETVALUE, 80, 0);
        driver.clickButton(dialog, kOk);
    });
    EXPECT_EQ(text().nCaretSize, 80);
    platform::CaretInfo caret;
    ASSERT_TRUE(platform::caretInfo(&caret));
    EXPECT_EQ(caret.height, 80);
    EXPECT_TRUE(caret.shown);
    typeText("A");
    EXPECT_EQ(text().rStart[0].bottom - text().rStart[0].top, 80);
}

}  // namespace app_test
