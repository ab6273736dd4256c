/*
 * Starts both effects together, if there are any, and leaves the switch to the timer, which runs
 * even without effects.
 */
#include "game/dragons/PetStage.h"

#include <utility>

#include "game/core/WaitTime.h"
#include "game/dragons/EvolutionEffectsPlayer.h"

namespace Hatchvale {

void PetStage::MoveOn(EvolutionEffectsPlayer* effects, engine::Vec3 at, WaitTime* wait, std::function<void()> next) {
    if (effects) {
        effects->Play(at);
        effects->PlayAppear(at);
    }
    if (wait) wait->Begin(SWITCH_AFTER, std::move(next));
}

}  // namespace Hatchvale
