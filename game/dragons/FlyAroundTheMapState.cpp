/*
 * Steers the adult toward random points picked relative to its current position, until its store
 * is full. Begin picks the first point and restarts the timer, so each entry starts afresh.
 */
#include "game/dragons/FlyAroundTheMapState.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/IStateMachine.h"
#include "game/dragons/AdultDragon.h"
#include "game/dragons/AdultReturnToNestState.h"
#include "game/dragons/DragonAnimator.h"
#include "game/dragons/Mover.h"
#include "game/dragons/ResourceAccumulator.h"

namespace Hatchvale {

FlyAroundTheMapState::FlyAroundTheMapState(ResourceAccumulator* accumulator, AdultDragon* adult, Mover* mover,
                                           DragonAnimator* animator)
    : _accumulator(accumulator), _adult(adult), _mover(mover), _animator(animator) {}

void FlyAroundTheMapState::Begin(bool /*starting*/) {
    _position = _adult->GetRandomPosition(OFFSET_Y, DISTANCE_TO_NEXT_POSITION, _mover->GetTransform().Position());
    _timer = 0;
    _animator->Fly();
}

void FlyAroundTheMapState::Tick() {
    if (_accumulator->IsFull()) {
        _states->Set<AdultReturnToNestState>();
        // Leaves before any movement, so this state does not steer the dragon after asking for the
        // next one.
        return;
    }
    _mover->MoveAndRotate(_position, SPEED, ROTATION_SPEED);
    _timer += engine::Time::DeltaTime();
    if (_timer >= REFERESH_EVERY) {
        // The overshoot is dropped: with frames of 0.3 seconds the point changes at 2.1, and
        // counting restarts from 0.
        _timer = 0;
        _position = _adult->GetRandomPosition(OFFSET_Y, DISTANCE_TO_NEXT_POSITION, _mover->GetTransform().Position());
    }
}

}  // namespace Hatchvale
