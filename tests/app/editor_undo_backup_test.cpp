// The undo backup the shell takes whenever the edited matrix is replaced as a whole, and the
// section-wise backup every editing action takes.
#include "engine/editor/undo.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class UndoBackupTest : public ::testing::Test {
protected:
    UndoBackupTest()
    {
        design.AllocMatrix(HWND{}, 100, 70);
        strip.AllocMatrix(HWND{}, 40, 70);
        undo.AllocMatrix(HWND{}, 100, 70);
        for (UINT x = 0; x < 100; ++x) {
            for (UINT y = 0; y < 70; ++y) {
                design.X[x].Y[y] = static_cast<BYTE>(x + y);
            }
        }
        strip.fill(9);
        undo.fill(0);
        state.RelivoData = &design;
        state.RandomDots = &strip;
        state.UndoData = &undo;
        state.lpUndoSects = sections.data();
        state.Display = TWOD_BM;
    }

    DATA_MATRIX design;
    DATA_MATRIX strip;
    DATA_MATRIX undo;
    std::vector<BYTE> sections = std::vector<BYTE>(kUndoSectsBytes, 0);
    DRAW_STATE state;
};

TEST_F(UndoBackupTest, AFullBackupCopiesTheEditedMatrixAndClearsEveryFlag)
{
    sections[5] = 1;
    EXPECT_EQ(BACKUPDATA(HWND{}, state, 1), 1);
    for (UINT x = 0; x < 100; ++x) {
        for (UINT y = 0; y < 70; ++y) {
            ASSERT_EQ(undo.X[x].Y[y], design.X[x].Y[y]) << x << ", " << y;
        }
    }
    EXPECT_EQ(sections[5], 0);

    // Outside the depth view the strip is the edited matrix.
    state.Display = STRIP_BM;
    BACKUPDATA(HWND{}, state, 1);
    EXPECT_EQ(undo.X[39].Y[69], 9);
    EXPECT_EQ(undo.X[40].Y[0], design.X[40].Y[0]) << "beyond the strip's width nothing is copied";
}

TEST_F(UndoBackupTest, ASectionBackupCopiesOnlyTheFlaggedSectionsAsFarAsTheMatrixGoes)
{
    // Section (3, 2) covers columns 96..99 and rows 64..69 of this matrix: it is cut at both edges.
    sections[3 + 2 * kUndoSectsPerRow] = 1;
    BACKUPDATA(HWND{}, state, 0);
    for (UINT x = 0; x < 100; ++x) {
        for (UINT y = 0; y < 70; ++y) {
            const bool flagged = x >= 96 && y >= 64;
            ASSERT_EQ(undo.X[x].Y[y], flagged ? design.X[x].Y[y] : 0) << x << ", " << y;
        }
    }
    EXPECT_EQ(sections[3 + 2 * kUndoSectsPerRow], 0);
}

}  // namespace
