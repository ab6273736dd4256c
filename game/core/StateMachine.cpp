/*
 * Indexes states by their concrete class and runs one at a time. Both Begin and a switch by class
 * end up in the two-argument Set, so the End then Begin order is kept in one place.
 */
#include "game/core/StateMachine.h"

#include "engine/core/TypeName.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

StateMachine::StateMachine(std::span<IState* const> states, IState& defaultState) : _default(&defaultState) {
    _dictionary.reserve(states.size());
    for (IState* state : states) {
        if (!state) {
            Debugger::Logger<WarningLogger>().Log("Null State Given To StateMachine. Must Fix.");
            continue;
        }
        // Runs before the duplicate check, so a rejected second state of a class still gets this
        // machine; lookups keep finding the first.
        state->Set(*this);
        if (!_dictionary.try_emplace(typeid(*state), state).second)
            Debugger::Logger<WarningLogger>().Log("State Already Exists In StateMachine. Must Fix.");
    }
}

void StateMachine::Tick() {
    if (_current) _current->Tick();
}

void StateMachine::Set(IState& state, bool starting) {
    if (_current) _current->End();
    // Made current before its Begin runs, so a state that switches again from inside Begin is
    // itself ended properly and the newer state stays current.
    _current = &state;
    state.Begin(starting);
}

void StateMachine::Set(std::type_index type) {
    auto it = _dictionary.find(type);
    if (it == _dictionary.end()) {
        Debugger::Logger<WarningLogger>().Log("State :: " + engine::TypeName(type) +
                                              " Doesn't Exist. Exiting. Must Fix.");
        // The current state goes on running, with no End called.
        return;
    }
    Set(*it->second, false);
}

void StateMachine::Begin() { Set(*_default, true); }

IState* StateMachine::State(std::type_index type) {
    auto it = _dictionary.find(type);
    if (it != _dictionary.end()) return it->second;
    Debugger::Logger<WarningLogger>().Log("State Doesn't Exist. StateMachine Returning Null. Must Fix.");
    return nullptr;
}

}  // namespace Hatchvale
