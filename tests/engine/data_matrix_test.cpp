/*
 * Checks the storage classes behind a design, DATA_MATRIX and BIT_MAP, and the start values of
 * DRAW_STATE. The matrix tests write through X[x].Y[y] and read back after allocating, resizing,
 * swapping or freeing, which shows whether the column pointers still match the buffer and the
 * sizes. The last tests pin defaults and enumeration values that other code may rely on.
 */
#include "design_fixture.h"
#include "message_recorder.h"

#include "engine/data/bit_map.h"
#include "engine/data/data_matrix.h"
#include "engine/data/draw_state.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(DataMatrix, CellsAreColumnMajorInOneBuffer)
{
    DATA_MATRIX m;
    ASSERT_EQ(m.AllocMatrix(HWND{}, 3, 2), 1);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 2; ++y) {
            m.X[x].Y[y] = static_cast<BYTE>(x * 10 + y);
        }
    }
    // Cell (x, y) lies at x * height + y, so (2, 1) is byte 2 * 2 + 1 = 5 and holds 21.
    const BYTE expected[] = {0, 1, 10, 11, 20, 21};
    EXPECT_EQ(std::memcmp(m.cells(), expected, sizeof expected), 0);
}

TEST(DataMatrix, AllocOnAnAllocatedMatrixTakesTheNewSize)
{
    DATA_MATRIX m;
    ASSERT_EQ(m.AllocMatrix(HWND{}, 560, 400), 1);
    // Allocates again without freeing first; the sizes and column pointers must all follow the new
    // shape.
    ASSERT_EQ(m.AllocMatrix(HWND{}, 80, 30), 1);
    EXPECT_EQ(m.uWidth, 80);
    EXPECT_EQ(m.uHeight, 30);
    m.X[79].Y[29] = 5;  // the sanitizer catches a stale, smaller buffer
    EXPECT_EQ(m.X[79].Y[29], 5);
}

TEST(DataMatrix, ResizeKeepsTheTopLeftOverlapAndZeroesTheRest)
{
    DATA_MATRIX m;
    ASSERT_EQ(m.AllocMatrix(HWND{}, 560, 400), 1);
    for (int x = 0; x < 560; ++x) {
        for (int y = 0; y < 400; ++y) {
            // The values run from 1 to 251 and are never 0, so a kept cell cannot be confused with
            // a zeroed one.
            m.X[x].Y[y] = static_cast<BYTE>((x * 7 + y * 3) % 251 + 1);
        }
    }
    // One side grows while the other shrinks. Columns go from 400 to 300 cells, so kept cells move
    // within the buffer and a plain copy of its start would misplace them.
    ASSERT_EQ(m.ResizeMatrix(HWND{}, 600, 300), 1);
    EXPECT_EQ(m.uWidth, 600);
    EXPECT_EQ(m.uHeight, 300);
    // Collects the result in two flags, so that a failure prints one line rather than up to
    // 180,000.
    bool keptAll = true;
    bool zeroedAll = true;
    for (int x = 0; x < 600; ++x) {
        for (int y = 0; y < 300; ++y) {
            if (x < 560) {
                keptAll = keptAll && m.X[x].Y[y] == (x * 7 + y * 3) % 251 + 1;
            } else {
                zeroedAll = zeroedAll && m.X[x].Y[y] == 0;
            }
        }
    }
    EXPECT_TRUE(keptAll);
    EXPECT_TRUE(zeroedAll);

    ASSERT_EQ(m.ResizeMatrix(HWND{}, 2, 2), 1);
    // The pattern at (1, 1) is 10 % 251 + 1 = 11, and it has to survive both resizes.
    EXPECT_EQ(m.X[1].Y[1], (7 + 3) % 251 + 1);
}

TEST(DataMatrix, ResizeOfAnUnallocatedMatrixIsReportedAndChangesNothing)
{
    MessageRecorder messages;
    DATA_MATRIX m;
    // A recognisable window handle, to show that the message box gets the caller's window as its
    // owner.
    EXPECT_EQ(m.ResizeMatrix(HWND(4), 10, 10), 0);
    EXPECT_EQ(m.bAllocated, 0);
    EXPECT_EQ(m.uWidth, 0);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.lines()[0], "Program Error: Can't resize an unallocated matrix");
    EXPECT_EQ(messages.boxes[0].owner, HWND(4));
    EXPECT_EQ(messages.boxes[0].style, MB_OK | MB_ICONSTOP);
}

TEST(DataMatrix, DeallocTwiceIsHarmless)
{
    DATA_MATRIX m;
    ASSERT_EQ(m.AllocMatrix(HWND{}, 4, 4), 1);
    EXPECT_EQ(m.DeallocMatrix(), 1);
    // The second call finds nothing to free and must still report success.
    EXPECT_EQ(m.DeallocMatrix(), 1);
    EXPECT_EQ(m.uWidth, 0);
    EXPECT_EQ(m.uHeight, 0);
    EXPECT_EQ(m.bAllocated, 0);
}

