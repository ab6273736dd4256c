#pragma once
// The hatch pose: the camera glides to the baby, which roars and turns on the spot. The pet leaves
// it by beginning the baby again once the evolutions screen is closed.
#include "engine/core/Math.h"
#include "game/dragons/DragonState.h"

namespace Hatchvale {

class DragonAnimator;
class Followable;
class Mover;

class DragonEvolutionState : public DragonState {
public:
    static constexpr float ROTATION_SPEED = 4;
    DragonEvolutionState(Mover* mover, DragonAnimator* animator, Followable* followable);

    void Begin(bool starting) override;
    void Tick() override;
    void End() override;

private:
    DragonAnimator* _animator;
    Followable* _followable;
    Mover* _mover;
};

}  // namespace Hatchvale
