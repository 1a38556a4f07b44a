#include "core/kernel.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

// Frees whatever a test leaves behind and checks that nothing leaked.
class KernelMemory : public ::testing::Test {
  protected:
    void SetUp() override { blocksBefore_ = platform::globalBlockCount(); }
    void TearDown() override { EXPECT_EQ(platform::globalBlockCount(), blocksBefore_) << "a block leaked"; }

  private:
    std::size_t blocksBefore_ = 0;
};

bool allZero(const void* data, std::size_t bytes)
{
    const auto* p = static_cast<const std::uint8_t*>(data);
    for (std::size_t i = 0; i < bytes; ++i) {
        if (p[i] != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

TEST_F(KernelMemory, MovableBlockKeepsItsAddressAndContentsAcrossLocks)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 100);
    ASSERT_TRUE(block);
    EXPECT_EQ(GlobalSize(block), 100u);

    auto* first = static_cast<std::uint8_t*>(GlobalLock(block));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(allZero(first, 100));
    std::memset(first, 0xAB, 100);
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 1u);

    // A second lock counts up and gives the same address; unlocking reports whether locks remain.
    EXPECT_EQ(GlobalLock(block), first);
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 2u);
    EXPECT_EQ(GlobalUnlock(block), TRUE);
    EXPECT_EQ(GlobalUnlock(block), FALSE);
    EXPECT_EQ(GlobalUnlock(block), FALSE) << "unlocking an unlocked block";
    EXPECT_EQ(GlobalFlags(block), 0u);

    auto* again = static_cast<std::uint8_t*>(GlobalLock(block));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again[0], 0xAB);
    EXPECT_EQ(again[99], 0xAB);

    // A locked block is in use: freeing it fails and hands the handle back.
    EXPECT_EQ(GlobalFree(block), block);
    EXPECT_EQ(GlobalSize(block), 100u);
    GlobalUnlock(block);
    EXPECT_EQ(GlobalFree(block), HGLOBAL{});
}

TEST_F(KernelMemory, WrongAndStaleHandlesFailCleanly)
{
    HGLOBAL stale = GlobalAlloc(GHND, 16);
    ASSERT_TRUE(stale);
    ASSERT_EQ(GlobalFree(stale), HGLOBAL{});
    // A new block never takes the freed value at once, so the stale handle stays dead.
    HGLOBAL fresh = GlobalAlloc(GHND, 16);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, stale);

    for (HGLOBAL wrong : {stale, HGLOBAL{}, HGLOBAL(0xFFFF)}) {
        SCOPED_TRACE(static_cast<WORD>(wrong));
        EXPECT_EQ(GlobalLock(wrong), nullptr);
        EXPECT_EQ(GlobalUnlock(wrong), FALSE);
        EXPECT_EQ(GlobalSize(wrong), 0u);
        EXPECT_EQ(GlobalFlags(wrong), GMEM_DISCARDED);
        EXPECT_EQ(GlobalReAlloc(wrong, 32, GMEM_MOVEABLE), HGLOBAL{});
        EXPECT_EQ(GlobalFree(wrong), wrong);
    }
    // A local handle with the same value is another table's business.
    HLOCAL local = LocalAlloc(LHND, 8);
    ASSERT_TRUE(local);
    EXPECT_EQ(GlobalFree(fresh), HGLOBAL{});
    EXPECT_EQ(LocalSize(local), 8u);
    EXPECT_EQ(LocalFree(local), HLOCAL{});
}

TEST_F(KernelMemory, ImpossibleSizesAreRefused)
{
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 0), HGLOBAL{});
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, kMaxGlobalBlockBytes + 1), HGLOBAL{});
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 0xFFFFFFFFu), HGLOBAL{});
    EXPECT_EQ(LocalAlloc(LMEM_MOVEABLE, 0), HLOCAL{});

    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 10);
    ASSERT_TRUE(block);
    EXPECT_EQ(GlobalReAlloc(block, 0, GMEM_MOVEABLE), HGLOBAL{});
    EXPECT_EQ(GlobalReAlloc(block, kMaxGlobalBlockBytes + 1, GMEM_MOVEABLE), HGLOBAL{});
    EXPECT_EQ(GlobalSize(block), 10u);
    GlobalFree(block);
}

