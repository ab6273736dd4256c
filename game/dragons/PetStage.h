#pragma once
// What the three stages of a pet share: each is written to the save under its name and may be
// brought back from it, and keeps the machine it asks to move the pet on.
#include "engine/scene/Component.h"
#include "game/core/ISaveableState.h"

namespace Hatchvale {

class PetStage : public engine::Component, public ISaveableState {
public:
    bool Saveable() const override { return true; }
    bool Loadable() override { return true; }
    void Set(IStateMachine& states) final { _states = &states; }

protected:
    IStateMachine* _states = nullptr;
};

}  // namespace Hatchvale
