#pragma once
// One slot of an evolution line on the evolutions screen: the kind's locked and unlocked look, and
// an unlock animation (the slot grows along its scale path) that ends in particles.
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "game/ui/UnlockLook.h"

namespace engine {
class ParticleEmitter;
}  // namespace engine

namespace Hatchvale {

class Dragon;

class UI_EvolutionPhase : public engine::Component {
public:
    void Initialize(Hatchvale::Dragon* dragon);
    void UnlockAnimation();
    Hatchvale::Dragon* Dragon() const { return _dragon; }
    bool ShowsUnlocked() const { return _look.ShowsUnlocked(); }
    bool Animating() const { return _look.Animating(); }

    // Authored.
    UnlockLook& Look() { return _look; }
    void SetParticles(std::vector<engine::ParticleEmitter*> particles) { _particles = std::move(particles); }
    const std::vector<engine::ParticleEmitter*>& Particles() const { return _particles; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UnlockAndParticles();

    UnlockLook _look;
    std::vector<engine::ParticleEmitter*> _particles;
    Hatchvale::Dragon* _dragon = nullptr;
};

}  // namespace Hatchvale
