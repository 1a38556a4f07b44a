// View > Guide Dots: the checked item, the dots in the stereogram view and in the saved bitmap,
// and the choice kept in the user's configuration folder from one run to the next.
#include "../engine/guide_dots_check.h"
#include "app/common/command_ids.h"
#include "app/files/file_dialog.h"
#include "engine/render/palette.h"
#include "files_support.h"
#include "views_pictures.h"

#include <gtest/gtest.h>

namespace app_test {
namespace {

namespace fs = std::filesystem;
using render_test::bitmapPixels;
using render_test::engineStereogram;

// The start-up design (560 x 400, seven strips of 80 pixels) shows its dots at (240, 12) and
// (320, 12): a black radius of 4 in a rim out to 6.
constexpr ExpectedDots kScreenDots{240, 320, 12, 4, 6};

class GuideDotsTest : public FilesFixture {
  protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        raiseSquare();
    }

    // Some relief, so the stereogram under the dots is not flat.
    void raiseSquare()
    {
        for (UINT x = 200; x < 360; ++x) {
            for (UINT y = 0; y < 200; ++y) {
                program().RelivoData.X[x].Y[y] = 90;
            }
        }
    }

    platform::Surface shown() { return bitmapPixels(drawState().hBitmap); }

    // "" when the shown stereogram is the engine's with the screen's dots on it.
    std::string dotsShown()
    {
        const platform::Surface plain = engineStereogram(drawState());
        const platform::Surface picture = shown();
        if (picture.width != 560 || picture.height != 400) {
            return "not the design's stereogram";
        }
        return guideDotsDifference(
            560, 400, [&](int x, int y) { return picture.at(x, y); },
            [&](int x, int y) { return plain.at(x, y); }, kScreenDots);
    }

    std::string preferencesFile() const { return readFile(configFolder() / "preferences"); }

    void saveAsBitmap(const std::string& name)
    {
        onDialog("SAVEFILENAME", [this, name](HWND dialog) {
            driver.clickButton(dialog, file_dialog::kSaveAsBitmap);
            chooseName(dialog, name);
        });
        choose(command::kSaveAs);
    }
};

TEST_F(GuideDotsTest, TheItemTurnsTheStereogramsDotsOnAndOffAndKeepsTheChoice)
{
    EXPECT_FALSE(menuChecked(command::kGuideDots)) << "off at the first start";
    EXPECT_FALSE(fs::exists(configFolder())) << "nothing written before a choice";

    // Chosen in the depth view: the depth view stays as it was.
    const platform::Surface depth = shown();
    choose(command::kGuideDots);
    EXPECT_TRUE(menuChecked(command::kGuideDots));
    EXPECT_EQ(render_test::firstDifference(shown(), depth), "");
    EXPECT_EQ(preferencesFile(), "# Relivo's preferences, one name=value a line\nguide-dots=on\n");

    choose(command::kAsThreeDimensions);
    EXPECT_EQ(dotsShown(), "");
    const platform::Surface screen = driver.snapshot(drawState().hScreen);
    EXPECT_EQ(screen.at(240, 12), 0x000000u) << "the screen window shows them";
    EXPECT_EQ(screen.at(320, 12 - 5), 0xFFFFFFu);

    // Off again while the stereogram is shown: redrawn at once, without the dots.
    choose(command::kGuideDots);
    EXPECT_FALSE(menuChecked(command::kGuideDots));
    EXPECT_EQ(render_test::firstDifference(shown(), engineStereogram(drawState())), "");
    EXPECT_EQ(preferencesFile(), "# Relivo's preferences, one name=value a line\nguide-dots=off\n");
    EXPECT_EQ(driver.messageBoxes().size(), 1u) << boxesShown();
}

TEST_F(GuideDotsTest, TheChoiceIsThereAfterARestart)
{
    choose(command::kGuideDots);
    ASSERT_NO_FATAL_FAILURE(restartProgram());
    EXPECT_TRUE(menuChecked(command::kGuideDots));
    raiseSquare();
    choose(command::kAsThreeDimensions);
    EXPECT_EQ(dotsShown(), "");

    choose(command::kGuideDots);
    ASSERT_NO_FATAL_FAILURE(restartProgram());
    EXPECT_FALSE(menuChecked(command::kGuideDots));
    choose(command::kAsThreeDimensions);
    EXPECT_EQ(render_test::firstDifference(shown(), engineStereogram(drawState())), "");
}

TEST_F(GuideDotsTest, ABrokenPreferencesFileMeansOffAndTheProgramStarts)
{
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"a folder in its place", [&] { fs::create_directories(configFolder() / "preferences"); }},
        {"binary bytes",
         [&] { writeFile(configFolder() / "preferences", std::string("\xFF\0guide-dots\x01on", 16)); }},
        {"a value it does not know", [&] { writeFile(configFolder() / "preferences", "guide-dots=yes\n"); }},
    };
    for (const auto& c : cases) {
        fs::remove_all(configFolder());
        fs::create_directories(configFolder());
        c.make();
        const std::size_t boxes = driver.messageBoxes().size();
        ASSERT_NO_FATAL_FAILURE(restartProgram());
        EXPECT_TRUE(programRunning()) << c.what;
        EXPECT_FALSE(menuChecked(command::kGuideDots)) << c.what;
        EXPECT_EQ(driver.messageBoxes().size(), boxes + 1) << c.what << ": only the Start Program box\n"
                                                           << boxesShown();
    }
}

