#pragma once
// Marks an object that content authors as facing the camera; it carries no behaviour of its own,
// and no shipped object carries it yet.
#include "engine/scene/Component.h"

namespace Hatchvale {

class LookAtCamera : public engine::Component {};

}  // namespace Hatchvale
