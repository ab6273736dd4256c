#pragma once
// An adult with a full store flies back to hover over its nest.
#include "game/dragons/ReturnHomeState.h"

namespace Hatchvale {

class AdultReturnToNestState : public ReturnHomeState {
public:
    using ReturnHomeState::ReturnHomeState;

    void Begin(bool starting) override;
    void Tick() override;
};

}  // namespace Hatchvale
