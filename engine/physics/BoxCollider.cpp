#include "engine/physics/BoxCollider.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void BoxCollider::Size(Vec3 size) {
    if (size.x < 0 || size.y < 0 || size.z < 0) {
        Log::Warning("A box collider's size cannot be negative; its magnitude is used.", &Object());
        size = {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)};
    }
    _size = size;
    ShapeChanged();
}

CollisionShape BoxCollider::WorldShape() const {
    const Transform& t = GetTransform();
    Vec3 scale = t.LossyScale();
    Vec3 half{std::fabs(_size.x * scale.x) * 0.5f, std::fabs(_size.y * scale.y) * 0.5f,
              std::fabs(_size.z * scale.z) * 0.5f};
    // The world box enclosing the turned box: each world axis gathers the local extents by the
    // absolute rotation matrix. Near-zero entries are snapped so a quarter turn swaps exactly.
    Quat q = t.Rotation();
    Vec3 axes[3] = {q * Vec3::Right(), q * Vec3::Up(), q * Vec3::Forward()};
    auto a = [](float v) { return std::fabs(v) < 1e-5f ? 0.0f : std::fabs(v); };
    Vec3 world{a(axes[0].x) * half.x + a(axes[1].x) * half.y + a(axes[2].x) * half.z,
               a(axes[0].y) * half.x + a(axes[1].y) * half.y + a(axes[2].y) * half.z,
               a(axes[0].z) * half.x + a(axes[1].z) * half.y + a(axes[2].z) * half.z};
    return CollisionShape::Box(t.TransformPoint(Center()), world);
}

}  // namespace engine
