#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace Hatchvale::Vector3Extensions {

// All three components are the interpolation from `from` to `to` at `percentage` clamped to
// [0, 1]; `original` only names the vector being replaced.
engine::Vec3 Lerp(engine::Vec3 original, float from, float to, float percentage);
engine::Vec3 Clamp01(engine::Vec3 v);
engine::Vec3 Clamp(engine::Vec3 v, float from, float to);
// The unit vector from a towards b; zero when they coincide.
engine::Vec3 Direction(engine::Vec3 a, engine::Vec3 b);
// Halves round to even.
engine::Vec3 RoundToInt(engine::Vec3 v);
engine::Vec3 FloorToInt(engine::Vec3 v);
engine::Vec3 CeilToInt(engine::Vec3 v);
// Replaces each component that is given.
engine::Vec3 With(engine::Vec3 v, std::optional<float> x = std::nullopt, std::optional<float> y = std::nullopt,
                  std::optional<float> z = std::nullopt);
// x and z to the nearest multiple of `by` (halves to even) on the ground: the height becomes 0.
engine::Vec3 Snap(engine::Vec3 v, float by);

}  // namespace Hatchvale::Vector3Extensions
