#pragma once
// What the states share in which a baby moves about on its own while it watches for the player:
// the detector that sees the player come by, the mover that walks and turns the baby, and the
// baby's animator.
#include "game/dragons/DragonState.h"

namespace Hatchvale {

class DragonAnimator;
class HarvesterDetector;
class Mover;

class BabyMoveState : public DragonState {
protected:
    BabyMoveState(HarvesterDetector* detector, Mover* mover, DragonAnimator* animator)
        : _detector(detector), _animator(animator), _mover(mover) {}

    HarvesterDetector* _detector;
    DragonAnimator* _animator;
    Mover* _mover;
};

}  // namespace Hatchvale
