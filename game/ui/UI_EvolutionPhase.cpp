/*
 * Shows one dragon through a shared look, or locks that look when the dragon is null, and plays
 * the unlock effect. UnlockAnimation locks the look first, then hands the unlocking and the
 * particles to the percentage animation as a callback. Disabling stops the animation, the
 * following and the particles.
 */
#include "game/ui/UI_EvolutionPhase.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/animation/PercentageAnimation.h"
#include "game/core/Debugger.h"
#include "game/dragons/Dragon.h"

namespace Hatchvale {

void UI_EvolutionPhase::Initialize(Hatchvale::Dragon* dragon) {
    _dragon = dragon;
    _look.Initialize();
    if (_dragon)
        _look.Show(*_dragon);
    else
        _look.Lock();
}

void UI_EvolutionPhase::OnEnable() {
    GetTransform().LocalScale({1, 1, 1});
    _look.Follow();
    // _dragon survives a disable, and the look was not following meanwhile, so it is drawn afresh
    // here.
    if (_dragon) _look.Show(*_dragon);
}

void UI_EvolutionPhase::OnDisable() {
    if (PercentageAnimation* percentage = _look.Percentage()) percentage->Stop();
    _look.StopFollowing();
    for (engine::ParticleEmitter* particles : _particles) {
        if (!particles) continue;
        particles->Stop();
        particles->Clear();
    }
}

void UI_EvolutionPhase::UnlockAnimation() {
    Debugger::Logger<DebugLogger>().Log("UnlockAnimation.", &Object());
    _look.Lock();
    PercentageAnimation* percentage = _look.Percentage();
    // Without an animation nothing would run the callback and the slot would stay locked, so it
    // unlocks at once.
    if (!percentage) {
        UnlockAndParticles();
        return;
    }
    percentage->Initialize(_look.Curve(), [this] { UnlockAndParticles(); });
    percentage->Animate();
}

void UI_EvolutionPhase::UnlockAndParticles() {
    _look.Unlock();
    for (engine::ParticleEmitter* particles : _particles)
        if (particles) particles->Play();
    Debugger::Logger<DebugLogger>().Log("UI_EvolutionPhase Playing Particles.", &Object());
}

}  // namespace Hatchvale
