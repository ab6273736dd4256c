/*
 * Declares a slot whose look can be set outright or reached through an animation. Authored parts
 * come first, then Initialize, which hands the scale path to the setter, and only then
 * UnlockAnimation, which relies on that path.
 */
#pragma once
// One slot of an evolution line on the evolutions screen: a locked and an unlocked look, and an
// unlock animation (the slot grows along its scale path) that ends in particles.
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class ParticleEmitter;
class SceneObject;
}  // namespace engine

namespace Hatchvale {

class Dragon;
class DurationCurve;
class PercentageAnimation;
class PercentageBasedTransformScaleSetter;
class Vector3FromTo;

class UI_EvolutionPhase : public engine::Component {
public:
    // A null dragon gives the locked look. The pointer is kept, so the dragon has to stay alive
    // while the slot holds it.
    void Initialize(Hatchvale::Dragon* dragon);
    void Lock();
    void Unlock();
    void Set(float percentage);
    void UnlockAnimation();
    // This method hides the type name Dragon inside the class, which is why the type is written
    // Hatchvale::Dragon.
    Hatchvale::Dragon* Dragon() const { return _dragon; }
    // Tells the look and not the dragon's state, so it is false during the unlock run even for an
    // unlocked dragon.
    bool ShowsUnlocked() const;
    bool Animating() const;

    // Authored.
    void SetLocked(engine::SceneObject* locked) { _locked = locked; }
    void SetUnlocked(engine::SceneObject* unlocked) { _unlocked = unlocked; }
    void SetPercentage(PercentageAnimation* percentage) { _percentage = percentage; }
    void SetSetter(PercentageBasedTransformScaleSetter* setter) { _setter = setter; }
    void SetParticles(std::vector<engine::ParticleEmitter*> particles) { _particles = std::move(particles); }
    void SetDurationCurve(const DurationCurve* durationCurve) { _durationCurve = durationCurve; }
    void SetFromTo(const Vector3FromTo* fromTo) { _fromTo = fromTo; }
    const std::vector<engine::ParticleEmitter*>& Particles() const { return _particles; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UnlockAndParticles();

    engine::SceneObject* _locked = nullptr;
    engine::SceneObject* _unlocked = nullptr;
    PercentageAnimation* _percentage = nullptr;
    PercentageBasedTransformScaleSetter* _setter = nullptr;
    // Null entries are allowed and skipped.
    std::vector<engine::ParticleEmitter*> _particles;
    const DurationCurve* _durationCurve = nullptr;
    const Vector3FromTo* _fromTo = nullptr;
    Hatchvale::Dragon* _dragon = nullptr;
    // Keeps OnEnable from subscribing twice and tells OnDisable whether there is a subscription to
    // remove.
    bool _subscribed = false;
};

}  // namespace Hatchvale
