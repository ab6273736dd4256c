/*
 * Keeps the aim and the stepping that homeward states share: AimAtNest goes first, then Arrived
 * once per frame, since it moves the dragon as well as answering.
 */
#include "game/dragons/ReturnHomeState.h"

#include "engine/scene/Transform.h"
#include "game/dragons/Mover.h"
#include "game/dragons/Nest.h"

namespace Hatchvale {

ReturnHomeState::ReturnHomeState(Mover* mover, DragonAnimator* animator, Nest* nest)
    : _animator(animator), _nest(nest), _mover(mover) {}

void ReturnHomeState::AimAtNest() { _position = _nest->GetTransform().Position(); }

bool ReturnHomeState::Arrived() {
    // Moves before measuring, so a landing counts in the same frame.
    _mover->MoveAndRotate(_position, SPEED, ROTATION_SPEED);
    return engine::Vec3::Distance(_mover->GetTransform().Position(), _position) <= SMALL_DISTANCE;
}

}  // namespace Hatchvale
