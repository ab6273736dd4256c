#pragma once
// The one light of every world: a sky/ground ambient plus a directional sun. The shader of the
// drawing back ends does the same sum per fragment; the portrait painter does it per face, so a
// model looks the same in the world and in its picture.
#include "engine/core/Math.h"

namespace engine {

// Towards the sun: high, from the camera's side and a little to the left.
inline Vec3 SunDirection() { return Vec3{-0.35f, 1.0f, -0.55f}.Normalized(); }

// How bright a face with unit normal `n` is drawn: 0.42 facing the ground, 0.62 the sky, plus
// up to 0.55 facing the sun.
inline float Brightness(Vec3 n, Vec3 toSun) {
    const float sky = 0.5f + 0.5f * n.y;
    return 0.42f + (0.62f - 0.42f) * sky + 0.55f * std::fmax(Vec3::Dot(n, toSun), 0.0f);
}

}  // namespace engine
