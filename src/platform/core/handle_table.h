#pragma once
// A table of objects addressed by 16-bit handle values. Values are handed out in rising order and
// not reused until the whole 16-bit space has gone round, so a stale handle keeps failing cleanly
// long after its object is gone. 0 is never handed out, nor any value below the table's lowest, so
// a kind can keep a range of small values free for another meaning.
#include "win16_types.h"

#include <optional>
#include <unordered_map>
#include <utility>

namespace platform {

template <class Object>
class HandleTable {
public:
    explicit HandleTable(WORD lowest = 1)
        : lowest_(lowest == 0 ? 1 : lowest), next_(static_cast<WORD>(lowest_ - 1))
    {
    }

    // The new handle value, or 0 when every value from the lowest up is in use.
    WORD add(Object object)
    {
        if (objects_.size() >= static_cast<std::size_t>(0x10000 - lowest_)) {
            return 0;
        }
        do {
            next_ = static_cast<WORD>(next_ == 0xFFFF ? lowest_ : next_ + 1);
        } while (objects_.contains(next_));
        objects_.emplace(next_, std::move(object));
        return next_;
    }

    // The object behind a handle value, or nullptr for 0, a freed or a never-issued value.
    Object* find(WORD value)
    {
        auto found = objects_.find(value);
        return found == objects_.end() ? nullptr : &found->second;
    }
    const Object* find(WORD value) const
    {
        auto found = objects_.find(value);
        return found == objects_.end() ? nullptr : &found->second;
    }

    // Removes and returns the object; nothing for a value that is not in the table.
    std::optional<Object> remove(WORD value)
    {
        auto found = objects_.find(value);
        if (found == objects_.end()) {
            return std::nullopt;
        }
        std::optional<Object> object(std::move(found->second));
        objects_.erase(found);
        return object;
    }

    std::size_t size() const { return objects_.size(); }

    template <class Visit>
    void forEach(Visit visit)
    {
        for (auto& [value, object] : objects_) {
            visit(value, object);
        }
    }

private:
    std::unordered_map<WORD, Object> objects_;
    WORD lowest_;
    WORD next_;
};

}  // namespace platform
