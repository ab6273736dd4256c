#pragma once
// Marks a crystal whose regrowth content shows as rising from the ground; it carries no behaviour
// of its own, and no shipped crystal carries it yet.
#include "engine/scene/Component.h"

namespace Hatchvale {

class CrystalAppearFromBelow : public engine::Component {};

}  // namespace Hatchvale
