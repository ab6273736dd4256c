#pragma once
#include "game/animation/TransformPercentageSetter.h"

namespace Hatchvale {

// Grows or shrinks an object between two local scales.
class PercentageBasedTransformScaleSetter : public TransformPercentageSetter {
public:
    void Set(float percentage) override;
    // Back to the natural size.
    void Set1();
};

}  // namespace Hatchvale
