#pragma once

namespace Hatchvale {

class ILand;

// An object standing on a land (a pet) that the land starts once it is unlocked and then ticks.
class IInitializableByLand {
public:
    virtual ~IInitializableByLand() = default;
    // At map build, whether the land is locked or not.
    virtual void Initialize(ILand& land) = 0;
    // When the land's unlocked state begins.
    virtual void Begin() = 0;
    // Every frame while the land is unlocked.
    virtual void Tick() = 0;
};

}  // namespace Hatchvale
