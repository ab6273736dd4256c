/*
 * Small helpers that take vectors by value and return a result, leaving the caller's vector
 * unchanged.
 */
#include "game/core/Vector2Extensions.h"

#include <cmath>

#include "engine/core/Random.h"

namespace Hatchvale::Vector2Extensions {

engine::Vec3 ToTopDown(engine::Vec2 original) { return {original.x, 0, original.y}; }

engine::Vec2 Clamp01(engine::Vec2 v) { return {engine::math::Clamp01(v.x), engine::math::Clamp01(v.y)}; }

engine::Vec2 Clamp(engine::Vec2 v, float from, float to) {
    return {engine::math::Clamp(v.x, from, to), engine::math::Clamp(v.y, from, to)};
}

engine::Vec2 Direction(engine::Vec2 a, engine::Vec2 b) { return (b - a).Normalized(); }

// The results are whole numbers still held as floats: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2.
engine::Vec2 RoundToInt(engine::Vec2 v) { return {engine::math::RoundHalfEven(v.x), engine::math::RoundHalfEven(v.y)}; }
// Rounds towards negative infinity rather than towards zero, so -1.5 becomes -2, where CeilToInt
// gives -1.
engine::Vec2 FloorToInt(engine::Vec2 v) { return {std::floor(v.x), std::floor(v.y)}; }
engine::Vec2 CeilToInt(engine::Vec2 v) { return {std::ceil(v.x), std::ceil(v.y)}; }

// An explicit 0 replaces the component; only an absent value keeps the old one.
engine::Vec2 With(engine::Vec2 v, std::optional<float> x, std::optional<float> y, std::optional<float> /*z*/) {
    return {x.value_or(v.x), y.value_or(v.y)};
}

float RandomBetween(engine::Vec2 v) { return engine::Random::Main().Range(v.x, v.y); }

}  // namespace Hatchvale::Vector2Extensions
