#pragma once
// The adult hovers a moment where it is before it flies off.
#include "engine/core/Math.h"
#include "game/dragons/DragonState.h"

namespace Hatchvale {

class DragonAnimator;
class WaitTime;

class WaitBeforeLiftoffState : public DragonState {
public:
    WaitBeforeLiftoffState(WaitTime* wait, float duration, DragonAnimator* animator);

    void Begin(bool starting) override;
    void Tick() override;

private:
    WaitTime* _wait;
    DragonAnimator* _animator;
    float _duration;
};

}  // namespace Hatchvale
