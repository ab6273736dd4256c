/*
 * The three-component counterparts of the 2D helpers, plus Lerp and Snap, which do not treat each
 * component alike or keep them all.
 */
#include "game/core/Vector3Extensions.h"

#include <cmath>

namespace Hatchvale::Vector3Extensions {

// Interpolates between two scalars and puts the one result in all three components; the vector
// passed in has no effect. From 2 to 6 at 0.25 gives (3, 3, 3).
engine::Vec3 Lerp(engine::Vec3 /*original*/, float from, float to, float percentage) {
    const float value = engine::math::Lerp(from, to, percentage);
    return {value, value, value};
}

engine::Vec3 Clamp01(engine::Vec3 v) {
    return {engine::math::Clamp01(v.x), engine::math::Clamp01(v.y), engine::math::Clamp01(v.z)};
}

engine::Vec3 Clamp(engine::Vec3 v, float from, float to) {
    return {engine::math::Clamp(v.x, from, to), engine::math::Clamp(v.y, from, to), engine::math::Clamp(v.z, from, to)};
}

engine::Vec3 Direction(engine::Vec3 a, engine::Vec3 b) { return (b - a).Normalized(); }

engine::Vec3 RoundToInt(engine::Vec3 v) {
    return {engine::math::RoundHalfEven(v.x), engine::math::RoundHalfEven(v.y), engine::math::RoundHalfEven(v.z)};
}
engine::Vec3 FloorToInt(engine::Vec3 v) { return {std::floor(v.x), std::floor(v.y), std::floor(v.z)}; }
engine::Vec3 CeilToInt(engine::Vec3 v) { return {std::ceil(v.x), std::ceil(v.y), std::ceil(v.z)}; }

engine::Vec3 With(engine::Vec3 v, std::optional<float> x, std::optional<float> y, std::optional<float> z) {
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}

// Moves x and z to the nearest multiple of `by` and always sets y to 0, so a caller that needs the
// height must put it back. Ties go to the even multiple: with `by` 2, an x of 5 is 2.5 steps and
// lands on 4, while 7 is 3.5 steps and lands on 8. `by` must not be zero, as it is the divisor.
engine::Vec3 Snap(engine::Vec3 v, float by) {
    return {engine::math::RoundHalfEven(v.x / by) * by, 0, engine::math::RoundHalfEven(v.z / by) * by};
}

}  // namespace Hatchvale::Vector3Extensions
