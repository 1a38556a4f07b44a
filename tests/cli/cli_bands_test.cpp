// Outputs are written a band at a time: the rows come out in each format's order with every band
// within its size, and a render that spans several bands has exactly the generator's pixels.
#include "cli_runner.h"

#include "engine/data/draw_state.h"
#include "engine/files/bitmap_file_writer.h"
#include "engine/files/design_file_reader.h"
#include "engine/files/design_file_writer.h"
#include "engine/files/picture_writer.h"
#include "engine/render/palette.h"
#include "engine/render/stereogram.h"
#include "engine/render/two_dim_view.h"
#include "engine/render/zoom_view.h"

#include <png.h>

#include <cstring>

namespace {

// A picture whose pixel (x, y) is (x + 3 y) mod colours, rendered on demand; it records the
// largest band asked for and checks that every band keeps to the alignment.
class PatternPicture final : public BandedPicture {
public:
    // Packed pixels round up to whole bytes before the padding is added: 7 pixels at 4 bits are 28
    // bits, so 4 bytes, and 13 pixels at 1 bit with one byte of padding take 2 + 1 = 3.
    PatternPicture(int w, int h, int bits, bool isBottomUp, std::size_t padding, int alignment)
    {
        width = w;
        height = h;
        bitsPerPixel = bits;
        bottomUp = isBottomUp;
        rowBytes = (static_cast<std::size_t>(w) * bits + 7) / 8 + padding;
        bandAlignment = alignment;
    }
    // Neighbouring rows differ, so swapping two of them shows up, but the pattern repeats: 4-bit
    // rows are equal every 16 rows and 1-bit rows every 2.
    int pixel(int x, int y) const { return (x + 3 * y) % (1 << bitsPerPixel); }
    // Here first and count are rows in memory order, and out receives row first at its start, not
    // at the offset it has in the whole picture.
    bool renderRows(int first, int count, BYTE* out) override
    {
        largestBand = std::max(largestBand, count);
        EXPECT_EQ(first % bandAlignment, 0);
        std::memset(out, 0xFF, static_cast<std::size_t>(count) * rowBytes);  // padding is not to be trusted
        for (int m = first; m < first + count; ++m) {
            // In a bottom-up picture memory row 0 is the lowest one: with height 23, m = 0 gives y
            // = 22.
            const int y = bottomUp ? height - 1 - m : m;
            BYTE* row = out + static_cast<std::size_t>(m - first) * rowBytes;
            // The pixel loop ORs values in, so the pixel bytes must start at zero. Only they are
            // cleared; the padding bytes keep 0xFF, which lets the tests notice a writer that
            // copies them into a file.
            std::memset(row, 0, (static_cast<std::size_t>(width) * bitsPerPixel + 7) / 8);
            for (int x = 0; x < width; ++x) {
                // The leftmost pixel takes the highest bits: at 4 bits x = 0 is shifted by 4 and x
                // = 1 by 0; at 1 bit x = 9 goes to byte 1, shifted by 6.
                row[x * bitsPerPixel / 8] |= static_cast<BYTE>(pixel(x, y) << (8 - bitsPerPixel - x * bitsPerPixel % 8));
            }
        }
        return true;
    }
    int largestBand = 0;
};

// Inverse of the packing in renderRows. The shift binds tighter than the &, so the pixel is moved
// down first and its neighbours are masked off afterwards.
int packedPixel(const BYTE* row, int x, int bits)
{
    return row[x * bits / 8] >> (8 - bits - x * bits % 8) & ((1 << bits) - 1);
}

std::vector<std::vector<int>> pngIndices(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    EXPECT_NE(file, nullptr);
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    // Packing expands 1-bit and 4-bit pixels to one index per byte, so a row can be copied below
    // as width separate values.
    png_read_png(png, info, PNG_TRANSFORM_PACKING, nullptr);
    EXPECT_EQ(png_get_color_type(png, info), PNG_COLOR_TYPE_PALETTE);
    // libpng owns these rows and frees them with the read structures, so the indices are copied
    // out before the destroy call.
    const png_bytepp rows = png_get_rows(png, info);
    std::vector<std::vector<int>> indices(png_get_image_height(png, info));
    for (std::size_t y = 0; y < indices.size(); ++y) {
        indices[y].assign(rows[y], rows[y] + png_get_image_width(png, info));
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return indices;
}

// Loading and saving are handed only the state, which is tied to the three matrices by the start
// values; the matrices therefore have to live as long as the state does.
struct LoadedDesign {
    DATA_MATRIX relivoData, randomDots, undoData;
    DRAW_STATE state;
    explicit LoadedDesign(const std::string& path)
    {
        SetDrawStateStartValues(state, relivoData, randomDots, undoData);
        undoData.AllocMatrix(HWND{}, 1, 1);
        EXPECT_EQ(DoLoad(HWND{}, state, path.c_str(), 0), 1);
    }
};

}  // namespace

TEST(CliBands, EveryFormatGetsItsRowsInOrderOneSmallBandAtATime)
{
    struct Case {
        int width, height, bits;
        bool bottomUp;
        std::size_t padding;
        int alignment;
    };
    // Bottom-up 4-bit rows as the views and DIBs hold them, top-down 1-bit device rows, and
    // 8-row blocks as the zoomed view renders them; heights that leave a short last band.
    for (const Case& c : {Case{7, 23, 4, true, 0, 1}, Case{13, 10, 1, false, 1, 1}, Case{5, 40, 4, true, 1, 8}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + "x" + std::to_string(c.bits));
        // The budget is exactly three picture rows, padding included: 12 bytes for the 7-pixel
        // case.
        const std::size_t bandBytes = 3 * ((static_cast<std::size_t>(c.width) * c.bits + 7) / 8 + c.padding);
        // Three rows cannot hold an aligned block of 8, so for that case one whole block is the
        // limit instead.
        const int largestAllowed = std::max(3, c.alignment);
        const std::string out = tempPath("bands_out");

        PatternPicture raw(c.width, c.height, c.bits, c.bottomUp, c.padding, c.alignment);
        FileSaver saver;
        ASSERT_TRUE(saver.open(out));
        ASSERT_EQ(WritePicture(raw, PictureFormat::Raw, saver, bandBytes), std::nullopt);
        ASSERT_TRUE(saver.commit());
        EXPECT_LE(raw.largestBand, largestAllowed);
        const std::string rawBytes = readWhole(out);
        // Raw output keeps the picture's own layout, padding and row order included: 23 rows of 4
        // bytes make 92.
        ASSERT_EQ(rawBytes.size(), raw.rowBytes * c.height);
        for (int m = 0; m < c.height; ++m) {
            const int y = c.bottomUp ? c.height - 1 - m : m;
            for (int x = 0; x < c.width; ++x) {
                ASSERT_EQ(packedPixel(reinterpret_cast<const BYTE*>(rawBytes.data()) + m * raw.rowBytes, x, c.bits), raw.pixel(x, y));
            }
        }

        PatternPicture bmp(c.width, c.height, c.bits, c.bottomUp, c.padding, c.alignment);
        ASSERT_TRUE(saver.open(out));
        ASSERT_EQ(WritePicture(bmp, PictureFormat::Bmp, saver, bandBytes), std::nullopt);
        ASSERT_TRUE(saver.commit());
        EXPECT_LE(bmp.largestBand, largestAllowed);
        const std::string header = BitmapFileHeader(c.width, c.height, c.bits);
        const std::string file = readWhole(out);
        // BMP rows are padded to a multiple of four bytes, so this can differ from the picture's
        // rowBytes: the 13-pixel 1-bit row takes 4 bytes here but 3 in the picture.
        const std::size_t fileRow = dibRowBytes(c.width, c.bits);
        ASSERT_EQ(file.size(), header.size() + fileRow * c.height);
        EXPECT_EQ(file.substr(0, header.size()), header);
        for (int r = 0; r < c.height; ++r) {
            const auto* row = reinterpret_cast<const BYTE*>(file.data() + header.size() + r * fileRow);
            for (int x = 0; x < c.width; ++x) {
                // File rows run from the bottom up whichever way the picture is held, so row r is
                // compared with y = height - 1 - r even in the top-down case.
                ASSERT_EQ(packedPixel(row, x, c.bits), bmp.pixel(x, c.height - 1 - r)) << "file row " << r;
            }
            // Bits and bytes past the last pixel are zero, whatever the picture's padding held.
            for (std::size_t bit = static_cast<std::size_t>(c.width) * c.bits; bit < fileRow * 8; ++bit) {
                // For the 13-pixel case this covers bits 13 to 31, among them byte 2, which the
                // picture filled with 0xFF.
                ASSERT_EQ(row[bit / 8] >> (7 - bit % 8) & 1, 0) << "file row " << r << " bit " << bit;
            }
        }

        PatternPicture png(c.width, c.height, c.bits, c.bottomUp, c.padding, c.alignment);
        ASSERT_TRUE(saver.open(out));
        ASSERT_EQ(WritePicture(png, PictureFormat::Png, saver, bandBytes), std::nullopt);
        ASSERT_TRUE(saver.commit());
        EXPECT_LE(png.largestBand, largestAllowed);
        // PNG rows run from top to bottom, so y needs no flipping, even for the bottom-up
        // pictures.
        const auto indices = pngIndices(out);
        ASSERT_EQ(indices.size(), static_cast<std::size_t>(c.height));
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                ASSERT_EQ(indices[y][x], png.pixel(x, y));
            }
        }
    }
}

