#pragma once
#include "game/animation/PercentageSetter.h"
#include "game/animation/Vector3FromTo.h"

namespace engine {
class Transform;
}

namespace Hatchvale {

// Grows or shrinks an object between two local scales.
class PercentageBasedTransformScaleSetter : public PercentageSetter {
public:
    void Initialize(const Vector3FromTo* settings) { _settings = settings; }
    void Set(float percentage) override;
    // Back to the natural size.
    void Set1();

    // Authored.
    void SetTransform(engine::Transform* transform) { _transform = transform; }

private:
    engine::Transform* _transform = nullptr;
    const Vector3FromTo* _settings = nullptr;
};

}  // namespace Hatchvale
