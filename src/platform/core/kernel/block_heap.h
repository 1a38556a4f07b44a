#pragma once
// The blocks behind the global and the local heap. Each block owns its own storage, so a locked
// block's address never changes; only an unlocked block may move when it grows.
#include "core/handle_table.h"
#include "core/kernel.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace platform {

// Asks the installed fault hook whether this operation should fail.
bool memoryFaultWanted(MemoryOperation operation, DWORD bytes);

class BlockHeap {
  public:
    explicit BlockHeap(DWORD maxBlockBytes) : maxBlockBytes_(maxBlockBytes) {}

    WORD allocate(UINT flags, DWORD bytes)
    {
        if (bytes == 0 || bytes > maxBlockBytes_ || memoryFaultWanted(MemoryOperation::Allocate, bytes)) {
            return 0;
        }
        Block block;
        block.storage = zeroedStorage(bytes);
        if (!block.storage) {
            return 0;
        }
        block.size = bytes;
        block.capacity = bytes;
        block.flags = flags;
        return blocks_.add(std::move(block));
    }

    // The handle value on success, 0 with the block unchanged on failure.
    WORD reallocate(WORD handle, DWORD bytes, UINT flags, UINT modifyFlag)
    {
        Block* block = blocks_.find(handle);
        if (!block) {
            return 0;
        }
        if (flags & modifyFlag) {
            block->flags = static_cast<UINT>(flags & ~modifyFlag);
            return handle;
        }
        if (bytes == 0 || bytes > maxBlockBytes_) {
            return 0;
        }
        if (bytes <= block->capacity) {
            // Shrinking keeps the storage; bytes given up are cleared so that growing again
            // within the same storage shows zeros, as a fresh block would.
            if (bytes < block->size) {
                std::memset(block->storage.get() + bytes, 0, block->size - bytes);
            }
            block->size = bytes;
            return handle;
        }
        // Growing beyond the storage means moving, which a locked block must not do.
        if (block->lockCount > 0 || memoryFaultWanted(MemoryOperation::Grow, bytes)) {
            return 0;
        }
        std::unique_ptr<std::uint8_t[]> storage = zeroedStorage(bytes);
        if (!storage) {
            return 0;
        }
        std::memcpy(storage.get(), block->storage.get(), block->size);
        block->storage = std::move(storage);
        block->size = bytes;
        block->capacity = bytes;
        return handle;
    }

    void* lock(WORD handle)
    {
        Block* block = blocks_.find(handle);
        if (!block || block->lockCount == kMaxLocks ||
            memoryFaultWanted(MemoryOperation::Lock, block->size)) {
            return nullptr;
        }
        ++block->lockCount;
        return block->storage.get();
    }

    BOOL unlock(WORD handle)
    {
        Block* block = blocks_.find(handle);
        if (!block || block->lockCount == 0) {
            return FALSE;
        }
        --block->lockCount;
        return block->lockCount > 0 ? TRUE : FALSE;
    }

    // True when the block was freed.
    bool free(WORD handle)
    {
        const Block* block = blocks_.find(handle);
        if (!block || block->lockCount > 0) {
            return false;
        }
        blocks_.remove(handle);
        return true;
    }

    DWORD size(WORD handle) const
    {
        const Block* block = blocks_.find(handle);
        return block ? block->size : 0;
    }

    // The lock count, or nothing for an unknown handle.
    std::optional<UINT> lockCount(WORD handle) const
    {
        const Block* block = blocks_.find(handle);
        return block ? std::optional<UINT>(block->lockCount) : std::nullopt;
    }

    std::size_t count() const { return blocks_.size(); }

  private:
    // The classic lock count is one byte.
    static constexpr UINT kMaxLocks = 0xFF;

    struct Block {
        std::unique_ptr<std::uint8_t[]> storage;
        DWORD size = 0;
        DWORD capacity = 0;
        UINT flags = 0;
        UINT lockCount = 0;
    };

    static std::unique_ptr<std::uint8_t[]> zeroedStorage(DWORD bytes)
    {
        return std::unique_ptr<std::uint8_t[]>(new (std::nothrow) std::uint8_t[bytes]());
    }

    HandleTable<Block> blocks_;
    DWORD maxBlockBytes_;
};

} // namespace platform
