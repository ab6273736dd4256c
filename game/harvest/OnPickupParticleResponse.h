#pragma once
// Plays a particle emitter at the moment of pickup: its own emitter, or a pooled effect taken from
// a template and played where the pickup stood, which lives on after the pickup is gone.
#include "game/harvest/OnPickupResponse.h"

namespace engine {
class ParticleEmitter;
}

namespace Hatchvale {

class ParticleEffect;

class OnPickupParticleResponse : public OnPickupResponse {
public:
    // Authored.
    void SetParticles(engine::ParticleEmitter* value) { _particles = value; }
    void SetEffect(ParticleEffect* effectTemplate) { _effect = effectTemplate; }

private:
    void OnPickup() override;

    engine::ParticleEmitter* _particles = nullptr;
    ParticleEffect* _effect = nullptr;
};

}  // namespace Hatchvale
