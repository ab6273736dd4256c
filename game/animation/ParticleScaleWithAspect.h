#pragma once
// Particles sized as a fraction of the screen look too big on wide screens: the largest maximum
// particle size on tall, narrow screens, the smallest from 3:4 on, and in between by the view
// camera's aspect ratio.
#include "engine/scene/Component.h"

namespace engine {
class ParticleEmitter;
}

namespace Hatchvale {

class ParticleScaleWithAspect : public engine::Component {
public:
    static constexpr float MIN = 0.065f;
    static constexpr float MAX = 0.1f;

    // Aspect ratios (width / height) at which particles are largest and smallest.
    float IPhoneX = 0.46153846f;
    float IPad = 0.75f;

    // The maximum particle size for an aspect ratio.
    float SizeFor(float aspect) const;
    void LateUpdate() override;

    // Authored.
    void SetRenderer(engine::ParticleEmitter* renderer) { _renderer = renderer; }

private:
    engine::ParticleEmitter* _renderer = nullptr;
};

}  // namespace Hatchvale
