#include "game/persistence/SaveableStateMachine.h"

namespace Hatchvale {

SaveableStateMachine::SaveableStateMachine(std::span<ISaveableState* const> states, IStringPersistence& persistence,
                                           ISaveableState& defaultState)
    : StateMachine(defaultState), _persistence(&persistence) {
    for (ISaveableState* state : states) Add(state);
}

ISaveableState* SaveableStateMachine::Named(const std::string& name) const {
    // Only saveable states are ever added here.
    for (const auto& entry : Added())
        if (auto* state = static_cast<ISaveableState*>(entry.second); state->Name() == name) return state;
    return nullptr;
}

void SaveableStateMachine::Set(IState& state, bool starting) {
    StateMachine::Set(state, starting);
    // Begin may have switched the machine again; save whichever state is current now.
    auto* saveable = dynamic_cast<ISaveableState*>(_current);
    if (saveable && saveable->Saveable()) _persistence->Save(saveable->Name());
}

void SaveableStateMachine::Begin() {
    ISaveableState* saved = Named(_persistence->Load());
    if (saved && saved->Loadable())
        Set(*saved, true);
    else
        StateMachine::Begin();
}

}  // namespace Hatchvale
