/*
 * Turns a local radius and the object's transform into a world-space sphere, and calls
 * ShapeChanged whenever the radius is set.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void SphereCollider::Radius(float radius) {
    if (radius < 0) {
        Log::Warning("A sphere collider's radius cannot be negative; its magnitude is used.", &Object());
        radius = -radius;
    }
    _radius = radius;
    ShapeChanged();
}

CollisionShape SphereCollider::WorldShape() const {
    const Transform& t = GetTransform();
    Vec3 s = t.LossyScale();
    // The largest axis magnitude keeps it a sphere: scale (1, -3, 2) turns radius 0.5 into 1.5.
    float scale = std::max(std::fabs(s.x), std::max(std::fabs(s.y), std::fabs(s.z)));
    return CollisionShape::Sphere(t.TransformPoint(Center()), _radius * scale);
}

}  // namespace engine
