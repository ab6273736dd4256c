#pragma once
// A state machine that writes the name of each saveable state it enters to a string persistence
// and, at begin, resumes in the state whose name was saved (when that state is loadable).
#include <initializer_list>
#include <span>
#include <string>

#include "game/core/ISaveableState.h"
#include "game/core/StateMachine.h"
#include "game/persistence/IStringPersistence.h"

namespace Hatchvale {

class SaveableStateMachine : public StateMachine {
public:
    // The owner composes the persistence's key and keeps it, and the states, alive.
    SaveableStateMachine(std::span<ISaveableState* const> states, IStringPersistence& persistence,
                         ISaveableState& defaultState);
    SaveableStateMachine(std::initializer_list<ISaveableState*> states, IStringPersistence& persistence,
                         ISaveableState& defaultState)
        : SaveableStateMachine(std::span<ISaveableState* const>(states.begin(), states.size()), persistence,
                               defaultState) {}

    using StateMachine::Set;

    void Set(IState& state, bool starting) override;
    void Begin() override;

private:
    const char* Kind() const override { return "SaveableStateMachine"; }
    // The first state added with that name (states' names are constant), or null.
    ISaveableState* Named(const std::string& name) const;

    IStringPersistence* _persistence;
};

}  // namespace Hatchvale
