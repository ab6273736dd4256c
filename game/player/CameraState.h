#pragma once
#include <cstdint>

namespace Hatchvale {

enum class CameraState : std::int32_t {
    InstaFollowPlayer = 0,   // sits on the player offset point
    SmoothFollowPlayer = 1,  // glides to the player offset point, then follows rigidly
    SmoothFollowDragon = 2,  // glides after the dragon offset point until told otherwise
    Tour = 3,                // glides over to a point and back, then follows the player rigidly
};

}  // namespace Hatchvale
