/*
 * Moves and turns its own transform by per-second speeds scaled with the frame time. MoveAndRotate
 * steps first and turns from the new position; turning goes from a position to a direction and
 * then to RotateTowards, which limits the angle.
 */
#include "game/dragons/Mover.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace Hatchvale {

using engine::Vec3;

void Mover::MoveAndRotate(Vec3 position, float moveSpeed, float rotateSpeed) {
    engine::Transform& transform = GetTransform();
    transform.Position(Vec3::MoveTowards(transform.Position(), position, moveSpeed * engine::Time::DeltaTime()));
    RotateToPosition(position, rotateSpeed);
}

void Mover::RotateToPosition(Vec3 position, float speed) {
    // The direction runs from the target to the mover, so the forward axis ends up pointing away
    // from the target.
    Rotate((GetTransform().Position() - position).Normalized(), speed);
}

void Mover::Rotate(Vec3 direction, float speed) {
    // Standing exactly on the target gives no direction, and the facing is kept.
    if (direction.SqrLength() == 0) return;
    engine::Transform& transform = GetTransform();
    const Vec3 facing = RotateTowards(transform.Forward(), direction, speed * engine::Time::DeltaTime());
    transform.Rotation(engine::Quat::LookRotation(facing, Vec3::Up()));
}

Vec3 Mover::RotateTowards(Vec3 from, Vec3 to, float maxRadians) {
    const float length = from.Length();
    const Vec3 a = from.Normalized();
    const Vec3 b = to.Normalized();
    if (length == 0 || b.SqrLength() == 0) return from;
    // Rounding can put the dot of two unit vectors slightly above 1, where acos gives NaN.
    const float angle = std::acos(engine::math::Clamp(Vec3::Dot(a, b), -1.f, 1.f));
    // At speed 13 and a frame of 0.02 seconds the limit is 0.26 radians: a gap of 0.2 closes in
    // full, one of 1 leaves 0.74.
    if (angle <= maxRadians) return b * length;
    Vec3 axis = Vec3::Cross(a, b);
    if (axis.SqrLength() < 1e-12f) {
        // Opposite directions: any turn works; about world up keeps a creature upright.
        axis = Vec3::Cross(a, Vec3::Up());
        if (axis.SqrLength() < 1e-12f) axis = Vec3::Right();
        axis = Vec3::Cross(axis, a);
    }
    const engine::Quat turn = engine::Quat::AngleAxis(maxRadians * engine::RAD2DEG, axis);
    return (turn * a).Normalized() * length;
}

}  // namespace Hatchvale
