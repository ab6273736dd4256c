#pragma once
// An authored lookup table from a key asset to a value (a starting balance, a template ...).
// Keys are matched by identity: the same asset object, never an equal-looking one.
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "game/core/ObjectGroup.h"

namespace Hatchvale {

template <class TKey, class TValue>
class ObjectProvider : public engine::DataAsset {
    static_assert(std::is_pointer_v<TKey>, "provider keys are assets, held and matched by address");

public:
    using Group = ObjectGroup<TKey, TValue>;

    // The value of the first group holding `key`, or a default TValue (none, 0) when none does.
    TValue Get(TKey key) const {
        for (const Group& group : _groups)
            if (group.Key == key) return group.Value;
        return TValue{};
    }

    const std::vector<Group>& Groups() const { return _groups; }
    void Groups(std::vector<Group> groups) { _groups = std::move(groups); }

    template <class V>
    void Fields(V& v) {
        v("Groups", _groups);
    }

protected:
    ObjectProvider() = default;

private:
    std::vector<Group> _groups;
};

}  // namespace Hatchvale
