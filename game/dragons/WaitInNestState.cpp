/*
 * Plays the rest animation once on entry, then keeps turning the mover towards world forward every
 * tick until the harvester is far enough away to follow.
 */
#include "game/dragons/WaitInNestState.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/IStateMachine.h"
#include "game/dragons/DragonAnimator.h"
#include "game/dragons/Mover.h"
#include "game/dragons/GoToHarvesterState.h"
#include "game/player/HarvesterDetector.h"

namespace Hatchvale {

WaitInNestState::WaitInNestState(HarvesterDetector* detector, Mover* mover, DragonAnimator* animator)
    : BabyMoveState(detector, mover, animator) {}

void WaitInNestState::Begin(bool /*starting*/) { _animator->Rest(); }

void WaitInNestState::Tick() {
    _mover->Rotate(engine::Vec3::Forward(), ROTATION_SPEED);
    // Presence is tested before distance: with no harvester detected the baby stays, however far
    // off the player is.
    if (_detector->Harvester() && _detector->IsFarEnoughFrom(_mover->GetTransform(), WAKE_FROM))
        _states->Set<GoToHarvesterState>();
}

}  // namespace Hatchvale
