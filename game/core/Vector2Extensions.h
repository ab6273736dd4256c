#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace Hatchvale::Vector2Extensions {

// An input direction on the ground plane: x along world right, y along world forward.
engine::Vec3 ToTopDown(engine::Vec2 original);
engine::Vec2 Clamp01(engine::Vec2 v);
engine::Vec2 Clamp(engine::Vec2 v, float from, float to);
// The unit vector from a towards b; zero when they coincide.
engine::Vec2 Direction(engine::Vec2 a, engine::Vec2 b);
// Halves round to even.
engine::Vec2 RoundToInt(engine::Vec2 v);
engine::Vec2 FloorToInt(engine::Vec2 v);
engine::Vec2 CeilToInt(engine::Vec2 v);
// Replaces each component that is given; z is there to match the 3D form and is ignored.
engine::Vec2 With(engine::Vec2 v, std::optional<float> x = std::nullopt, std::optional<float> y = std::nullopt,
                  std::optional<float> z = std::nullopt);
// Uniform between v.x and v.y, both inclusive, from the main random source.
float RandomBetween(engine::Vec2 v);

}  // namespace Hatchvale::Vector2Extensions
