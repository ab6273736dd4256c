#pragma once
// Marks what the camera can follow (the player, each dragon); only its object's position is read.
#include "engine/scene/Component.h"

namespace Hatchvale {

class Followable : public engine::Component {};

}  // namespace Hatchvale
