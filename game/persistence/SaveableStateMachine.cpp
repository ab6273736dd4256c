#include "game/persistence/SaveableStateMachine.h"

namespace Hatchvale {

SaveableStateMachine::SaveableStateMachine(std::span<ISaveableState* const> states, IStringPersistence& persistence,
                                           ISaveableState& defaultState)
    : StateMachine(defaultState), _persistence(&persistence) {
    _nameDictionary.reserve(states.size());
    for (ISaveableState* state : states)
        if (Add(state)) _nameDictionary.try_emplace(state->Name(), state);
}

void SaveableStateMachine::Set(IState& state, bool starting) {
    StateMachine::Set(state, starting);
    // Begin may have switched the machine again; save whichever state is current now.
    auto* saveable = dynamic_cast<ISaveableState*>(_current);
    if (saveable && saveable->Saveable()) _persistence->Save(saveable->Name());
}

void SaveableStateMachine::Begin() {
    const std::string name = _persistence->Load();
    auto it = _nameDictionary.find(name);
    if (it != _nameDictionary.end() && it->second->Loadable())
        Set(*it->second, true);
    else
        StateMachine::Begin();
}

}  // namespace Hatchvale
