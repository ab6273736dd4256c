#pragma once
// The setters' interpolation: the percentage is clamped to [0, 1], and the end points are met
// exactly (an overshooting curve lands on To, not a rounding error away from it).
#include <cmath>

#include "engine/core/Math.h"

namespace Hatchvale {

inline float PercentageLerp(float from, float to, float percentage) {
    return std::lerp(from, to, engine::math::Clamp01(percentage));
}

inline engine::Vec3 PercentageLerp(engine::Vec3 from, engine::Vec3 to, float percentage) {
    const float t = engine::math::Clamp01(percentage);
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t), std::lerp(from.z, to.z, t)};
}

inline engine::Rgba PercentageLerp(engine::Rgba from, engine::Rgba to, float percentage) {
    const float t = engine::math::Clamp01(percentage);
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

}  // namespace Hatchvale
