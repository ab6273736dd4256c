#pragma once
// Plays a particle emitter at the moment of pickup.
#include "engine/scene/Component.h"

namespace engine {
class ParticleEmitter;
}

namespace Hatchvale {

class Pickable;

class OnPickupParticleResponse : public engine::Component {
public:
    // Authored.
    void SetPickable(Pickable* pickable) { _pickable = pickable; }
    void SetParticles(engine::ParticleEmitter* value) { _particles = value; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPickup();

    Pickable* _pickable = nullptr;
    engine::ParticleEmitter* _particles = nullptr;
};

}  // namespace Hatchvale
