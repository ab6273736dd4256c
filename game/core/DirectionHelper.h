#pragma once
#include "engine/core/Math.h"
#include "game/core/Direction.h"

namespace Hatchvale::DirectionHelper {

Direction GetDirection(engine::Vec2 from, engine::Vec2 to);
// The dominant axis of d; a tie goes to the vertical.
Direction GetDirection(engine::Vec2 d);
Direction GetHorizontalDirection(float h);
// Any value other than the six named ones gives world left.
engine::Vec3 GetVector(Direction direction);

}  // namespace Hatchvale::DirectionHelper