TEST_F(KernelMemory, ReallocationKeepsContentsAndNeverMovesALockedBlock)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 33);
    ASSERT_TRUE(block);
    auto* bytes = static_cast<std::uint8_t*>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr);
    for (int i = 0; i < 33; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i + 1);
    }

    // Locked: growing beyond the block's storage would move it, so it fails and changes nothing.
    EXPECT_EQ(GlobalReAlloc(block, 66, GMEM_MOVEABLE), HGLOBAL{});
    EXPECT_EQ(GlobalSize(block), 33u);
    EXPECT_EQ(bytes[32], 33);

    // Locked: shrinking stays in place, and growing back within the storage shows zeros.
    EXPECT_EQ(GlobalReAlloc(block, 8, GMEM_MOVEABLE), block);
    EXPECT_EQ(GlobalSize(block), 8u);
    EXPECT_EQ(GlobalReAlloc(block, 20, GMEM_MOVEABLE), block);
    EXPECT_EQ(GlobalLock(block), bytes);
    GlobalUnlock(block);
    EXPECT_EQ(bytes[7], 8);
    EXPECT_TRUE(allZero(bytes + 8, 12));

    // Unlocked: it may grow anywhere; the contents come along and the new tail is zero.
    GlobalUnlock(block);
    EXPECT_EQ(GlobalReAlloc(block, 5000, GMEM_MOVEABLE | GMEM_ZEROINIT), block);
    EXPECT_EQ(GlobalSize(block), 5000u);
    auto* grown = static_cast<std::uint8_t*>(GlobalLock(block));
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown[0], 1);
    EXPECT_EQ(grown[7], 8);
    EXPECT_TRUE(allZero(grown + 8, 5000 - 8));

    // GMEM_MODIFY changes flags only.
    EXPECT_EQ(GlobalReAlloc(block, 1, GMEM_MODIFY | GMEM_DISCARDABLE), block);
    EXPECT_EQ(GlobalSize(block), 5000u);
    GlobalUnlock(block);
    GlobalFree(block);
}

TEST_F(KernelMemory, FaultHookMakesAllocationGrowthAndLockFail)
{
    using platform::MemoryOperation;
    MemoryOperation failing = MemoryOperation::Allocate;
    auto previous = platform::setMemoryFaultHook([&](MemoryOperation op, DWORD) { return op == failing; });

    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 10), HGLOBAL{});
    EXPECT_EQ(LocalAlloc(LMEM_MOVEABLE, 10), HLOCAL{});

    failing = MemoryOperation::Lock;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 10);
    ASSERT_TRUE(block);
    EXPECT_EQ(GlobalLock(block), nullptr);
    EXPECT_EQ(GlobalFlags(block), 0u) << "a failed lock is not counted";

    failing = MemoryOperation::Grow;
    EXPECT_EQ(GlobalReAlloc(block, 100, GMEM_MOVEABLE), HGLOBAL{});
    EXPECT_EQ(GlobalSize(block), 10u);

    platform::setMemoryFaultHook(previous);
    EXPECT_NE(GlobalLock(block), nullptr);
    GlobalUnlock(block);
    GlobalFree(block);
}

TEST_F(KernelMemory, LocalBlocksBehaveLikeGlobalOnes)
{
    const std::size_t localsBefore = platform::localBlockCount();
    HLOCAL palette = LocalAlloc(LMEM_MOVEABLE | LMEM_ZEROINIT, 4 * 16 + 8);
    ASSERT_TRUE(palette);
    EXPECT_EQ(LocalSize(palette), 72u);
    auto* bytes = static_cast<std::uint8_t*>(LocalLock(palette));
    ASSERT_NE(bytes, nullptr);
    EXPECT_TRUE(allZero(bytes, 72));
    EXPECT_EQ(LocalFlags(palette) & LMEM_LOCKCOUNT, 1u);
    EXPECT_EQ(LocalFree(palette), palette) << "locked";
    EXPECT_EQ(LocalUnlock(palette), FALSE);
    EXPECT_EQ(LocalReAlloc(palette, 0xFFFF, LMEM_MOVEABLE), palette);
    EXPECT_EQ(LocalSize(palette), 0xFFFFu);
    EXPECT_EQ(LocalFree(palette), HLOCAL{});
    EXPECT_EQ(LocalLock(palette), nullptr);
    EXPECT_EQ(LocalFlags(palette), LMEM_DISCARDED);
    EXPECT_EQ(platform::localBlockCount(), localsBefore);
}

TEST(KernelMemoryCompact, ReportsTheMachinesAvailableMemory)
{
    // The figure is what the system can still give: more than nothing, never more than it has.
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    std::uint64_t totalKilobytes = 0;
    ASSERT_TRUE(meminfo >> key >> totalKilobytes);
    ASSERT_EQ(key, "MemTotal:");
    const DWORD free = GlobalCompact(0xFFFFFFFFu);
    EXPECT_GT(free, 1024u * 1024u);
    EXPECT_LE(free, totalKilobytes * 1024u);
}
