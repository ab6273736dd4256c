#pragma once
// The baby rests in its nest, facing world forward, and stays there, also once its store has been
// collected, until the player inside its volume stands four units or more away.
#include "engine/core/Math.h"
#include "game/dragons/DragonState.h"

namespace Hatchvale {

class DragonAnimator;
class HarvesterDetector;
class Mover;

class WaitInNestState : public DragonState {
public:
    static constexpr float ROTATION_SPEED = 8;
    static constexpr float WAKE_FROM = 4;
    WaitInNestState(HarvesterDetector* detector, Mover* mover, DragonAnimator* animator);

    void Begin(bool starting) override;
    void Tick() override;

private:
    HarvesterDetector* _detector;
    DragonAnimator* _animator;
    Mover* _mover;
};

}  // namespace Hatchvale
