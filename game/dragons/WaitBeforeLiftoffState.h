#pragma once
// The adult hovers a moment where it is before it flies off.
#include "engine/core/Math.h"
#include "game/core/IState.h"

namespace Hatchvale {

class DragonAnimator;
class WaitTime;

class WaitBeforeLiftoffState : public IState {
public:

    WaitBeforeLiftoffState(WaitTime* wait, float duration, DragonAnimator* animator);

    void Set(IStateMachine& states) override { _states = &states; }
    void Begin(bool starting) override;
    void Tick() override;
    void End() override;

private:
    IStateMachine* _states = nullptr;
    WaitTime* _wait;
    DragonAnimator* _animator;
    float _duration;
};

}  // namespace Hatchvale
