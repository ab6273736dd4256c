#pragma once
// A baby with a full store walks back to its nest.
#include "game/dragons/ReturnHomeState.h"

namespace Hatchvale {

class ReturnToNestState : public ReturnHomeState {
public:
    using ReturnHomeState::ReturnHomeState;

    void Begin(bool starting) override;
    void Tick() override;
};

}  // namespace Hatchvale
