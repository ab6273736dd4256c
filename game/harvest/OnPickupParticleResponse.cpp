/*
 * Answers a pickup with up to two independent effects: with both set, both play.
 */
#include "game/harvest/OnPickupParticleResponse.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "game/animation/ParticleEffect.h"

namespace Hatchvale {

void OnPickupParticleResponse::OnPickup() {
    if (_particles) _particles->Play();
    // The pool may hand back no copy, and then this effect is skipped.
    if (_effect)
        if (ParticleEffect* effect = _effect->Get<ParticleEffect>(PoolCopy::Active))
            effect->Play(GetTransform().Position());
}

}  // namespace Hatchvale
