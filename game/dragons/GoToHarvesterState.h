#pragma once
// The baby runs to the player and stops two units short of it.
#include "engine/core/Math.h"
#include "game/dragons/DragonState.h"

namespace Hatchvale {

class DragonAnimator;
class HarvesterDetector;
class Mover;
class ResourceAccumulator;

class GoToHarvesterState : public DragonState {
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
    HarvesterDetector* _detector;
    DragonAnimator* _animator;
    Mover* _mover;
    ResourceAccumulator* _accumulator;
};

}  // namespace Hatchvale
