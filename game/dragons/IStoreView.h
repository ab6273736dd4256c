#pragma once
// What a nest shows of the store of the dragon resting in it: one line per pile.
namespace Hatchvale {

class ResourceAccumulator;

class IStoreView {
public:
    virtual ~IStoreView() = default;
    // Every line taken down.
    virtual void Clear() = 0;
    // One line per pile of `accumulator`, in order.
    virtual void Initialize(ResourceAccumulator& accumulator) = 0;
};

}  // namespace Hatchvale
