#pragma once
// The world-space shape of a collider: an axis-aligned box or a sphere. Overlap tests are exact
// for these two shapes (touching counts). Solid contact is resolved in the ground plane: a body
// is pushed out along X and Z only, by the footprints of the shapes (a box's rectangle, a
// sphere's circle), and only where their vertical ranges overlap by more than a hair, so a body
// resting on a floor is not held by it.
#include "engine/core/Math.h"
#include "engine/physics/Aabb.h"

namespace engine {

struct CollisionShape {
    enum class Kind { Box, Sphere };

    Kind kind = Kind::Box;
    Vec3 center;
    Vec3 halfExtents;  // boxes
    float radius = 0;  // spheres

    static CollisionShape Box(Vec3 center, Vec3 halfExtents) { return {Kind::Box, center, halfExtents, 0}; }
    static CollisionShape Sphere(Vec3 center, float radius) {
        return {Kind::Sphere, center, Vec3{radius, radius, radius}, radius};
    }

    Aabb Bounds() const { return Aabb::FromCenter(center, halfExtents); }
    CollisionShape Translated(Vec3 d) const { return {kind, center + d, halfExtents, radius}; }
    // Half the narrowest width of the footprint: how far the shape may move in one sub-step
    // without passing through anything is a fraction of this.
    float FootprintRadius() const { return kind == Kind::Sphere ? radius : std::min(halfExtents.x, halfExtents.z); }

    static bool Overlaps(const CollisionShape& a, const CollisionShape& b);
    // The smallest move in the ground plane (y = 0) that takes `body` out of `solid`; zero when
    // they do not overlap.
    static Vec3 PushOut(const CollisionShape& body, const CollisionShape& solid);
};

}  // namespace engine
