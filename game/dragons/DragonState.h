#pragma once
// What every state of a dragon's behaviour shares: the machine it asks for the next state, kept
// when the machine takes the state, and an end with nothing to undo unless the state says so.
#include "game/core/IState.h"

namespace Hatchvale {

class DragonState : public IState {
public:
    void Set(IStateMachine& states) final { _states = &states; }
    void End() override {}

protected:
    IStateMachine* _states = nullptr;
};

}  // namespace Hatchvale
