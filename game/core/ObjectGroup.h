#pragma once
// One authored row of a provider: a key asset and the value it stands for.
namespace Hatchvale {

template <class TKey, class TValue>
class ObjectGroup {
public:
    TKey Key{};
    TValue Value{};

    template <class V>
    void Fields(V& v) {
        v("Key", Key);
        v("Value", Value);
    }
};

}  // namespace Hatchvale