TEST(CliBands, RendersSpanningSeveralBandsHaveTheGeneratorsPixels)
{
    const std::string design = tempPath("bands.rdd");
    ASSERT_EQ(runCli({"new", design, "--seed", "11", "--size", "1200x900", "--strip", "90x400"}).exitCode, 0);
    // A relief, so that the rows differ.
    LoadedDesign loaded(design);
    for (UINT x = 0; x < loaded.relivoData.uWidth; ++x) {
        for (UINT y = 0; y < loaded.relivoData.uHeight; ++y) {
            // A checkerboard of 40 x 30 cells: (0, 0) gets 0, while (40, 0) gives 1 + 0, which is
            // odd, and gets 180.
            loaded.relivoData.X[x].Y[y] = static_cast<BYTE>((x / 40 + y / 30) % 2 ? 180 : 0);
        }
    }
    // Saved over the same path, so the command line and the second load below both read the
    // relief.
    ASSERT_EQ(SaveDesignFile(HWND{}, loaded.state, design.c_str()), 1);

    // 3000 x 6000 at 4 bits is 9 MB of rows: more than one band.
    const std::string raw = tempPath("bands.bin");
    const CliResult flat = runCli({"render", design, raw, "--raw", "--size", "3000x6000"});
    ASSERT_EQ(flat.exitCode, 0) << flat.err;
    BIT_MAP whole;
    ASSERT_EQ(whole.AllocBM(HWND{}, 3000, 6000, 4), 1);
    LoadedDesign fresh(design);
    // The rectangle names the last column and row of the 1200 x 900 depth map, not its size, and
    // 3000 / 7 truncates to 428.
    ASSERT_EQ(MakeThreeDim(HWND{}, whole, fresh.state, RECT{0, 0, 1199, 899}, 3000 / 7, 1), 1);
    const std::string expected(reinterpret_cast<const char*>(whole.lpBitdata), dibRowBytes(3000, 4) * 6000u);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two strings of 9,000,000 bytes
    // each.
    EXPECT_TRUE(readWhole(raw) == expected);

    // The zoomed depth view of a big window: 600 x 600 cells, 4800 x 4800 pixels in 8-row blocks.
    const CliResult zoomed =
        runCli({"render", design, raw, "--raw", "--view", "depth", "--zoom", "100,0,4792,4792", "--grid", "7"});
    ASSERT_EQ(zoomed.exitCode, 0) << zoomed.err;
    // These settings repeat the command's --view depth and --grid 7; a change to one side has to
    // be made on the other too.
    fresh.state.Display = TWOD_BM;
    fresh.state.bGridOn = 1;
    fresh.state.nGridDistance = 7;
    FillColorMap(fresh.state);
    BIT_MAP zoom;
    ASSERT_EQ(BuildZoomInView(HWND{}, fresh.state, 100, 0, 4792, 4792, zoom), 1);
    // Whole cells of 8 pixels cover the 4792 asked for: 600 x 8 = 4800. At two pixels a byte that
    // is 11,520,000 bytes.
    ASSERT_EQ(zoom.uWidth * zoom.uHeight / 2, 4800u * 4800u / 2);
    EXPECT_TRUE(readWhole(raw) ==
                std::string(reinterpret_cast<const char*>(zoom.lpBitdata), dibRowBytes(zoom.uWidth, 4) * zoom.uHeight));
}
