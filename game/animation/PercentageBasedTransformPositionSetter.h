#pragma once
#include "engine/core/Math.h"
#include "game/animation/TransformPercentageSetter.h"

namespace Hatchvale {

// Moves an object between two points, in world or local space.
class PercentageBasedTransformPositionSetter : public TransformPercentageSetter {
public:
    void Set(float percentage) override;
    // Between the given points instead of the authored ones.
    void Set(float percentage, engine::Vec3 from, engine::Vec3 to);
    // Places the object directly.
    void Set(engine::Vec3 position);

    // Authored.
    void SetWorld(bool world) { _world = world; }

private:
    bool _world = false;
};

}  // namespace Hatchvale
