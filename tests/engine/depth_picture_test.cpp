// Pictures mapped onto depth: exact heights for each near end and height range, one rounding at
// the end (16-bit precision kept), transparent parts far, and area-averaged fitting.
#include "engine/files/depth_picture.h"

#include <gtest/gtest.h>

namespace {

DecodedPicture pictureOf(int width, int height, int channels, int maxSample,
                         std::vector<std::uint16_t> samples)
{
    return DecodedPicture{width, height, channels, maxSample, std::move(samples)};
}

TEST(DepthPicture, HeightsFollowTheNearEndAndTheRange)
{
    const DepthMapping whiteNear{NearEnd::White, 0, 255};
    const DepthMapping blackNear{NearEnd::Black, 0, 255};
    const DepthMapping whiteNearRange{NearEnd::White, 10, 200};
    const DepthMapping blackNearRange{NearEnd::Black, 10, 200};
    const DecodedPicture grey = pictureOf(4, 1, 1, 255, {0, 64, 128, 255});
    const DecodedPicture maximum100 = pictureOf(3, 1, 1, 100, {0, 10, 100});
    const DecodedPicture greyAlpha = pictureOf(3, 1, 2, 255, {200, 0, 200, 255, 100, 128});
    const DecodedPicture colour = pictureOf(3, 1, 3, 255, {255, 0, 0, 0, 255, 0, 0, 0, 255});
    const DecodedPicture grey16 = pictureOf(4, 1, 1, 65535, {0, 3000, 32768, 65535});
    struct Case {
        const char* name;
        const DecodedPicture& picture;
        DepthMapping mapping;
        std::vector<BYTE> heights;
    };
    const Case cases[] = {
        {"white near", grey, whiteNear, {0, 64, 128, 255}},
        {"black near", grey, blackNear, {255, 191, 127, 0}},
        // 190 x 64 / 255 = 47.7 and 190 x 128 / 255 = 95.4 above 10, or below 200.
        {"white near onto 10..200", grey, whiteNearRange, {10, 58, 105, 200}},
        {"black near onto 10..200", grey, blackNearRange, {200, 152, 105, 10}},
        {"one height", grey, DepthMapping{NearEnd::White, 9, 9}, {9, 9, 9, 9}},
        // 25.5 rounds up; black near mirrors the white-near height, as --invert always has.
        {"maximum 100, white near", maximum100, whiteNear, {0, 26, 255}},
        {"maximum 100, black near", maximum100, blackNear, {255, 229, 0}},
        // Transparent is far at either end; half-transparent grey 100 lies half-way to far.
        {"grey and alpha, white near", greyAlpha, whiteNear, {0, 200, 50}},
        {"grey and alpha, black near", greyAlpha, blackNear, {0, 55, 78}},
        {"colour by luma", colour, whiteNear, {76, 150, 29}},
        {"16-bit grey", grey16, whiteNear, {0, 12, 128, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(CheckDepthMapping(c.mapping));
        const DepthPicture depth =
            MapDepthPicture(c.picture, c.mapping, PictureSize{c.picture.width, c.picture.height});
        EXPECT_EQ(depth.width, c.picture.width);
        EXPECT_EQ(depth.height, c.picture.height);
        EXPECT_EQ(depth.heights, c.heights);
    }
}

// 16-bit samples are rounded once, onto the final heights: cut to 8 bits first, 328 would become
// 1 and then 0.39, height 0; and 33025 would become 129, then 50.6, height 51.
TEST(DepthPicture, SixteenBitSamplesAreRoundedOnlyOnceAtTheEnd)
{
    const DecodedPicture ramp = pictureOf(4, 1, 1, 65535, {328, 33025, 65535, 0});
    const DepthMapping mapping{NearEnd::White, 0, 100};
    EXPECT_EQ(MapDepthPicture(ramp, mapping, PictureSize{4, 1}).heights, (std::vector<BYTE>{1, 50, 100, 0}));
    // Scaled down, the means too are taken at full precision: (328 + 33025) / 2 x 100 / 65535 = 25.4.
    EXPECT_EQ(MapDepthPicture(ramp, mapping, PictureSize{2, 1}).heights, (std::vector<BYTE>{25, 50}));
}

TEST(DepthPicture, FittedSizesKeepTheAspectAndNeverEnlarge)
{
    struct Case {
        int width;
        int height;
        PictureSize limit;
        PictureSize fitted;
    };
    const Case cases[] = {
        {6, 4, {3, 3}, {3, 2}},
        {7, 5, {3, 3}, {3, 2}},                   // 2.14 rounds to 2
        {3840, 2160, {3000, 3000}, {3000, 1688}}, // 1687.5 rounds up
        {2160, 3840, {3000, 3000}, {1688, 3000}},
        {100, 50, {3000, 3000}, {100, 50}},
        {3000, 3000, {3000, 3000}, {3000, 3000}},
        {10, 1000, {3000, 300}, {3, 300}},
        {5000, 1, {3000, 3000}, {3000, 1}},
        {1, 9000, {100, 100}, {1, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const PictureSize fitted = FittedPictureSize(c.width, c.height, c.limit);
        EXPECT_EQ(fitted.width, c.fitted.width);
        EXPECT_EQ(fitted.height, c.fitted.height);
    }
}

// Each new pixel is the mean of the pixels it covers, weighted by how much of each it covers.
TEST(DepthPicture, ScalingDownAveragesTheCoveredAreas)
{
    const DepthMapping whiteNear{NearEnd::White, 0, 255};
    const DepthMapping blackNear{NearEnd::Black, 0, 255};
    const DecodedPicture blocks = pictureOf(6, 4, 1, 255, {0,   10,  20,  30,  40,  50,  //
                                                           2,   12,  22,  32,  42,  52,  //
                                                           100, 110, 120, 130, 140, 150, //
                                                           104, 114, 124, 134, 144, 154});
    const DecodedPicture row = pictureOf(5, 1, 1, 255, {0, 50, 100, 150, 200});
    const DecodedPicture column = pictureOf(1, 5, 1, 255, {0, 50, 100, 150, 200});
    const DecodedPicture third = pictureOf(3, 1, 1, 255, {0, 100, 255});
    const DecodedPicture transparent = pictureOf(2, 1, 2, 255, {0, 255, 0, 0});
    struct Case {
        const char* name;
        const DecodedPicture& picture;
        DepthMapping mapping;
        PictureSize size;
        std::vector<BYTE> heights;
    };
    const Case cases[] = {
        {"6 x 4 into 3 x 2: means of 2 x 2 blocks", blocks, whiteNear, {3, 2}, {6, 26, 46, 107, 127, 147}},
        {"the same, black near", blocks, blackNear, {3, 2}, {249, 229, 209, 148, 128, 108}},
        // (0 + 50 + 100 / 2) / 2.5 = 40 and (100 / 2 + 150 + 200) / 2.5 = 160.
        {"5 across into 2: half pixels at the edge", row, whiteNear, {2, 1}, {40, 160}},
        {"5 down into 2", column, whiteNear, {1, 2}, {40, 160}},
        // (0 + 100 / 2) / 1.5 = 33.3 and (100 / 2 + 255) / 1.5 = 203.3.
        {"3 into 2", third, whiteNear, {2, 1}, {33, 203}},
        {"everything into one pixel", row, whiteNear, {1, 1}, {100}},
        // Opaque black is near, transparent is far (white): their mean is grey 127.5.
        {"transparent counts as far", transparent, blackNear, {1, 1}, {127}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DepthPicture depth = MapDepthPicture(c.picture, c.mapping, c.size);
        EXPECT_EQ(depth.width, c.size.width);
        EXPECT_EQ(depth.height, c.size.height);
        EXPECT_EQ(depth.heights, c.heights);
    }
}

TEST(DepthPicture, HeightRangesOutsideZeroTo255OrTurnedRoundAreRefused)
{
    for (const DepthMapping& mapping :
         {DepthMapping{NearEnd::White, -1, 255}, DepthMapping{NearEnd::White, 0, 256},
          DepthMapping{NearEnd::Black, 200, 100}}) {
        SCOPED_TRACE(std::to_string(mapping.low) + ".." + std::to_string(mapping.high));
        const auto error = CheckDepthMapping(mapping);
        ASSERT_TRUE(error);
        EXPECT_NE(error->find("LOW <= HIGH within 0..255"), std::string::npos) << *error;
    }
}

} // namespace

namespace {

// Rows of the picture become the matrix's columns, across the bands the copy works in.
TEST(DepthPicture, CopiedIntoAMatrixEveryCellLandsInPlace)
{
    DepthPicture depth{3, 70, {}};
    for (int i = 0; i < 3 * 70; ++i) {
        depth.heights.push_back(static_cast<BYTE>(i));
    }
    DATA_MATRIX matrix;
    ASSERT_EQ(matrix.AllocMatrix(HWND{}, 3, 70), 1);
    CopyDepthIntoMatrix(depth, matrix);
    for (int y = 0; y < 70; ++y) {
        for (int x = 0; x < 3; ++x) {
            ASSERT_EQ(matrix.X[x].Y[y], static_cast<BYTE>(y * 3 + x)) << x << ", " << y;
        }
    }
}

} // namespace
