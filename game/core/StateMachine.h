#pragma once
// Holds one state per class and switches between them, End (old) then Begin (new). The machine
// only refers to its states; their owner keeps them alive for as long as the machine.
#include <initializer_list>
#include <span>
#include <typeindex>
#include <utility>

#include "engine/core/SmallBlocks.h"

#include "game/core/IStateMachine.h"

namespace Hatchvale {

class StateMachine : public IStateMachine {
public:
    HATCHVALE_SMALL_BLOCKS  // every harvestable and land of a map has one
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
    // The state of that class, or null.
    IState* Find(std::type_index type) const;
    // In the order added, one of each class.
    using States = engine::small_blocks::Vector<std::pair<std::type_index, IState*>>;
    const States& Added() const { return _states; }

    IState* _current = nullptr;

private:
    // A machine holds a handful of states and every harvestable and land of a map has one: a
    // short list searched in order costs less, in memory and in time, than a hash table.
    States _states;
    IState* _default;
};

}  // namespace Hatchvale
