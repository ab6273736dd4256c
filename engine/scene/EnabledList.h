#pragma once
// Every enabled component of one kind, kept as they are enabled and disabled, so a system (the
// drawing) reads them without walking the scene. Each member remembers its slot: swap-remove
// keeps enabling and disabling O(1), which matters when pools toggle hundreds of copies in one
// frame. The room is reserved up front, so steady play never grows it.
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class EnabledList {
public:
    static constexpr std::size_t NO_SLOT = static_cast<std::size_t>(-1);

    explicit EnabledList(std::size_t reserve) { _items.reserve(reserve); }

    const std::vector<T*>& Items() const { return _items; }

    // `slot` is the member's own field, NO_SLOT while it is not listed.
    void Add(T* item, std::size_t& slot) {
        if (slot != NO_SLOT) return;
        slot = _items.size();
        _items.push_back(item);
    }
    // `slotOf` gives the slot field of another member, to move the last one into the gap.
    template <class SlotOf>
    void Remove(T* item, std::size_t& slot, SlotOf slotOf) {
        if (slot >= _items.size() || _items[slot] != item) return;
        _items[slot] = _items.back();
        slotOf(*_items[slot]) = slot;
        _items.pop_back();
        slot = NO_SLOT;
    }

private:
    std::vector<T*> _items;
};

}  // namespace engine
