/*
 * Walks the baby to random spots and decides each frame whether to go on. Begin picks the first
 * spot; Tick moves, sets the animation, then looks for a reason to leave.
 */
#include "game/dragons/RunAroundState.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/IStateMachine.h"
#include "game/dragons/DragonAnimator.h"
#include "game/dragons/GoToHarvesterState.h"
#include "game/dragons/Mover.h"
#include "game/dragons/ResourceAccumulator.h"
#include "game/dragons/ReturnToNestState.h"
#include "game/map/LandNeighbours.h"
#include "game/player/HarvesterDetector.h"

namespace Hatchvale {

RunAroundState::RunAroundState(HarvesterDetector* detector, DragonAnimator* animator, LandNeighbours* neighbours,
                               Mover* mover, ResourceAccumulator* accumulator)
    : BabyMoveState(detector, mover, animator), _neighbours(neighbours), _accumulator(accumulator) {}

void RunAroundState::Begin(bool /*starting*/) {
    // Cleared on each entry, so the first spot gets its full time.
    _timer = 0;
    _animator->Walk();
    _position = _neighbours->GetRandomPosition(0);
}

void RunAroundState::Tick() {
    _mover->MoveAndRotate(_position, SPEED, ROTATION_SPEED);
    if (engine::Vec3::Distance(_mover->GetTransform().Position(), _position) <= ARRIVED)
        _animator->Idle();
    else
        _animator->Walk();
    // Checked before the store, so a player in range wins even when the baby is full.
    if (_detector->Harvester()) {
        _states->Set<GoToHarvesterState>();
    } else if (_accumulator->IsFull()) {
        _states->Set<ReturnToNestState>();
    } else {
        _timer += engine::Time::DeltaTime();
        // Time runs from the choice of the spot, not from arrival: at 4.5 units per second the
        // baby covers about 9 units, and a farther spot is replaced on the way.
        if (_timer >= REFRESH_EVERY) {
            _position = _neighbours->GetRandomPosition(0);
            _timer = 0;
        }
    }
}

}  // namespace Hatchvale
