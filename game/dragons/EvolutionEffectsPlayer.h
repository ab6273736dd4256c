#pragma once
// The two bursts played where an egg hatches or a baby evolves: the evolution burst and the
// appearance of the new form. Each play moves this object to the spot first, so it sits on an
// object of its own.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleEmitter;
}

namespace Hatchvale {

class EvolutionEffectsPlayer : public engine::Component {
public:
    void Play(engine::Vec3 position);
    void PlayAppear(engine::Vec3 position);

    // Authored.
    void SetParticle(engine::ParticleEmitter* particle) { _particle = particle; }
    void SetAppear(engine::ParticleEmitter* appear) { _appear = appear; }

private:
    static void Burst(engine::ParticleEmitter* emitter);

    engine::ParticleEmitter* _particle = nullptr;
    engine::ParticleEmitter* _appear = nullptr;
};

}  // namespace Hatchvale
