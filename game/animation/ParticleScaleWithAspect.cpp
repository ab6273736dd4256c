#include "game/animation/ParticleScaleWithAspect.h"

#include "engine/core/Math.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "game/core/MonoServices.h"
#include "game/player/DefaultCamera.h"

namespace Hatchvale {

float ParticleScaleWithAspect::SizeFor(float aspect) const {
    // Equal authored ratios leave no range to map; every screen then gets the largest size
    // instead of a NaN.
    const float range = IPad - IPhoneX;
    const float t = range != 0 ? engine::math::Clamp01((aspect - IPhoneX) / range) : 0.0f;
    return MAX + (MIN - MAX) * t;
}

void ParticleScaleWithAspect::LateUpdate() {
    if (!_renderer) return;
    DefaultCamera* service = MonoServices::Get<DefaultCamera>();
    engine::Camera* camera = service ? service->Camera() : nullptr;
    if (!camera) return;
    _renderer->MaxParticleSize(SizeFor(camera->Aspect()));
}

}  // namespace Hatchvale
