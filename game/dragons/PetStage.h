#pragma once
// What the three stages of a pet share: each is written to the save under its name and may be
// brought back from it, and keeps the machine it asks to move the pet on.
#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/core/ISaveableState.h"

namespace Hatchvale {

class EvolutionEffectsPlayer;
class WaitTime;

class PetStage : public engine::Component, public ISaveableState {
public:
    // How long after the effects of a hatch or an evolution the pet moves on to its next stage.
    static constexpr float SWITCH_AFTER = 0.01f;

    bool Saveable() const override { return true; }
    bool Loadable() override { return true; }
    void Set(IStateMachine& states) final { _states = &states; }

protected:
    // The hatch or evolution effects at `at`, then `next` (the switch to the next stage) once
    // SWITCH_AFTER has passed on `wait`.
    static void MoveOn(EvolutionEffectsPlayer* effects, engine::Vec3 at, WaitTime* wait, std::function<void()> next);

    IStateMachine* _states = nullptr;
};

}  // namespace Hatchvale
