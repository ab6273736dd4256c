/*
 * Play moves the object and restarts its emitter, Update polls the emitter and returns the object
 * once it has stopped playing, and OnDisable silences whatever is left.
 */
#include "game/animation/ParticleEffect.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

void ParticleEffect::Play(engine::Vec3 position) {
    if (!_particles) {
        Debugger::Logger<WarningLogger>().Log("ParticleEffect :: " + Object().Name() + " has no emitter. Must Fix.",
                                              &Object());
        Return();
        return;
    }
    GetTransform().Position(position);
    _particles->Clear();
    _particles->Play();
    _playing = true;
}

void ParticleEffect::Update() {
    if (_playing && (!_particles || !_particles->IsPlaying())) {
        // The flag drops before Return, so a later Update does not return the object twice.
        _playing = false;
        Return();
    }
}

void ParticleEffect::OnDisable() {
    _playing = false;
    if (_particles) {
        _particles->Stop();
        _particles->Clear();
    }
}

}  // namespace Hatchvale
