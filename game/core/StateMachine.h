#pragma once
// Holds one state per class and switches between them, End (old) then Begin (new). The machine
// only refers to its states; their owner keeps them alive for as long as the machine.
#include <initializer_list>
#include <span>
#include <typeindex>
#include <unordered_map>

#include "game/core/IStateMachine.h"

namespace Hatchvale {

class StateMachine : public IStateMachine {
public:
    StateMachine(std::span<IState* const> states, IState& defaultState);
    StateMachine(std::initializer_list<IState*> states, IState& defaultState)
        : StateMachine(std::span<IState* const>(states.begin(), states.size()), defaultState) {}
    // States hold a reference to their machine, so it stays where it was built.
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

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
    std::unordered_map<std::type_index, IState*> _dictionary;
    IState* _default;
};

}  // namespace Hatchvale
