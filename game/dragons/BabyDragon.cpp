/*
 * Wires the baby's six states to one mover, animator and store, and lets a state machine switch
 * between them, starting with roaming. Initialize builds everything, Begin starts the states, and
 * Evolve requests the evolution state from outside, whichever state is current.
 */
#include "game/dragons/BabyDragon.h"

#include "engine/scene/SceneObject.h"
#include "game/core/Debugger.h"
#include "game/core/StateMachine.h"
#include "game/dragons/DragonEvolutionState.h"
#include "game/dragons/DragonType.h"
#include "game/dragons/GoToHarvesterState.h"
#include "game/dragons/Nest.h"
#include "game/dragons/ResourceAccumulator.h"
#include "game/dragons/ReturnToNestState.h"
#include "game/dragons/RunAroundState.h"
#include "game/dragons/WaitForHarvesterState.h"
#include "game/dragons/WaitInNestState.h"
#include "game/map/ILand.h"

namespace Hatchvale {

BabyDragon::BabyDragon() = default;
BabyDragon::~BabyDragon() = default;

void BabyDragon::Initialize(HarvesterDetector* detector, Nest* nest, IResourceParticlePlayer* player, ILand& land) {
    // The detector is required here, unlike for the adult, because four of the six states are
    // given it. The particle player and _followable are not checked and are passed on as they are.
    if (!_type || !_animator || !_mover || !detector || !nest) {
        Debugger::Logger<WarningLogger>().Log(
            "BabyDragon :: " + Object().Name() + " lacks its kind, animator, mover, detector or nest. Must Fix.",
            &Object());
        return;
    }
    _nest = nest;
    // Made before the states, since three of them take its raw pointer in their constructors.
    _accumulator = std::make_unique<ResourceAccumulator>(*_type, detector, player);
    // The neighbour list is passed by address, so the land has to stay alive for as long as the
    // roaming state may use it.
    _runAround = std::make_unique<RunAroundState>(detector, _animator, &land.Neighbours(), _mover, _accumulator.get());
    _waitForHarvester =
        std::make_unique<WaitForHarvesterState>(detector, &GetTransform(), _animator, nest, _accumulator.get());
    _goToHarvester = std::make_unique<GoToHarvesterState>(detector, _mover, _animator, _accumulator.get());
    _returnToNest = std::make_unique<ReturnToNestState>(_mover, _animator, nest);
    _waitInNest = std::make_unique<WaitInNestState>(detector, _mover, _animator);
    _evolution = std::make_unique<DragonEvolutionState>(_mover, _animator, _followable);
    _states = std::make_unique<StateMachine>(
        std::initializer_list<IState*>{_runAround.get(), _waitForHarvester.get(), _goToHarvester.get(),
                                       _returnToNest.get(), _waitInNest.get(), _evolution.get()},
        *_runAround);
}

void BabyDragon::Begin() { BeginStates(); }

void BabyDragon::Evolve() {
    // Without a state machine, as before a successful Initialize, the request is dropped silently.
    if (_states) _states->Set<DragonEvolutionState>();
}

}  // namespace Hatchvale
