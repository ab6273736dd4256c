#include "game/core/StateMachine.h"

#include <string>

#include "engine/core/TypeName.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

StateMachine::StateMachine(std::span<IState* const> states, IState& defaultState) : _default(&defaultState) {
    _dictionary.reserve(states.size());
    for (IState* state : states) Add(state);
}

bool StateMachine::Add(IState* state) {
    if (!state) {
        Debugger::Logger<WarningLogger>().Log(std::string("Null State Given To ") + Kind() + ". Must Fix.");
        return false;
    }
    state->Set(*this);
    if (_dictionary.try_emplace(typeid(*state), state).second) return true;
    Debugger::Logger<WarningLogger>().Log(std::string("State Already Exists In ") + Kind() + ". Must Fix.");
    return false;
}

void StateMachine::Tick() {
    if (_current) _current->Tick();
}

void StateMachine::Set(IState& state, bool starting) {
    if (_current) _current->End();
    _current = &state;
    state.Begin(starting);
}

void StateMachine::Set(std::type_index type) {
    auto it = _dictionary.find(type);
    if (it == _dictionary.end()) {
        Debugger::Logger<WarningLogger>().Log("State :: " + engine::TypeName(type) +
                                              " Doesn't Exist. Exiting. Must Fix.");
        return;
    }
    Set(*it->second, false);
}

void StateMachine::Begin() { Set(*_default, true); }

IState* StateMachine::State(std::type_index type) {
    auto it = _dictionary.find(type);
    if (it != _dictionary.end()) return it->second;
    Debugger::Logger<WarningLogger>().Log(std::string("State Doesn't Exist. ") + Kind() + " Returning Null. Must Fix.");
    return nullptr;
}

}  // namespace Hatchvale
