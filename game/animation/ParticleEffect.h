#pragma once
// A pooled, one-off particle effect played at a world point: a sparkle where a pickup was taken,
// say. It is a copy of its own template, so it outlives whatever asked for it, and it goes back
// to its pool once its emitter has stopped and its last particle is gone.
#include "engine/core/Math.h"
#include "game/core/Poolable.h"

namespace engine {
class ParticleEmitter;
}

namespace Hatchvale {

class ParticleEffect : public Poolable {
public:
    // Starts the effect afresh at `position`.
    void Play(engine::Vec3 position);
    bool Playing() const { return _playing; }

    void Update() override;

    // Authored.
    void SetParticles(engine::ParticleEmitter* particles) { _particles = particles; }

protected:
    // Returned early or hidden with its scene: nothing stays on show.
    void OnDisable() override;

private:
    engine::ParticleEmitter* _particles = nullptr;
    bool _playing = false;
};

}  // namespace Hatchvale
