/*
 * Reduces a 2D offset or a horizontal amount to a named direction, and turns a name back into a
 * world vector. Only signs and relative sizes count, so offsets need no normalizing first.
 */
#include "game/core/DirectionHelper.h"

#include <cmath>

namespace Hatchvale::DirectionHelper {

Direction GetDirection(engine::Vec2 from, engine::Vec2 to) { return GetDirection(to - from); }

Direction GetDirection(engine::Vec2 d) {
    // (-3, 2) gives Left because 3 > 2, while (2, 2) falls through to Up. A zero vector ends as
    // Down, since 0 > 0 is false.
    if (std::fabs(d.x) > std::fabs(d.y)) return d.x > 0 ? Direction::Right : Direction::Left;
    return d.y > 0 ? Direction::Up : Direction::Down;
}

// Zero counts as Left.
Direction GetHorizontalDirection(float h) { return h > 0 ? Direction::Right : Direction::Left; }

engine::Vec3 GetVector(Direction direction) {
    switch (direction) {
        case Direction::Up: return engine::Vec3::Up();
        case Direction::Down: return engine::Vec3::Down();
        case Direction::Right: return engine::Vec3::Right();
        case Direction::Forward: return engine::Vec3::Forward();
        case Direction::Back: return engine::Vec3::Back();
        case Direction::Left: break;
    }
    return engine::Vec3::Left();
}

}  // namespace Hatchvale::DirectionHelper
