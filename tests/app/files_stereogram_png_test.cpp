// "Save as Bitmap" to a name ending in ".png": the stereogram as a 4-bit palette PNG whose
// palette is the BMP's colour table and whose every pixel has the BMP's palette index.
#include "app/common/command_ids.h"
#include "app/files/file_dialog.h"
#include "files_support.h"
#include "../engine/indexed_picture.h"

#include <set>

namespace app_test {
namespace {

namespace fs = std::filesystem;

class StereogramPngTest : public FilesFixture {
  protected:
    void SetUp() override { startProgram(); }

    // File > Save As... with "Save as Bitmap" pressed and this name typed.
    void saveAsBitmap(const std::string& name)
    {
        onDialog("SAVEFILENAME", [this, name](HWND dialog) {
            driver.clickButton(dialog, file_dialog::kSaveAsBitmap);
            chooseName(dialog, name);
        });
        choose(command::kSaveAs);
    }
};

TEST_F(StereogramPngTest, APngNameGetsTheBitmapsIndicesAndPaletteInASmallerFile)
{
    // A relief, so that rows differ, over a strip of all 16 colours.
    for (UINT x = 100; x < 300; ++x) {
        for (UINT y = 100; y < 250; ++y) {
            program().RelivoData.X[x].Y[y] = static_cast<BYTE>(60 + (x + y) % 120);
        }
    }
    DATA_MATRIX& strip = program().RandomDots;
    for (UINT x = 0; x < strip.uWidth; ++x) {
        for (UINT y = 0; y < strip.uHeight; ++y) {
            strip.X[x].Y[y] = static_cast<BYTE>((x + 3 * y) % 16);
        }
    }
    drawState().bModified = 1;
    saveAsBitmap("stereo.bmp");
    saveAsBitmap("Stereo.PNG"); // the extension in any case
    ASSERT_EQ(driver.messageBoxes().size(), 1u) << boxesShown();
    EXPECT_STREQ(program().lpzFileName, "noname.rdd") << "a picture is not the design";
    EXPECT_EQ(drawState().bModified, 1);

    const std::string bmpBytes = readFile(folder() / "stereo.bmp");
    ASSERT_EQ(bmpBytes.substr(0, 2), "BM");
    const IndexedPicture bmp = readBmpIndices(bmpBytes);
    const IndexedPicture png = readPngIndices((folder() / "Stereo.PNG").string());
    EXPECT_EQ(png.colourType, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(png.bitDepth, 4);
    EXPECT_EQ(png.width, 560);
    EXPECT_EQ(png.height, 400);
    EXPECT_EQ(png.palette, bmp.palette);
    ASSERT_EQ(png.palette.size(), 16u);
    EXPECT_TRUE(png.indices == bmp.indices) << "every pixel has the bitmap's palette index";
    std::set<int> used;
    for (const auto& row : png.indices) {
        used.insert(row.begin(), row.end());
    }
    EXPECT_EQ(used.size(), 16u) << "every colour of the palette is in the picture";
    EXPECT_LT(fs::file_size(folder() / "Stereo.PNG"), bmpBytes.size() / 2);
}

TEST_F(StereogramPngTest, APngThatCannotBeWrittenIsReportedAndLeavesNoFile)
{
    saveAsBitmap(pathOf("missing/x.png"));
    ASSERT_EQ(driver.messageBoxes().size(), 2u) << boxesShown();
    EXPECT_EQ(driver.messageBoxes().back().caption, "File Error");
    EXPECT_EQ(driver.messageBoxes().back().text, "Can't open write file: " + pathOf("missing/x.png"));

    EXPECT_TRUE(fs::is_empty(folder())) << "no partial file is left behind";
}

} // namespace
} // namespace app_test
