/*
 * Flies an adult to a point above its nest. Begin reads the nest's position once, each Tick steers
 * towards that spot at flight height, and a Tick that finds the dragon close enough switches to
 * AdultWaitInNestState.
 */
#include "game/dragons/AdultReturnToNestState.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/IStateMachine.h"
#include "game/dragons/DragonAnimator.h"
#include "game/dragons/Mover.h"
#include "game/dragons/AdultDragon.h"
#include "game/dragons/AdultWaitInNestState.h"
#include "game/dragons/Nest.h"

namespace Hatchvale {

AdultReturnToNestState::AdultReturnToNestState(Mover* mover, DragonAnimator* animator, Nest* nest) : _animator(animator), _nest(nest), _mover(mover) {}

void AdultReturnToNestState::Begin(bool /*starting*/) {
    _animator->Fly();
    _position = _nest->GetTransform().Position();
}

void AdultReturnToNestState::Tick() {
    // Replaces the nest's own height before both the move and the distance test: a nest at (2, 0,
    // 5) gives the target (2, 3.5, 5).
    _position.y = AdultDragon::VERTICAL_OFFSET;
    _mover->MoveAndRotate(_position, SPEED, ROTATION_SPEED);
    if (engine::Vec3::Distance(_mover->GetTransform().Position(), _position) <= SMALL_DISTANCE)
        _states->Set<AdultWaitInNestState>();
}

void AdultReturnToNestState::End() {

}

}  // namespace Hatchvale
