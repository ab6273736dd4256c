#pragma once
// Plays a particle emitter at the moment of pickup: its own emitter, or a pooled effect taken from
// a template and played where the pickup stood, which lives on after the pickup is gone.
#include "engine/scene/Component.h"

namespace engine {
class ParticleEmitter;
}

namespace Hatchvale {

class ParticleEffect;
class Pickable;

class OnPickupParticleResponse : public engine::Component {
public:
    // Authored.
    void SetPickable(Pickable* pickable) { _pickable = pickable; }
    void SetParticles(engine::ParticleEmitter* value) { _particles = value; }
    void SetEffect(ParticleEffect* effectTemplate) { _effect = effectTemplate; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPickup();

    Pickable* _pickable = nullptr;
    engine::ParticleEmitter* _particles = nullptr;
    ParticleEffect* _effect = nullptr;
};

}  // namespace Hatchvale
