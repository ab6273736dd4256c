#pragma once
// The baby runs to the player and stops two units short of it.
#include "engine/core/Math.h"
#include "game/core/IState.h"

namespace Hatchvale {

class DragonAnimator;
class HarvesterDetector;
class Mover;
class ResourceAccumulator;

class GoToHarvesterState : public IState {
public:
    static constexpr float SPEED = 4.5f;
    static constexpr float ROTATION_SPEED = 13;
    static constexpr float SMALL_DISTANCE = 0.2f;
    static constexpr float KEEP_AWAY = 2;  // how far from the player it stops
    GoToHarvesterState(HarvesterDetector* detector, Mover* mover, DragonAnimator* animator, ResourceAccumulator* accumulator);

    void Set(IStateMachine& states) override { _states = &states; }
    void Begin(bool starting) override;
    void Tick() override;
    void End() override;

private:
    IStateMachine* _states = nullptr;
    HarvesterDetector* _detector;
    DragonAnimator* _animator;
    Mover* _mover;
    ResourceAccumulator* _accumulator;
};

}  // namespace Hatchvale
