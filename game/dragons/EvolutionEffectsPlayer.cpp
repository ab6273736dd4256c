/*
 * Moves itself to the given spot and restarts one of its two emitters there; an unassigned emitter
 * is skipped.
 */
#include "game/dragons/EvolutionEffectsPlayer.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Transform.h"

namespace Hatchvale {

void EvolutionEffectsPlayer::Burst(engine::ParticleEmitter* emitter) {
    if (!emitter) return;
    // Clearing first removes particles left from an earlier burst.
    emitter->Clear();
    emitter->Play();
}

void EvolutionEffectsPlayer::Play(engine::Vec3 position) {
    GetTransform().Position(position);
    Burst(_particle);
}

void EvolutionEffectsPlayer::PlayAppear(engine::Vec3 position) {
    GetTransform().Position(position);
    Burst(_appear);
}

}  // namespace Hatchvale
