#pragma once
#include "game/animation/PercentageSetter.h"
#include "game/animation/Vector3FromTo.h"

namespace engine {
class Transform;
}

namespace Hatchvale {

// Turns an object between two sets of Euler angles (degrees), in world or local space.
class PercentageBasedTransformEulerAnglesSetter : public PercentageSetter {
public:
    void Initialize(const Vector3FromTo* settings) { _settings = settings; }
    void Set(float percentage) override;

    // Authored.
    void SetTransform(engine::Transform* transform) { _transform = transform; }
    void SetWorld(bool world) { _world = world; }

private:
    engine::Transform* _transform = nullptr;
    bool _world = false;
    const Vector3FromTo* _settings = nullptr;
};

}  // namespace Hatchvale
