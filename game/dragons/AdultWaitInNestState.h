#pragma once
// The adult hovers over its nest, gathering nothing, until the player has collected its store.
#include "engine/core/Math.h"
#include "game/dragons/DragonState.h"

namespace Hatchvale {

class DragonAnimator;
class Mover;
class Nest;
class ResourceAccumulator;

class AdultWaitInNestState : public DragonState {
public:
    static constexpr float ROTATION_SPEED = 5;
    AdultWaitInNestState(DragonAnimator* animator, ResourceAccumulator* accumulator, Mover* mover, Nest* nest);

    void Begin(bool starting) override;
    void Tick() override;
    void End() override;

private:
    DragonAnimator* _animator;
    ResourceAccumulator* _accumulator;
    Mover* _mover;
    Nest* _nest;
};

}  // namespace Hatchvale
