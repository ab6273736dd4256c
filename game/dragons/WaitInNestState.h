#pragma once
// The baby rests in its nest, facing world forward, and stays there, also once its store has been
// collected, until the player inside its volume stands four units or more away.
#include "game/dragons/BabyMoveState.h"

namespace Hatchvale {

class WaitInNestState : public BabyMoveState {
public:
    static constexpr float ROTATION_SPEED = 8;
    static constexpr float WAKE_FROM = 4;
    WaitInNestState(HarvesterDetector* detector, Mover* mover, DragonAnimator* animator);

    void Begin(bool starting) override;
    void Tick() override;
};

}  // namespace Hatchvale