TEST(DataMatrix, SwapExchangesContentsButNotTheObjects)
{
    DATA_MATRIX a;
    DATA_MATRIX b;
    ASSERT_EQ(a.AllocMatrix(HWND{}, 2, 1), 1);
    a.fill(9);
    // Taken before the swap: code that holds a pointer to a matrix must see the new contents
    // through it, while a is left with b's unallocated state.
    DATA_MATRIX* pointerToB = &b;
    b.swap(a);
    EXPECT_EQ(pointerToB->uWidth, 2);
    EXPECT_EQ(pointerToB->X[1].Y[0], 9);
    EXPECT_EQ(a.bAllocated, 0);
}

TEST(BitMap, BlockSizeFollowsTheRowRuleAndReallocTakesTheNewShape)
{
    // This comes to 296 bytes for each of the 400 rows, though 560 pixels of 4 bits fill just 280.
    // The size must therefore come from blockSize and not from the pixel count.
    EXPECT_EQ(BIT_MAP::blockSize(560, 400, 4), 118400u);
    BIT_MAP bm;
    ASSERT_EQ(bm.AllocBM(HWND{}, 560, 400, 4), 1);
    ASSERT_EQ(bm.AllocBM(HWND{}, 100, 7, 1), 1);
    EXPECT_EQ(bm.uWidth, 100);
    EXPECT_EQ(bm.uHeight, 7);
    EXPECT_EQ(bm.uBitsPerPix, 1);
    EXPECT_EQ(bm.DeallocBM(), 1);
    EXPECT_EQ(bm.DeallocBM(), 1);
    // Freeing clears the width and height but keeps the depth of the last allocation.
    EXPECT_EQ(bm.uBitsPerPix, 1);
    EXPECT_EQ(bm.uWidth, 0);
    EXPECT_EQ(bm.uHeight, 0);
    EXPECT_EQ(bm.bAllocated, 0);
}

TEST(DrawState, StartValues)
{
    DesignFixture f(560, 400, 80, 400);
    const DRAW_STATE& s = f.state;
    EXPECT_EQ(s.Display, NONE);
    // The state points at the fixture's own matrices rather than at copies, so changes made
    // through either are seen by both.
    EXPECT_EQ(s.RelivoData, &f.relivoData);
    EXPECT_EQ(s.RandomDots, &f.randomDots);
    EXPECT_EQ(s.UndoData, &f.undoData);
    EXPECT_EQ(s.nNumStrips, 7);
    EXPECT_EQ(s.nDotClumping, 4);
    EXPECT_EQ(s.nDotDispersion, 4);
    EXPECT_EQ(s.nDotShift, 0);
    EXPECT_EQ(s.nNumColors, 16);
    EXPECT_EQ(s.bGridOn, 1);
    EXPECT_EQ(s.nGridDistance, 50);
    EXPECT_EQ(s.Tool, ARROW);
    EXPECT_EQ(s.nHeight, 50);
    EXPECT_EQ(s.Algorithm, SMOOTH_BACK);
    EXPECT_EQ(s.DisplaySize, NORMAL);
    EXPECT_EQ(s.nLowShow, 0);
    EXPECT_EQ(s.nHighShow, 255);
    EXPECT_EQ(s.TextAttr.bBold, 1);
    EXPECT_EQ(s.TextAttr.bItalic, 0);
    EXPECT_STREQ(s.TextAttr.cFontName, "Arial");
    EXPECT_EQ(s.TextAttr.nFontSize, 96);
    EXPECT_EQ(s.CopyPaste.bBrush, 1);
    EXPECT_EQ(s.CopyPaste.bKnife, 0);
    // Index 0 would be a valid object, so -1 marks that there is none yet.
    EXPECT_EQ(s.CopyPaste.nLastObject, -1);
    for (const HBITMAP& button : s.CopyPaste.hObjectBitmap) {
        EXPECT_FALSE(button);
    }
    EXPECT_STREQ(s.lpzAnimateFileName, "noname.rda");
    EXPECT_EQ(s.PlayStyle, BACK_AND_FORTH);
    EXPECT_EQ(s.nPlaySpeed, 100);
    EXPECT_EQ(s.nNumFrames, 0);
}

TEST(DrawState, EnumerationsKeepTheirStoredValuesAndWidth)
{
    // Checked while compiling, so a changed width or value stops the build before a test runs.
    // Inserting an enumerator ahead of these would shift their numbers.
    static_assert(sizeof(DISPLAYED_BM) == 2 && sizeof(DRAW_TOOL) == 2 && sizeof(ALGORITHM) == 2);
    static_assert(NONE == 3 && TEXTKNIFE == 7 && SMOOTH_BACK == 1 && ZOOM_IN == 1 && BACKWARD_LOOP == 4);
    static_assert(FT_ANIMATION == 3 && kUndoSectsBytes == 8836);
    SUCCEED();
}
