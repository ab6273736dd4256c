/*
 * Switches a slot between its locked and unlocked looks, at once or through an animation.
 * UnlockAnimation shows the locked look and starts the percentage run; its updates scale the slot
 * through Set, and its completion calls UnlockAndParticles. Updates reach Set only while the slot
 * is enabled.
 */
#include "game/ui/UI_EvolutionPhase.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/animation/PercentageAnimation.h"
#include "game/animation/PercentageBasedTransformScaleSetter.h"
#include "game/core/Debugger.h"
#include "game/dragons/Dragon.h"

namespace Hatchvale {

void UI_EvolutionPhase::Initialize(Hatchvale::Dragon* dragon) {
    _dragon = dragon;
    if (_setter) _setter->Initialize(_fromTo);
    if (_dragon && _dragon->IsUnlocked())
        Unlock();
    else
        Lock();
}

void UI_EvolutionPhase::Lock() {
    if (_locked) _locked->SetActive(true);
    if (_unlocked) _unlocked->SetActive(false);
}

void UI_EvolutionPhase::Unlock() {
    if (_locked) _locked->SetActive(false);
    if (_unlocked) _unlocked->SetActive(true);
}

bool UI_EvolutionPhase::ShowsUnlocked() const { return _unlocked && _unlocked->ActiveSelf(); }

bool UI_EvolutionPhase::Animating() const { return _percentage && _percentage->Playing(); }

void UI_EvolutionPhase::Set(float percentage) {
    if (_setter) _setter->Set(percentage);
}

void UI_EvolutionPhase::OnEnable() {
    // A run that OnDisable stopped midway can leave a partial scale, so each enable starts from
    // full size.
    GetTransform().LocalScale({1, 1, 1});
    if (_percentage && !_subscribed) {
        _percentage->OnPercentageUpdated.Subscribe(this, &UI_EvolutionPhase::Set);
        _subscribed = true;
    }
    // The dragon may have been unlocked while the slot was disabled, so the look is chosen again.
    if (_dragon) {
        if (_dragon->IsUnlocked())
            Unlock();
        else
            Lock();
    }
}

void UI_EvolutionPhase::OnDisable() {
    // Without this the animation would still count as playing after the deactivation, and
    // Animating would say so.
    if (_percentage) _percentage->Stop();
    if (_subscribed) _percentage->OnPercentageUpdated.Unsubscribe(this, &UI_EvolutionPhase::Set);
    _subscribed = false;
    for (engine::ParticleEmitter* particles : _particles) {
        if (!particles) continue;
        particles->Stop();
        particles->Clear();
    }
}

void UI_EvolutionPhase::UnlockAnimation() {
    Debugger::Logger<DebugLogger>().Log("UnlockAnimation.", &Object());
    // The dragon may already count as unlocked, but the slot has to look locked until the run
    // ends.
    Lock();
    if (!_percentage) {
        UnlockAndParticles();
        return;
    }
    // The callback captures this, so the run must not outlast the slot.
    _percentage->Initialize(_durationCurve, [this] { UnlockAndParticles(); });
    _percentage->Animate();
}

void UI_EvolutionPhase::UnlockAndParticles() {
    Unlock();
    for (engine::ParticleEmitter* particles : _particles)
        if (particles) particles->Play();
    Debugger::Logger<DebugLogger>().Log("UI_EvolutionPhase Playing Particles.", &Object());
}

}  // namespace Hatchvale
