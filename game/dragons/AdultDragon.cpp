/*
 * Builds the adult's four states around one store, mover and animator, and gives them to a state
 * machine that starts with the pause before lift-off. Initialize has to succeed first, because
 * placing the dragon reads the mover and the lift-off transform without checking them. Begin
 * starts the states and then places the dragon, while BeginEvolve only places it in its flying
 * animation.
 */
#include "game/dragons/AdultDragon.h"

#include "engine/scene/SceneObject.h"
#include "game/core/Debugger.h"
#include "game/core/MonoServices.h"
#include "game/core/StateMachine.h"
#include "game/dragons/AdultReturnToNestState.h"
#include "game/dragons/AdultWaitInNestState.h"
#include "game/dragons/DragonAnimator.h"
#include "game/dragons/DragonType.h"
#include "game/dragons/FlyAroundTheMapState.h"
#include "game/dragons/Mover.h"
#include "game/dragons/Nest.h"
#include "game/dragons/ResourceAccumulator.h"
#include "game/dragons/WaitBeforeLiftoffState.h"
#include "game/map/IMapInPlay.h"
#include "game/map/Map.h"

namespace Hatchvale {

AdultDragon::AdultDragon() = default;
AdultDragon::~AdultDragon() = default;

void AdultDragon::Initialize(HarvesterDetector* detector, Nest* nest, IResourceParticlePlayer* player,
                             engine::Transform* transform) {
    // Returns before anything is built when a required part is missing. The detector and the
    // particle player are not among the required parts: they are passed to the store as they come,
    // null included.
    if (!_type || !_animator || !_mover || !_wait || !nest || !transform) {
        Debugger::Logger<WarningLogger>().Log(
            "AdultDragon :: " + Object().Name() +
                " lacks its kind, animator, mover, wait, nest or lift-off point. Must Fix.",
            &Object());
        return;
    }
    _nest = nest;
    _transform = transform;
    _accumulator = std::make_unique<ResourceAccumulator>(*_type, detector, player);
    _accumulator->Collect(true);
    _waitBeforeLiftoff = std::make_unique<WaitBeforeLiftoffState>(_wait, DURATION, _animator);
    _flyAround = std::make_unique<FlyAroundTheMapState>(_accumulator.get(), this, _mover, _animator);
    _returnToNest = std::make_unique<AdultReturnToNestState>(_mover, _animator, nest);
    _waitInNest = std::make_unique<AdultWaitInNestState>(_animator, _accumulator.get(), _mover, nest);
    // The machine receives raw pointers; the unique_ptr members of this class keep ownership of
    // the states.
    _states = std::make_unique<StateMachine>(std::initializer_list<IState*>{_waitBeforeLiftoff.get(), _flyAround.get(),
                                                                            _returnToNest.get(), _waitInNest.get()},
                                             *_waitBeforeLiftoff);
}

void AdultDragon::PlaceAtLiftoff() {
    // Only x and z come from the lift-off point: one at (4, 0.2, 7) puts the dragon at (4, 3.5,
    // 7).
    const engine::Vec3 at = _transform->Position();
    _mover->GetTransform().Position({at.x, VERTICAL_OFFSET, at.z});
}

void AdultDragon::Begin() {
    if (BeginStates()) PlaceAtLiftoff();
}

void AdultDragon::BeginEvolve() {
    // A state machine exists only after Initialize has passed its check, so this one test also
    // covers the animator, mover and transform used below.
    if (!_states) return;
    _animator->Fly();
    PlaceAtLiftoff();
}

engine::Vec3 AdultDragon::GetRandomPosition(float offsetY, float distance, engine::Vec3 from) const {
    // A map given through SetMap wins. Otherwise the level flow is asked on every call and its
    // answer is not kept in _map, so a later call picks up a newly built map.
    Map* map = _map;
    if (!map)
        if (IMapInPlay* flow = MonoServices::Get<IMapInPlay>()) map = flow->MapInPlay();
    if (!map) {
        Debugger::Logger<WarningLogger>().Log("AdultDragon :: there is no map to fly over. Must Fix.", &Object());
        return engine::Vec3::Zero();
    }
    return map->GetRandomPosition(offsetY, distance, from);
}

}  // namespace Hatchvale
