/*
 * Converts colour channels to bytes and applies column-major matrices to points and directions for
 * building vertices.
 */
#pragma once
// The small vertex arithmetic the frame batcher's files share.
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine::vertex {

// Adding a half rounds to nearest: 0.5 becomes 128.
inline std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(math::Clamp01(v) * 255.0f + 0.5f); }

inline Vec3 Affine(const Mat4& m, Vec3 p) {
    return {m.m[0] * p.x + m.m[4] * p.y + m.m[8] * p.z + m.m[12], m.m[1] * p.x + m.m[5] * p.y + m.m[9] * p.z + m.m[13],
            m.m[2] * p.x + m.m[6] * p.y + m.m[10] * p.z + m.m[14]};
}

// Leaves out the translation, so directions turn and scale without moving.
inline Vec3 Linear(const Mat4& m, Vec3 v) {
    return {m.m[0] * v.x + m.m[4] * v.y + m.m[8] * v.z, m.m[1] * v.x + m.m[5] * v.y + m.m[9] * v.z,
            m.m[2] * v.x + m.m[6] * v.y + m.m[10] * v.z};
}

// A vector too short to divide by becomes straight up.
inline Vec3 Normalized(Vec3 v) {
    const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return l > 1e-8f ? Vec3{v.x / l, v.y / l, v.z / l} : Vec3{0, 1, 0};
}

}  // namespace engine::vertex
