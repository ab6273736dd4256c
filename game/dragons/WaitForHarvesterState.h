#pragma once
// The baby hops next to the player while its store is handed over, and follows when the player
// walks off.
#include "engine/core/Math.h"
#include "game/dragons/DragonState.h"

namespace engine {
class Transform;
}

namespace Hatchvale {

class DragonAnimator;
class HarvesterDetector;
class Nest;
class ResourceAccumulator;

class WaitForHarvesterState : public DragonState {
public:
    static constexpr float FOLLOW_FROM = 3.3f;  // the player this far away is followed again
    WaitForHarvesterState(HarvesterDetector* detector, engine::Transform* transform, DragonAnimator* animator,
                          Nest* nest, ResourceAccumulator* accumulator);

    void Begin(bool starting) override;
    void Tick() override;

private:
    HarvesterDetector* _detector;
    engine::Transform* _transform;
    DragonAnimator* _animator;
    Nest* _nest;
    ResourceAccumulator* _accumulator;
};

}  // namespace Hatchvale
