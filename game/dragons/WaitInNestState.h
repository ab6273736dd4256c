#pragma once
// The baby rests in its nest, facing world forward, and stays there, also once its store has been
// collected, until the player inside its volume stands four units or more away.
#include "engine/core/Math.h"
#include "game/core/IState.h"

namespace Hatchvale {

class DragonAnimator;
class HarvesterDetector;
class Mover;

class WaitInNestState : public IState {
public:
    static constexpr float ROTATION_SPEED = 8;
    static constexpr float WAKE_FROM = 4;
    WaitInNestState(HarvesterDetector* detector, Mover* mover, DragonAnimator* animator);

    void Set(IStateMachine& states) override { _states = &states; }
    void Begin(bool starting) override;
    void Tick() override;
    void End() override;

private:
    IStateMachine* _states = nullptr;
    HarvesterDetector* _detector;
    DragonAnimator* _animator;
    Mover* _mover;
};

}  // namespace Hatchvale