TEST_F(GuideDotsTest, AChoiceThatCannotBeKeptIsSaidAndStillHoldsForThisRun)
{
    // A file where the configuration folder should be: neither folder nor file can be made.
    writeFile(configFolder(), "not a folder");
    choose(command::kGuideDots);
    EXPECT_TRUE(menuChecked(command::kGuideDots));
    ASSERT_GE(driver.messageBoxes().size(), 2u);
    EXPECT_EQ(driver.messageBoxes().back().caption, "File Error");
    EXPECT_EQ(driver.messageBoxes().back().text,
              "Can't open write file: " + (configFolder() / "preferences").string());
    choose(command::kAsThreeDimensions);
    EXPECT_EQ(dotsShown(), "");
    EXPECT_EQ(readFile(configFolder()), "not a folder");
}

TEST_F(GuideDotsTest, SaveAsBitmapHasTheDotsWhenOnAndIsUnchangedWhenOff)
{
    saveAsBitmap("plain");
    choose(command::kGuideDots);
    saveAsBitmap("dots");
    ASSERT_EQ(driver.messageBoxes().size(), 1u) << boxesShown();
    const std::string plain = readFile(folder() / "plain.bmp");
    const std::string dots = readFile(folder() / "dots.bmp");
    const std::size_t rowBytes = dibRowBytes(560, 4);
    ASSERT_EQ(plain.size(), 118u + rowBytes * 400);
    ASSERT_EQ(dots.size(), plain.size());
    EXPECT_EQ(dots.substr(0, 118), plain.substr(0, 118)) << "the same header and palette";

    // Without the dots the file holds exactly the generator's stereogram.
    BIT_MAP generated;
    ASSERT_EQ(generated.AllocBM(HWND{}, 560, 400, 4), 1);
    ASSERT_EQ(MakeThreeDim(HWND{}, generated, drawState(), RECT{0, 0, 559, 399}, 80, 1), 1);
    EXPECT_TRUE(plain.substr(118) ==
                std::string(reinterpret_cast<const char*>(generated.lpBitdata), rowBytes * 400));

    const auto colour = [&](const std::string& file) {
        return [&file, rowBytes](int x, int y) {
            const BYTE pair =
                static_cast<BYTE>(file[118 + rowBytes * static_cast<std::size_t>(399 - y) + x / 2]);
            return render_test::paletteColour(x % 2 ? pair & 0x0F : pair >> 4);
        };
    };
    EXPECT_EQ(guideDotsDifference(560, 400, colour(dots), colour(plain), kScreenDots), "");
}

} // namespace
} // namespace app_test
