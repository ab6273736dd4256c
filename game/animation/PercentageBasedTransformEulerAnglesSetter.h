#pragma once
#include "game/animation/TransformPercentageSetter.h"

namespace Hatchvale {

// Turns an object between two sets of Euler angles (degrees), in world or local space.
class PercentageBasedTransformEulerAnglesSetter : public TransformPercentageSetter {
public:
    void Set(float percentage) override;

    // Authored.
    void SetWorld(bool world) { _world = world; }

private:
    bool _world = false;
};

}  // namespace Hatchvale
