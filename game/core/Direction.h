/*
 * Names six axis directions with fixed values, opposites sitting side by side.
 */
#pragma once

namespace Hatchvale {

enum class Direction { Up = 0, Down = 1, Right = 2, Left = 3, Forward = 4, Back = 5 };

}  // namespace Hatchvale
