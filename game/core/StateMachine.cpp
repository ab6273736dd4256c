#include "game/core/StateMachine.h"

#include <string>

#include "engine/core/TypeName.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

StateMachine::StateMachine(std::span<IState* const> states, IState& defaultState) : _default(&defaultState) {
    _states.reserve(states.size());
    for (IState* state : states) Add(state);
}

bool StateMachine::Add(IState* state) {
    if (!state) {
        Debugger::Logger<WarningLogger>().Log(std::string("Null State Given To ") + Kind() + ". Must Fix.");
        return false;
    }
    state->Set(*this);
    if (!Find(typeid(*state))) {
        _states.emplace_back(typeid(*state), state);
        return true;
    }
    Debugger::Logger<WarningLogger>().Log(std::string("State Already Exists In ") + Kind() + ". Must Fix.");
    return false;
}

IState* StateMachine::Find(std::type_index type) const {
    // By the address of the class's name first (one record per class in a program linked whole):
    // the HUD, the coach marks and the land arrow ask many times a frame, and type_index compares
    // the names' text for every state that is not the one. Then as type_index compares, for a
    // record that came from elsewhere.
    for (const auto& [kind, state] : _states)
        if (kind.name() == type.name()) return state;
    for (const auto& [kind, state] : _states)
        if (kind == type) return state;
    return nullptr;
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
    IState* state = Find(type);
    if (!state) {
        Debugger::Logger<WarningLogger>().Log("State :: " + engine::TypeName(type) +
                                              " Doesn't Exist. Exiting. Must Fix.");
        return;
    }
    Set(*state, false);
}

void StateMachine::Begin() { Set(*_default, true); }

IState* StateMachine::State(std::type_index type) {
    if (IState* state = Find(type)) return state;
    Debugger::Logger<WarningLogger>().Log(std::string("State Doesn't Exist. ") + Kind() + " Returning Null. Must Fix.");
    return nullptr;
}

}  // namespace Hatchvale
