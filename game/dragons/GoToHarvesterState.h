#pragma once
// The baby runs to the player and stops two units short of it.
#include "game/dragons/BabyMoveState.h"

namespace Hatchvale {

class ResourceAccumulator;

class GoToHarvesterState : public BabyMoveState {
public:
    static constexpr float SPEED = 4.5f;
    static constexpr float ROTATION_SPEED = 13;
    static constexpr float SMALL_DISTANCE = 0.2f;
    static constexpr float KEEP_AWAY = 2;  // how far from the player it stops
    GoToHarvesterState(HarvesterDetector* detector, Mover* mover, DragonAnimator* animator,
                       ResourceAccumulator* accumulator);

    void Begin(bool starting) override;
    void Tick() override;

private:
    ResourceAccumulator* _accumulator;
};

}  // namespace Hatchvale
