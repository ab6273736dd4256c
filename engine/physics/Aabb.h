/*
 * Keeps a box as its lowest and highest corners and derives centre, sizes, moves and overlaps from
 * them by plain per-axis arithmetic. The tests count on min not exceeding max on each axis.
 */
#pragma once
// An axis-aligned box in world space, the common currency of the physics grid and of bounds.
#include "engine/core/Math.h"

namespace engine {

struct Aabb {
    Vec3 min;
    Vec3 max;

    // Half extents must not be negative, or min would land above max.
    static constexpr Aabb FromCenter(Vec3 center, Vec3 halfExtents) {
        return {center - halfExtents, center + halfExtents};
    }
    constexpr Vec3 Center() const { return (min + max) * 0.5f; }
    constexpr Vec3 Extents() const { return (max - min) * 0.5f; }
    constexpr Vec3 Size() const { return max - min; }
    // Touching counts as intersecting.
    constexpr bool Intersects(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
               o.min.z <= max.z;
    }
    constexpr bool Contains(Vec3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    constexpr Aabb Translated(Vec3 d) const { return {min + d, max + d}; }
    // The smallest box around both, gap included: x ranges 0 to 1 and 3 to 4 give 0 to 4.
    static constexpr Aabb Union(const Aabb& a, const Aabb& b) {
        return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y), std::min(a.min.z, b.min.z)},
                {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y), std::max(a.max.z, b.max.z)}};
    }
    constexpr bool operator==(const Aabb&) const = default;
};

}  // namespace engine
