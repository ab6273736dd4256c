#pragma once
// Moves and turns the object it sits on toward a point at fixed speeds per second of game time.
// Creatures face away from the point they turn to: their models are authored looking backwards
// along the forward axis.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Hatchvale {

class Mover : public engine::Component {
public:
    // Steps toward `position` by at most moveSpeed × frame time, landing on it rather than past
    // it, then turns from the new position.
    void MoveAndRotate(engine::Vec3 position, float moveSpeed, float rotateSpeed);
    // Turns the forward axis toward the direction from `position` to the object.
    void RotateToPosition(engine::Vec3 position, float speed);
    // Turns the forward axis toward `direction` by at most speed × frame time radians, keeping
    // world up; a zero direction keeps the facing.
    void Rotate(engine::Vec3 direction, float speed);

    // `from` turned toward `to` by at most maxRadians, with its length kept.
    static engine::Vec3 RotateTowards(engine::Vec3 from, engine::Vec3 to, float maxRadians);
};

}  // namespace Hatchvale
