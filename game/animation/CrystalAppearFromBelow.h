#pragma once
// Marks a crystal whose regrowth content shows as rising from the ground; it carries no behaviour
// of its own, content and tools find it by class.
#include "engine/scene/Component.h"

namespace Hatchvale {

class CrystalAppearFromBelow : public engine::Component {};

}  // namespace Hatchvale
