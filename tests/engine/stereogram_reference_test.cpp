// The fast generator against the straightforward one, byte for byte, over many shapes.
#include "engine/render/stereogram.h"
#include "stereogram_fixtures.h"
#include "stereogram_reference.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>

namespace {

using namespace stereogram_test;

// One set of inputs given to both generators. The name becomes part of the test name, so it must
// be unique and hold only letters, digits or underscores.
struct Shape {
    const char* name;
    int designWidth, designHeight;
    int stripWidth, stripHeight;
    int colours;
    int peak;  // tallest relief; -1 fills the design with noise of every height
    int outputWidth, outputHeight;
    int bits;
    bool isDib;
    RECT rect;  // right < 0: the whole design
    // The strip's width in output pixels, as opposed to stripWidth, which is the number of columns
    // stored in the strip matrix.
    int S;
};

// The negative right edge is only a mark: the test replaces it with the real bounds, since the
// design size differs from shape to shape.
constexpr RECT kWhole{0, 0, -1, -1};

// The rows aim at edges: odd widths that end in a partly filled byte, scaling up and down, strips
// of one pixel or wider than the picture, and rectangles away from column 0. SingleColumnRect
// stretches one column over 77 pixels, so the reference walks 49 x 77 = 3773 positions before it
// writes the first.
const Shape kShapes[] = {
    {"StartDesign", 560, 400, 80, 400, 16, 255, 560, 400, 4, true, kWhole, 80},
    {"OddWidthTwoColours", 101, 37, 23, 17, 2, 255, 101, 37, 4, true, kWhole, 14},
    {"OddWidthOneBitDib", 101, 37, 23, 17, 16, 255, 101, 37, 1, true, kWhole, 14},
    {"OddWidthOneBitDevice", 101, 37, 23, 17, 16, 255, 101, 37, 1, false, kWhole, 14},
    {"ScaledUpSevenColours", 61, 29, 20, 29, 7, 255, 263, 131, 4, true, kWhole, 40},
    {"ScaledUpOneBitDevice", 61, 29, 20, 29, 16, 255, 263, 131, 1, false, kWhole, 37},
    {"ScaledDown", 300, 200, 40, 200, 16, 255, 97, 61, 4, true, kWhole, 13},
    {"RectRightOfColumnZeroScaled", 200, 100, 30, 100, 16, 255, 311, 97, 1, false, {57, 13, 150, 80}, 45},
    {"RectRightOfColumnZeroDib", 200, 100, 30, 100, 5, 255, 100, 50, 4, true, {30, 5, 129, 54}, 33},
    {"RectRightScaledDown", 200, 100, 30, 100, 16, 255, 41, 23, 1, true, {120, 40, 199, 99}, 21},
    {"ShallowWideStrip", 150, 40, 50, 40, 16, 20, 150, 40, 4, true, kWhole, 300},
    {"ShallowOneBit", 150, 40, 50, 40, 2, 12, 149, 41, 1, true, kWhole, 90},
    {"NoiseEveryColumn", 150, 20, 60, 20, 16, -1, 150, 20, 4, true, kWhole, 60},
    {"NoiseScaledOneBit", 90, 15, 60, 20, 16, -1, 403, 47, 1, true, kWhole, 120},
    {"StripOfOnePixel", 40, 10, 10, 10, 16, 255, 40, 10, 4, true, kWhole, 1},
    {"StripOfTwoPixels", 40, 10, 10, 10, 16, 255, 40, 10, 4, true, kWhole, 2},
    {"StripWidthBelowOne", 40, 10, 10, 10, 16, 255, 40, 10, 4, true, kWhole, 0},
    {"WidestStrip", 400, 12, 10, 12, 16, 255, 3500, 12, 4, true, kWhole, 3000},
    {"TallStrip", 80, 40, 30, 500, 16, 255, 80, 40, 4, true, kWhole, 30},
    {"SingleColumnRect", 50, 30, 10, 30, 16, 255, 77, 30, 4, true, {49, 0, 49, 29}, 25},
    {"PageShape", 140, 100, 20, 100, 16, 255, 599, 428, 4, true, kWhole, 85},
    {"ParallelRows", 560, 400, 80, 400, 16, 255, 1400, 800, 4, true, kWhole, 200},
    {"ParallelRowsOneBitDevice", 560, 400, 80, 400, 16, 255, 1400, 800, 1, false, kWhole, 200},
};

class MatchesReference : public testing::TestWithParam<std::tuple<Shape, ALGORITHM>> {};

TEST_P(MatchesReference, ByteForByte)
{
    const auto& [shape, algorithm] = GetParam();
    // The strip is filled from a seed made of its own size, and the relief below from fixed seeds,
    // so a failing shape fails the same way on each run.
    Design design(shape.designWidth, shape.designHeight, shape.stripWidth, shape.stripHeight, shape.colours);
    if (shape.peak < 0) {
        fillRandom(design.depth, 99, 256);
    } else {
        paintRelief(design.depth, shape.peak, 1234);
    }
    design.state.Algorithm = algorithm;
    const RECT area = shape.rect.right < 0 ? wholeDesign(design) : shape.rect;

    BIT_MAP bitmap;
    // Allocation has to succeed first, as the generator writes its rows into this bitmap.
    ASSERT_EQ(bitmap.AllocBM(HWND{}, shape.outputWidth, shape.outputHeight, shape.bits), 1);
    ASSERT_EQ(MakeThreeDim(HWND{}, bitmap, design.state, area, std::int16_t(shape.S), shape.isDib), 1);

    // The reference reads the same depth, strip and colour count that the fast generator gets
    // through the design state, so a difference can only come from the way the pixels are
    // computed.
    ReferenceStereogram in;
    in.depth = &design.depth;
    in.strip = &design.strip;
    in.numColors = shape.colours;
    in.algorithm = algorithm;
    in.outputWidth = shape.outputWidth;
    in.outputHeight = shape.outputHeight;
    in.bitsPerPixel = shape.bits;
    in.rect = area;
    in.stripWidth = shape.S;
    in.isDib = shape.isDib;
    // The expected bytes include the padding of each row, so the fast generator must also leave
    // zeros there.
    const std::vector<BYTE> expected = referenceThreeDim(in);

    const std::vector<BYTE> actual(bitmap.lpBitdata, bitmap.lpBitdata + expected.size());
    ASSERT_LE(expected.size(), BIT_MAP::blockSize(bitmap.uWidth, bitmap.uHeight, bitmap.uBitsPerPix));
    std::size_t firstDifference = 0;
    // Stopping at the first difference reports one position instead of two whole buffers. For
    // StartDesign, with 280 bytes to a row, byte 300 would be byte 20 of the second row in the
    // buffer, which is the second from the bottom of the picture.
    while (firstDifference < expected.size() && expected[firstDifference] == actual[firstDifference]) {
        ++firstDifference;
    }
    EXPECT_EQ(firstDifference, expected.size()) << "first differing byte " << firstDifference;
}

// Each shape runs once per algorithm, so the suffix is needed to keep the names apart, as in
// StartDesignNoShadow and StartDesignSmoothBack.
std::string shapeName(const testing::TestParamInfo<MatchesReference::ParamType>& info)
{
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == NO_SHADOW ? "NoShadow" : "SmoothBack");
}

// Combine pairs each shape with both algorithms. They differ in how uncovered gaps are filled, so
// a shape that passes with one can still fail with the other.
INSTANTIATE_TEST_SUITE_P(Shapes, MatchesReference,
                         testing::Combine(testing::ValuesIn(kShapes), testing::Values(NO_SHADOW, SMOOTH_BACK)),
                         shapeName);

}  // namespace
