/*
 * Wires one tile together and drives its state machine. Initialize probes the neighbours and
 * builds the machine from the locked and unlocked states; Begin and Tick then only pass on to it.
 * The calls must come in that order: with no machine, Begin warns and Tick does nothing.
 */
#include "game/map/Land.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/core/Debugger.h"
#include "game/map/LandLockedState.h"
#include "game/map/LandUnlocked.h"
#include "game/map/LandUnlockedState.h"

namespace Hatchvale {

void Land::Initialize(int index) {
    _index = index;
    _path = PREFIX + std::to_string(index);
    _neighbours = LandNeighbours(GetTransform());
    // The old machine goes before emplace below replaces the persistence object it was built on,
    // and a land that fails the next check is left without one.
    _states.reset();

    if (!_lockedState || !_unlockedState || !_unlocked) {
        Debugger::Logger<WarningLogger>().Log(
            "Land :: " + _path + " (" + Object().Name() +
                ") needs its locked state, unlocked state and unlocked look. Must Fix.",
            &Object());
        return;
    }

    // Every land starts out as locked in the store; an instantly unlocked land has no locked state
    // to go back to, so that name brings it to its unlocked state.
    _persistence.emplace(_path + STATE_SUFFIX, LandLockedState::NAME);
    if (!_unlockInstantly) {
        _lockedState->Initialize(_neighbours, *this);
        _unlockedState->Initialize(*this);
        _states = std::make_unique<SaveableStateMachine>(
            std::initializer_list<ISaveableState*>{_lockedState, _unlockedState}, *_persistence, *_lockedState);
    } else {
        // This machine is not given the locked state, so the locked look has to be hidden here
        // directly.
        _lockedState->Lock();
        _unlockedState->Initialize(*this);
        _states = std::make_unique<SaveableStateMachine>(std::initializer_list<ISaveableState*>{_unlockedState},
                                                         *_persistence, *_unlockedState);
    }
}

void Land::Begin() {
    if (!_states) {
        Debugger::Logger<WarningLogger>().Log(
            "Land :: " + Object().Name() + " began before it was initialized. Must Fix.", &Object());
        return;
    }
    _states->Begin();
}

void Land::Tick() {
    if (_states) _states->Tick();
}

bool Land::Available() const { return _unlocked && _unlocked->Unlocked(); }

engine::Vec3 Land::GetPositionWithOffsetY(float offsetY) const {
    return GetTransform().Position() + engine::Vec3::Up() * offsetY;
}

}  // namespace Hatchvale
