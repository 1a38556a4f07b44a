// Movable global and local memory over BlockHeap, and the free-memory figure.
#include "block_heap.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>

namespace platform {
namespace {

// A local heap holds at most 64 KB, so no local block can be larger.
constexpr DWORD kMaxLocalBlockBytes = 0xFFFF;

// The global and local heaps are separate objects, so a handle has meaning only in the family of
// functions that gave it out.
BlockHeap& globalHeap()
{
    static BlockHeap heap(kMaxGlobalBlockBytes);
    return heap;
}

BlockHeap& localHeap()
{
    static BlockHeap heap(kMaxLocalBlockBytes);
    return heap;
}

// Empty until setMemoryFaultHook installs something.
MemoryFaultHook& currentFaultHook()
{
    static MemoryFaultHook hook;
    return hook;
}

// MemAvailable from /proc/meminfo in bytes, or 0 when it cannot be read.
std::uint64_t availableMemoryBytes()
{
    std::ifstream meminfo("/proc/meminfo");
    std::string line;
    while (std::getline(meminfo, line)) {
        std::istringstream fields(line);
        std::string key;
        std::uint64_t kilobytes = 0;
        // Splitting at white space leaves the colon on the key and the unit unread. A line
        // "MemAvailable: 2048 kB" gives 2097152; lines without a number in second place are
        // skipped.
        if (fields >> key >> kilobytes && key == "MemAvailable:") {
            return kilobytes * 1024u;
        }
    }
    return 0;
}

} // namespace

// Without a hook the answer is false; the test comes first because calling an empty std::function
// throws.
bool memoryFaultWanted(MemoryOperation operation, DWORD bytes)
{
    const MemoryFaultHook& hook = currentFaultHook();
    return hook && hook(operation, bytes);
}

// Returns the previous hook so the caller can put it back; passing an empty one switches the hook
// off.
MemoryFaultHook setMemoryFaultHook(MemoryFaultHook hook)
{
    return std::exchange(currentFaultHook(), std::move(hook));
}

std::size_t globalBlockCount()
{
    return globalHeap().count();
}
std::size_t localBlockCount()
{
    return localHeap().count();
}

} // namespace platform

using platform::globalHeap;
using platform::localHeap;

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes)
{
    return HGLOBAL(globalHeap().allocate(flags, bytes));
}

// Both heaps share one reallocate, so each family passes its own modify flag for it to test
// against.
HGLOBAL GlobalReAlloc(HGLOBAL block, DWORD bytes, UINT flags)
{
    return HGLOBAL(globalHeap().reallocate(static_cast<WORD>(block), bytes, flags, GMEM_MODIFY));
}

LPVOID GlobalLock(HGLOBAL block)
{
    return globalHeap().lock(static_cast<WORD>(block));
}
BOOL GlobalUnlock(HGLOBAL block)
{
    return globalHeap().unlock(static_cast<WORD>(block));
}

// A null handle means success; on failure the caller gets its own handle back.
HGLOBAL GlobalFree(HGLOBAL block)
{
    return globalHeap().free(static_cast<WORD>(block)) ? HGLOBAL{} : block;
}

DWORD GlobalSize(HGLOBAL block)
{
    return globalHeap().size(static_cast<WORD>(block));
}

// A handle without a lock count gives GMEM_DISCARDED. Otherwise the count is masked so that it
// cannot spill into the flag bits.
UINT GlobalFlags(HGLOBAL block)
{
    const auto locks = globalHeap().lockCount(static_cast<WORD>(block));
    return locks ? static_cast<UINT>(*locks & GMEM_LOCKCOUNT) : GMEM_DISCARDED;
}

DWORD GlobalCompact(DWORD /*minFree*/)
{
    // Nothing needs compacting: blocks are separate allocations. The answer is what the system
    // can still give.
    const std::uint64_t available = platform::availableMemoryBytes();
    // Capped before the cast: 8 GB is 2^33, which would be cut to 0 in a 32-bit DWORD. An
    // unreadable figure stays 0.
    return static_cast<DWORD>(std::min<std::uint64_t>(available, std::numeric_limits<DWORD>::max()));
}

HLOCAL LocalAlloc(UINT flags, UINT bytes)
{
    return HLOCAL(localHeap().allocate(flags, bytes));
}

HLOCAL LocalReAlloc(HLOCAL block, UINT bytes, UINT flags)
{
    return HLOCAL(localHeap().reallocate(static_cast<WORD>(block), bytes, flags, LMEM_MODIFY));
}

LPVOID LocalLock(HLOCAL block)
{
    return localHeap().lock(static_cast<WORD>(block));
}
BOOL LocalUnlock(HLOCAL block)
{
    return localHeap().unlock(static_cast<WORD>(block));
}

HLOCAL LocalFree(HLOCAL block)
{
    return localHeap().free(static_cast<WORD>(block)) ? HLOCAL{} : block;
}

// The narrowing to UINT loses nothing, as the local heap is built with a limit of 0xFFFF bytes per
// block.
UINT LocalSize(HLOCAL block)
{
    return static_cast<UINT>(localHeap().size(static_cast<WORD>(block)));
}

// Works as GlobalFlags does, but with the LMEM_ mask and the local heap.
UINT LocalFlags(HLOCAL block)
{
    const auto locks = localHeap().lockCount(static_cast<WORD>(block));
    return locks ? static_cast<UINT>(*locks & LMEM_LOCKCOUNT) : LMEM_DISCARDED;
}
