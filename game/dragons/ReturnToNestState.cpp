/*
 * Walks a mover to the nest, then hands over to WaitInNestState. Begin stores the target, and each
 * Tick takes a step before it checks the distance.
 */
#include "game/dragons/ReturnToNestState.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/IStateMachine.h"
#include "game/dragons/DragonAnimator.h"
#include "game/dragons/Mover.h"
#include "game/dragons/Nest.h"
#include "game/dragons/WaitInNestState.h"

namespace Hatchvale {

ReturnToNestState::ReturnToNestState(Mover* mover, DragonAnimator* animator, Nest* nest) : _animator(animator), _nest(nest), _mover(mover) {}

void ReturnToNestState::Begin(bool /*starting*/) {
    _animator->Walk();
    // Read once per visit; a nest moved during the walk is not followed.
    _position = _nest->GetTransform().Position();
}

void ReturnToNestState::Tick() {
    _mover->MoveAndRotate(_position, SPEED, ROTATION_SPEED);
    // The step lands on the target instead of passing it, so the small tolerance cannot be jumped
    // over.
    if (engine::Vec3::Distance(_mover->GetTransform().Position(), _position) <= SMALL_DISTANCE)
        _states->Set<WaitInNestState>();
}

void ReturnToNestState::End() {

}

}  // namespace Hatchvale
