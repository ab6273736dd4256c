#pragma once
// Marks an object that content authors as facing the camera; it carries no behaviour of its own,
// content and tools find it by class.
#include "engine/scene/Component.h"

namespace Hatchvale {

class LookAtCamera : public engine::Component {};

}  // namespace Hatchvale
