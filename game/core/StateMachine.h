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

protected:
    // For a machine that takes its own kind of state through Add.
    explicit StateMachine(IState& defaultState) : _default(&defaultState) {}
    // The machine's name in its warnings.
    virtual const char* Kind() const { return "StateMachine"; }
    // Registers the state under its class and gives it the machine; false, with a warning, for a
    // null state or a second one of a class.
    bool Add(IState* state);

    IState* _current = nullptr;

private:
    std::unordered_map<std::type_index, IState*> _dictionary;
    IState* _default;
};

}  // namespace Hatchvale
