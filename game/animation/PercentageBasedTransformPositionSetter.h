#pragma once
#include "engine/core/Math.h"
#include "game/animation/PercentageSetter.h"
#include "game/animation/Vector3FromTo.h"

namespace engine {
class Transform;
}

namespace Hatchvale {

// Moves an object between two points, in world or local space.
class PercentageBasedTransformPositionSetter : public PercentageSetter {
public:
    void Initialize(const Vector3FromTo* settings) { _settings = settings; }
    void Set(float percentage) override;
    // Between the given points instead of the authored ones.
    void Set(float percentage, engine::Vec3 from, engine::Vec3 to);
    // Places the object directly.
    void Set(engine::Vec3 position);

    // Authored.
    void SetTransform(engine::Transform* transform) { _transform = transform; }
    void SetWorld(bool world) { _world = world; }

private:
    engine::Transform* _transform = nullptr;
    bool _world = false;
    const Vector3FromTo* _settings = nullptr;
};

}  // namespace Hatchvale
