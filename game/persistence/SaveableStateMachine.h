#pragma once
// A state machine that writes the name of each saveable state it enters to a string persistence
// and, at begin, resumes in the state whose name was saved (when that state is loadable).
#include <initializer_list>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "game/core/ISaveableState.h"
#include "game/core/IStateMachine.h"
#include "game/persistence/IStringPersistence.h"

namespace Hatchvale {

class SaveableStateMachine : public IStateMachine {
public:
    // The owner composes the persistence's key and keeps it, and the states, alive.
    SaveableStateMachine(std::span<ISaveableState* const> states, IStringPersistence& persistence,
                         ISaveableState& defaultState);
    SaveableStateMachine(std::initializer_list<ISaveableState*> states, IStringPersistence& persistence,
                         ISaveableState& defaultState)
        : SaveableStateMachine(std::span<ISaveableState* const>(states.begin(), states.size()), persistence,
                               defaultState) {}
    SaveableStateMachine(const SaveableStateMachine&) = delete;
    SaveableStateMachine& operator=(const SaveableStateMachine&) = delete;

    using IStateMachine::Set;
    using IStateMachine::State;

    IState* Current() const override { return _current; }
    void Tick() override;
    void Set(IState& state, bool starting) override;
    void Set(std::type_index type) override;
    void Begin() override;
    IState* State(std::type_index type) override;

private:
    IState* _current = nullptr;
    std::unordered_map<std::type_index, ISaveableState*> _typeDictionary;
    std::unordered_map<std::string, ISaveableState*> _nameDictionary;
    IStringPersistence* _persistence;
    ISaveableState* _default;
};

}  // namespace Hatchvale
