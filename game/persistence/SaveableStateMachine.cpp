/*
 * Runs one state at a time and finds states by concrete type or by name. The constructor fills
 * both lookups, Begin picks the first state from the saved name, and each switch ends the old
 * state, begins the new one and then saves. Tick does nothing until a state has been set.
 */
#include "game/persistence/SaveableStateMachine.h"

#include "engine/core/TypeName.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

// The default state is only remembered here. It must also be in `states` to be given this machine
// and to be found by type or name.
SaveableStateMachine::SaveableStateMachine(std::span<ISaveableState* const> states, IStringPersistence& persistence,
                                           ISaveableState& defaultState)
    : _persistence(&persistence), _default(&defaultState) {
    _typeDictionary.reserve(states.size());
    _nameDictionary.reserve(states.size());
    for (ISaveableState* state : states) {
        if (!state) {
            Debugger::Logger<WarningLogger>().Log("Null State Given To SaveableStateMachine. Must Fix.");
            continue;
        }
        state->Set(*this);
        // typeid of the dereferenced pointer gives the concrete type, so each concrete class can
        // be registered once and the first one wins.
        if (!_typeDictionary.try_emplace(typeid(*state), state).second) {
            Debugger::Logger<WarningLogger>().Log("State Already Exists In SaveableStateMachine. Must Fix.");
            continue;
        }
        // When two types share a name, the first keeps it; the second is still found by type but
        // cannot be resumed.
        _nameDictionary.try_emplace(state->Name(), state);
    }
}

void SaveableStateMachine::Tick() {
    if (_current) _current->Tick();
}

void SaveableStateMachine::Set(IState& state, bool starting) {
    if (_current) _current->End();
    // Assigned before Begin, so a switch made inside Begin ends this state and not the previous
    // one.
    _current = &state;
    state.Begin(starting);
    // Begin may have switched the machine again; save whichever state is current now.
    auto* saveable = dynamic_cast<ISaveableState*>(_current);
    if (saveable && saveable->Saveable()) _persistence->Save(saveable->Name());
}

void SaveableStateMachine::Set(std::type_index type) {
    auto it = _typeDictionary.find(type);
    if (it == _typeDictionary.end()) {
        Debugger::Logger<WarningLogger>().Log("State :: " + engine::TypeName(type) +
                                              " Doesn't Exist. Exiting. Must Fix.");
        return;
    }
    Set(*it->second, false);
}

void SaveableStateMachine::Begin() {
    const std::string name = _persistence->Load();
    auto it = _nameDictionary.find(name);
    // A name that matches no state, or one whose state is not loadable, falls back to the default.
    if (it != _nameDictionary.end() && it->second->Loadable())
        Set(*it->second, true);
    else
        Set(*_default, true);
}

IState* SaveableStateMachine::State(std::type_index type) {
    auto it = _typeDictionary.find(type);
    if (it != _typeDictionary.end()) return it->second;
    Debugger::Logger<WarningLogger>().Log("State Doesn't Exist. SaveableStateMachine Returning Null. Must Fix.");
    return nullptr;
}

}  // namespace Hatchvale
